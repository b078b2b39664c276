#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Window.h"

namespace eng::test {

/// A hidden window with a GL context for drawing tests, or a skipped test when the machine
/// has no display and no offscreen GL.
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
        if (!window) GTEST_SKIP() << "no GL context: " << error;
    }
    std::unique_ptr<Window> window;
};

} // namespace eng::test
