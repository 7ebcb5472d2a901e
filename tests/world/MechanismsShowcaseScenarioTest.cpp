// Plays content/scenes/MechanismsShowcase headlessly with a scripted run: the sign, the ferry on
// its arc, the key door, the lever and its bridge, the slow-motion area, the teleporter and the
// portal pair, with the lift, the travel line and the parallax hills watched on the way.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {
constexpr int kFrames = 1150;

class MechanismsShowcaseScenario : public ::testing::Test, public testsupport::ScenarioRun {
  protected:
    static std::string Play() {
        return ScenarioRun::Play(
            "MechanismsShowcase", kFrames, "tests/world/scripts/MechanismsShowcase.input.json",
            {"pos:Player", "pos:Lift", "pos:Ferry", "pos:Door", "active:Bridge", "active:MessageBox", "time",
             "field:PlayerMarker.RectTransform.anchoredPosition", "pos:Main Camera", "pos:ParallaxHills",
             "state:PlayerWinLevel"});
    }
    void Parse(const std::string& output) { ScenarioRun::Parse(output, kFrames); }
    float Scale(int frame) const { return At(frame, "time")["scale"].get<float>(); }
    float Marker(int frame) const {
        return At(frame, "field:PlayerMarker.RectTransform.anchoredPosition")[0].get<float>();
    }
    /// The first frame from `from` on where the player's x passes `x`.
    int Reaches(float x, int from = 0) const {
        for (int f = from; f <= kFrames; ++f)
            if (X(f) >= x) return f;
        return -1;
    }
};
}  // namespace

TEST_F(MechanismsShowcaseScenario, PlaysTheSameEveryTimeWithoutErrors) {
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    Parse(first);
    ExpectNoErrors();
}

TEST_F(MechanismsShowcaseScenario, RidesOpensSwitchesSlowsTeleportsAndWins) {
    Parse(Play());
    // The sign's message shows while the player passes it, and goes when it has passed.
    EXPECT_TRUE(At(40, "active:MessageBox").get<bool>());
    EXPECT_FALSE(At(100, "active:MessageBox").get<bool>());

    // The lift runs on its own, up to the ledge and back down, smoothly.
    float top = -1;
    for (int f = 1; f <= 400; ++f) {
        top = std::max(top, Y(f, "pos:Lift"));
        EXPECT_LT(std::fabs(Y(f, "pos:Lift") - Y(f - 1, "pos:Lift")), 0.06f) << "frame " << f;
    }
    EXPECT_NEAR(top, 3.8f, 0.05f);

    // The ferry waits until the player stands on it, then carries it over the lava on its arc.
    EXPECT_FLOAT_EQ(X(230, "pos:Ferry"), 19.5f);
    float arc = 0;
    for (int f = 250; f < 450; ++f) arc = std::max(arc, Y(f, "pos:Ferry"));
    EXPECT_GT(arc, 1.9f);
    EXPECT_GT(X(500), 29);
    EXPECT_GT(Y(500), -0.1f);

    // The key door rises at the press of E and lets the player through.
    EXPECT_FLOAT_EQ(Y(574, "pos:Door"), 2);
    EXPECT_GT(Y(660, "pos:Door"), 6);
    EXPECT_GT(Reaches(39), 590);

    // The lever, worked with the hand on the screen, shows the bridge; the player walks across on it.
    EXPECT_FALSE(At(654, "active:Bridge").get<bool>());
    EXPECT_TRUE(At(660, "active:Bridge").get<bool>());
    for (int f = Reaches(46.5f); f < Reaches(51.5f); ++f) EXPECT_GT(Y(f), -0.05f) << "frame " << f;

    // The slow-motion area slows the game while the player is inside, and only then.
    const int in = Reaches(57.5f), out = Reaches(61.5f);
    EXPECT_FLOAT_EQ(Scale(in + 2), 0.4f);
    EXPECT_FLOAT_EQ(At(in + 2, "time")["step"].get<float>(), 0.008f);
    EXPECT_FLOAT_EQ(Scale(out + 2), 1);
    EXPECT_FLOAT_EQ(Scale(Reaches(55.5f)), 1);

    // The teleporter sends the player over the wall at the press.
    EXPECT_LT(X(984), 68);
    EXPECT_NEAR(X(985), 79, 0.01f);

    // Portal A sends the player into portal B, which lets it be: it walks on to the goal.
    const int through = Reaches(90);
    ASSERT_GT(through, 0);
    EXPECT_LT(X(through - 1), 85);
    for (int f = through; f <= kFrames; ++f) EXPECT_GT(X(f), 97) << "frame " << f;
    EXPECT_TRUE(State(kFrames, "PlayerWinLevel"));

    // The travel line's player marker moves from the start end towards the goal end.
    EXPECT_LT(Marker(30), -230);
    EXPECT_GT(Marker(1120), 230);
    // The hills keep up with the camera.
    EXPECT_NEAR(X(800, "pos:ParallaxHills"), X(800, "pos:Main Camera"), 0.2f);
}
