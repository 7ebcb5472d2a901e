// Engine core: the cost of one hook call, loading a large scene, and heap use of a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "tests/support/TempContent.h"

// Every allocation of this program is counted, so a benchmark can tell whether a frame allocates.
namespace {
std::atomic<long long> gAllocations{0};
}
/// The count so far, for the other benchmark files of this program.
long long BenchAllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// These are the matching releases of the malloc calls above; GCC cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace engine;

class BenchTicker : public Component {
    KESTRO_COMPONENT(BenchTicker)
  public:
    long long ticks = 0;
    void onUpdate() override { ++ticks; }
};
KESTRO_REGISTER(BenchTicker)

/// The hooks a typical level object uses: physics step, frame, after frame and a refresh loop.
class BenchBusy : public Component {
    KESTRO_COMPONENT(BenchBusy)
  public:
    float speed = 1;
    int count = 0;
    std::string label;
    Vec3 offset{};
    Ref<GameObject> target;
    static void Describe(Fields<BenchBusy>& f) {
        f(KESTRO_FIELD(BenchBusy, speed))(KESTRO_FIELD(BenchBusy, count))(KESTRO_FIELD(BenchBusy, label));
        f(KESTRO_FIELD(BenchBusy, offset))(KESTRO_FIELD(BenchBusy, target));
    }
    void onStart() override { StartRoutine(Refresh()); }
    void onPhysicsStep() override { ++count; }
    void onUpdate() override { transform().translate({speed * Time::deltaTime(), 0, 0}); }
    void onAfterFrame() override { offset.x += 1; }
    Routine Refresh() {
        while (true) {
            co_await WaitSeconds{0.1f};
            ++count;
        }
    }
};
KESTRO_REGISTER(BenchBusy)

constexpr float kFrame = 1.f / 60.f;

void BM_HookDispatchPerComponent(benchmark::State& state) {
    testsupport::TempContent content;
    Engine engine;
    const auto count = state.range(0);
    for (long long i = 0; i < count; ++i) engine.CreateObject("Ticker")->AddComponent<BenchTicker>();
    engine.Frame(kFrame);  // starts run and the lists settle
    for (auto _ : state) engine.Frame(kFrame);
    // Reported as time per hook call (the whole frame divided by the components).
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HookDispatchPerComponent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

enum class References { FirstById, PreviousById, PreviousByName };

std::string TargetOf(int i, References references) {
    if (i == 0) return "null";
    if (references == References::FirstById) return R"("o0")";
    const int before = i % 10 == 0 ? i - 2 : i - 1;  // template copies carry no id
    return (references == References::PreviousById ? "\"o" : "\"Thing") + std::to_string(before) + "\"";
}

/// Objects with fields, every tenth a template copy, each referring to another object.
std::string BigScene(int objects, References references = References::FirstById) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < objects; ++i) {
        if (i) json += ",\n";
        std::string n = std::to_string(i);
        if (i % 10 == 9) {
            json += R"({"template": "Crate", "name": "Crate)" + n + R"(", "position": [)" + n + ", 2]}";
            continue;
        }
        json +=
            R"({"id": "o)" + n + R"(", "name": "Thing)" + n + R"(", "tag": "Enemy", "position": [)" + n +
            R"(, 1, 0], "components": [{"type": "BenchBusy", "speed": 2.5, "count": 3, "label": "thing", )" +
            R"("offset": [1, 2, 3], "target": )" + TargetOf(i, references) + "}]}";
    }
    return json + "]}";
}

/// Loads the scene of `objects` objects again and again (the clearing before each load untimed).
void LoadBigSceneRepeatedly(benchmark::State& state, int objects, References references) {
    testsupport::TempContent content;
    content.WriteTemplate("Crate", R"({"name": "Crate", "components": [{"type": "BenchTicker"}],
                                      "children": [{"name": "Lid", "position": [0, 0.5]}]})");
    content.WriteScene("Big", BigScene(objects, references));
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Clear();
        state.ResumeTiming();
        if (!engine.LoadSceneNow("Big")) state.SkipWithError("the scene did not load");
    }
}

void BM_LoadTenThousandObjectScene(benchmark::State& state) {
    LoadBigSceneRepeatedly(state, 10000, References::FirstById);
}
BENCHMARK(BM_LoadTenThousandObjectScene)->Unit(benchmark::kMillisecond);

// That scene at 10,000 and 40,000 objects, each referring to the object before it by id or by
// name (Arg 1): the load time should grow with the objects alone.
void BM_LoadSceneWithReferences(benchmark::State& state) {
    LoadBigSceneRepeatedly(state, static_cast<int>(state.range(0)),
                           state.range(1) ? References::PreviousByName : References::PreviousById);
}
BENCHMARK(BM_LoadSceneWithReferences)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({40000, 0})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);

/// Counts the physics steps in which it keeps touching something.
class BenchToucher : public Component {
    KESTRO_COMPONENT(BenchToucher)
  public:
    int touching = 0;
    void onContactStay(const Collision&) override { ++touching; }
};
KESTRO_REGISTER(BenchToucher)

// A level in miniature: per-frame and physics hooks, waiting routines, and boxes resting on the ground.
std::string SteadyScene() {
    std::string json = R"({"objects": [{"name": "Ground", "position": [0, -1], "components": [
        {"type": "Body2D", "bodyType": 2}, {"type": "BoxCollider2D", "size": [400, 1]}]})";
    for (int i = 0; i < 100; ++i)
        json += R"(, {"name": "Box", "position": [)" + std::to_string(i * 2 - 100) + R"(, 1], "components": [
            {"type": "Body2D"}, {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "BenchToucher"}]})";
    for (int i = 0; i < 1000; ++i)
        json += R"(, {"name": "Busy", "components": [{"type": "BenchBusy"}, {"type": "BenchTicker"}]})";
    return json + "]}";
}

// A steady frame must not touch the heap: every allocation found here is a fault to fix.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    testsupport::TempContent content;
    content.WriteScene("Steady", SteadyScene());
    const long long atStart = gAllocations.load();
    Engine engine;
    if (!engine.LoadSceneNow("Steady")) state.SkipWithError("the scene did not load");
    for (int i = 0; i < 300; ++i) engine.Frame(kFrame);  // the boxes land and settle
    if (gAllocations.load() == atStart) state.SkipWithError("allocations are not being counted");
    auto* box = engine.FindObjectOfType<BenchToucher>();
    if (!box || box->touching == 0) state.SkipWithError("the boxes never rested on the ground");
    long long frames = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        engine.Frame(kFrame);
        ++frames;
    }
    const double perFrame = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["allocations_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("a steady frame allocates on the heap");
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
