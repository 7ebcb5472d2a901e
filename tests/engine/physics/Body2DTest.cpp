/*
 * Steps small physics scenes and checks how a Body2D and the transform of its object keep each
 * other up to date. A test builds objects with the PhysicsScene helpers, changes a body or a
 * transform, runs Steps() and reads both sides. Fifty steps make one second, so a step lasts 0.02
 * s, and the expected distances follow from that. Most tests switch gravity off first to leave a
 * single cause of motion.
 */
#include "engine/physics/Body2D.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

class Body2DTest : public PhysicsScene {};

TEST_F(Body2DTest, TeleportingTheObjectMovesTheBodyAndKeepsItsVelocity) {
    NoGravity();
    GameObject* ball = Circle("Ball", {0, 0}, 0.25f, BodyType::Dynamic);
    BodyOf(ball)->setVelocity({3, 0});
    Steps(5);
    ball->transform().setPosition({10, 5});
    Steps(1);
    // The teleport lands at x = 10, and the one step after it adds 3 m/s * 0.02 s = 0.06.
    EXPECT_NEAR(ball->transform().position().x, 10.06f, 1e-4);
    EXPECT_NEAR(ball->transform().position().y, 5, 1e-4);
    EXPECT_NEAR(BodyOf(ball)->velocity().x, 3, 1e-4);
}

TEST_F(Body2DTest, MovingTheParentCarriesAChildBody) {
    NoGravity();
    GameObject* lift = engine.CreateObject("Lift", Vec3{0, 0});
    GameObject* rider = Box("Rider", {1, 0}, {1, 1}, BodyType::Dynamic);
    rider->SetParent(lift);
    Steps(1);
    // Nobody touches the rider itself: its new height of 4 comes from the parent, and the step has
    // to carry it over into the body.
    lift->transform().setPosition({0, 4});
    Steps(1);
    EXPECT_NEAR(BodyOf(rider)->position().y, 4, 1e-4);
    EXPECT_NEAR(rider->transform().position().x, 1, 1e-4);
}

TEST_F(Body2DTest, ADynamicBodyFallsAndItsTransformFollows) {
    GameObject* ball = Circle("Ball", {0, 10}, 0.25f, BodyType::Dynamic);
    Steps(50);  // one second
    // The formula gives a fall of 4.905 m; the tolerance leaves room for the error of adding up
    // motion in 0.02 s steps.
    EXPECT_NEAR(ball->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(ball->transform().position().xy(), BodyOf(ball)->position());
}

TEST_F(Body2DTest, BodySettingsShapeTheMotion) {
    NoGravity();
    GameObject* crate = Box("Crate", {0, 0}, {1, 1}, BodyType::Dynamic);
    Body2D* body = BodyOf(crate);
    body->setMass(2);
    body->AddImpulse({4, 0});
    EXPECT_NEAR(body->velocity().x, 2, 1e-4) << "4 N s on 2 kg";
    body->setLinearDrag(20);
    Steps(10);
    EXPECT_LT(body->velocity().x, 0.1f);

    // Gravity is switched on again so that the zero gravity scale is what keeps the body from
    // falling.
    engine.physics().setGravity({0, -10});
    body->setGravityScale(0);
    Steps(5);
    EXPECT_NEAR(body->velocity().y, 0, 1e-5);
}

TEST_F(Body2DTest, SwitchingToKinematicStopsTheFallAndBackToDynamicResumesIt) {
    GameObject* climber = Box("Climber", {0, 10}, {1, 1}, BodyType::Dynamic);
    Body2D* body = BodyOf(climber);
    Steps(5);
    // A kinematic body goes on moving by its velocity, so the speed gained in the fall has to be
    // cleared for the crate to stand still.
    body->setVelocity({0, 0});
    body->setBodyType(BodyType::Kinematic);
    const float y = climber->transform().position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(climber->transform().position().y, y);
    body->setBodyType(BodyType::Dynamic);
    Steps(10);
    // Ten steps are 0.2 s, in which a fall from rest covers about 0.2 m, well past the 0.1 asked
    // for.
    EXPECT_LT(climber->transform().position().y, y - 0.1f);
}

TEST_F(Body2DTest, ABodyOutOfTheSimulationStaysPutAndIsNotFound) {
    GameObject* ball = Circle("Ball", {0, 10}, 0.25f, BodyType::Dynamic);
    BodyOf(ball)->setSimulated(false);
    Steps(10);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 10);
    // An unsimulated body takes its collider out of queries as well, even though the object is
    // still at that place.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 10}, 0.1f), nullptr);
    BodyOf(ball)->setSimulated(true);
    Steps(10);
    EXPECT_LT(ball->transform().position().y, 10);
}

TEST_F(Body2DTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
    NoGravity();
    GameObject* platform = Box("Platform", {0, 0}, {2, 0.5f}, BodyType::Kinematic);
    Body2D* body = BodyOf(platform);
    body->MovePosition({0.5f, 0});
    Steps(1);
    EXPECT_NEAR(platform->transform().position().x, 0.5f, 1e-4);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    // A second step shows that the move is used up: the speed needed to cover 0.5 m in one step
    // must not carry the platform on.
    Steps(1);
    EXPECT_NEAR(platform->transform().position().x, 0.5f, 1e-4);
}

TEST_F(Body2DTest, CollidersOnChildrenArePartsOfTheBodyUntilItGoes) {
    NoGravity();
    GameObject* player = engine.CreateObject("Player", Vec3{0, 0});
    Body2D* body = player->AddComponent<Body2D>();
    // The feet get a collider but no body type, so the body they attach to is the one on their
    // parent.
    GameObject* feet = Box("Feet", {0, -1}, {0.5f, 0.5f});
    feet->SetParent(player);
    feet->transform().setPosition({0, -1});
    Steps(1);
    EXPECT_EQ(ColliderOf(feet)->attachedBody(), body);
    body->setVelocity({0, 5});
    Steps(10);
    // 5 m/s over 0.2 s is 1 m, which takes the feet from y = -1 to 0.
    EXPECT_NEAR(feet->transform().position().y, 0, 1e-3);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), ColliderOf(feet));

    body->setEnabled(false);
    EXPECT_EQ(ColliderOf(feet)->attachedBody(), nullptr) << "a static collider of its own";
    // Switching the body off detaches the collider but leaves it in the world where it was.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), ColliderOf(feet));
    body->setEnabled(true);
    EXPECT_EQ(ColliderOf(feet)->attachedBody(), body);
}

}  // namespace

namespace {

TEST_F(Body2DTest, UnusableBodyFieldsAreReportedAndReplaced) {
    content.WriteScene("Odd", R"({"objects": [{"name": "Crate", "position": [0, 5], "components": [
        {"type": "Body2D", "mass": 0, "linearDrag": -1}, {"type": "BoxCollider2D"}]}]})");
    engine.project().Load();
    // Must exist before the scene loads, since the bad fields are reported during loading.
    LogCapture log;
    ASSERT_TRUE(engine.LoadSceneNow("Odd"));
    EXPECT_TRUE(log.contains("object \"Crate\": Body2D: mass: 0 cannot be used; 0.0001 is used"));
    EXPECT_TRUE(log.contains("object \"Crate\": Body2D: linearDrag: -1 cannot be used; 0 is used"));
    Steps(10);
    // The mass of 0 was replaced by a tiny positive one, so the body still behaves as a dynamic
    // one.
    EXPECT_LT(engine.FindObjectByName("Crate")->transform().position().y, 5) << "it still falls";
}

}  // namespace
