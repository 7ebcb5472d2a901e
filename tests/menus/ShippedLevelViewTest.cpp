// The shipped levels as the player sees them: the camera keeps the bird in view, and the
// keyboard reaches the pause menu.
#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "player/PlayerStates.h"
#include "tests/support/ShippedContentTest.h"

namespace {

class ShippedLevelViewTest : public ShippedContentTest {
  protected:
    engine::Vec3 PlayerAt() const { return Object("Player").transform().position(); }
    engine::Vec3 CameraAt() const { return Object("Main Camera").transform().position(); }
};

// Half the view of a 1280 x 720 screen with an orthographic size of 5, in world units.
constexpr float kHalfWidth = 5.f * 1280 / 720;
constexpr float kHalfHeight = 5.f;

TEST_F(ShippedLevelViewTest, TheCameraKeepsThePlayerInViewToTheGoalAndSettlesAfterEachJump) {
    Start("World1-Level1");
    Run(0.2f);
    const float startY = CameraAt().y;
    float farthestOff = -1e9f;  // how far past the view's edge the player got; negative: inside
    RunRight(
        JumpsOf("World1-Level1"), 12,
        [] {
            return PlayerStates::GetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerWinLevel);
        },
        [&] {
            const engine::Vec3 p = PlayerAt(), c = CameraAt();
            farthestOff = std::fmax(farthestOff, std::fabs(p.x - c.x) - kHalfWidth);
            farthestOff = std::fmax(farthestOff, std::fabs(p.y - c.y) - kHalfHeight);
        });
    EXPECT_GT(PlayerAt().x, 39) << "the goal was reached";
    EXPECT_LT(farthestOff, -1) << "the player came within a unit of the view's edge";
    EXPECT_NEAR(CameraAt().y, startY, 0.1f) << "back on the ground, the view is where it started";
}

TEST_F(ShippedLevelViewTest, EscapePausesTheLevelAndResumesIt) {
    Start("World1-Level1");
    Run(0.2f);
    Key("escape", true);
    Frame();
    Key("escape", false);
    Frame();
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Key("escape", true);
    Frame();
    Key("escape", false);
    Frame();
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
