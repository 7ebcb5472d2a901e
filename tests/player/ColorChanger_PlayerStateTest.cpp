#include "player/ColorChanger_PlayerState.h"

#include <gtest/gtest.h>

#include "tests/player/PlayerTestSupport.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
constexpr float kFrame = 0.05f;

class ColorChangerTest : public PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        PlayerStates::InicializeStates();
        // Red to blue in 1 / lerpVelocity = 0.5 s.
        Load(R"({"objects": [
            {"id": "Body", "name": "Body", "components": [{"type": "SpriteRenderer", "color": [0, 1, 0, 1]}]},
            {"name": "Pulse", "components": [{"type": "ColorChanger_PlayerState", "stateActivator": 17,
             "color1": [1, 0, 0, 1], "color2": [0, 0, 1, 1], "lerpVelocity": 2,
             "spritesToChange": ["Body"]}]}]})");
    }
    engine::Color Colour() { return Get<engine::SpriteRenderer>("Body").color; }
    void Immune(bool value) { PlayerStates::SetPlayerStateValue(State::PlayerIsInImmunityTime, value); }
};
}  // namespace

TEST_F(ColorChangerTest, PulsesBackAndForthWhileTheStateHolds) {
    Immune(true);
    Frame(kFrame);
    EXPECT_NEAR(Colour().r, 0.9f, 1e-3);  // starts near colour 1
    for (int i = 0; i < 9; ++i) Frame(kFrame);
    EXPECT_NEAR(Colour().b, 1.f, 1e-3);  // colour 2 reached, the change turns
    for (int i = 0; i < 5; ++i) Frame(kFrame);
    EXPECT_NEAR(Colour().r, 0.5f, 1e-3);  // half way back towards colour 1
    EXPECT_NEAR(Colour().b, 0.5f, 1e-3);
}

TEST_F(ColorChangerTest, GivesBackTheOwnColourWhenTheStateEndsAndKeepsTheDirection) {
    Immune(true);
    for (int i = 0; i < 12; ++i) Frame(kFrame);  // turned at colour 2, now heading back
    Immune(false);
    Frame(kFrame);
    EXPECT_EQ(Colour(), (engine::Color{0, 1, 0, 1}));
    Immune(true);
    Frame(kFrame);
    EXPECT_NEAR(Colour().b, 0.9f, 1e-3);  // resumes from colour 2 towards colour 1
}

TEST_F(ColorChangerTest, ASlowPulseMovesAtAHighFrameRate) {
    // A tenth of the way per second at 144 frames per second: each step is far below the
    // colour tolerance, yet the pulse must get under way and reach colour 2.
    Get<ColorChanger_PlayerState>("Pulse").lerpVelocity = 0.1f;
    Immune(true);
    constexpr float k144Hz = 1.f / 144;
    for (int i = 0; i < 144; ++i) Frame(k144Hz);
    EXPECT_NEAR(Colour().r, 0.9f, 2e-3) << "a second in, a tenth of the way to colour 2";
    for (int i = 0; i < 144 * 9 + 2; ++i) Frame(k144Hz);
    EXPECT_TRUE(Get<ColorChanger_PlayerState>("Pulse").equalToColor2) << "colour 2 reached, heading back";
}
