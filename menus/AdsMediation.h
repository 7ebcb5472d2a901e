#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/ui/UIEvent.h"
#include "menus/RewardedVideoProvider.h"

/// Identifies one show of a rewarded video; 0 is "no show".
using AdShowTicket = uint64_t;

/// The game's one link to rewarded videos: loads, tests and shows the video of the first
/// configured ad unit through the provider component on the same object, logs the
/// provider's events and passes them on. It remembers the show in progress, so a reward
/// is paid once, for that show, to whoever started it.
class AdsMediation : public engine::Component, public RewardedVideoListener {
    KESTRO_COMPONENT(AdsMediation)
  public:
    /// The mediation every caller uses; the last one created.
    static engine::Ref<AdsMediation> Instance;
    /// Instance, or a contract violation when no mediation has been created.
    static AdsMediation& Required();
    /// Forgets the mediation and the shows counted, as at program start.
    static void ResetForTests() {
        Instance.reset();
        lastTicket_ = 0;
    }

    std::vector<std::string> _rewardedVideoAdUnits;
    /// Type name of the provider component on this object; empty: the first provider there.
    std::string provider;

    /// Video loaded (unit).
    engine::UIEvent<const std::string&> rewardedVideoLoaded;
    /// Reward received (unit, label, amount, the show it completes or 0 when it completes none).
    engine::UIEvent<const std::string&, const std::string&, float, AdShowTicket> rewardReceived;

    static void Describe(engine::Fields<AdsMediation>& f);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void RequestRewardedAd();
    bool IsRewardedVideoReady();
    /// Shows the loaded video; returns the ticket of the show started, 0 when nothing was shown.
    AdShowTicket ShowRewardedAd();
    /// The unit whose video a show plays (the first configured unit).
    const std::string& RewardedUnit() const;

    void OnProviderVideoLoaded(const std::string& adUnitId) override;
    void OnProviderVideoFailed(const std::string& adUnitId, const std::string& error) override;
    void OnProviderVideoShown(const std::string& adUnitId) override;
    void OnProviderRewardReceived(const std::string& adUnitId, const std::string& label,
                                  float amount) override;

  private:
    RewardedVideoProvider* Provider();

    engine::Ref<RewardedVideoProvider> provider_;
    bool providerMissingReported_ = false;
    AdShowTicket showing_ = 0;  ///< the show in progress, paid at most once
    std::string showingUnit_;
    static AdShowTicket lastTicket_;
};
