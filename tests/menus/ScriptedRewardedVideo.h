#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "menus/RewardedVideoProvider.h"

/// A rewarded-video provider driven by the test: loads wait until the test finishes or fails
/// them, and a show plays until the test completes it.
class ScriptedRewardedVideo : public RewardedVideoProvider {
    KESTRO_COMPONENT(ScriptedRewardedVideo)
  public:
    std::vector<std::string> loadRequests;
    std::vector<RewardedVideoRequest> requests;
    std::vector<std::string> shows;
    std::set<std::string> loaded;

    void LoadRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest& request) override {
        loadRequests.push_back(adUnitId);
        requests.push_back(request);
    }
    bool HasRewardedVideo(const std::string& adUnitId) const override { return loaded.count(adUnitId) > 0; }
    bool ShowRewardedVideo(const std::string& adUnitId, const std::string&) override {
        if (!loaded.erase(adUnitId)) return false;
        shows.push_back(adUnitId);
        return true;
    }

    void FinishLoad(const std::string& adUnitId) {
        loaded.insert(adUnitId);
        RaiseLoaded(adUnitId);
    }
    void FailLoad(const std::string& adUnitId, const std::string& error) { RaiseFailed(adUnitId, error); }
    void FinishShow(const std::string& adUnitId, const std::string& label = "Coins", float amount = 1) {
        RaiseShown(adUnitId);
        RaiseRewardReceived(adUnitId, label, amount);
    }
    /// A reward the network sends without a show of ours (or twice for one show).
    void SendReward(const std::string& adUnitId, float amount = 1) {
        RaiseRewardReceived(adUnitId, "Coins", amount);
    }
};
