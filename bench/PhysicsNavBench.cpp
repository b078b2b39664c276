#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSceneGeometry.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

// A two-storey house with its grounds, 100 m square: the size of the largest chapter scene.
eng::EngineConfig houseConfig() {
    eng::EngineConfig config;
    config.resourceRoot = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/house";
    config.seed = 1;
    return config;
}

struct House {
    eng::Engine engine{houseConfig()};
    eng::PhysicsSystem& physics = eng::installPhysics(engine);
    eng::NavigationSystem& nav = eng::installNavigation(engine);
    House() {
        eng::Log::setQuiet(true);
        if (!engine.loadSceneNow("house")) throw std::runtime_error("the house fixture did not load");
        eng::Log::setQuiet(false);
    }
};

// The navigation mesh bake at scene load (target: under 150 ms).
void BM_NavMeshBakeHouse(benchmark::State& state) {
    House house;
    eng::NavGeometry geometry = eng::collectNavGeometry(house.engine.scene());
    std::string error;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = eng::NavMeshBuilder::build(geometry, house.nav.settings(), error);
        if (!mesh) state.SkipWithError(error.c_str());
        polygons = mesh ? mesh->polygonCount() : 0;
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = static_cast<double>(geometry.walkable.triangleCount());
}
BENCHMARK(BM_NavMeshBakeHouse)->Unit(benchmark::kMillisecond);

// The same bake for the real chapter scenes, with everything the game installs.
void BM_NavMeshBakeChapter(benchmark::State& state, const char* scene) {
    eng::EngineConfig config;
    config.resourceRoot = GAME_SOURCE_DIR;
    config.assetRoot = GAME_ASSET_DIR;
    config.seed = 1;
    eng::Engine engine(config);
    eng::NavigationSystem& nav = eng::installNavigation(engine);
    eng::installPhysics(engine);
    eng::Log::setQuiet(true);
    bool loaded = engine.loadSceneNow(scene);
    eng::Log::setQuiet(false);
    if (!loaded) {
        state.SkipWithError("the chapter scene did not load");
        return;
    }
    eng::NavGeometry geometry = eng::collectNavGeometry(engine.scene());
    std::string error;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = eng::NavMeshBuilder::build(geometry, nav.settings(), error);
        if (!mesh) state.SkipWithError(error.c_str());
        polygons = mesh ? mesh->polygonCount() : 0;
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK_CAPTURE(BM_NavMeshBakeChapter, game, "game")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NavMeshBakeChapter, game2, "game2")->Unit(benchmark::kMillisecond);

// One physics step and one crowd update with the player walking and three pursuers
// chasing targets over the house (target: under 0.2 ms).
void BM_PhysicsAndCrowdStep(benchmark::State& state) {
    House house;
    auto* player = house.engine.find("FPSController")->getComponent<eng::CharacterController>();
    std::vector<eng::NavAgent*> agents;
    for (const char* name : {"GrandPA", "Granny", "Dog"}) agents.push_back(house.engine.find(name)->getComponent<eng::NavAgent>());
    const glm::vec3 targets[] = {{12, 0, -30}, {-30, 0, 20}, {25, 0, 25}, {-12, 0, -8}};
    int step = 0;
    const float dt = 0.02f;
    for (auto _ : state) {
        // Round the yard: the player walks a slow circle, the pursuers switch targets now and then.
        float a = static_cast<float>(step) * 0.01f;
        player->move(glm::vec3(std::cos(a) * 3.0f, -2.0f, std::sin(a) * 3.0f) * dt);
        if (step % 200 == 0)
            for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->setDestination(targets[(i + step / 200) % 4]);
        house.physics.fixedStep(dt);
        house.nav.lateUpdate(dt);
        ++step;
    }
    state.counters["colliders"] = static_cast<double>(house.physics.objectCount());
}
BENCHMARK(BM_PhysicsAndCrowdStep)->Unit(benchmark::kMicrosecond);

} // namespace
