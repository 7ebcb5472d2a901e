// Physics: a level frame through the engine beside the same Box2D world stepped raw, built
// the plain way (a body per collider) and the shared way (all statics on one body).
// The level: 300 bouncing balls (always awake) in four lanes of 1 m ground tiles, 5,000 static
// tiles and 2,000 trigger coins the balls fly through; Arg(2) doubles everything.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <numbers>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TempContent.h"

long long BenchAllocationCount();  // CoreBench.cpp counts every operator new of the program

namespace {

using namespace engine;

constexpr float kStep = 0.02f;  // seconds, the project's physics step
constexpr int kLanes = 4;
constexpr float kLaneHeight = 6;  // metres between tile rows
constexpr float kBallRadius = 0.3f;
constexpr float kCoinRadius = 0.4f;

/// Where everything goes; the same for both worlds.
struct Level {
    std::vector<b2Vec2> tiles, coins, balls, speeds;
};

Level MakeLevel(int scale) {
    Level level;
    const int tilesPerRow = 1000 * scale;  // five rows: four floors and a ceiling
    for (int row = 0; row <= kLanes; ++row)
        for (int i = 0; i < tilesPerRow; ++i)
            level.tiles.emplace_back(0.5f + static_cast<float>(i), row * kLaneHeight);
    const int coinsPerLane = 500 * scale, ballsPerLane = 75 * scale;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float floor = lane * kLaneHeight + 0.5f;
        for (int i = 0; i < coinsPerLane; ++i)
            level.coins.emplace_back(1.f + 2.f * static_cast<float>(i), floor + 1.5f);
        for (int i = 0; i < ballsPerLane; ++i) {
            const float x = 5.f + static_cast<float>(tilesPerRow - 10) * static_cast<float>(i) /
                                      static_cast<float>(ballsPerLane);
            level.balls.emplace_back(x, floor + 3.f + 0.01f * static_cast<float>(i % 7));
            level.speeds.emplace_back(2.f + static_cast<float>(i % 5) * 0.75f, 0.f);
        }
    }
    return level;
}

class BenchCoin : public Component {
    KESTRO_COMPONENT(BenchCoin)
  public:
    long long entered = 0;
    void onTriggerEnter(const Collision&) override { ++entered; }
};
KESTRO_REGISTER(BenchCoin)

class BenchBall : public Component {
    KESTRO_COMPONENT(BenchBall)
  public:
    long long bounces = 0;
    void onContactBegin(const Collision&) override { ++bounces; }
};
KESTRO_REGISTER(BenchBall)

/// An object set up before it comes into play, as a scene load or a template copy does: each
/// collider builds its fixture once, like the raw world's (setting a live collider's shape
/// rebuilds it, which leaves Box2D's proxy tree shaped differently).
template <typename Setup>
void Place(Engine& engine, const char* name, b2Vec2 at, Setup setup) {
    GameObject* object = engine.CreateObject(name, Vec3{at.x, at.y});
    object->SetActive(false);
    setup(*object);
    object->SetActive(true);
}

void BuildInEngine(Engine& engine, const Level& level) {
    for (const b2Vec2& p : level.tiles)
        Place(engine, "Tile", p, [](GameObject& tile) { tile.AddComponent<BoxCollider2D>(); });
    for (const b2Vec2& p : level.coins)
        Place(engine, "Coin", p, [](GameObject& coin) {
            auto* circle = coin.AddComponent<CircleCollider2D>();
            circle->setRadius(kCoinRadius);
            circle->setTrigger(true);
            coin.AddComponent<BenchCoin>();
        });
    for (size_t i = 0; i < level.balls.size(); ++i)
        Place(engine, "Ball", level.balls[i], [&](GameObject& ball) {
            auto* body = ball.AddComponent<Body2D>();
            auto* circle = ball.AddComponent<CircleCollider2D>();
            circle->setRadius(kBallRadius);
            circle->setBounciness(1);
            circle->setFriction(0);
            body->setVelocity({level.speeds[i].x, level.speeds[i].y});
            ball.AddComponent<BenchBall>();
        });
}

