/*
 * Feeds raw bytes to four of the game's readers and tells whether each took them. A target is
 * looked up by name and then called once per input in the same process. The scene and scenario
 * targets parse from memory, while the save and preferences targets first put the bytes into an
 * emptied folder of their own, because those stores read files. The log is silenced on the first
 * call and stays so.
 */
#include "fuzz/FuzzTargets.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/app/ScenarioScript.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FilePreferences.h"
#include "platform/services/JsonSaveStore.h"
#include "state/SaveLoadG.h"

namespace fuzz_targets {

namespace fs = std::filesystem;

namespace {

// The view does not copy, so it is valid only as long as the caller's buffer.
std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Files go to memory where the system has it: every write is flushed to the disk.
const fs::path& workFolder() {
    // The folder is made on the first call and kept for the life of the process. The process id in
    // its name keeps fuzzers that run side by side out of each other's files.
    static const fs::path folder = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path f = base / ("game-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

void writeFile(const fs::path& file, std::string_view body) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(body.data(), static_cast<std::streamsize>(body.size()));
}

// The data folder holds nothing but the file under test.
void clearFolder(const fs::path& folder) {
    // With the error code a failed removal does not throw, whereas a folder that cannot be created
    // does.
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

eng::EngineConfig gameConfig() {
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = GAME_SOURCE_DIR;
    return config;
}

void quietLog() {
    // The initialiser of a function's static runs once, so later inputs pay nothing for this call.
    static const bool once = [] {
        eng::Log::setQuiet(true);
        return true;
    }();
    (void)once;
}

} // namespace

bool scene(const std::uint8_t* data, std::size_t size) {
    quietLog();
    // One engine serves all inputs, since building it anew would slow each call. The scene built
    // from an input is local, so its objects are gone before the next one.
    static eng::Engine engine(gameConfig());
    std::string error;
    auto file = eng::JsonRead::parse(text(data, size), "fuzz.json", error, {.comments = true});
    if (!file) return false;
    eng::Scene built(engine, "fuzz", -1);
    eng::SceneBuilder builder(engine, "fuzz.json");
    return eng::JsonRead::guard([&] { return builder.buildScene(*file, built, error); }, "fuzz.json", error);
}

bool save(const std::uint8_t* data, std::size_t size) {
    quietLog();
    const fs::path folder = workFolder() / "save";
    clearFolder(folder);
    eng::JsonSaveStore store(folder);
    writeFile(store.fileOf(SaveLoadG::kRoot), text(data, size));
    // Static values left by the input before would otherwise mix with this one, so they are reset
    // before the load.
    eng::StaticRegistry::instance().resetAll();
    SaveLoadG::LoadOrCreate(store);
    // The store is asked after the load has written the file back, so the answer describes the
    // file as it then stands and not the raw input.
    return store.openReader(SaveLoadG::kRoot) != nullptr;
}

bool preferences(const std::uint8_t* data, std::size_t size) {
    quietLog();
    const fs::path folder = workFolder() / "preferences";
    clearFolder(folder);
    const fs::path file = folder / "preferences.json";
    writeFile(file, text(data, size));
    // The file has to be in place before the store is made over it. Each key is then read as all
    // three types, whatever type the input gave it.
    eng::FilePreferences prefs(file);
    for (const char* key : {"Sensitivity", "Volume", "LastRewardDate", "MyCoINS", "SPIN", "chapter1", "chapter2",
                            "chapter3", "forstStart"}) {
        (void)prefs.getInt(key, 1);
        (void)prefs.getFloat(key, 1.0f);
        (void)prefs.getString(key, "");
    }
    // Asked before the write below, which would make the key present for every input.
    const bool had = prefs.hasKey("Volume");
    prefs.setFloat("Volume", 0.5f);
    prefs.flush();
    return had;
}

bool scenario(const std::uint8_t* data, std::size_t size) {
    quietLog();
    std::vector<eng::ScenarioEvent> events;
    std::string error;
    return eng::ScenarioScript::parse(std::string(text(data, size)), "fuzz.jsonl", events, error);
}

// The names are also those of the corpus folders, so a new target needs its line here and a folder
// of seeds.
Target byName(const std::string& name) {
    if (name == "scene") return scene;
    if (name == "save") return save;
    if (name == "preferences") return preferences;
    if (name == "scenario") return scenario;
    return nullptr;
}

} // namespace fuzz_targets
