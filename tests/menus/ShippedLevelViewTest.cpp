// The shipped levels as the player sees them: the camera keeps the bird in view, and the
// keyboard reaches the pause menu.
#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "tests/menus/ShippedContentTest.h"

namespace {

class ShippedLevelViewTest : public ShippedContentTest {
  protected:
    engine::Vec3 PlayerAt() const { return Object("Player").transform().position(); }
    engine::Vec3 CameraAt() const { return Object("Main Camera").transform().position(); }
    static void Key(const char* name, bool down) {
        const int code = engine::Input::KeyCode(name);
        if (down)
            engine::Input::KeyDown(code);
        else
            engine::Input::KeyUp(code);
    }
};

// Half the view of a 1280 x 720 screen with an orthographic size of 5, in world units.
constexpr float kHalfWidth = 5.f * 1280 / 720;
constexpr float kHalfHeight = 5.f;

TEST_F(ShippedLevelViewTest, TheCameraKeepsThePlayerInViewToTheGoalAndSettlesAfterEachJump) {
    Start("World1-Level1");
    Run(0.2f);
    const float startY = CameraAt().y;
    const float jumpAt[] = {8.3f, 16.8f, 25.2f};
    Key("right", true);
    size_t next = 0;
    int releaseIn = -1;
    float farthestOff = -1e9f;  // how far past the view's edge the player got; negative: inside
    for (float t = 0;
         t < 12 && !PlayerStates::GetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerWinLevel);
         t += kFrame) {
        if (next < std::size(jumpAt) && PlayerAt().x >= jumpAt[next]) {
            Key("space", true);
            releaseIn = 6;
            ++next;
        } else if (releaseIn-- == 0) {
            Key("space", false);
        }
        Frame();
        const engine::Vec3 p = PlayerAt(), c = CameraAt();
        farthestOff = std::fmax(farthestOff, std::fabs(p.x - c.x) - kHalfWidth);
        farthestOff = std::fmax(farthestOff, std::fabs(p.y - c.y) - kHalfHeight);
    }
    Key("right", false);
    Key("space", false);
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
