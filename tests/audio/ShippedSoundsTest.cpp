// The shipped levels make their sounds: jumps, coins, hurt, win, lose and button clicks.
#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "player/PlayerStates.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using State = KestroEnumerations::PlayerStatesEnum;

// Plays shipped scenes against a recording backend and counts the clips by name.
class ShippedSoundsTest : public ShippedContentTest {
  protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        engine::AudioClips::ClearCaches();
        engine::InstallAudioBackend(&audio);
    }
    // The scene is torn down first, while the backend it uses is still installed. The backend must
    // then be uninstalled here, because it is a member of this fixture and the engine would keep a
    // pointer to a destroyed object.
    void TearDown() override {
        ShippedContentTest::TearDown();
        engine::InstallAudioBackend(nullptr);
        engine::AudioClips::ClearCaches();
    }
    int Played(const std::string& clip) const {
        const auto plays = audio.plays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const auto& e) { return e.clip == clip; }));
    }
    /// Runs right with the keyboard plan `jumpAt` until `until` is set, then half a second more.
    void RunRightUntil(const std::vector<float>& jumpAt, State until) {
        RunRight(jumpAt, 12, [until] { return PlayerStates::GetPlayerStateValue(until); });
        // The extra time lets a sound that wrongly repeats after the win or loss show up in the
        // count.
        Run(0.5f);
    }
    // Looks for Coin1 to Coin40 by name, and numbers a level does not use add nothing. The
    // difference between two calls gives the coins taken: 10 before and 7 after means 3.
    int CoinsLeft() const {
        int left = 0;
        for (int i = 1; i <= 40; ++i)
            left += engine_->FindObjectByName("Coin" + std::to_string(i), true) != nullptr;
        return left;
    }

    engine::RecordingAudioBackend audio;
};

TEST_F(ShippedSoundsTest, ARunToTheGoalSoundsEveryJumpEveryCoinAndTheWinOnce) {
    Start("World1-Level1");
    Run(0.2f);
    const int coinsBefore = CoinsLeft();
    RunRightUntil(JumpsOf("World1-Level1"), State::PlayerWinLevel);
    ASSERT_TRUE(PlayerStates::GetPlayerStateValue(State::PlayerWinLevel));
    EXPECT_EQ(Played("jump"), 3);
    // Without at least one coin taken, the next check would pass as 0 equal to 0.
    EXPECT_GT(coinsBefore - CoinsLeft(), 0);
    EXPECT_EQ(Played("coin"), coinsBefore - CoinsLeft()) << "one sound per coin taken";
    EXPECT_EQ(Played("win"), 1);
    EXPECT_EQ(Played("lose"), 0);
}

TEST_F(ShippedSoundsTest, FallingIntoLavaSoundsTheHurtAndTheLossOnce) {
    Start("World1-Level1");
    Run(0.2f);
    // The empty plan means no jump at all, so the run ends in the lava and the jump count must
    // stay 0.
    RunRightUntil({}, State::PlayerLoseLevel);
    ASSERT_TRUE(PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel));
    EXPECT_EQ(Played("hurt"), 1);
    EXPECT_EQ(Played("lose"), 1);
    EXPECT_EQ(Played("jump"), 0);
}

TEST_F(ShippedSoundsTest, ButtonsClickInTheMenusAndInTheLevels) {
    for (const char* scene : {"Start", "World1-Level1"}) {
        SCOPED_TRACE(scene);
        Start(scene);
        Run(0.2f);
        // Removes what was recorded while the scene started and in the previous pass, so the one
        // click counted belongs to this button.
        audio.clear();
        ASSERT_TRUE(Click(std::string(scene) == "Start" ? "Play" : "Pause"));
        EXPECT_EQ(Played("click"), 1);
    }
}

}  // namespace
