/*
 * Imitates an ad network by keeping one state per ad unit. A load waits and then either falls back
 * to None or becomes Loaded; a show uses the loaded video up, runs a countdown over the game and
 * raises the reward at the end. Only one video plays at a time, whatever its unit. Results reach
 * the listener through the Raise methods of the base class.
 */
#include "menus/OfflineRewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

void OfflineRewardedVideo::Describe(engine::Fields<OfflineRewardedVideo>& f) {
    f(KESTRO_FIELD(OfflineRewardedVideo, applicationKey))(KESTRO_FIELD(OfflineRewardedVideo, loadDelay))(
        KESTRO_FIELD(OfflineRewardedVideo, loadFailureChance))(
        KESTRO_FIELD(OfflineRewardedVideo, videoLength))(KESTRO_FIELD(OfflineRewardedVideo, rewardLabel))(
        KESTRO_FIELD(OfflineRewardedVideo, rewardAmount))(KESTRO_FIELD(OfflineRewardedVideo, overlay));
}

void OfflineRewardedVideo::LoadRewardedVideo(const std::string& adUnitId, const RewardedVideoRequest&) {
    // A unit not seen before gets its entry here, starting as None.
    VideoState& state = videos_[adUnitId];
    if (state == VideoState::Loaded) return RaiseLoaded(adUnitId);  // still there: say so again
    // The load already running will raise its own event, so a second routine would only report
    // twice.
    if (state == VideoState::Loading) return;
    state = VideoState::Loading;
    StartRoutine(Load(adUnitId));
}

OfflineRewardedVideo::VideoState OfflineRewardedVideo::stateOf(const std::string& adUnitId) const {
    auto found = videos_.find(adUnitId);
    return found == videos_.end() ? VideoState::None : found->second;
}

bool OfflineRewardedVideo::HasRewardedVideo(const std::string& adUnitId) const {
    return !showing_ && stateOf(adUnitId) == VideoState::Loaded;
}

// The unit is taken by value, because the routine goes on after the caller's string may be gone.
engine::Routine OfflineRewardedVideo::Load(std::string adUnitId) {
    co_await engine::WaitRealSeconds{loadDelay};
    VideoState& state = videos_[adUnitId];
    // Back to None before the chance is drawn: after a failure the unit can be requested again,
    // whereas a state left at Loading would make LoadRewardedVideo return early from then on.
    state = VideoState::None;
    if (loadFailureChance > 0 && engine::Random::Value() < loadFailureChance) {
        RaiseFailed(adUnitId, "offline stand-in: no video this time");
        co_return;
    }
    state = VideoState::Loaded;
    RaiseLoaded(adUnitId);
}

bool OfflineRewardedVideo::ShowRewardedVideo(const std::string& adUnitId, const std::string&) {
    if (!HasRewardedVideo(adUnitId)) return false;
    // Used up before the routine starts, so the same video cannot be shown twice.
    videos_[adUnitId] = VideoState::None;
    showing_ = true;
    StartRoutine(Play(adUnitId));
    return true;
}

engine::GameObject* OfflineRewardedVideo::MakeOverlay() {
    engine::Engine& engine = gameObject().engine();
    if (!engine.TemplateExists(overlay.name)) {
        engine::Log::Error("OfflineRewardedVideo on \"" + gameObject().name() +
                           "\": overlay: there is no template \"" + overlay.name +
                           "\"; the video plays unseen");
        return nullptr;
    }
    return engine.Instantiate(overlay, {});
}

void OfflineRewardedVideo::ShowCountdown(engine::GameObject* shown, int seconds) const {
    if (!shown) return;
    engine::GameObject* countdown = shown->FindChild("Countdown");
    engine::Text* text = countdown ? countdown->GetComponent<engine::Text>() : nullptr;
    if (text) text->text = "Reward in " + std::to_string(seconds);
}

engine::Routine OfflineRewardedVideo::Play(std::string adUnitId) {
    // Held as a reference, since the overlay could be destroyed by other code during the waits.
    engine::Ref<engine::GameObject> shown(MakeOverlay());
    // Rounded to whole seconds, with a minimum of one: 2.5 gives 3, and 0.2 gives 1.
    const int seconds = std::max(1, static_cast<int>(std::lround(videoLength)));
    ShowCountdown(shown.get(), seconds);
    // This wait keeps the shown event out of the ShowRewardedVideo call, as the base class
    // promises.
    co_await engine::NextFrame{};
    RaiseShown(adUnitId);
    for (int left = seconds; left > 0; --left) {
        ShowCountdown(shown.get(), left);
        co_await engine::WaitRealSeconds{1};
    }
    if (engine::GameObject* o = shown.get()) gameObject().engine().Destroy(o);
    // Cleared before the reward is raised, so a listener may start another loaded video from
    // within that event.
    showing_ = false;
    RaiseRewardReceived(adUnitId, rewardLabel, rewardAmount);
}

KESTRO_REGISTER(OfflineRewardedVideo)
