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
// are sent at him, and he steps away to another spot (untimed) whenever one comes near.
void BM_ChapterFrameWhilePursuersHunt(benchmark::State& state, const std::string& scene, glm::vec3 spotA,
                                      glm::vec3 spotB) {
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
    bool atA = true;
    putPlayer(*player, spotA);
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
            atA = !atA;
            putPlayer(*player, atA ? spotA : spotB);
            VariblesGlobal::PlayerHide = 0;
            ++hops;
            state.ResumeTiming();
        }
    }
    state.counters["hops"] = hops;
    eng::Log::setQuiet(false);
}

BENCHMARK_CAPTURE(BM_ChapterFrameWhilePursuersHunt, chapter_two, std::string("game2"), glm::vec3(-32, 1.0f, -36),
                  glm::vec3(30, 1.0f, 60))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

} // namespace
