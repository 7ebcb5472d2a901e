#pragma once
#include <string>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "menus/AdsMediation.h"
#include "shared/ButtonClicks.h"

class GameOverManager;

/// Offers a rewarded video with a button that shows only while a video is loaded, and pays
/// the reward of a video it started itself: a continue of the lost level (mode 1) or 50 of a
/// currency (mode 2). Place it next to the button, not on it: the button is hidden at times.
class OfferWall : public engine::Component {
    KESTRO_COMPONENT(OfferWall)
  public:
    static constexpr float kOfferWallReward = 50;
    static constexpr int kContinueLevel = 1;
    static constexpr int kOfferWallCurrency = 2;

    KestroLists::ListOfScores ScoreType;
    int RewardedVideo = 0;
    /// A video was started from here and has not paid out yet.
    bool TempAd = false;
    bool EnabeOfferWall = false;
    engine::Ref<engine::GameObject> offerWallButton;
    engine::Ref<GameOverManager> gameovermanager;
    engine::Ref<engine::GameObject> offerWallPanel;

    static void Describe(engine::Fields<OfferWall>& f);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    void ShowRewardedVideo();
    void OnRewardedVideoLoaded(const std::string& adUnitId);
    /// `completedShow` is the show the reward completes (0: none).
    void RewardedVideoCompleted(const std::string& adUnitId, const std::string& label, float amount,
                                AdShowTicket completedShow);
    engine::Routine CheckRewardedVideo();

  private:
    void Pay();
    void StartPolling();
    void SetButtonShown(bool shown) const;
    bool ButtonShown() const;

    AdShowTicket myShow_ = 0;
    std::string myShowUnit_;
    engine::Ref<AdsMediation> subscribedTo_;
    int loadedListener_ = 0, rewardListener_ = 0;
    engine::RoutineHandle polling_;
    /// Polling was started and has not seen a video yet: hiding the menu screen it sits on
    /// ends the routine, so the next enabling takes it up again.
    bool pollingWanted_ = false;
    ButtonClicks clicks_;
};
