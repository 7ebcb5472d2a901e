// The game as a player meets it: start-up to the first drawn frame, the switch from the menu to a
// level, and the frame cost (logic and physics) of the largest level while the player runs; the
// largest level of each world (World 2's fourth has the most objects of all).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/store/KeyValueStore.h"

namespace {
constexpr float kFrame = 1.f / 60;

void UseShippedContent() {
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    engine::SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::InstallStore(engine::MakeMemoryStore());
}

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
    UseShippedContent();
    for (auto _ : state) {
        engine::Resources::ClearCaches();
        KestroCatalogues::ResetAll();
        engine::Engine game;
        game.LoadSceneNow(game.project().firstScene());
        game.Frame(kFrame);
        SDL_Surface* frame = engine::RenderSceneToSurface(game, 1280, 720);
        benchmark::DoNotOptimize(frame);
        SDL_FreeSurface(frame);
    }
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_SwitchFromMenuToLevel(benchmark::State& state, const char* level) {
    UseShippedContent();
    engine::Engine game;
    for (auto _ : state) {
        state.PauseTiming();
        game.LoadSceneNow("Start");
        game.Frame(kFrame);
        state.ResumeTiming();
        game.LoadSceneNow(level);
        game.Frame(kFrame);  // the level's starts and its first step
    }
}
BENCHMARK_CAPTURE(BM_SwitchFromMenuToLevel, World1_Level4, "World1-Level4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchFromMenuToLevel, World2_Level4, "World2-Level4")->Unit(benchmark::kMillisecond);

void BM_LargestLevelFrameWhileRunning(benchmark::State& state, const char* level) {
    UseShippedContent();
    engine::Engine game;
    const int right = engine::Input::KeyCode("right");
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 600 == 0) {
            state.PauseTiming();
            game.LoadSceneNow(level);
            engine::Input::KeyDown(right);
            state.ResumeTiming();
        }
        game.Frame(kFrame);
    }
}
BENCHMARK_CAPTURE(BM_LargestLevelFrameWhileRunning, World1_Level4, "World1-Level4")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargestLevelFrameWhileRunning, World2_Level4, "World2-Level4")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
