/*
 * Works out the folders a run reads from, using the program's location, a probe for a scenes
 * folder and three environment overrides. The chosen base folder supplies the defaults, and each
 * override then replaces only its own entry.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// A variable set to nothing counts as unset, so it cannot replace a folder with an empty path.
std::optional<fs::path> fromEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v && *v) return fs::path(v);
    return std::nullopt;
}

// The error code overload makes an unreadable or absent path answer false instead of throwing.
bool holdsScenes(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "scenes", ec);
}

} // namespace

DataFolders findDataFolders(const fs::path& programDir) {
    const fs::path installed = (programDir / GAME_DATA_FROM_BINARY).lexically_normal();
    fs::path found = holdsScenes(installed) ? installed : programDir;
    auto resources = fromEnv("GAME_RESOURCE_DIR");
    // This only logs: the folders are still returned, and it stays quiet when the resources are
    // overridden, since the probed folder is then not used for scenes.
    if (!resources && !holdsScenes(found))
        Log::error("no scenes found in " + installed.string() + " or " + programDir.string() +
                   "; set GAME_RESOURCE_DIR to the folder that holds scenes/");
    auto assets = fromEnv("GAME_ASSET_DIR");
    auto baked = fromEnv("GAME_BAKED_DIR");
    // The default assets and baked folders hang off the probed folder, not off an overridden
    // resources folder.
    return {resources.value_or(found), assets.value_or(found / "assets"), baked.value_or(found / "baked")};
}

fs::path programFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec);
    return self.parent_path();
}

} // namespace eng
