/*
 * Loads a clip on its first request and answers later ones from the map, failures included.
 */
#include "platform/audio/AudioClipCache.h"

#include "platform/core/Log.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClipCache::get(const std::string& assetPath) {
    // Returns before the map, so an empty path is neither logged nor remembered.
    if (assetPath.empty()) return nullptr;
    auto it = clips_.find(assetPath);
    if (it != clips_.end()) return it->second;
    std::string error;
    std::shared_ptr<const AudioClip> clip = AudioClip::load(resolve_(assetPath), assetPath, error);
    if (!clip) Log::warning("sound '" + assetPath + "' not loaded: " + error);
    clips_.emplace(assetPath, clip);
    return clip;
}

} // namespace eng
