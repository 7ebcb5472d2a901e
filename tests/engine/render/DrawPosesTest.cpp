// Drawing between physics steps: bodies (and cameras following them) are drawn at the pose
// blended between the last two steps, and put back exactly afterwards.
#include "engine/render/DrawPoses.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;

namespace {

class DrawPosesTest : public physicstest::PhysicsScene {
  protected:
    void SetUp() override {
        NoGravity();
        mover = Box("Mover", {0, 0}, {1, 1}, BodyType::Dynamic);
        BodyOf(mover)->setVelocity({10, 0});  // 0.2 m per 0.02 s step
        camera = engine.CreateObject("Camera");
        camera->AddComponent<Camera>();
        camera->transform().setLocalPosition({3, 1, -10});
    }
    GameObject* mover = nullptr;
    GameObject* camera = nullptr;
    DrawPoses poses;
};

TEST_F(DrawPosesTest, ABodyIsDrawnBetweenItsLastTwoStepsByTheFractionOfTheNextStep) {
    engine.Frame(0.02f);
    engine.Frame(0.03f);  // one more step, and half of the next one already passed
    ASSERT_NEAR(engine.physicsStepFraction(), 0.5f, 1e-4);
    const Vec3 simulated = mover->transform().position();
    ASSERT_NEAR(simulated.x, 0.4f, 1e-4);

    Vec2 drawn;
    float turn = 1;
    ASSERT_TRUE(BodyOf(mover)->DrawPose(0.5f, drawn, turn));
    EXPECT_NEAR(drawn.x, 0.3f, 1e-4) << "half way from the pose before the last step (0.2)";
    EXPECT_EQ(turn, 0);

    camera->GetComponent<Camera>()->FollowForDrawing(*mover, true);
    poses.Apply(engine);
    EXPECT_NEAR(mover->transform().position().x, 0.3f, 1e-4);
    EXPECT_NEAR(camera->transform().position().x, 2.9f, 1e-4) << "the camera keeps its distance on x";
    EXPECT_NEAR(camera->transform().position().y, 1.f, 1e-6);
    poses.Restore();
    EXPECT_EQ(mover->transform().position().x, simulated.x) << "game code sees the simulated pose";
    EXPECT_EQ(camera->transform().localPosition().x, 3.f);
}

TEST_F(DrawPosesTest, ABodyMovedByGameCodeSinceTheStepIsDrawnWhereItIs) {
    engine.Frame(0.03f);
    mover->transform().setPosition({5, 5, 0});
    Vec2 drawn;
    float turn = 0;
    EXPECT_FALSE(BodyOf(mover)->DrawPose(engine.physicsStepFraction(), drawn, turn));
    poses.Apply(engine);
    EXPECT_EQ(mover->transform().position().x, 5.f);
    poses.Restore();
}

}  // namespace
