#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace eng {

/// Opening links on the desktop: which addresses may be opened, and starting the opener.
class LinkOpener {
public:
    /// The address to hand to the opener: an "https:" link as it is, a store link
    /// "market://details?id=X" as the store's web page for X. Anything else (another scheme,
    /// another store link, an identifier with odd characters, control characters) is refused:
    /// nullopt with the reason in `why`.
    static std::optional<std::string> openableAddress(std::string_view url, std::string& why);

    /// Starts a program (argv[0] looked up on PATH) with posix_spawn, no shell, not waiting
    /// for it; children that ended are reaped on later calls. True when it started.
    static bool spawn(const std::vector<std::string>& argv);

private:
    static std::vector<pid_t>& children();
    static void reap();
};

} // namespace eng
