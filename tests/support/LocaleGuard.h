#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace testing_support {

/// Makes a named locale the process's global one (C and C++) for a test, and puts the old one back.
/// `active()` is false when the system lacks the locale; tests then skip.
class LocaleGuard {
public:
    explicit LocaleGuard(const char* name) : oldCpp_(std::locale()) {
        const char* c = std::setlocale(LC_ALL, nullptr);
        oldC_ = c ? c : "C";
        try {
            std::locale::global(std::locale(name));
            active_ = true;
        } catch (const std::runtime_error&) {
            active_ = false;
        }
    }
    ~LocaleGuard() {
        std::locale::global(oldCpp_);
        std::setlocale(LC_ALL, oldC_.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    bool active() const { return active_; }

private:
    std::locale oldCpp_;
    std::string oldC_;
    bool active_ = false;
};

} // namespace testing_support
