// Level mechanisms: path followers on curved loops, and spinning and following helpers; their
// own per-frame logic alone, per object.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "world/MotionHelpers.h"
#include "world/PathFollower.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

constexpr float kFrame = 1.f / 60;

/// `followers` lifts on curved three-point loops (each with its own markers) and `helpers`
/// helpers, half spinning saws and half followers of a lift.
class MechanismsLevel {
  public:
    // The current root is saved before SetRoot changes it, so the destructor can put it back.
    MechanismsLevel(int followers, int helpers) : previous_(engine::Content::Root()) {
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        engine_ = std::make_unique<engine::Engine>();
        // Lifts come before helpers because AddHelper picks from lifts by a remainder: with more
        // than one helper, followers must be at least 1. Loops start 12 units apart and their
        // markers reach 6 units right, so neighbours do not overlap.
        for (int i = 0; i < followers; ++i) AddFollower(static_cast<float>(i) * 12);
        for (int i = 0; i < helpers; ++i) AddHelper(i);
        // Around the loops once, so every segment has been measured.
        for (int i = 0; i < 600; ++i) engine_->Frame(kFrame);
    }
    ~MechanismsLevel() {
        // The engine goes first, while the content root it was built under is still set.
        engine_.reset();
        engine::Content::SetRoot(previous_);
    }
    // Plain pointers to components that engine_ owns, valid only as long as this level. Path
    // followers precede helpers, so in each pass the lifts step before the helpers that follow
    // them.
    std::vector<engine::Component*> logic;
    std::vector<engine::GameObject*> lifts;

  private:
    engine::GameObject* Marker(float x, float y) { return engine_->CreateObject("Marker", {x, y, 0}); }

    void AddFollower(float x) {
        engine::GameObject* lift = engine_->CreateObject("Lift", {x, 0, 0});
        auto* path = lift->AddComponent<PathFollower>();
        path->objectToMove = lift->ref();
        path->usingCurves = true;
        path->loopMovement = true;
        path->rotationOrLookAt = PathFollower::RotationAndLookAt::LookAt2D;
        path->velocityToRotate = 4;
        const float corners[3][2] = {{0, 0}, {4, 0}, {2, 3}};
        // Leaves exactly the three points added below, whatever the component starts with.
        path->points.clear();
        for (int p = 0; p < 3; ++p) {
            // Markers stand in world space: for the second lift x is 12, so its corner {4, 0}
            // lands at (16, 0) with curve markers at (17, 1) and (18, -1).
            const float px = x + corners[p][0], py = corners[p][1];
            PathFollower::Point point(Marker(px, py)->ref(), 3, 0.2f,
                                      PathFollower::MovementMethod::MoveTowards);
            point.bezierPoint1 = Marker(px + 1, py + 1)->ref();
            point.bezierPoint2 = Marker(px + 2, py - 1)->ref();
            path->points.push_back(point);
        }
        logic.push_back(path);
        lifts.push_back(lift);
    }

    void AddHelper(int i) {
        engine::GameObject* helper = engine_->CreateObject("Helper", {static_cast<float>(i), 5, 0});
        if (i % 2 == 0) {
            auto* spin = helper->AddComponent<ConstantRotationInZ>();
            spin->objectToRotate = helper->ref();
            spin->velocityToRotate = 3;
            logic.push_back(spin);
            return;
        }
        auto* follow = helper->AddComponent<FollowObject>();
        // Only odd helpers get here, so helper 1 follows lift 1 and helper 3 lift 3. The remainder
        // wraps round once helpers outnumber lifts.
        follow->targetToFollow = lifts[static_cast<size_t>(i) % lifts.size()]->ref();
        follow->followInX = follow->followInY = true;
        follow->velocityToMove = 5;
        follow->ySeparation = 1;
        logic.push_back(follow);
    }

    std::string previous_;
    std::unique_ptr<engine::Engine> engine_;
};

/// 200 followers and 100 helpers (/1), or twice as many (/2): their per-frame steps alone.
void BM_MechanismsLogic(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    MechanismsLevel level(200 * scale, 100 * scale);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        // Called directly rather than through Engine::Frame, which keeps physics and other
        // per-frame work out of the time.
        for (engine::Component* c : level.logic) c->onUpdate();
        allocations += BenchAllocationCount() - before;
    }
    const double objects = static_cast<double>(level.logic.size());
    state.counters["objects"] = objects;
    // Inverting the rate gives time per object: 300 objects stepped in 30 microseconds show as 0.1
    // microseconds each.
    state.counters["per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = perFrame;
    // A single allocation in the whole timed loop is enough to mark the run as failed.
    if (perFrame > 0) state.SkipWithError("a mechanisms frame allocates");
}
BENCHMARK(BM_MechanismsLogic)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
