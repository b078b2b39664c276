/*
 * Times one engine frame over parent and child pairs whose components do next to nothing, so the
 * figure is mostly the engine's own update cost.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0.0f;
    void update() override { angle += engine().time().deltaTime; }
};

class Counter : public eng::Component {
public:
    int frames = 0;
    void update() override { ++frames; }
};

// One update frame of a scene with 2,000 objects and 4,000 components.
void BM_CoreFrame(benchmark::State& state) {
    eng::EngineConfig config;
    config.seed = 1;
    eng::Engine engine(config);
    // Each turn adds two objects with two components apiece, so 1000 turns give 1000 x 2 x 2 =
    // 4,000.
    for (int i = 0; i < 1000; ++i) {
        auto& parent = engine.createObject("parent" + std::to_string(i));
        auto& child = engine.createObject("child" + std::to_string(i), &parent);
        parent.addComponent<Spinner>();
        parent.addComponent<Counter>();
        child.addComponent<Spinner>();
        child.addComponent<Counter>();
    }
    // Runs untimed, so that any first-frame work stays out of the measurement.
    engine.frame(0.016f);
    for (auto _ : state) engine.frame(0.016f);
    state.counters["components"] = static_cast<double>(engine.componentCount());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

} // namespace
