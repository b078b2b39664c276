#include "platform/services/DesktopApplication.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/services/LanguageName.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kOpenableSchemes[] = {"market:", "https:"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

fs::path findOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        fs::path candidate = fs::path(std::string(folders.substr(0, colon))) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return {};
}

bool launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    const fs::path program = findOnPath(argv[0]);
    if (program.empty()) {
        Log::error("cannot open links: " + argv[0] + " is not installed");
        return false;
    }
    // Everything the child needs is built before the fork: after it only exec and _exit run.
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::execv(program.c_str(), args.data());
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

DesktopApplication::DesktopApplication(ApplicationInfo info, fs::path dataDir, std::function<void()> quit,
                                       Environment environment, Launcher launcher)
    : info_(std::move(info)), quit_(std::move(quit)), environment_(std::move(environment)),
      launcher_(std::move(launcher)) {
    dataFolder_ = resolveDataFolder(dataDir);
}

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
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".local" / "share" / info_.folderName;
    Log::warning("no home folder: keeping the game's data in the current folder");
    return fs::path(info_.folderName);
}

void DesktopApplication::quit() {
    if (quit_) quit_();
}

bool DesktopApplication::openUrl(const std::string& url) {
    const bool allowed =
        std::any_of(std::begin(kOpenableSchemes), std::end(kOpenableSchemes), [&](std::string_view scheme) {
            return url.size() > scheme.size() && startsWithNoCase(url, scheme);
        });
    if (hasControlCharacter(url)) {
        Log::warning("refused to open a link holding control characters");
        return false;
    }
    if (!allowed) {
        Log::warning("refused to open link '" + url + "': only store and https links are opened");
        return false;
    }
    if (!launcher_({"xdg-open", url})) {
        Log::error("could not start the link opener for " + url);
        return false;
    }
    return true;
}

DesktopApplication::Environment DesktopApplication::systemEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

DesktopApplication::Launcher DesktopApplication::systemLauncher() { return launchDetached; }

std::chrono::system_clock::time_point DesktopApplication::now() const {
    return std::chrono::system_clock::now() + clockOffset_;
}

} // namespace eng
