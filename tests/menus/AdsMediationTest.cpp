/*
 * Covers the loading, showing and rewarding of video ads through a scripted provider that sits on
 * the same object, records what it is asked and sends its events when the test says so. A finished
 * load for the configured unit makes a show possible, the show returns a ticket, and the reward
 * hands that ticket to the listeners. StartWith has to run first, since it creates both components
 * and the static instance that the tests use.
 */
#include "menus/AdsMediation.h"

#include "engine/Contract.h"
#include "tests/menus/MenuSceneTest.h"
#include "tests/menus/ScriptedRewardedVideo.h"

namespace {

class AdsMediationTest : public MenuSceneTest {
  protected:
    void StartWith(const std::string& adsComponents) {
        content.WriteScene("Menu",
                           R"({"objects": [{"name": "Ads", "components": [)" + adsComponents + "]}]}");
        Start("Menu");
    }
    ScriptedRewardedVideo& Provider() const { return *Object("Ads").GetComponent<ScriptedRewardedVideo>(); }
    AdsMediation& Ads() const { return *AdsMediation::Instance; }
};

constexpr const char* kAds =
    R"({"type": "AdsMediation", "_rewardedVideoAdUnits": ["unit-A", "unit-B"]}, {"type": "ScriptedRewardedVideo"})";

TEST_F(AdsMediationTest, LoadsTheFirstUnitWithoutKeywordsUserDataOrLocation) {
    StartWith(kAds);
    Ads().RequestRewardedAd();
    ASSERT_EQ(Provider().loadRequests, std::vector<std::string>{"unit-A"});
    const RewardedVideoRequest& r = Provider().requests.front();
    EXPECT_EQ(r.keywords, "");
    EXPECT_EQ(r.userData, "");
    EXPECT_EQ(r.customId, "");
    // 99999 lies outside the range of real latitudes and longitudes, so it cannot be taken for a
    // position.
    EXPECT_EQ(r.latitude, 99999);
    EXPECT_EQ(r.longitude, 99999);
}

TEST_F(AdsMediationTest, AShowNeedsALoadedVideoOtherwiseALoadIsRequested) {
    StartWith(kAds);
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    // Ticket 0 means that nothing was shown; a real show has a ticket other than 0.
    EXPECT_EQ(Ads().ShowRewardedAd(), 0u);
    EXPECT_TRUE(Provider().shows.empty());
    EXPECT_EQ(Provider().loadRequests.size(), 2u);

    Provider().FinishLoad("unit-B");  // another unit's video is not ours to show
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    Provider().FinishLoad("unit-A");
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
    const AdShowTicket first = Ads().ShowRewardedAd();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(Provider().shows, std::vector<std::string>{"unit-A"});
    // The second show gets a newly finished load of its own, so the two tickets belong to two real
    // shows.
    Provider().FinishLoad("unit-A");
    EXPECT_NE(Ads().ShowRewardedAd(), first) << "every show has its own ticket";
}

TEST_F(AdsMediationTest, ProviderEventsAreLoggedWithTheUnitButNotTheErrorText) {
    StartWith(kAds);
    engine::LogCapture log;
    Provider().FinishLoad("unit-A");
    Provider().FailLoad("unit-A", "no fill today");
    Provider().FinishShow("unit-A");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "OnRewardedVideoLoaded unit-A"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "OnRewardedVideoFailed unit-A"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "OnRewardedVideoShown unit-A"));
    // Searched without a level, so the provider's text may not appear in the log at any severity.
    EXPECT_FALSE(log.contains("no fill today"));

    log.clear();
    Ads().setEnabled(false);
    Provider().FinishLoad("unit-A");
    EXPECT_FALSE(log.contains("OnRewardedVideoLoaded")) << "a disabled mediation hears nothing";
}

TEST_F(AdsMediationTest, ARewardCompletesTheShowInProgressOnceAndOnlyForItsUnit) {
    StartWith(kAds);
    std::vector<AdShowTicket> completed;
    Ads().rewardReceived.AddListener(
        [&](const std::string&, const std::string&, float, AdShowTicket show) { completed.push_back(show); });
    Provider().FinishLoad("unit-A");
    const AdShowTicket show = Ads().ShowRewardedAd();
    Provider().SendReward("unit-B");
    Provider().SendReward("unit-A");
    Provider().SendReward("unit-A");
    // All three rewards reach the listener, but only one carries the ticket: unit-B was not being
    // shown, and the second reward for unit-A finds the show already completed.
    EXPECT_EQ(completed, (std::vector<AdShowTicket>{0, show, 0}));
}

TEST_F(AdsMediationTest, TheLastMediationCreatedIsTheInstance) {
    content.WriteScene("Menu", R"({"objects": [
        {"name": "First", "components": [{"type": "AdsMediation", "_rewardedVideoAdUnits": ["a"]}]},
        {"name": "Second", "components": [{"type": "AdsMediation", "_rewardedVideoAdUnits": ["b"]}]}]})");
    Start("Menu");
    EXPECT_EQ(&AdsMediation::Instance->gameObject(), &Object("Second"));
}

TEST_F(AdsMediationTest, MisconfiguredMediationIsReportedByObjectAndField) {
    // The capture begins before the scene starts, because the unknown provider is reported while
    // starting. Afterwards the mediation has to answer "not ready" and ticket 0 instead of
    // failing.
    engine::LogCapture log;
    StartWith(
        R"({"type": "AdsMediation", "_rewardedVideoAdUnits": ["unit-A"], "provider": "NoSuchProvider"})");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "AdsMediation on \"Ads\": provider:"));
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    EXPECT_EQ(Ads().ShowRewardedAd(), 0u);

    StartWith(R"({"type": "AdsMediation"}, {"type": "ScriptedRewardedVideo"})");
    // The exception is caught by hand because its text is checked too: it has to name the empty
    // field.
    try {
        Ads().RequestRewardedAd();
        ADD_FAILURE() << "an empty unit list is a contract violation";
    } catch (const engine::ContractViolation& e) {
        EXPECT_NE(std::string(e.what()).find("_rewardedVideoAdUnits is empty"), std::string::npos);
    }
}

}  // namespace
