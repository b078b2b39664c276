#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticRegistry.h"
#include "state/VariblesGlobal.h"

namespace {

// The chapters of the build list ("game", "game2" ...), so that a new one is measured too.
std::vector<std::string> chapters() {
    std::vector<std::string> out;
    eng::Resources resources(GAME_SOURCE_DIR, GAME_ASSET_DIR);
    for (const std::string& scene : resources.buildList())
        if (scene.starts_with("game")) out.push_back(scene);
    return out;
}

// A whole headless engine on the game's scenes and the build's baked files.
std::unique_ptr<eng::Engine> makeEngine(bool baked, std::string& error) {
    eng::StaticRegistry::instance().resetAll();
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.bakedRoot = GAME_BAKED_DIR;
    config.useBaked = baked;
    config.dataDir = std::filesystem::temp_directory_path() / "game-bench-data";
    config.seed = 7;
    // No advert is ever ready: a game over goes on at once instead of standing time still.
    config.adsMode = "none";
    auto engine = std::make_unique<eng::Engine>(config);
    if (!eng::EngineModules::installAll(*engine, error)) return nullptr;
    return engine;
}

// A chapter's load into a fresh engine, from its baked files or baking at load.
void BM_ChapterLoad(benchmark::State& state, std::string scene, bool baked) {
    eng::Log::setQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        auto engine = makeEngine(baked, error);
        if (!engine) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        if (!engine->loadSceneNow(scene)) {
            state.SkipWithError("the chapter did not load");
            break;
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    eng::Log::setQuiet(false);
}

// The chapter loaded again in the same engine, as after a game over.
void BM_ChapterReload(benchmark::State& state, std::string scene) {
    eng::Log::setQuiet(true);
    std::string error;
    auto engine = makeEngine(true, error);
    if (!engine || !engine->loadSceneNow(scene)) {
        state.SkipWithError(("cannot load " + scene + ": " + error).c_str());
        eng::Log::setQuiet(false);
        return;
    }
    for (auto _ : state)
        if (!engine->loadSceneNow(scene)) state.SkipWithError("the chapter did not load again");
    eng::Log::setQuiet(false);
}

// Headless play of a chapter in the classic mode at the scenario runs' step of 0.02 s: the
// pursuers patrol and look out while the player stands at the start. `x_realtime` is game
// seconds played per second of the machine's time.
void BM_HeadlessPlay(benchmark::State& state, std::string scene) {
    eng::Log::setQuiet(true);
    std::string error;
    auto engine = makeEngine(true, error);
    VariblesGlobal::GameMode = 1;
    if (!engine || !engine->loadSceneNow(scene)) {
        state.SkipWithError(("cannot load " + scene + ": " + error).c_str());
        eng::Log::setQuiet(false);
        return;
    }
    constexpr float kDt = 0.02f;
    for (int i = 0; i < 50; ++i) engine->frame(kDt);
    for (auto _ : state) engine->frame(kDt);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kDt, benchmark::Counter::kIsRate);
    eng::Log::setQuiet(false);
}

// From the game's process start to its first frame drawn in a window (the game logs the
// moment), with the chapter's baked files or baking at load; needs a display (Xvfb).
void BM_FirstFrame(benchmark::State& state, std::string scene, bool baked) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "game-bench-data";
    const std::string cmd = std::string(GAME_BINARY) + " --scene " + scene + " --frames 2 --data-dir '" + data.string() +
                            "'" + (baked ? "" : " --no-bake") + " 2>&1";
    double total = 0.0;
    for (auto _ : state) {
        FILE* p = popen(cmd.c_str(), "r");
        double ms = -1.0;
        char line[512];
        while (p && fgets(line, sizeof line, p))
            if (std::sscanf(line, "first frame drawn %lf ms after start", &ms) == 1) break;
        while (p && fgets(line, sizeof line, p)) {
        }
        if (p) pclose(p);
        if (ms < 0.0) {
            state.SkipWithError("the game drew no frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (state.iterations() > 0) state.counters["first_frame_ms"] = total / static_cast<double>(state.iterations());
}

const bool registered = [] {
    for (const std::string& scene : chapters()) {
        benchmark::RegisterBenchmark(("BM_ChapterLoad/Baked/" + scene).c_str(), BM_ChapterLoad, scene, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_ChapterLoad/AtLoad/" + scene).c_str(), BM_ChapterLoad, scene, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_ChapterReload/" + scene).c_str(), BM_ChapterReload, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_HeadlessPlay/" + scene).c_str(), BM_HeadlessPlay, scene)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(3.0);
        for (bool baked : {true, false})
            benchmark::RegisterBenchmark(("BM_FirstFrame/" + std::string(baked ? "Baked/" : "AtLoad/") + scene).c_str(),
                                         BM_FirstFrame, scene, baked)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(5);
    }
    return true;
}();

} // namespace
