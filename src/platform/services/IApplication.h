#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace eng {

/// What the game asks of the application and the system it runs on.
class IApplication {
public:
    virtual ~IApplication() = default;

    /// The game's version as shown to the player ("1.0.0").
    virtual std::string version() const = 0;
    /// The game's identifier in the store; store links are "market://details?id=" followed by it.
    virtual std::string storeIdentifier() const = 0;
    /// The English name of the system language ("German", "Japanese", "English"), or
    /// "Unknown" when the system does not say or the language is not one we can name.
    virtual std::string systemLanguage() const = 0;
    /// The player's writable folder for preferences and saves (it may not exist yet).
    virtual std::filesystem::path dataFolder() const = 0;
    /// Asks the program to end after the current frame.
    virtual void quit() = 0;
    /// Opens a link with the system's opener. Only "https:" links and store links
    /// ("market://details?id=X", opened as the store's web page for X) are opened; anything else
    /// is refused with a log line. True when the opener was started.
    virtual bool openUrl(const std::string& url) = 0;
    /// The wall clock as the game sees it: the system's clock moved by `advanceClock`.
    virtual std::chrono::system_clock::time_point now() const = 0;
    /// Moves the game's clock on (tests and scenario runs play a day going by).
    virtual void advanceClock(std::chrono::seconds by) = 0;
};

} // namespace eng
