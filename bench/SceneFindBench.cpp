#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

// A scene of 2,000 objects in 40 rooms of 50, the names looked up at the end of the tree.
void fill(eng::Engine& engine) {
    for (int room = 0; room < 40; ++room) {
        auto& parent = engine.createObject("room" + std::to_string(room));
        for (int i = 0; i < 49; ++i) {
            auto& o = engine.createObject("piece" + std::to_string(room) + "_" + std::to_string(i), &parent);
            if (i == 48) o.setTag("Bot");
        }
    }
}

// Scene::find by name, through the scene's index.
void BM_FindByName(benchmark::State& state) {
    eng::Engine engine;
    fill(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.find("piece39_47"));
        benchmark::DoNotOptimize(engine.find("nothing"));
    }
}
BENCHMARK(BM_FindByName);

// The walk that every find by name was before the index.
eng::GameObject* walk(const std::vector<std::unique_ptr<eng::GameObject>>& list, std::string_view name) {
    for (const auto& o : list) {
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o.get();
        if (eng::GameObject* found = walk(o->children(), name)) return found;
    }
    return nullptr;
}

void BM_FindByWalk(benchmark::State& state) {
    eng::Engine engine;
    fill(engine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(engine.scene().roots(), "piece39_47"));
        benchmark::DoNotOptimize(walk(engine.scene().roots(), "nothing"));
    }
}
BENCHMARK(BM_FindByWalk);

// Every active object of a tag, in tree order, as the pursuers' and respawn lookups ask.
void BM_FindAllWithTag(benchmark::State& state) {
    eng::Engine engine;
    fill(engine);
    for (auto _ : state) benchmark::DoNotOptimize(engine.findAllWithTag("Bot"));
}
BENCHMARK(BM_FindAllWithTag);

} // namespace
