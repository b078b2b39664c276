#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace eng {

/// Clips by asset path ("sounds/doorOpen.wav"), each read once. A path that cannot be read is
/// remembered too, so that it is reported in one log line however often it is asked for.
class AudioClipCache {
public:
    /// Turns an asset path into a file (the engine's `Resources::assetPath`).
    using Resolver = std::function<std::filesystem::path(const std::string&)>;
    explicit AudioClipCache(Resolver resolve) : resolve_(std::move(resolve)) {}

    /// The clip, or null if it cannot be read (or the path is empty).
    std::shared_ptr<const AudioClip> get(const std::string& assetPath);

private:
    Resolver resolve_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

} // namespace eng
