#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/physics/CharacterController.h"
#include "pursuers/HumanMaStatics.h"
#include "pursuers/HumanPaStatics.h"
#include "state/VariblesGlobal.h"

namespace {

void putPlayer(eng::GameObject& player, const glm::vec3& p) {
    auto* controller = player.getComponent<eng::CharacterController>();
    if (controller) controller->setEnabled(false);
    player.transform().setPosition(p);
    if (controller) controller->setEnabled(true);
}

// One headless frame of a chapter with the grandpa and the granny hunting the player: both
// are sent at him, and he steps on to the next of a few spots (untimed) whenever one comes near.
void BM_ChapterFrameWhilePursuersHunt(benchmark::State& state, const std::string& scene,
                                      std::vector<glm::vec3> spots) {
    eng::Log::setQuiet(true);
    eng::StaticRegistry::instance().resetAll();
    eng::EngineConfig config;
    config.headless = true;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "game-bench-data";
    config.seed = 7;
    eng::Engine engine(config);
    std::string error;
    if (!eng::EngineModules::installAll(engine, error) || !engine.loadSceneNow(scene)) {
        state.SkipWithError(("cannot run " + scene + ": " + error).c_str());
        return;
    }
    eng::GameObject* player = engine.find("FPSController");
    if (!player || !engine.find("GrandPA") || !engine.find("GrandMA")) {
        state.SkipWithError("the scene lacks the player or a pursuer");
        return;
    }
    // The dog's catch would load chapter two again under the benchmark's feet.
    if (eng::GameObject* dog = engine.find("DogGrandPa")) dog->setActive(false);
    const std::vector<eng::GameObject*> pursuers = engine.findAllWithTag("Bot");
    engine.frame(1.0f / 60.0f);
    std::size_t spot = 0;
    putPlayer(*player, spots[spot]);
    int hops = 0;
    for (auto _ : state) {
        HumanPaStatics::State2 = 1;
        HumanMaStatics::PositionGo = player->transform().position();
        engine.frame(1.0f / 60.0f);
        bool near = VariblesGlobal::PlayerHide == 1;
        for (eng::GameObject* bot : pursuers)
            near = near || glm::distance(player->transform().position(), bot->transform().position()) < 3.0f;
        if (near) {
            state.PauseTiming();
            spot = (spot + 1) % spots.size();
            putPlayer(*player, spots[spot]);
            VariblesGlobal::PlayerHide = 0;
            ++hops;
            state.ResumeTiming();
        }
    }
    state.counters["hops"] = hops;
    eng::Log::setQuiet(false);
}

// The hall of the house, the attic above the cell, the kitchen.
BENCHMARK_CAPTURE(BM_ChapterFrameWhilePursuersHunt, chapter_one, std::string("game"),
                  std::vector<glm::vec3>{{-77.9f, 1.1f, -93.0f}, {-84.3f, 4.5f, -86.0f}, {-71.0f, 1.1f, -96.5f}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
// The barn, the far bank, the yard behind the dark-key gate.
BENCHMARK_CAPTURE(BM_ChapterFrameWhilePursuersHunt, chapter_two, std::string("game2"),
                  std::vector<glm::vec3>{{-32.0f, 1.1f, -36.0f}, {30.0f, 1.1f, 60.0f}, {45.0f, 1.1f, -10.0f}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace
