#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace test {

/// Sets an environment variable (or removes it) for one test, and puts the old value back.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvironmentGuard() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// Whether the run is a CI build (CI set to anything but "", "0" or "false").
inline bool underCi() {
    const char* ci = std::getenv("CI");
    if (!ci) return false;
    const std::string value = ci;
    return !value.empty() && value != "0" && value != "false";
}

/// For a rendering test that got no display or GL context: under CI the test fails, since CI
/// gives every run a virtual display and a skip would hide a broken set-up; elsewhere it is
/// skipped with the reason. The caller returns at once: `if (!window) return noDisplay(why);`
inline void noDisplay(const std::string& why) {
    if (underCi())
        GTEST_FAIL() << why << " (a CI run has a display for this test)";
    else
        GTEST_SKIP() << why;
}

} // namespace test
