// Building the draw list of a level frame: 1,000 sprites over a scrolling camera and 200
// user-interface elements, without a window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/LevelFrameScene.h"
#include "engine/render/DrawListBuilder.h"

namespace {

void BM_BuildLevelFrameDrawList(benchmark::State& state) {
    LevelFrameScene scene;
    engine::DrawListBuilder builder;
    engine::DrawList list;
    for (auto _ : state) {
        scene.Advance();
        builder.Build(1280, 720, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildLevelFrameDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
