#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "player/CameraMovementInX.h"
#include "player/CameraMovementInY.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Vec3;
using namespace playertest;

namespace {
// The camera starts at the origin; its follow markers are its children 2 units either side
// (and above and below). A 1000 x 500 screen with size 5 shows 10 units either side.
std::string Scene(float limitRight, float limitUp) {
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Hero", "tag": "Player", "components": [
            {"type": "Body2D", "bodyType": 1, "gravityScale": 0}, {"type": "Player"}]},
        {"id": "LimitRight", "name": "LimitRight", "position": [)" +
           std::to_string(limitRight) + R"(, 0]},
        {"id": "LimitLeft", "name": "LimitLeft", "position": [-30, 0]},
        {"id": "LimitUp", "name": "LimitUp", "position": [0, )" +
           std::to_string(limitUp) + R"(]},
        {"id": "LimitDown", "name": "LimitDown", "position": [0, -30]},
        {"name": "Camera", "components": [
            {"type": "Camera", "orthographicSize": 5},
            {"type": "CameraMovementInX", "limitCamPositionRight": "LimitRight", "limitCamPositionLeft": "LimitLeft",
             "positionToGoRight": "GoRight", "positionToGoLeft": "GoLeft"},
            {"type": "CameraMovementInY", "limitCamPositionUp": "LimitUp", "limitCamPositionDown": "LimitDown",
             "positionToGoUp": "GoUp", "positionToGoDown": "GoDown"}],
         "children": [
            {"id": "GoRight", "name": "GoRight", "position": [2, 0]},
            {"id": "GoLeft", "name": "GoLeft", "position": [-2, 0]},
            {"id": "GoUp", "name": "GoUp", "position": [0, 2]},
            {"id": "GoDown", "name": "GoDown", "position": [0, -2]}]}]})";
}

class CameraTest : public PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        engine::Screen::SetSize(1000, 500);
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        PlayerSceneTest::TearDown();
    }
    void Start(float limitRight = 30, float limitUp = 30) {
        Load(Scene(limitRight, limitUp));
        Frame(0.1f);  // the hero stands at the origin: no estimate moves the camera
    }
    /// Moves the hero there and runs a frame; returns where the camera is.
    Vec3 MoveHeroTo(float x, float y = 0) {
        Object("Hero").transform().setPosition({x, y, 0});
        Frame(0.1f);
        return Object("Camera").transform().position();
    }
};
}  // namespace

TEST_F(CameraTest, FollowsOnlyBeyondAMarkerAndOutwards) {
    struct Step {
        const char* what;
        float heroX;
        float cameraX;
    };
    const Step steps[] = {
        {"walking inside the dead zone", 1.5f, 0},
        {"back inside", -1.5f, 0},
        {"beyond the right marker, moving right", 3, 1},  // 3 - 2
        {"further right", 5, 3},
        {"right of the marker but moving left", 4.5f, 3},
        {"still inside the dead zone, moving left", 1.5f, 3},
        {"at the left marker (x 1), moving left", 1, 3},  // 1 - (-2)
        {"beyond the left marker", -1, 1},
    };
    Start();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_FLOAT_EQ(MoveHeroTo(s.heroX).x, s.cameraX);
    }
}

TEST_F(CameraTest, HorizontalMoveThatReachesTheLimitIsUndoneAsAWhole) {
    Start(14);  // the right edge may show up to x 14: the camera may go up to x 4, exclusive
    EXPECT_FLOAT_EQ(MoveHeroTo(5.5f).x, 3.5f);
    EXPECT_FLOAT_EQ(MoveHeroTo(6).x, 3.5f);  // edge exactly on the limit: undone
    EXPECT_FLOAT_EQ(MoveHeroTo(8).x, 3.5f);
    EXPECT_FLOAT_EQ(MoveHeroTo(9).x, 3.5f);
}

TEST_F(CameraTest, VerticalMoveMayPassTheLimitOnceThenStops) {
    Start(30, 8);  // the top edge may show up to y 8
    EXPECT_FLOAT_EQ(MoveHeroTo(0, 4).y, 2);
    EXPECT_FLOAT_EQ(MoveHeroTo(0, 6).y, 4);  // top edge now at 9: past the limit, and it stands
    EXPECT_FLOAT_EQ(MoveHeroTo(0, 9).y, 4);
    EXPECT_FLOAT_EQ(MoveHeroTo(0, 3).y, 4);   // above the lower marker (y 2)
    EXPECT_FLOAT_EQ(MoveHeroTo(0, -1).y, 1);  // downward follow: -1 - (-2)
}

TEST_F(CameraTest, FirstFrameEstimatesFromTheOrigin) {
    Load(Scene(30, 30));
    Object("Hero").transform().setPosition({6, 0, 0});
    Frame(0.1f);  // (6 - 0) / 0.1 > 0: the first frame already follows
    EXPECT_FLOAT_EQ(Object("Camera").transform().position().x, 4);
}

TEST_F(CameraTest, StillFrameOfZeroLengthMovesNothing) {
    Start();
    Object("Hero").transform().setPosition({5, 5, 0});
    engine::Time::setTimeScale(0);
    Frame(0.1f);  // the hero moved: +inf, the camera follows
    EXPECT_FLOAT_EQ(Object("Camera").transform().position().x, 3);
    Frame(0.1f);  // unmoved: 0/0 gives no direction
    EXPECT_FLOAT_EQ(Object("Camera").transform().position().x, 3);
    EXPECT_FLOAT_EQ(Object("Camera").transform().position().y, 3);
}

TEST_F(CameraTest, WithoutAPlayerTheCameraStays) {
    Start();
    engine().Destroy(&Object("Hero"));
    Frame(0.1f);
    EXPECT_EQ(Object("Camera").transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Get<CameraMovementInX>("Camera").prevPos, (Vec3{0, 0, 0}));
}
