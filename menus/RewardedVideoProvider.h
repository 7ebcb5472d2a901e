#pragma once
#include <string>

#include "engine/Component.h"

/// What a rewarded-video load asks of the provider besides the ad unit.
struct RewardedVideoRequest {
    std::string keywords;
    std::string userData;
    double latitude = 99999;  ///< 99999 for both coordinates means "no location"
    double longitude = 99999;
    std::string customId;
};

/// The callbacks a provider raises, for the unit concerned.
class RewardedVideoListener {
  public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnProviderVideoLoaded(const std::string& adUnitId) = 0;
    virtual void OnProviderVideoFailed(const std::string& adUnitId, const std::string& error) = 0;
    virtual void OnProviderVideoShown(const std::string& adUnitId) = 0;
    virtual void OnProviderRewardReceived(const std::string& adUnitId, const std::string& label,
                                          float amount) = 0;
};

/// A source of rewarded videos (an ad network's client or a stand-in), placed as a component
/// on the object of AdsMediation, which picks it by type name.
class RewardedVideoProvider : public engine::Component {
  public:
    virtual void LoadRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest& request) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) const = 0;
    /// Starts the loaded video of the unit; false when none is loaded (nothing is shown).
    /// Its shown and reward events come later, never from inside this call.
    virtual bool ShowRewardedVideo(const std::string& adUnitId, const std::string& customData) = 0;

    /// The one listener of this provider's events (null: events are dropped).
    void SetListener(RewardedVideoListener* listener) { listener_ = listener; }
    RewardedVideoListener* listener() const { return listener_; }

  protected:
    void RaiseLoaded(const std::string& adUnitId) const {
        if (listener_) listener_->OnProviderVideoLoaded(adUnitId);
    }
    void RaiseFailed(const std::string& adUnitId, const std::string& error) const {
        if (listener_) listener_->OnProviderVideoFailed(adUnitId, error);
    }
    void RaiseShown(const std::string& adUnitId) const {
        if (listener_) listener_->OnProviderVideoShown(adUnitId);
    }
    void RaiseRewardReceived(const std::string& adUnitId, const std::string& label, float amount) const {
        if (listener_) listener_->OnProviderRewardReceived(adUnitId, label, amount);
    }

  private:
    RewardedVideoListener* listener_ = nullptr;
};
