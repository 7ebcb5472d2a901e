/*
 * Checks a simulated water surface and what water does to characters that swim in it. The surface
 * tests build a pool from JSON, push its nodes through Splash or a trigger strip, and follow
 * heights and velocities over the frames. The swimming tests send trigger callbacks by hand or let
 * the hero swim across a lake, and check that gravity, drag, jumps and speed change inside and
 * come back on leaving.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "powers/PlayerPowers.h"
#include "tests/support/TempContent.h"
#include "tests/world/WorldSceneTest.h"
#include "world/DismountOfPlayer.h"
#include "world/InsideWaterEffect.h"
#include "world/Water2D.h"
#include "world/WaterDetector.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace worldtest;
using playertest::Flag;

namespace {

// Widths of 1.25 and 2.5 put the nodes a quarter unit apart: exact in binary.
std::string Pool(float width, float left = 0, const std::string& name = "Pool") {
    // Heights are local to the object at y −1, so topY 2 puts the surface at world y 1 and the
    // bottom at −2.
    return R"({"name": ")" + name + R"(", "position": [20, -1], "components": [
        {"type": "Water2D", "watermesh": "WaterSegment", "leftX": )" +
           std::to_string(left) + R"(, "widthX": )" + std::to_string(width) +
           R"(, "topY": 2, "bottomY": -1}]})";
}

class WaterTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        // Pool names this template for its segments, so it must be written before a scene is
        // loaded.
        content_.Write(
            "templates/WaterSegment.json",
            R"({"name": "WaterSegment", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]})");
        // The flag is static and outlives a test; clearing it before and after keeps a flying
        // power from leaking into the next one.
        PlayerPowers::startTimerToDisablePowerToFly = false;
    }
    void TearDown() override {
        PlayerPowers::startTimerToDisablePowerToFly = false;
        WorldSceneTest::TearDown();
    }
    Water2D& Water(const char* name = "Pool") { return Get<Water2D>(name); }
    // The greatest distance of a node from rest, up or down; 0 for a pool without nodes.
    float Displacement(const Water2D& w) {
        float most = 0;
        for (float y : w.ypositions) most = std::max(most, std::fabs(y - w.baseheight));
        return most;
    }
};

TEST(WaterSegments, WidthRoundsToTheNearestWholeNumberWithHalvesToEven) {
    struct Case {
        float width;
        int segments;
    };
    // Five segments go to each unit of the rounded width: 2.5 rounds to 2 and gives 10, 3.5 rounds
    // to 4 and gives 20. A width that rounds to zero, is negative or not finite, or is as huge as
    // 1e9 gives none.
    const Case cases[] = {{5, 25},   {2.5f, 10}, {3.5f, 20}, {1.25f, 5},    {0.5f, 0},
                          {0.4f, 0}, {-3, 0},    {NAN, 0},   {INFINITY, 0}, {1e9f, 0}};
    for (const Case& c : cases) EXPECT_EQ(Water2D::SegmentCount(c.width), c.segments) << c.width;
}

TEST_F(WaterTest, TheSurfaceIsBuiltWithALineSegmentsAndStrips) {
    Start(Scene(Pool(2.5f, -1)));
    Water2D& w = Water();
    ASSERT_EQ(w.nodeCount(), 11);
    EXPECT_EQ(w.meshes.size(), 10u);
    EXPECT_EQ(w.colliders.size(), 10u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w.xpositions[static_cast<size_t>(i)], -1 + 0.25f * i);
    EXPECT_EQ(w.Body->positionCount(), 11);
    EXPECT_EQ(w.Body->GetPosition(4), (engine::Vec3{20, 1, 0}));  // (20 - 1 + 1, -1 + 2)
    EXPECT_EQ(w.Body->activeMaterial().renderQueue, 1000);
    const engine::Mesh& m = *w.meshes[2];
    // Segment 2 lies between nodes 2 and 3, at −1 + 0.5 and −1 + 0.75. The corners run top left,
    // top right, bottom left, bottom right, and the two triangles share the edge from 0 to 3.
    EXPECT_EQ(m.vertices[0], (engine::Vec3{-0.5f, 2, 0}));
    EXPECT_EQ(m.vertices[3], (engine::Vec3{-0.25f, -1, 0}));
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 3, 3, 2, 0}));
    engine::GameObject& segment = *w.meshobjects[2];
    EXPECT_EQ(segment.parent(), &Object("Pool"));
    EXPECT_EQ(segment.GetComponent<engine::MeshFilter>()->mesh, w.meshes[2]);
    engine::GameObject& strip = *w.colliders[2];
    EXPECT_EQ(strip.name(), "Trigger");
    // 20 − 1 + 0.25 × 2.5 is the middle of segment 2. The strip is 1 high, so a centre at 0.5 puts
    // its top on the surface at y 1.
    EXPECT_EQ(strip.transform().position(), (engine::Vec3{19.625f, 0.5f, 0}));
    EXPECT_EQ(strip.transform().localScale(), (engine::Vec3{0.25f, 1, 1}));
    EXPECT_TRUE(strip.GetComponent<engine::BoxCollider2D>()->isTrigger());
    EXPECT_NE(strip.GetComponent<WaterDetector>(), nullptr);
}

TEST_F(WaterTest, AWidthThatGivesNoSegmentIsReportedAndBuildsNothing) {
    for (float width : {0.3f, -2.f}) {
        SCOPED_TRACE(width);
        engine::LogCapture log;
        Load(Scene(Pool(width)));
        Run(2);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "object \"Pool\": Water2D"));
        Water2D& w = Water();
        EXPECT_EQ(w.nodeCount(), 0);
        EXPECT_FALSE(w.Body);
        EXPECT_TRUE(w.colliders.empty());
        w.Splash(0, -1);  // ignored
        Run(2);
    }
}

TEST_F(WaterTest, AStillSurfaceStaysExactlyStill) {
    Start(Scene(Pool(2.5f)));
    Run(50);
    // Compared exactly: with no velocity and no displacement, a step must not add even a rounding
    // error.
    for (float y : Water().ypositions) EXPECT_EQ(y, 2);
    for (float v : Water().velocities) EXPECT_EQ(v, 0);
}

TEST_F(WaterTest, ASplashGoesToTheNearestNodeWithHalvesToTheEvenOne) {
    Start(Scene(Pool(2.5f)));
    struct Case {
        float xpos;
        int node;  // -1: ignored
    };
    // Positions are divided by the spacing of 0.25: 0.375 gives 1.5 and goes to node 2, 0.625
    // gives 2.5 and also goes to 2, 0.875 gives 3.5 and goes to 4. Positions off either end, and
    // NaN, hit nothing.
    const Case cases[] = {{0, 0},     {0.3f, 1},    {0.375f, 2}, {0.625f, 2}, {0.875f, 4},
                          {2.5f, 10}, {-0.01f, -1}, {2.6f, -1},  {NAN, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpos);
        Water2D& w = Water();
        // No frame runs between the cases, so the last splash would still be in the velocities.
        std::fill(w.velocities.begin(), w.velocities.end(), 0.f);
        w.Splash(c.xpos, -0.5f);
        for (int i = 0; i < w.nodeCount(); ++i)
            EXPECT_EQ(w.velocities[static_cast<size_t>(i)], i == c.node ? -0.5f : 0.f) << i;
    }
}

TEST_F(WaterTest, ASplashWavesSpreadsAndSettles) {
    Start(Scene(Pool(2.5f)));
    Water2D& w = Water();
    // 1.25 is node 5, the middle of 11. The next frame lowers it by the whole 0.2 and not by 0.2 ×
    // 0.02, since velocities count per step, not per second.
    w.Splash(1.25f, -0.2f);
    Frame(0.02f);
    // The line shows the heights of the node step; the segments those after spreading.
    EXPECT_FLOAT_EQ(w.Body->GetPosition(5).y, -1 + 2 - 0.2f);
    EXPECT_EQ(w.meshes[4]->vertices[1].y, w.ypositions[5]);
    EXPECT_LT(w.ypositions[5], 2);
    EXPECT_LT(w.ypositions[4], 2);  // the neighbours are pulled along
    for (int i = 0; i < 5; ++i)     // symmetric about the splash
        EXPECT_FLOAT_EQ(w.ypositions[static_cast<size_t>(i)], w.ypositions[static_cast<size_t>(10 - i)]);
    float most = 0;
    // The peak is gathered over many frames because one frame alone may catch the wave as it
    // passes through rest.
    for (int i = 0; i < 100; ++i) {
        Frame(0.02f);
        most = std::max(most, Displacement(w));
    }
    EXPECT_GT(most, 0.05f);
    Run(1500);
    EXPECT_LT(Displacement(w), 1e-3f);
}

TEST_F(WaterTest, ABodyFallingIntoAStripPushesTheSurfaceByItsMomentum) {
    Start(Scene(Pool(2.5f) + R"(, {"name": "Stone", "position": [-30, 5], "components": [
        {"type": "Body2D", "mass": 2}, {"type": "CircleCollider2D", "radius": 0.1}]})"));
    Water2D& w = Water();
    auto& detector = *w.colliders[3]->GetComponent<WaterDetector>();
    struct Case {
        float vy;
        float mass;
        float change;
    };
    // The change is velocity × mass / 40: −4 × 2 / 40 = −0.2 and 3 × 1 / 40 = 0.075. A splash adds
    // to what the node already has, so the difference is compared.
    for (const Case& c : {Case{-4, 2, -0.2f}, Case{0, 2, 0}, Case{3, 1, 0.075f}}) {
        SCOPED_TRACE(c.vy);
        auto& body = Get<engine::Body2D>("Stone");
        body.setMass(c.mass);
        body.setVelocity({0, c.vy});
        const float before = w.velocities[4];  // strip 3 is centred between nodes 3 and 4: node 4
        detector.onTriggerEnter(Touch("Stone"));
        EXPECT_FLOAT_EQ(w.velocities[4] - before, c.change);
    }
    detector.onTriggerEnter(Touch("Ground"));  // no body: no splash
}

TEST_F(WaterTest, TheHeroJumpingInMovesTheSurface) {
    // Left −1.25 centres the pool under the hero at x 20. The hero starts with its feet 3 above
    // the surface and falls in, so here the physics has to fire the strips.
    Start(Scene(Pool(2.5f, -1.25f), Hero(20, 4)));
    Run(100);
    EXPECT_GT(Displacement(Water()), 0.05f);
}

// ---------------------------------------------------------------- swimming

std::string SwimScene(const std::string& extra = "") {
    // Lake covers x 25 to 35 and Pond 55 to 65, both clear of the starting places. The horse has
    // its own gravity of 2 and a speed to the left, so settings mixed up with the hero's would
    // show.
    return Scene(R"({"name": "Lake", "position": [30, 1], "components": [
        {"type": "BoxCollider2D", "size": [10, 4], "isTrigger": true},
        {"type": "InsideWaterEffect", "newRigidbodyGravity": 0.5, "newRigidbodyLinearDrag": 4,
         "velocityToReduceInsideWater": 3}]},
        {"name": "Pond", "position": [60, 1], "components": [
        {"type": "BoxCollider2D", "size": [10, 4], "isTrigger": true},
        {"type": "InsideWaterEffect", "velocityToReduceInsideWater": 1}]},
        {"name": "Horse", "tag": "Mount", "layer": "Mount", "position": [-20, 0.5], "components": [
            {"type": "Body2D", "freezeRotation": true, "mass": 4, "gravityScale": 2},
            {"type": "BoxCollider2D", "size": [2, 1], "friction": 0},
            {"type": "PlayerHorizontalMovement", "velocity": -2},
            {"type": "PlayerJump", "groundChecker": "HorseFeet", "jumpForce": 7, "activateDoubleJump": true}],
         "children": [{"id": "HorseFeet", "name": "HorseFeet", "position": [0, -0.5]}]})" +
                 extra);
}

class SwimTest : public WaterTest {
  protected:
    InsideWaterEffect& Lake() { return Get<InsideWaterEffect>("Lake"); }
    // The entry comes first and then the stay, which is the call that raises the underwater flag:
    // the mount test gets it from a stay alone.
    void Swim(const std::string& who, InsideWaterEffect& water) {
        water.onTriggerEnter(Touch(who));
        water.onTriggerStay(Touch(who));
    }
};

TEST_F(SwimTest, InsideTheHeroSwimsAndOutsideItsOwnSettingsComeBack) {
    Start(SwimScene());
    auto& movement = Get<PlayerHorizontalMovement>("Hero");
    auto& jump = Get<PlayerJump>("Hero");
    Swim("Hero", Lake());
    EXPECT_FLOAT_EQ(HeroBody().gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(HeroBody().linearDrag(), 4);
    EXPECT_FALSE(jump.activateDoubleJump);
    EXPECT_TRUE(jump.noLimitOfJumps);
    EXPECT_TRUE(Flag(State::IsUnderWater));
    EXPECT_FLOAT_EQ(movement.velocity, 2);  // 5 − 3
    Lake().onTriggerExit(Touch("Hero"));
    EXPECT_FLOAT_EQ(HeroBody().gravityScale(), 1);
    EXPECT_FLOAT_EQ(HeroBody().linearDrag(), 0);
    EXPECT_TRUE(jump.activateDoubleJump);
    EXPECT_FALSE(jump.noLimitOfJumps);
    EXPECT_FALSE(Flag(State::IsUnderWater));
    EXPECT_FLOAT_EQ(movement.velocity, 5);
    // Another water with a smaller reduction: the speed worked out at the first swim stays.
    Swim("Hero", Get<InsideWaterEffect>("Pond"));
    // Worked out afresh for Pond it would be 5 − 1 = 4.
    EXPECT_FLOAT_EQ(movement.velocity, 2);
}

TEST_F(SwimTest, WhileAFlyingPowerRunsLeavingTheWaterLeavesTheJumpSettingsToIt) {
    Start(SwimScene());
    Swim("Hero", Lake());
    // Turned on after the swim began: leaving then gives back gravity and speed but not the jump
    // settings.
    PlayerPowers::startTimerToDisablePowerToFly = true;
    Lake().onTriggerExit(Touch("Hero"));
    EXPECT_TRUE(Get<PlayerJump>("Hero").noLimitOfJumps);
    EXPECT_FLOAT_EQ(HeroBody().gravityScale(), 1);
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Hero").velocity, 5);
}

TEST(SwimmingVelocity, KeepsTheDirectionAndNeverPassesAStop) {
    struct Case {
        float original, reduction, expected;
    };
    // The reduction is taken off the size and the sign put back, so −8 becomes −5. Where it
    // exceeds the speed, as with 2 and 3, the result is 0 and not −1.
    const Case cases[] = {{8, 3, 5}, {-8, 3, -5}, {2, 3, 0}, {-2, 3, 0}, {0, 3, 0}, {8, 0, 8}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InsideWaterEffect::SwimmingVelocity(c.original, c.reduction), c.expected)
            << c.original;
}

TEST_F(SwimTest, EachCharacterHasItsOwnSwimmingSpeedAndOnlyARiddenMountSpeaksForThePlayer) {
    Start(SwimScene());
    Swim("Horse", Lake());                                                // nobody rides it
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Horse").velocity, 0);  // |−2| − 3 stops, never turns
    EXPECT_FALSE(Flag(State::IsUnderWater));
    EXPECT_FLOAT_EQ(Get<engine::Body2D>("Horse").gravityScale(), 0.5f);
    Swim("Hero", Lake());
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Hero").velocity, 2);
    // The hero's exit clears the flag first, so a riderless horse that raised it by staying would
    // be noticed.
    Lake().onTriggerExit(Touch("Hero"));
    Lake().onTriggerStay(Touch("Horse"));
    EXPECT_FALSE(Flag(State::IsUnderWater));
    DismountOfPlayer::currentMount = Object("Horse").ref();
    Lake().onTriggerStay(Touch("Horse"));
    EXPECT_TRUE(Flag(State::IsUnderWater));
    Lake().onTriggerExit(Touch("Horse"));
    EXPECT_FALSE(Flag(State::IsUnderWater));
    EXPECT_TRUE(Get<PlayerJump>("Horse").activateDoubleJump);
    EXPECT_FLOAT_EQ(Get<engine::Body2D>("Horse").gravityScale(), 2);
}

TEST_F(SwimTest, TheHeroSwimsAcrossWithStrokesAndWalksOut) {
    Start(SwimScene());
    Object("Hero").transform().setPosition({27, 1, 0});
    Press("right");
    Run(20);
    EXPECT_TRUE(Flag(State::IsUnderWater));
    EXPECT_NEAR(HeroBody().velocity().x, 2, 1e-4);
    for (int i = 0; i < 4; ++i) {  // strokes without limit
        Press("space");
        Frame(0.02f);
        Release("space");
        Run(10);
    }
    // The edge at x 35 is 8 units from the start, which takes 4 s or 200 frames at 2 a second;
    // with the strokes, 314 frames are run.
    Run(250);
    Release("right");
    Run(20);
    // Edge 35 plus the capsule's half width of 0.4 is 35.4, so past 35.5 the hero is wholly out.
    EXPECT_GT(At("Hero").x, 35.5f);
    EXPECT_FALSE(Flag(State::IsUnderWater));
    EXPECT_FLOAT_EQ(HeroBody().gravityScale(), 1);
}

}  // namespace
