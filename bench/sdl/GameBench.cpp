// The game as a player meets it: start-up to the first drawn frame, the switch from the menu to a
// level, and the frame cost (logic and physics) of the largest level while the player runs.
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

void BM_SwitchFromMenuToLevel(benchmark::State& state) {
    UseShippedContent();
    engine::Engine game;
    for (auto _ : state) {
        state.PauseTiming();
        game.LoadSceneNow("Start");
        game.Frame(kFrame);
        state.ResumeTiming();
        game.LoadSceneNow("World1-Level4");
        game.Frame(kFrame);  // the level's starts and its first step
    }
}
BENCHMARK(BM_SwitchFromMenuToLevel)->Unit(benchmark::kMillisecond);

void BM_LargestLevelFrameWhileRunning(benchmark::State& state) {
    UseShippedContent();
    engine::Engine game;
    const int right = engine::Input::KeyCode("right");
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 600 == 0) {
            state.PauseTiming();
            game.LoadSceneNow("World1-Level4");
            engine::Input::KeyDown(right);
            state.ResumeTiming();
        }
        game.Frame(kFrame);
    }
}
BENCHMARK(BM_LargestLevelFrameWhileRunning)->Unit(benchmark::kMicrosecond);

}  // namespace
