// Paints every picture of the icon table as a PNG under <assets>/textures/ui/.
// Usage: gen_icons <assets folder>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "icons/IconRecipes.h"

// Returns 2 for a wrong command line, 1 if the folder or a picture could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icons <assets folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "textures" / "ui";
    // With an error code the call reports failure instead of throwing; a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "gen_icons: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    // A failed picture is counted and the rest are still painted, so one run reports them all.
    int failures = 0;
    for (const auto& recipe : icons::iconRecipes()) {
        icons::Canvas2D canvas(recipe.width, recipe.height);
        recipe.paint(canvas);
        const auto file = folder / (std::string(recipe.name) + ".png");
        // Four channels, and rows of width * 4 bytes with no padding, as bytes() packs them.
        if (!stbi_write_png(file.c_str(), recipe.width, recipe.height, 4, canvas.bytes().data(), recipe.width * 4)) {
            std::fprintf(stderr, "gen_icons: cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
