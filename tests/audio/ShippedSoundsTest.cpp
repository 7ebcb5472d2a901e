// The shipped levels make their sounds: jumps, coins, hurt, win, lose and button clicks.
#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "tests/menus/ShippedContentTest.h"

namespace {

using State = KestroEnumerations::PlayerStatesEnum;

class ShippedSoundsTest : public ShippedContentTest {
  protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        engine::AudioClips::ClearCaches();
        engine::InstallAudioBackend(&audio);
    }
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
    float PlayerX() const { return Object("Player").transform().position().x; }
    static void Key(const char* name, bool down) {
        const int code = engine::Input::KeyCode(name);
        down ? engine::Input::KeyDown(code) : engine::Input::KeyUp(code);
    }
    /// Runs right, jumping where the player reaches each x of `jumpAt`, until `until` is set.
    void RunRight(std::vector<float> jumpAt, State until, float seconds = 12) {
        Key("right", true);
        size_t next = 0;
        int releaseIn = -1;
        for (float t = 0; t < seconds && !PlayerStates::GetPlayerStateValue(until); t += kFrame) {
            if (next < jumpAt.size() && PlayerX() >= jumpAt[next]) {
                Key("space", true);
                releaseIn = 6;
                ++next;
            } else if (releaseIn-- == 0) {
                Key("space", false);
            }
            Frame();
        }
        Key("right", false);
        Key("space", false);
        Run(0.5f);
    }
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
    RunRight({8.3f, 16.8f, 25.2f}, State::PlayerWinLevel);
    ASSERT_TRUE(PlayerStates::GetPlayerStateValue(State::PlayerWinLevel));
    EXPECT_EQ(Played("jump"), 3);
    EXPECT_GT(coinsBefore - CoinsLeft(), 0);
    EXPECT_EQ(Played("coin"), coinsBefore - CoinsLeft()) << "one sound per coin taken";
    EXPECT_EQ(Played("win"), 1);
    EXPECT_EQ(Played("lose"), 0);
}

TEST_F(ShippedSoundsTest, FallingIntoLavaSoundsTheHurtAndTheLossOnce) {
    Start("World1-Level1");
    Run(0.2f);
    RunRight({}, State::PlayerLoseLevel);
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
        audio.clear();
        ASSERT_TRUE(Click(std::string(scene) == "Start" ? "Play" : "Pause"));
        EXPECT_EQ(Played("click"), 1);
    }
}

}  // namespace
