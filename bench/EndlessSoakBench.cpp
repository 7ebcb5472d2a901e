// The shipped endless level played by the scripted runner for 100,000 frames (about 28
// minutes of play): the frame cost and the number of objects in play must stay flat while
// the generator adds pieces ahead and removes those left behind.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/KestroEnumerations.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/ProcessState.h"
#include "player/PlayerStates.h"
#include "tools/sim/Autopilot.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

int ObjectsInPlay(const engine::Engine& engine) {
    int count = 0;
    for (const engine::GameObject* o : engine.objects()) count += o->inPlay() && !o->destroyed();
    return count;
}

/// Seconds of processor time this thread has used: steady while other programs load the machine.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Mean frame cost in microseconds (of processor time) and allocations per frame over a
/// window of frames.
struct Window {
    double seconds = 0;
    long long allocations = 0;
    int frames = 0;
    int allocatingFrames = 0;  ///< frames that allocated at all: those that place or remove a piece
    double microseconds() const { return frames ? seconds * 1e6 / frames : 0; }
    double allocationsPerFrame() const { return frames ? static_cast<double>(allocations) / frames : 0; }
};

void BM_EndlessRunSoak(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    constexpr int kWindow = 2000;
    const std::string previous = engine::Content::Root();
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    for (auto _ : state) {
        engine::InstallStore(engine::MakeMemoryStore());
        ResetProcessState();
        auto engine = std::make_unique<engine::Engine>();
        engine::Random::Seed(1);
        if (!engine->LoadSceneNow("Endless")) {
            state.SkipWithError("the endless level did not load");
            break;
        }
        sim::Autopilot pilot;
        Window start, end;
        int startObjects = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            pilot.BeforeFrame(*engine);
            const long long allocationsBefore = BenchAllocationCount();
            const double t0 = ThreadSeconds();
            engine->Frame(1.f / 60);
            const double took = ThreadSeconds() - t0;
            // The first window begins once the run has settled (the first pieces are in place).
            Window* w = frame > kWindow && frame <= 2 * kWindow ? &start
                        : frame > frames - kWindow              ? &end
                                                                : nullptr;
            if (w) {
                const long long allocated = BenchAllocationCount() - allocationsBefore;
                w->seconds += took, w->allocations += allocated, ++w->frames;
                w->allocatingFrames += allocated > 0;
            }
            if (frame == 2 * kWindow) startObjects = ObjectsInPlay(*engine);
        }
        using State = KestroEnumerations::PlayerStatesEnum;
        const bool lost = PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel);
        state.counters["start_frame_us"] = start.microseconds();
        state.counters["end_frame_us"] = end.microseconds();
        state.counters["start_objects"] = startObjects;
        state.counters["end_objects"] = ObjectsInPlay(*engine);
        state.counters["start_allocations_per_frame"] = start.allocationsPerFrame();
        state.counters["end_allocations_per_frame"] = end.allocationsPerFrame();
        state.counters["end_allocating_frames"] = end.allocatingFrames;
        state.counters["player_x"] = engine->FindObjectByName("Player")->transform().position().x;
        state.counters["survived"] = lost ? 0 : 1;
        if (lost) state.SkipWithError("the runner lost the run before the last frame");
        engine.reset();
    }
    ResetProcessState();
    engine::Content::SetRoot(previous);
}
BENCHMARK(BM_EndlessRunSoak)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
