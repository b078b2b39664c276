/*
 * Decodes PNG files into RGBA bitmaps and hands out shared pointers to them. A request is answered
 * from the map first, and decoding happens on a miss. The result is stored under the path exactly
 * as given, so "a.png" and "./a.png" are separate entries.
 */
#include "platform/ui/SpriteCache.h"

#include <cstring>

#include "platform/core/Log.h"

// A private copy of the decoder: other parts of the engine may carry their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng::ui {

std::shared_ptr<const Bitmap> SpriteCache::get(const std::filesystem::path& file) {
    if (auto it = bitmaps_.find(file); it != bitmaps_.end()) return it->second;
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    std::shared_ptr<Bitmap> bitmap;
    if (!pixels) {
        Log::warning("sprite: cannot read " + file.string() + " (" +
                     (stbi_failure_reason() ? stbi_failure_reason() : "unknown error") + "); drawn plain");
    } else {
        bitmap = std::make_shared<Bitmap>();
        bitmap->width = w;
        bitmap->height = h;
        bitmap->channels = 4;
        // The cast comes first so that the product is computed in size_t and not in int.
        bitmap->pixels.resize(static_cast<std::size_t>(w) * h * 4);
        std::memcpy(bitmap->pixels.data(), pixels, bitmap->pixels.size());
        bitmap->version = 1;
        stbi_image_free(pixels);
    }
    // A failed load is stored as null too, which keeps it from being read and logged again.
    bitmaps_[file] = bitmap;
    return bitmap;
}

} // namespace eng::ui
