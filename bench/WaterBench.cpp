// The water surface: ten areas of width 20 (101 nodes each) simulated together, the spring
// step, the eight spreading passes and the segment corners, with the heap allocations made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "world/Water2D.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

void BM_TenWaterAreasPhysicsStep(benchmark::State& state) {
    // The content root is shared by the whole process, so it is saved here and put back for the
    // benchmarks that follow.
    const std::string previous = engine::Content::Root();
    engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    {
        auto engine = std::make_unique<engine::Engine>();
        std::vector<Water2D*> waters;
        for (int i = 0; i < 10; ++i) {
            auto* water =
                engine->CreateObject("Water", {static_cast<float>(i) * 25, 0, 0})->AddComponent<Water2D>();
            water->watermesh = engine::TemplateRef{"World/WaterSegment"};
            water->widthX = 20;
            water->topY = 0;
            water->bottomY = -3;
            waters.push_back(water);
        }
        // The size and template must be set before this call, as the node count is checked right
        // after it.
        engine->RunPendingStarts();
        int nodes = 0;
        for (Water2D* w : waters) nodes += w->nodeCount();
        // Ten areas of 101 nodes; another total would make per_node meaningless.
        if (nodes != 1010) state.SkipWithError("the water was not built");
        long long steps = 0, allocations = 0;
        for (auto _ : state) {
            // Splashes come at steps 0, 200, 400 and so on, before the counter is read, so their
            // allocations are not counted although their time is.
            if (steps++ % 200 == 0)  // keep the surfaces moving
                for (Water2D* w : waters) w->Splash(10, -0.3f);
            const long long before = BenchAllocationCount();
            // Calls the step directly instead of running an engine frame, so only the water is
            // measured.
            for (Water2D* w : waters) w->onPhysicsStep();
            allocations += BenchAllocationCount() - before;
        }
        const double perStep = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["allocations_per_step"] = perStep;
        // Inverted rate: time per node and step. A step of 10 microseconds would show as about 9.9
        // nanoseconds.
        state.counters["per_node"] = benchmark::Counter(
            nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        // A single allocation in 1000 steps gives 0.001 and already fails the benchmark.
        if (perStep > 0) state.SkipWithError("a water step allocates");
    }
    engine::Content::SetRoot(previous);
}
BENCHMARK(BM_TenWaterAreasPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
