#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace test {

/// Keeps the platform log's lines while it lives, and off the test output.
class LogCapture {
public:
    LogCapture() {
        eng::Log::setQuiet(true);
        eng::Log::setSink([this](eng::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        eng::Log::setSink({});
        eng::Log::setQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace test
