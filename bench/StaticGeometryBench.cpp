/*
 * Runs a chapter scene in a real engine and times whole frames, so that merged and separate static
 * geometry can be compared. Each run resets the shared static state, installs the modules, loads
 * the scene, turns off what would hide differences in cost, plays some frames untimed and only
 * then enters the timed loop. The counters are read after the loop, while the engine still lives.
 * A failed setup skips the run with an error.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"

namespace {

// A chapter as the game runs it in a window of 1280 x 720, seen from the player's start, with
// its static geometry merged or, for comparison, every piece drawn and collided alone. Counts
// the draw calls and the collision objects, and the frames per second at full resolution.
void BM_ChapterStatic(benchmark::State& state, const std::string& scene, bool merge) {
    eng::Log::setQuiet(true);
    // Google Benchmark may call this function several times in one process, so static state left
    // by an earlier engine is cleared before the next one is built.
    eng::StaticRegistry::instance().resetAll();
    eng::EngineConfig config;
    config.headless = false;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "game-bench-data";
    // Must stay non-zero: GameLoad::RandomNumber takes 0 to mean a generator seeded from the
    // clock.
    config.seed = 7;
    config.mergeStatic = merge;
    eng::Engine engine(config);
    std::string error;
    if (!eng::EngineModules::installAll(engine, error) || !engine.loadSceneNow(scene)) {
        // Logging goes back on at each way out, because the quiet flag is set outside the engine
        // and outlives it.
        eng::Log::setQuiet(false);
        state.SkipWithError(("cannot run " + scene + ": " + error).c_str());
        return;
    }
    auto* render = engine.subsystem<eng::RenderSystem>();
    auto* physics = engine.subsystem<eng::PhysicsSystem>();
    if (!render || !physics) {
        eng::Log::setQuiet(false);
        state.SkipWithError("no window or no physics");
        return;
    }
    render->setAdaptiveScale(false);
    engine.time().vSync = false;
    // Half a second of game time at 60 steps a second, kept out of the measurement so that the
    // scene's start does not count.
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    // The rate divides the frames by wall time because of UseRealTime below: 300 frames in 5 s
    // give 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = render->stats().batches;
    state.counters["drawn"] = render->stats().drawn;
    state.counters["colliders"] = static_cast<double>(physics->objectCount());
    state.counters["merged"] = static_cast<double>(render->mergedRenderers());
    eng::Log::setQuiet(false);
}

BENCHMARK_CAPTURE(BM_ChapterStatic, game_unmerged, std::string("game"), false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
BENCHMARK_CAPTURE(BM_ChapterStatic, game_merged, std::string("game"), true)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
BENCHMARK_CAPTURE(BM_ChapterStatic, game2_unmerged, std::string("game2"), false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
BENCHMARK_CAPTURE(BM_ChapterStatic, game2_merged, std::string("game2"), true)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

} // namespace
