#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IApplication.h"

namespace eng {

/// The game's identity as the application reports it.
struct ApplicationInfo {
    std::string version;
    std::string storeIdentifier;
    /// Name of the game's folder inside the system's data folder.
    std::string folderName;
};

/// The application on a desktop: the language from the locale variables, the data folder after
/// the XDG rules, links through the desktop's opener (xdg-open) started without a shell.
class DesktopApplication final : public IApplication {
public:
    /// Reads an environment variable; empty when it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    /// Starts a program (argv[0] looked up on PATH) without waiting for it; true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// `dataDir` overrides the data folder when not empty; `quit` is called by `quit()`.
    DesktopApplication(ApplicationInfo info, std::filesystem::path dataDir, std::function<void()> quit,
                       Environment environment = systemEnvironment(), Launcher launcher = systemLauncher());

    std::string version() const override { return info_.version; }
    std::string storeIdentifier() const override { return info_.storeIdentifier; }
    /// From LC_ALL, else LC_MESSAGES, else LANG (the first one set).
    std::string systemLanguage() const override;
    /// `dataDir` if given, else $XDG_DATA_HOME/<folder>/, else ~/.local/share/<folder>/.
    std::filesystem::path dataFolder() const override { return dataFolder_; }
    void quit() override;
    bool openUrl(const std::string& url) override;
    std::chrono::system_clock::time_point now() const override;
    void advanceClock(std::chrono::seconds by) override { clockOffset_ += by; }

    static Environment systemEnvironment();
    /// posix_spawn without a shell; ended openers are reaped later.
    static Launcher systemLauncher();

private:
    ApplicationInfo info_;
    std::function<void()> quit_;
    Environment environment_;
    Launcher launcher_;
    std::filesystem::path dataFolder_;
    std::chrono::seconds clockOffset_{0};

    std::optional<std::string> variable(const char* name) const;
    std::filesystem::path resolveDataFolder(const std::filesystem::path& dataDir) const;
};

} // namespace eng
