/*
 * Answers the game's questions about the desktop it runs on through two replaceable functions, one
 * reading environment variables and one starting programs. The data folder is worked out once
 * during construction and stays fixed, while the language is looked up afresh on each request.
 * Links pass through LinkOpener's check before the launcher sees them.
 */
#include "platform/services/DesktopApplication.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/services/LanguageName.h"
#include "platform/services/LinkOpener.h"

namespace eng {

namespace fs = std::filesystem;


DesktopApplication::DesktopApplication(ApplicationInfo info, fs::path dataDir, std::function<void()> quit,
                                       Environment environment, Launcher launcher)
    : info_(std::move(info)), quit_(std::move(quit)), environment_(std::move(environment)),
      launcher_(std::move(launcher)) {
    // Runs in the body because the lookup reads info_ and environment_, which must already be set.
    dataFolder_ = resolveDataFolder(dataDir);
}

// Treats a variable set to nothing as unset, so an empty LC_ALL lets LC_MESSAGES or LANG decide.
std::optional<std::string> DesktopApplication::variable(const char* name) const {
    auto value = environment_(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::string DesktopApplication::systemLanguage() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto value = variable(name)) return LanguageName::fromLocale(*value);
    return LanguageName::fromLocale("");
}

fs::path DesktopApplication::resolveDataFolder(const fs::path& dataDir) const {
    if (!dataDir.empty()) return dataDir;
    // Relative XDG values are to be ignored.
    if (auto xdg = variable("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / info_.folderName;
    if (auto home = variable("HOME")) return fs::path(*home) / ".local" / "share" / info_.folderName;
    // Without HOME, the user database supplies the home folder; the entry, its directory pointer
    // and its first character are each checked before use.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".local" / "share" / info_.folderName;
    Log::warning("no home folder: keeping the game's data in the current folder");
    return fs::path(info_.folderName);
}

void DesktopApplication::quit() {
    // Calling an empty std::function would throw, so a missing callback makes this a no-op.
    if (quit_) quit_();
}

bool DesktopApplication::openUrl(const std::string& url) {
    std::string why;
    const auto address = LinkOpener::openableAddress(url, why);
    if (!address) {
        Log::warning("refused to open a link: " + why);
        return false;
    }
    // Passes on the address the check returned, not the caller's url, as an argument of its own.
    if (!launcher_({"xdg-open", *address})) {
        Log::error("could not start the link opener for " + *address);
        return false;
    }
    return true;
}

DesktopApplication::Environment DesktopApplication::systemEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        // getenv returns null for an unset name, and a std::string must not be built from null.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

DesktopApplication::Launcher DesktopApplication::systemLauncher() { return LinkOpener::spawn; }

std::chrono::system_clock::time_point DesktopApplication::now() const {
    return std::chrono::system_clock::now() + clockOffset_;
}

} // namespace eng
