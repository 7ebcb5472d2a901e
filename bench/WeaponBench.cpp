// Weapons: 200 bullets in flight and 50 armed enemies, in a whole level frame and in the weapons'
// and bullets' own per-frame steps alone, per bullet or weapon.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/KestroCatalogues.h"
#include "enemies/AIEnemyMovement.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "life/PlayerLifeReductor.h"
#include "player/PlayerStates.h"
#include "weapons/BulletOfWeapon.h"
#include "weapons/UseWeapon.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kArmedEnemies = 50;
constexpr int kBullets = 200;
constexpr float kSpacing = 14;  // units between armed enemies, beyond each other's sight

/// 50 beetles with blasters from the shipped templates, each with a target standing in its
/// sight (`firing`) or none, and 200 of the player's bullets drifting through the level.
class ArmedLevel {
  public:
    explicit ArmedLevel(bool firing) : previous_(engine::Content::Root()) {
        // The targets are no players: what enemy bullets would do to a player is not measured.
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        KestroCatalogues::ResetAll();
        engine_ = std::make_unique<engine::Engine>();
        engine::Project& project = engine_->project();
        PlayerStates::InicializeStates();
        const float width = kArmedEnemies * kSpacing;
        engine::GameObject* ground = engine_->CreateObject("Ground", {width / 2, -0.5f, 0});
        ground->setLayer(project.NameToLayer("Ground"));
        ground->AddComponent<engine::BoxCollider2D>()->setSize({width + 40, 1});
        for (int i = 0; i < kArmedEnemies; ++i) AddEnemy(static_cast<float>(i) * kSpacing + 10, firing);
        for (int i = 0; i < kBullets; ++i) AddBullet(static_cast<float>(i) * width / kBullets);
        for (int i = 0; i < 240; ++i) engine_->Frame(kFrame);  // shots, hits and removals settle
    }
    ~ArmedLevel() {
        engine_.reset();
        engine::Log::SetSink({});
        KestroCatalogues::ResetAll();
        engine::Content::SetRoot(previous_);
    }
    void Frame() { engine_->Frame(kFrame); }
    engine::Engine& engine() { return *engine_; }

  private:
    void AddEnemy(float x, bool firing) {
        engine::GameObject* enemy = engine_->Instantiate({"Weapons/ArmedWalker"}, {x, 0.05f, 0});
        for (PlayerLifeReductor* r : enemy->GetComponentsInChildren<PlayerLifeReductor>())
            r->setEnabled(false);
        if (!firing) return;
        engine::GameObject* target = engine_->CreateObject("Target", {x + 3, 0.5f, 0});
        target->setTag("Player");
        target->setLayer(engine_->project().NameToLayer("Player"));
        target->AddComponent<engine::Body2D>()->setBodyType(engine::Body2D::BodyType::Kinematic);
        target->AddComponent<engine::BoxCollider2D>()->setSize({0.6f, 1});
    }
    // Drifting slowly above the ground, far from their limit: they stay in flight.
    void AddBullet(float x) {
        engine::GameObject* shot = engine_->Instantiate({"Weapons/Bullet"}, {x, 4, 0});
        shot->GetComponent<engine::Body2D>()->setVelocity({0.5f, 0});
        shot->GetComponent<BulletOfWeapon>()->SetBulletData(
            {}, KestroEnumerations::DirectionsXAxisEnum::Right, 1e6f, BulletData::Type::NormalBullet, 0,
            BulletData::ActivationMode::WhenCollides, {});
    }

    std::string previous_;
    std::unique_ptr<engine::Engine> engine_;
};

void Report(benchmark::State& state, int items, long long allocations, bool mustNotAllocate) {
    state.counters["items"] = items;
    state.counters["per_item"] = benchmark::Counter(
        items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = perFrame;
    if (mustNotAllocate && perFrame > 0) state.SkipWithError("a weapon frame without shots allocates");
}

/// The whole frame of the armed level: /0 nobody in sight, /1 every enemy firing. Its
/// allocations are reported, not judged: the standing beetles' own frame allocates without any
/// weapon (BM_WeaponLogic judges the weapons' part).
void BM_ArmedLevelFrame(benchmark::State& state) {
    ArmedLevel level(state.range(0) != 0);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        level.Frame();
        allocations += BenchAllocationCount() - before;
    }
    Report(state, kArmedEnemies + kBullets, allocations, false);
}
BENCHMARK(BM_ArmedLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The weapon users' and the bullets' own per-frame steps, without physics: /0 nobody in
/// sight (the steady state: nothing may allocate), /1 every enemy firing (a shot makes its
/// bullet and its delayed step; those are the only allocations).
void BM_WeaponLogic(benchmark::State& state) {
    ArmedLevel level(state.range(0) != 0);
    engine::Engine& e = level.engine();
    std::vector<engine::Component*> steps;
    for (UseWeapon* c : e.FindObjectsOfType<UseWeapon>()) steps.push_back(c);
    for (BulletOfWeapon* c : e.FindObjectsOfType<BulletOfWeapon>()) steps.push_back(c);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        for (engine::Component* c : steps) c->onUpdate();
        allocations += BenchAllocationCount() - before;
    }
    Report(state, static_cast<int>(steps.size()), allocations, state.range(0) == 0);
}
BENCHMARK(BM_WeaponLogic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
