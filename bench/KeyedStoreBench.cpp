#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/JsonRead.h"

namespace {

std::string objectWithKeys(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// Reading a preferences or save file of N keys; the complexity fit should say N.
void BM_KeyedFileLoad(benchmark::State& state) {
    const std::string text = objectWithKeys(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(eng::JsonRead::parseOrdered(text, "", error));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeyedFileLoad)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
