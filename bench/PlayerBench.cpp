// The player: state-flag reads (many per frame) and a frame of the test level while the
// player runs, with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "player/PlayerStates.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {
using State = KestroEnumerations::PlayerStatesEnum;

void BM_PlayerStateReads(benchmark::State& state) {
    PlayerStates::InicializeStates();
    int raised = 0;
    for (auto _ : state) {
        for (int s : {6, 7, 15, 16, 19, 20, 23, 24})
            raised += PlayerStates::GetPlayerStateValue(static_cast<State>(s));
        PlayerStates::SetPlayerStateValue(State::PlayerIsMovingInXAxis, (raised & 1) != 0);
    }
    benchmark::DoNotOptimize(raised);
    state.counters["per_read"] =
        benchmark::Counter(8, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerStateReads);

// The player runs right along the test level (input, movement, jump test, cameras, the mount
// waiting); after the first frames no frame may allocate.
void BM_TestPlayerLevelRunningFrame(benchmark::State& state) {
    const std::string previous = engine::Content::Root();
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    KestroCatalogues::ResetAll();
    {
        auto engine = std::make_unique<engine::Engine>();
        if (!engine->LoadSceneNow("TestPlayerLevel")) state.SkipWithError("the test level did not load");
        engine::Input::KeyDown(engine::Input::KeyCode("right"));
        for (int i = 0; i < 60; ++i) engine->Frame(1.f / 60);
        long long frames = 0, allocations = 0;
        for (auto _ : state) {
            const long long before = BenchAllocationCount();
            engine->Frame(1.f / 60);
            allocations += BenchAllocationCount() - before;
            if (++frames == 200) {  // before the mount: back to the start
                state.PauseTiming();
                engine->FindObjectByName("Player")->transform().setPosition({0, -3, 0});
                frames = 0;
                state.ResumeTiming();
            }
        }
        const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["allocations_per_frame"] = perFrame;
        if (perFrame > 0) state.SkipWithError("a running frame allocates");
        engine::Input::KeyUp(engine::Input::KeyCode("right"));
    }
    engine::Input::Reset();
    KestroCatalogues::ResetAll();
    engine::Content::SetRoot(previous);
}
BENCHMARK(BM_TestPlayerLevelRunningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
