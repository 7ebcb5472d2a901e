// Heap use while playing: each shipped level is played by a script (run, jump, turn back,
// attack) and every allocation after the level's first second is counted. The goal is none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/ProcessState.h"
#include "tools/sim/InputScript.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kFirstSecond = 60;  // frames; loading work may still settle in them
constexpr int kFrames = 1800;

/// Runs right with a jump every 50 frames (some doubled), walks back for a while, attacks.
std::string PlayScript() {
    std::string events = R"([{"frame": 1, "control": "Right", "down": true})";
    auto add = [&](int frame, const char* control, bool down) {
        events += ", {\"frame\": " + std::to_string(frame) + ", \"control\": \"" + control +
                  "\", \"down\": " + (down ? "true" : "false") + "}";
    };
    for (int f = 30; f < kFrames; f += 50) {
        add(f, "Jump", true);
        add(f + 12, "Jump", false);
        if (f % 300 == 80) add(f + 13, "Jump", true), add(f + 16, "Jump", false);
    }
    add(900, "Right", false);
    add(901, "Left", true);
    add(1100, "Left", false);
    add(1101, "Right", true);
    add(1400, "Attack", true);
    add(1405, "Attack", false);
    return events + "]";
}

void BM_ShippedLevelPlayThrough(benchmark::State& state, const char* scene) {
    const std::string previousRoot = engine::Content::Root();
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    long long allocations = 0;
    int firstFrame = 0;
    for (auto _ : state) {
        ResetProcessState();
        KestroCatalogues::ResetAll();
        engine::Input::Reset();
        engine::InstallStore(engine::MakeMemoryStore());
        std::string error;
        std::optional<sim::InputScript> script = sim::InputScript::Parse(PlayScript(), "play", error);
        auto game = std::make_unique<engine::Engine>();
        if (!script || !game->LoadSceneNow(scene)) {
            state.SkipWithError("the level or its script did not load");
            break;
        }
        for (int frame = 1; frame <= kFrames; ++frame) {
            script->Apply(frame, *game);
            const long long before = BenchAllocationCount();
            game->Frame(kFrame);
            const long long made = BenchAllocationCount() - before;
            if (frame <= kFirstSecond || made == 0) continue;
            allocations += made;
            if (firstFrame == 0) firstFrame = frame;
        }
        game.reset();
    }
    engine::Input::Reset();
    KestroCatalogues::ResetAll();
    ResetProcessState();
    engine::Content::SetRoot(previousRoot);
    state.counters["allocations_after_first_second"] = static_cast<double>(allocations);
    state.counters["first_allocating_frame"] = firstFrame;
    if (allocations > 0) {
        static std::string message;  // the library keeps the pointer
        message = "a frame of play allocates: " + std::to_string(allocations) +
                  " allocations, the first in frame " + std::to_string(firstFrame);
        state.SkipWithError(message.c_str());
    }
}
// Every shipped level, the endless run too.
[[maybe_unused]] const bool kPlayThroughsRegistered = [] {
    for (const char* scene :
         {"World1-Level1", "World1-Level2", "World1-Level3", "World1-Level4", "World2-Level1",
          "World2-Level2", "World2-Level3", "World2-Level4", "World2-Level5", "Endless"})
        benchmark::RegisterBenchmark((std::string("BM_ShippedLevelPlayThrough/") + scene).c_str(),
                                     BM_ShippedLevelPlayThrough, scene)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// The largest shipped level standing still: what a frame costs with nothing to do (cameras,
// the user interface, waiting routines). Kept out of line for instruction counts.
[[gnu::noipa]] void IdleLevelFrame(engine::Engine& game) { game.Frame(kFrame); }

void BM_LargestLevelIdleFrame(benchmark::State& state) {
    const std::string previousRoot = engine::Content::Root();
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    ResetProcessState();
    KestroCatalogues::ResetAll();
    engine::InstallStore(engine::MakeMemoryStore());
    {
        engine::Engine game;
        if (!game.LoadSceneNow("World1-Level4")) state.SkipWithError("the level did not load");
        for (int i = 0; i < 2 * kFirstSecond; ++i) game.Frame(kFrame);  // uncounted: the level settles
        for (auto _ : state) IdleLevelFrame(game);
    }
    KestroCatalogues::ResetAll();
    ResetProcessState();
    engine::Content::SetRoot(previousRoot);
}
BENCHMARK(BM_LargestLevelIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
