/*
 * Follows the offline video provider through the mediation, from a request over a delayed load to
 * a countdown on screen and the reward. The fixture sets a load time of 1 second and a video of 3
 * seconds, and turns each reward event into a line of text that the tests compare or count.
 */
#include "menus/OfflineRewardedVideo.h"

#include "engine/ui/Text.h"
#include "menus/AdsMediation.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

class OfflineRewardedVideoTest : public MenuSceneTest {
  protected:
    void StartWith(const std::string& providerFields) {
        content.WriteTemplate("Menus/RewardedVideoOverlay", R"({"name": "RewardedVideo", "children": [
            {"name": "Countdown", "components": [{"type": "Text"}]}]})");
        content.WriteScene("Menu", R"({"objects": [{"name": "Ads", "components": [
            {"type": "AdsMediation", "_rewardedVideoAdUnits": ["unit-A"]},
            {"type": "OfflineRewardedVideo", "loadDelay": 1, "videoLength": 3)" +
                                       providerFields + "}]}]}");
        Start("Menu");
        // Instance is the mediation that the scene creates, so the listener can only be added
        // after Start.
        AdsMediation::Instance->rewardReceived.AddListener(
            [this](const std::string& unit, const std::string& label, float amount, AdShowTicket show) {
                // A ticket other than zero means that the reward belongs to a show. The amount is
                // cut to a whole number, so 50 coins read "unit-A Coins 50 completes a show".
                rewards.push_back(unit + " " + label + " " + std::to_string(static_cast<int>(amount)) +
                                  (show ? " completes a show" : ""));
            });
    }
    AdsMediation& Ads() const { return *AdsMediation::Instance; }
    engine::GameObject* Overlay() const { return engine_->FindObjectByName("RewardedVideo"); }
    std::vector<std::string> rewards;
};

TEST_F(OfflineRewardedVideoTest, LoadsAfterItsDelayThenPlaysALabelledCountdownAndPays) {
    StartWith("");
    engine::LogCapture log;
    Ads().RequestRewardedAd();
    // The two runs stand on either side of the 1 second delay: not ready at 0.9, ready at 1.1.
    Run(0.9f);
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    Run(0.2f);
    EXPECT_TRUE(log.contains("OnRewardedVideoLoaded unit-A"));
    ASSERT_NE(Ads().ShowRewardedAd(), 0u);
    ASSERT_NE(Overlay(), nullptr) << "the video covers the screen at once";
    EXPECT_EQ(Overlay()->FindChild("Countdown")->GetComponent<engine::Text>()->text, "Reward in 3");
    // After 1.1 of 3 seconds 1.9 are left, which the countdown shows rounded up as 2. Another 2
    // seconds take it past the end.
    Run(1.1f);
    EXPECT_TRUE(log.contains("OnRewardedVideoShown unit-A"));
    EXPECT_EQ(Overlay()->FindChild("Countdown")->GetComponent<engine::Text>()->text, "Reward in 2");
    EXPECT_TRUE(rewards.empty());
    Run(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(rewards, std::vector<std::string>{"unit-A Coins 50 completes a show"});
    EXPECT_FALSE(Ads().IsRewardedVideoReady()) << "a video plays once";
}

TEST_F(OfflineRewardedVideoTest, ALoadCanFail) {
    // A chance of 1 makes the load fail each time, so the result doesn't depend on luck.
    StartWith(R"(, "loadFailureChance": 1)");
    engine::LogCapture log;
    Ads().RequestRewardedAd();
    Run(1.1f);
    EXPECT_TRUE(log.contains("OnRewardedVideoFailed unit-A"));
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
}

TEST_F(OfflineRewardedVideoTest, PlaysWhileTheGameIsPaused) {
    StartWith("");
    Ads().RequestRewardedAd();
    Run(1.1f);
    // The load finishes before the pause, so only the show itself has to run on while game time
    // stands still.
    engine::Time::setTimeScale(0);
    Ads().ShowRewardedAd();
    Run(3.1f);
    EXPECT_EQ(rewards.size(), 1u);
}

}  // namespace
