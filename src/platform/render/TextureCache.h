#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace eng {

/// Scene textures by asset path, read once. A picture that cannot be read is logged once and
/// then leaves its surfaces untextured.
class TextureCache {
public:
    using AssetResolver = std::function<std::filesystem::path(const std::string&)>;
    explicit TextureCache(AssetResolver resolve) : resolve_(std::move(resolve)) {}

    /// The texture of an asset path, or null.
    const Texture* get(const std::string& assetPath);

private:
    AssetResolver resolve_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
};

} // namespace eng
