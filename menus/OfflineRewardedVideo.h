#pragma once
#include <map>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "menus/RewardedVideoProvider.h"

/// A rewarded-video provider for machines without an ad network: a load succeeds (or, by
/// chance, fails) after a delay, and a show puts a full-screen "rewarded video" with a
/// countdown over the game, then pays the reward. Delays are real seconds, so it also
/// plays while the game stands still.
class OfflineRewardedVideo : public RewardedVideoProvider {
    KESTRO_COMPONENT(OfflineRewardedVideo)
  public:
    /// The application key an ad network would be started with; kept for the settings only.
    std::string applicationKey;
    float loadDelay = 1.5f;
    /// 0..1: the chance that a load fails.
    float loadFailureChance = 0;
    float videoLength = 5;  ///< whole seconds of real time
    std::string rewardLabel = "Coins";
    float rewardAmount = 50;
    /// The full-screen picture of the video; its child "Countdown" (a Text) counts down.
    engine::TemplateRef overlay{"Menus/RewardedVideoOverlay"};

    static void Describe(engine::Fields<OfflineRewardedVideo>& f);

    void LoadRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest& request) override;
    bool HasRewardedVideo(const std::string& adUnitId) const override;
    bool ShowRewardedVideo(const std::string& adUnitId, const std::string& customData) override;
    bool showing() const { return showing_; }

  private:
    engine::Routine Load(std::string adUnitId);
    engine::Routine Play(std::string adUnitId);
    engine::GameObject* MakeOverlay();
    void ShowCountdown(engine::GameObject* shown, int seconds) const;

    enum class VideoState { None, Loading, Loaded };
    /// A unit's entry is made when it is first asked for, so later loads change a state only.
    std::map<std::string, VideoState, std::less<>> videos_;
    VideoState stateOf(const std::string& adUnitId) const;
    bool showing_ = false;
};
