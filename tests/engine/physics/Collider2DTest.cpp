/*
 * Checks the shapes colliders put into the physics world, mostly by dropping or sliding a body
 * onto them or by probing points with Physics2D::OverlapCircle. Shapes come from setters or from
 * scene JSON, and the world scale, offset and mirroring of the object are applied to them. Tests
 * that loop over cases clear the engine between rounds, so that one round's objects can't touch
 * the next. Probes sit just inside or outside an expected edge, so changing a size or position
 * means recomputing them.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

class Collider2DTest : public PhysicsScene {
  protected:
    /// Ground of 1 m tiles: a chain with a point at every seam, from x = -2 to 40 in its own space.
    GameObject* TiledGround(Vec3 scale = {1, 1, 1}, bool rightToLeft = false) {
        GameObject* g = engine.CreateObject("Ground", Vec3{0, 0});
        g->transform().setLocalScale(scale);
        std::vector<Vec2> points;
        // Gives 43 points and thus 42 segments of 1 m.
        for (int x = -2; x <= 40; ++x) points.push_back({static_cast<float>(x), 0});
        if (rightToLeft) std::reverse(points.begin(), points.end());
        auto* chain = g->AddComponent<ChainCollider2D>();
        chain->setPoints(std::move(points));
        // Without friction a sliding body keeps its speed, so a loss of speed points to a seam.
        chain->setFriction(0);
        return g;
    }
};

TEST_F(Collider2DTest, ABoxSlidesAcrossTheSeamsOfTiledGroundWithoutCatching) {
    TiledGround();
    GameObject* crate = Box("Crate", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
    ColliderOf(crate)->setFriction(0);
    // With rotation free, the crate could tip and lose speed for reasons that have nothing to do
    // with the seams.
    BodyOf(crate)->setFreezeRotation(true);
    BodyOf(crate)->setVelocity({5, 0});
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // Checked after every step, because a crate that is caught for a moment could still end up
        // near the right place. 150 steps are 3 s, which at 5 m/s gives the 15 m expected below.
        ASSERT_GT(BodyOf(crate)->velocity().x, 4.9f) << "caught at x = " << crate->transform().position().x;
    }
    EXPECT_NEAR(crate->transform().position().x, 15, 0.1f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

TEST_F(Collider2DTest, AChainIsSolidOnTheLeftGoingForwardAlsoWhenMirrored) {
    struct Case {
        float scaleX;
        bool rightToLeft;
        bool holds;
    };
    // Mirroring turns the left-to-right points round in world space, yet the ground must still
    // hold from above. Listing them right to left without mirroring does turn the solid side down,
    // and the ball drops through.
    for (Case c : {Case{1, false, true}, Case{-1, false, true}, Case{1, true, false}}) {
        engine.Clear();
        TiledGround({c.scaleX, 1, 1}, c.rightToLeft);
        // The mirrored ground runs from x = -40 to 2, so the ball's start is mirrored too and
        // stays above it.
        GameObject* ball = Circle("Ball", {3 * c.scaleX, 1}, 0.25f, BodyType::Dynamic);
        Steps(50);
        const float y = ball->transform().position().y;
        if (c.holds)
            EXPECT_NEAR(y, 0.25f, 0.02f) << "scale x " << c.scaleX;
        else
            EXPECT_LT(y, -1) << "listed right to left, the ground is solid from below";
    }
}

TEST_F(Collider2DTest, ShapesFollowTheWorldScaleOffsetAndMirror) {
    GameObject* sign = engine.CreateObject("Sign", Vec3{0, 0});
    auto* box = sign->AddComponent<BoxCollider2D>();
    box->setOffset({2, 0});
    sign->transform().setLocalScale({-2, 1, 1});  // offset mirrored to x = -4, 2 m wide
    // The box covers x from -5 to -3, and these two probes lie just inside its ends.
    EXPECT_EQ(Physics2D::OverlapCircle({-4.9f, 0}, 0.05f), box);
    EXPECT_EQ(Physics2D::OverlapCircle({-3.02f, 0}, 0.05f), box);
    // This is where the box would be if the negative scale did not mirror the offset.
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 0.5f), nullptr);
}

TEST_F(Collider2DTest, EveryShapeCollides) {
    struct Shape {
        const char* type;
        // A plain function pointer is enough because the lambdas capture nothing. Each casts the
        // collider to the class named in type, so the two must match within a row.
        void (*setUp)(Collider2D&);
    };
    const Shape shapes[] = {
        {"BoxCollider2D", [](Collider2D&) {}},
        {"CircleCollider2D", [](Collider2D&) {}},
        {"CapsuleCollider2D",
         [](Collider2D& c) {
             static_cast<CapsuleCollider2D&>(c).setDirection(CapsuleCollider2D::Direction::Horizontal);
         }},
        {"PolygonCollider2D",
         [](Collider2D& c) {
             static_cast<PolygonCollider2D&>(c).setPoints({{-1, 0}, {1, 0}, {0, 0.5f}});
         }},
        {"EdgeCollider2D",
         [](Collider2D& c) {
             static_cast<EdgeCollider2D&>(c).setPoints({{-1, 0}, {0, 0.2f}, {1, 0}});
         }},
        {"ChainCollider2D",
         [](Collider2D& c) {
             auto& chain = static_cast<ChainCollider2D&>(c);
             // Going counterclockwise, the inside is on the left, the solid side, so the base from
             // (-1, 0) to (1, 0) holds a ball that comes from above.
             chain.setPoints({{-1, 0}, {1, 0}, {0, 1}});
             chain.setLoop(true);
         }},
    };
    for (const Shape& s : shapes) {
        engine.Clear();
        GameObject* floor = engine.CreateObject("Floor", Vec3{0, 0});
        auto* collider = static_cast<Collider2D*>(floor->AddComponentByName(s.type));
        s.setUp(*collider);
        GameObject* ball = Circle("Ball", {0, 2}, 0.1f, BodyType::Dynamic);
        ContactLog* log = Listen(ball);
        // 60 steps are 1.2 s. The ball needs about 0.6 s to reach y = 0 and would be near y = -5
        // by the end if nothing held it.
        Steps(60);
        // Exactly one begin per collider, even for shapes made of several segments.
        EXPECT_EQ(log->count("begin Floor"), 1) << s.type;
        EXPECT_GT(ball->transform().position().y, -0.2f) << s.type;
    }
}

TEST_F(Collider2DTest, AShapeThatCannotBeBuiltIsReportedOnceAndLeftOut) {
    LogCapture log;
    GameObject* rock = engine.CreateObject("Rock", Vec3{0, 0});
    auto* polygon = rock->AddComponent<PolygonCollider2D>();
    polygon->setPoints({{0, 0}, {1, 0}});
    Steps(3);
    // Three steps, one error: the failed shape is not reported again each step.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.contains("object \"Rock\": PolygonCollider2D: points: a polygon needs 3 to 8 points, not 2"));
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0}, 0.2f), nullptr);

    // Setting new points makes the collider try again. The corners span a 2 m square and (1, 0.2)
    // lies inside it, so the convex hull is that square.
    polygon->setPoints({{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}});  // a notch: concave
    Steps(1);
    EXPECT_TRUE(log.contains("points: the outline is not convex"));
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0.5f}, 0.05f), polygon) << "the hull fills the notch";
}

}  // namespace

namespace {

TEST_F(Collider2DTest, AScenePlacesBodiesAndCollidersByTheirFieldNames) {
    content.WriteScene("Yard", R"({"objects": [
        {"name": "Hero", "position": [0, 3], "components": [
            {"type": "Body2D", "bodyType": 1, "mass": 2, "gravityScale": 3, "linearDrag": 20, "angularDrag": 1,
             "freezeRotation": true, "simulated": true},
            {"type": "CapsuleCollider2D", "size": [0.5, 2], "direction": 0, "offset": [0, 1], "friction": 0,
             "bounciness": 0.5, "isTrigger": true}]},
        {"name": "Hill", "components": [
            {"type": "ChainCollider2D", "points": [[-5, 0], [0, 1], [5, 0]], "loop": false}]},
        {"name": "Post", "position": [8, 0], "components": [
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
            {"type": "EdgeCollider2D", "points": [[0, 2], [1, 2]], "enabled": false}]}]})");
    engine.project().Load();  // the scene list changed after the engine started
    ASSERT_TRUE(engine.LoadSceneNow("Yard"));
    GameObject* hero = engine.FindObjectByName("Hero");
    Body2D* body = BodyOf(hero);
    // The number 1 in the scene stands for Kinematic, so reordering the enum would change the
    // meaning of saved scenes.
    EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(body->mass(), 2);
    EXPECT_EQ(body->gravityScale(), 3);
    EXPECT_EQ(body->linearDrag(), 20);
    EXPECT_TRUE(body->freezeRotation());
    auto* capsule = hero->GetComponent<CapsuleCollider2D>();
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->attachedBody(), body);
    // The hero is at y = 3, the offset lifts the centre to 4, and half the height of 2 puts the
    // top at 5. The capsule is a trigger, so this also shows that overlap queries find triggers.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 4.9f}, 0.05f), capsule) << "offset up by 1, 2 tall";
    // The peak of the chain is at (0, 1) and the capsule starts at y = 3, so only the hill is in
    // reach.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 1.05f}, 0.1f)->gameObject().name(), "Hill");
    // The post stands at x = 8, so its triangle has corners (8, 0), (9, 0) and (8, 1).
    EXPECT_EQ(Physics2D::OverlapCircle({8.2f, 0.2f}, 0.05f)->gameObject().name(), "Post");
    EXPECT_EQ(Physics2D::OverlapCircle({8.5f, 2}, 0.05f), nullptr) << "the disabled edge is out of the world";
}

}  // namespace
