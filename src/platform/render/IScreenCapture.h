#pragma once

#include <string>

namespace eng {

/// Writes what the window shows to a PNG file. Registered as a service by the renderer in
/// windowed runs: `engine.service<IScreenCapture>()`.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    /// Writes the next drawn frame to the file; false with a reason if it could not.
    virtual bool captureNextFrame(const std::string& pngPath, std::string& error) = 0;
    /// True once the requested frame was written (or failed: see `captureNextFrame`'s error).
    virtual bool captureFinished() const = 0;
    /// The problem of the last capture, empty when it succeeded.
    virtual std::string captureError() const = 0;
};

} // namespace eng
