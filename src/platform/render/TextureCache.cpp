/*
 * Loads a picture at its first request and answers later ones from a map keyed by the path as
 * given.
 */
#include "platform/render/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/render/Image.h"

namespace eng {

const Texture* TextureCache::get(const std::string& assetPath) {
    auto it = textures_.find(assetPath);
    if (it != textures_.end()) return it->second.get();
    std::unique_ptr<Texture> texture;
    std::string error;
    std::filesystem::path file = resolve_(assetPath);
    if (std::optional<Image> image = Image::load(file, error)) {
        texture = std::make_unique<Texture>();
        texture->upload(*image, Texture::Format::Color);
    } else {
        Log::error("cannot read texture " + file.string() + ": " + error);
    }
    // A failed load is stored as null, so later calls find the entry and neither read nor log
    // again.
    return textures_.emplace(assetPath, std::move(texture)).first->second.get();
}

} // namespace eng
