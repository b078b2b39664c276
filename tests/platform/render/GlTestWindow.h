#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Window.h"
#include "support/Environment.h"

namespace eng::test {

/// A hidden window with a GL context for drawing tests; without a display and offscreen GL
/// the test is skipped, or fails under CI.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        Window::Options options;
        options.title = "test";
        options.width = 64;
        options.height = 64;
        options.hidden = true;
        options.allowOffscreen = true;
        window = Window::open(options, error);
        if (!window) return ::test::noDisplay("no GL context: " + error);
    }
    std::unique_ptr<Window> window;
};

} // namespace eng::test
