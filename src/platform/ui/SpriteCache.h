#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/ui/DrawList.h"

namespace eng::ui {

/// Interface pictures read from PNG files once and kept for the run.
class SpriteCache {
public:
    /// The picture of a file, RGBA; null (with one log line per file) when it cannot be read.
    std::shared_ptr<const Bitmap> get(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::shared_ptr<const Bitmap>> bitmaps_;
};

} // namespace eng::ui
