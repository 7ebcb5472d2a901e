// The object magnet pulling 500 coins: the stays that catch them (all caught already) and the
// per-frame pull, each coin a trigger collider the pull teleports, with the allocations made.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "player/Player.h"
#include "powers/ObjectMangnetPower.h"
#include "powers/PlayerPowers.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every allocation of the program

namespace {

constexpr int kCoins = 500;
constexpr float kRing = 20000;  // far enough that no coin arrives while the benchmark runs

void BM_ObjectMagnetPulling500Coins(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>();
    auto* powers = engine->CreateObject("Hero")->AddComponent<PlayerPowers>();
    powers->tagsToAttract = {"Gem", "Coin"};
    powers->velocityToAttract = 8;
    Player::playerPowers = powers->ref<PlayerPowers>();
    ObjectMangnetPower::ResetForTests();
    auto* magnet = engine->CreateObject("Magnet")->AddComponent<ObjectMangnetPower>();
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < kCoins; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kCoins;
        engine::GameObject* coin =
            engine->CreateObject("Coin", {kRing * std::cos(a), kRing * std::sin(a), 0});
        coin->setTag("Coin");
        coin->AddComponent<engine::CircleCollider2D>()->setTrigger(true);
        coins.push_back(coin);
    }
    engine->RunPendingStarts();
    PlayerPowers::objectMangetActivated = true;
    engine->time().deltaTime = 1.f / 60;
    std::vector<engine::Collision> stays(kCoins);
    for (int i = 0; i < kCoins; ++i) stays[static_cast<size_t>(i)].gameObject = coins[static_cast<size_t>(i)];
    for (const engine::Collision& stay : stays) magnet->onTriggerStay(stay);
    if (magnet->attracted().size() != static_cast<size_t>(kCoins))
        state.SkipWithError("the coins were not caught");
    magnet->onUpdate();  // the physics queue of moved colliders takes its size once
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = BenchAllocationCount();
        for (const engine::Collision& stay : stays) magnet->onTriggerStay(stay);
        magnet->onUpdate();
        allocations += BenchAllocationCount() - before;
    }
    if (magnet->attracted().size() != static_cast<size_t>(kCoins)) state.SkipWithError("a coin arrived");
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = perFrame;
    state.counters["per_object"] = benchmark::Counter(
        kCoins, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (perFrame > 0) state.SkipWithError("the magnet allocates in a frame");
    PlayerPowers::objectMangetActivated = false;
    Player::playerPowers.reset();
    ObjectMangnetPower::ResetForTests();
}
BENCHMARK(BM_ObjectMagnetPulling500Coins)->Unit(benchmark::kMicrosecond);

}  // namespace
