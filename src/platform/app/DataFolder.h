#pragma once

#include <filesystem>

namespace eng {

/// Where a run finds its scenes and its generated assets.
struct DataFolders {
    std::filesystem::path resources;  // holds scenes/
    std::filesystem::path assets;  // the generated sounds and icons
    std::filesystem::path baked;   // the bake tool's files, a folder per scene
};

/// The data folders of the game started from `programDir`: its installed data folder
/// (share/house-escape beside the program's bin folder), else the program's own folder (a
/// build folder holds scenes/ and assets/ too). The environment overrides either:
/// GAME_RESOURCE_DIR the resources, GAME_ASSET_DIR the assets, GAME_BAKED_DIR the baked files.
DataFolders findDataFolders(const std::filesystem::path& programDir);

/// The folder of the running program.
std::filesystem::path programFolder();

} // namespace eng