/// What a game on bare Box2D would at least do: count the begins.
struct CountingListener final : b2ContactListener {
    long long begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

enum class Statics { OwnBodies, SharedBody };

/// `shared`: every static shape in world space on one body at the origin.
void BuildRaw(b2World& world, const Level& level, Statics statics = Statics::OwnBodies) {
    b2BodyDef sharedDef;
    b2Body* shared = statics == Statics::SharedBody ? world.CreateBody(&sharedDef) : nullptr;
    auto add = [&](b2BodyType type, b2Vec2 at, b2Shape& shape, bool sensor, float bounce, float friction) {
        b2Body* body = shared;
        if (type != b2_staticBody || !shared) {
            b2BodyDef bd;
            bd.type = type;
            bd.position = at;
            body = world.CreateBody(&bd);
        }
        b2PolygonShape box;
        b2CircleShape circle;
        if (shape.GetType() == b2Shape::e_circle) {
            circle = static_cast<b2CircleShape&>(shape);
            if (body == shared) circle.m_p = at;
        } else {
            box.SetAsBox(0.5f, 0.5f, body == shared ? at : b2Vec2(0, 0), 0);
        }
        b2FixtureDef fd;
        fd.shape = shape.GetType() == b2Shape::e_circle ? static_cast<b2Shape*>(&circle) : &box;
        fd.isSensor = sensor;
        fd.restitution = bounce;
        fd.friction = friction;
        fd.density = 1.f / (std::numbers::pi_v<float> * kBallRadius * kBallRadius);  // 1 kg balls
        body->CreateFixture(&fd);
        return body;
    };
    b2PolygonShape tile;
    b2CircleShape coin;
    coin.m_radius = kCoinRadius;
    b2CircleShape ball;
    ball.m_radius = kBallRadius;
    for (const b2Vec2& p : level.tiles) add(b2_staticBody, p, tile, false, 0, 0.4f);
    for (const b2Vec2& p : level.coins) add(b2_staticBody, p, coin, true, 0, 0.4f);
    for (size_t i = 0; i < level.balls.size(); ++i)
        add(b2_dynamicBody, level.balls[i], ball, false, 1, 0)->SetLinearVelocity(level.speeds[i]);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr int kSettleFrames = 100;  // buffers reach their size, the balls their rhythm

// Named, kept out of line and never merged, so an instruction count (callgrind) tells them apart;
// only the timed frames go through them.
[[gnu::noipa]] void StepEngineFrame(Engine& engine) { engine.Frame(kStep); }
[[gnu::noipa]] void StepRawWorld(b2World& world) { world.Step(kStep, 8, 3); }
[[gnu::noipa]] void StepRawSharedWorld(b2World& world) { world.Step(kStep, 8, 3); }

// The three worlds step once per iteration; the engine frame is the timed part, the raw steps
// are reported beside it and the ratios are the figures to watch (goals: at most 0.6 of the
// plain world, about 1 of the shared one).
void BM_LevelFrame(benchmark::State& state) {
    testsupport::TempContent content;
    const Level level = MakeLevel(static_cast<int>(state.range(0)));
    Engine engine;
    BuildInEngine(engine, level);
    b2World raw(b2Vec2(0, -9.81f)), rawShared(b2Vec2(0, -9.81f));
    CountingListener listener, sharedListener;
    raw.SetContactListener(&listener);
    rawShared.SetContactListener(&sharedListener);
    BuildRaw(raw, level);
    BuildRaw(rawShared, level, Statics::SharedBody);
    for (int i = 0; i < kSettleFrames; ++i) {  // not through the named steps: counts leave them out
        engine.Frame(kStep);
        raw.Step(kStep, 8, 3);
        rawShared.Step(kStep, 8, 3);
    }
    double engineSeconds = 0, rawSeconds = 0, sharedSeconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        StepEngineFrame(engine);
        auto t1 = std::chrono::steady_clock::now();
        StepRawWorld(raw);
        auto t2 = std::chrono::steady_clock::now();
        StepRawSharedWorld(rawShared);
        auto t3 = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        engineSeconds += Seconds(t1 - t0);
        rawSeconds += Seconds(t2 - t1);
        sharedSeconds += Seconds(t3 - t2);
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["raw_box2d_us"] = 1e6 * rawSeconds / n;
    state.counters["raw_shared_us"] = 1e6 * sharedSeconds / n;
    state.counters["ratio_to_raw"] = engineSeconds / rawSeconds;
    state.counters["ratio_to_shared"] = engineSeconds / sharedSeconds;
    // Counted outside the timing loop, where the benchmark library allocates nothing of its own.
    constexpr int kCountedFrames = 200;
    const long long allocationsBefore = BenchAllocationCount();
    for (int i = 0; i < kCountedFrames; ++i) engine.Frame(kStep);
    state.counters["allocations_per_frame"] =
        static_cast<double>(BenchAllocationCount() - allocationsBefore) / kCountedFrames;
    state.counters["touching_pairs"] = static_cast<double>(engine.physics().touchingPairCount());
    state.counters["bodies"] = static_cast<double>(level.balls.size());
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The level of Arg(1) with N more static tiles far from everything: the frame should not grow.
void BM_LevelFrameWithFarStatics(benchmark::State& state) {
    testsupport::TempContent content;
    Level level = MakeLevel(1);
    for (long long i = 0; i < state.range(0); ++i)
        level.tiles.emplace_back(static_cast<float>(i % 1000), -1000.f - static_cast<float>(i / 1000) * 2);
    Engine engine;
    BuildInEngine(engine, level);
    for (int i = 0; i < kSettleFrames; ++i) engine.Frame(kStep);
    for (auto _ : state) StepEngineFrame(engine);
}
BENCHMARK(BM_LevelFrameWithFarStatics)->Arg(0)->Arg(56000)->Unit(benchmark::kMicrosecond);

// The same frame with no physics objects: what the engine's frame costs on its own.
void BM_EmptyFrame(benchmark::State& state) {
    testsupport::TempContent content;
    Engine engine;
    for (int i = 0; i < kSettleFrames; ++i) engine.Frame(kStep);
    for (auto _ : state) engine.Frame(kStep);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
