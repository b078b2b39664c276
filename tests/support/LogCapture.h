#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

/// Collects the log lines written while it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture() {
        eng::Log::setSink([this](eng::Log::Level, std::string_view line) { lines_.emplace_back(line); });
        eng::Log::setQuiet(true);
    }
    ~LogCapture() {
        eng::Log::setSink({});
        eng::Log::setQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace testing_support
