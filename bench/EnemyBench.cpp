// Enemies: a level frame with walking and flying enemies all chasing, and the enemies' own
// logic alone (their per-frame and after-frame steps, the animation refresh), per enemy.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/KestroCatalogues.h"
#include "enemies/AIEnemyMovement.h"
#include "enemies/AIFlyingEnemy.h"
#include "enemies/AnimatorManagerOfEnemy.h"
#include "enemies/EnemyLifeManager.h"
#include "enemies/EnemySoundsManager.h"
#include "enemies/TargetDetector.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "life/PlayerLifeReductor.h"
#include "player/PlayerStates.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kGroupWalkers = 2;  // each group chases its own target
constexpr int kGroupFlyers = 1;
constexpr float kGroupSpacing = 30;  // units between groups, beyond every sight zone
constexpr int kWalkFrames = 90;      // a target walks this long one way, then back

/// `groups` groups of two walking enemies (the chasing boar) and a flying one from the shipped
/// templates, each around a target that walks to and fro; enemies pass through each other.
class EnemyLevel {
  public:
    explicit EnemyLevel(int groups) : previous_(engine::Content::Root()) {
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        KestroCatalogues::ResetAll();
        engine_ = std::make_unique<engine::Engine>();
        engine::Project& project = engine_->project();
        const int enemies = project.NameToLayer("Enemies");
        project.SetLayersCollide(enemies, enemies, false);
        PlayerStates::InicializeStates();
        const float width = static_cast<float>(groups) * kGroupSpacing;
        engine::GameObject* ground = engine_->CreateObject("Ground", {width / 2, -0.5f, 0});
        ground->setLayer(project.NameToLayer("Ground"));
        ground->AddComponent<engine::BoxCollider2D>()->setSize({width + 40, 1});
        for (int g = 0; g < groups; ++g) AddGroup(static_cast<float>(g) * kGroupSpacing + 20);
        // Two walks to and fro, so that the contact tables have grown to what the level needs.
        for (int i = 0; i < 4 * kWalkFrames; ++i) Frame();
    }
    ~EnemyLevel() {
        engine_.reset();
        KestroCatalogues::ResetAll();
        engine::Content::SetRoot(previous_);
    }

    void Frame() {
        // The targets walk to and fro, so the chasers turn and the flyers follow.
        const float vx = (++frames_ / kWalkFrames) % 2 == 0 ? 3.f : -3.f;
        for (engine::Body2D* body : targets_) body->setVelocity({vx, 0});
        engine_->Frame(kFrame);
    }
    engine::Engine& engine() { return *engine_; }
    int enemyCount() const { return enemies_; }

  private:
    void AddGroup(float x) {
        engine::GameObject* target = engine_->CreateObject("Target", {x, 0.5f, 0});
        target->setTag("Player");
        target->setLayer(engine_->project().NameToLayer("Player"));
        auto* body = target->AddComponent<engine::Body2D>();
        body->setBodyType(engine::Body2D::BodyType::Kinematic);
        target->AddComponent<engine::BoxCollider2D>()->setSize({0.6f, 1});
        targets_.push_back(body);
        for (int i = 0; i < kGroupWalkers; ++i)
            Quieten(engine_->Instantiate({"Enemies/Chaser"}, {x + (i % 2 ? 6.f : -6.f), 0.05f, 0}));
        for (int i = 0; i < kGroupFlyers; ++i)
            Quieten(engine_->Instantiate({"Enemies/Flyer"}, {x + 3, 2.5f, 0}));
        enemies_ += kGroupWalkers + kGroupFlyers;
    }
    // The targets are no players: the enemies' player-hurting areas stay off.
    static void Quieten(engine::GameObject* enemy) {
        for (PlayerLifeReductor* r : enemy->GetComponentsInChildren<PlayerLifeReductor>())
            r->setEnabled(false);
    }

    std::string previous_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::Body2D*> targets_;
    int enemies_ = 0;
    int frames_ = 0;
};

void ReportPerEnemy(benchmark::State& state, int enemies, long long allocations) {
    state.counters["enemies"] = enemies;
    state.counters["per_enemy"] = benchmark::Counter(
        enemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("an enemy frame allocates");
}

/// The whole frame (physics, contacts and every hook) of 100 groups (/1: 200 walking and 100
/// flying enemies) or 200 groups (/2).
void BM_EnemyLevelFrame(benchmark::State& state) {
    EnemyLevel level(100 * static_cast<int>(state.range(0)));
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        level.Frame();
        allocations += BenchAllocationCount() - before;
    }
    ReportPerEnemy(state, level.enemyCount(), allocations);
}
BENCHMARK(BM_EnemyLevelFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

template <typename T>
std::vector<T*> All(engine::Engine& e) {
    return e.FindObjectsOfType<T>();
}

/// The enemies' own steps of a frame, without physics: movement, flying, the sight zones'
/// pick, the life displays' orientation, sounds, and the animation refresh (every 0.075 s,
/// so about one frame in four and a half at 60 frames a second).
void BM_EnemyLogic(benchmark::State& state) {
    EnemyLevel level(100 * static_cast<int>(state.range(0)));
    engine::Engine& e = level.engine();
    std::vector<engine::Component*> updates, afterFrames;
    for (auto* c : All<AIEnemyMovement>(e)) updates.push_back(c);
    for (auto* c : All<AIFlyingEnemy>(e)) updates.push_back(c);
    for (auto* c : All<EnemySoundsManager>(e)) updates.push_back(c);
    for (auto* c : All<TargetDetector>(e)) afterFrames.push_back(c);
    for (auto* c : All<EnemyLifeManager>(e)) afterFrames.push_back(c);
    const std::vector<AnimatorManagerOfEnemy*> animations = All<AnimatorManagerOfEnemy>(e);
    long long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        for (engine::Component* c : updates) c->onUpdate();
        for (engine::Component* c : afterFrames) c->onAfterFrame();
        if (++frame % 9 == 0 || frame % 9 == 5)
            for (AnimatorManagerOfEnemy* a : animations) a->RefreshAnimations();
        allocations += BenchAllocationCount() - before;
    }
    ReportPerEnemy(state, level.enemyCount(), allocations);
}
BENCHMARK(BM_EnemyLogic)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
