/*
 * Shows a button once a rewarded video is loaded, starts the video on a click and pays when its
 * reward arrives. While the button is hidden, a routine keeps requesting a video; the load event
 * shows the button, and that ends the routine. A started show is remembered by ticket and unit,
 * and a reward must match both to be paid. Listeners last from onEnable to onDisable, while
 * pollingWanted_ carries an unfinished search over the time between.
 */
#include "menus/OfferWall.h"

#include "engine/Log.h"
#include "levelflow/GameOverManager.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"

using KestroSavedData::Scores::Accumulated;

void OfferWall::Describe(engine::Fields<OfferWall>& f) {
    f(KESTRO_FIELD(OfferWall, ScoreType))(KESTRO_FIELD(OfferWall, RewardedVideo))(
        KESTRO_FIELD(OfferWall, EnabeOfferWall))(KESTRO_FIELD(OfferWall, offerWallButton))(
        KESTRO_FIELD(OfferWall, gameovermanager))(KESTRO_FIELD(OfferWall, offerWallPanel));
}

void OfferWall::onCreate() {
    engine::GameObject* button = offerWallButton.get();
    if (!button)
        engine::Log::Warning("OfferWall on \"" + gameObject().name() +
                             "\": offerWallButton is not set, so no video can be offered");
    else if (button == &gameObject() || gameObject().IsDescendantOf(*button))
        engine::Log::Warning(
            "OfferWall on \"" + gameObject().name() +
            "\": offerWallButton is its own object or a parent of it; hiding the button stops "
            "the offer wall, so put the OfferWall next to the button");
    AdsMediation::Required().RequestRewardedAd();
}

void OfferWall::onEnable() {
    AdsMediation& ads = AdsMediation::Required();
    // Remembered so that onDisable takes the listener ids back to the very object that issued
    // them.
    subscribedTo_ = ads.ref<AdsMediation>();
    loadedListener_ =
        ads.rewardedVideoLoaded.AddListener([this](const std::string& unit) { OnRewardedVideoLoaded(unit); });
    rewardListener_ = ads.rewardReceived.AddListener(
        [this](const std::string& unit, const std::string& label, float amount, AdShowTicket show) {
            RewardedVideoCompleted(unit, label, amount, show);
        });
    if (engine::GameObject* button = offerWallButton.get())
        clicks_.Listen(*this, *button, [this] { ShowRewardedVideo(); });
    // The flag is still set when the routine was cut short before it could clear it. The button
    // may already have been shown by then, with the routine not yet awake, so its state is checked
    // too.
    if (pollingWanted_ && !ButtonShown()) {
        // A video that loaded while this screen was hidden was not heard of: look at once.
        if (ads.IsRewardedVideoReady()) {
            pollingWanted_ = false;
            SetButtonShown(true);
        } else {
            StartPolling();
        }
    }
}

void OfferWall::onDisable() {
    if (AdsMediation* ads = subscribedTo_.get()) {
        ads->rewardedVideoLoaded.RemoveListener(loadedListener_);
        ads->rewardReceived.RemoveListener(rewardListener_);
    }
    subscribedTo_.reset();
    clicks_.Stop();
}

void OfferWall::onStart() {
    TempAd = false;
    SetButtonShown(false);
    // Without EnabeOfferWall no polling starts here, but a load event still shows the button.
    if (EnabeOfferWall) StartPolling();
}

void OfferWall::ShowRewardedVideo() {
    AdsMediation& ads = AdsMediation::Required();
    const AdShowTicket show = ads.ShowRewardedAd();
    if (show == 0) return;  // nothing loaded: a load has been requested
    // The ticket can be stored after the call because a provider raises its shown and reward
    // events later, never from inside the show.
    TempAd = true;
    myShow_ = show;
    myShowUnit_ = ads.RewardedUnit();
}

void OfferWall::OnRewardedVideoLoaded(const std::string&) { SetButtonShown(true); }

void OfferWall::RewardedVideoCompleted(const std::string& adUnitId, const std::string&, float,
                                       AdShowTicket completed) {
    // Paid once per completed show, and only for the show and unit started here. A reward
    // that completes no show leaves a show started here waiting for its own.
    if (TempAd && completed != 0 && completed == myShow_ && adUnitId == myShowUnit_) Pay();
    // If show 7 was started here, its reward pays and clears the wait, so a repeat of 7 pays
    // nothing. A reward with ticket 0 leaves 7 waiting, yet still hides the button and polls
    // again.
    if (completed != 0) {
        TempAd = false;
        myShow_ = 0;
    }
    // The button has to be hidden before polling starts, since CheckRewardedVideo ends at once
    // when it finds it shown.
    SetButtonShown(false);
    StartPolling();
}

void OfferWall::Pay() {
    if (RewardedVideo == kOfferWallCurrency) {
        // The reward is added to the stored total, so 120 becomes 170.
        Accumulated::SetAccumulated(ScoreType.Index,
                                    Accumulated::GetAccumulated(ScoreType.Index) + kOfferWallReward);
        ShowScore::refreshScores = true;
        if (engine::GameObject* panel = offerWallPanel.get()) panel->SetActive(true);
    } else if (RewardedVideo == kContinueLevel) {
        GameOverManager& manager = *gameovermanager;
        if (manager.CanContinue())
            manager.ContinueAgainGame();
        else
            engine::Log::Warning(
                "OfferWall on \"" + gameObject().name() +
                "\": the level is not waiting for a continue, so the reward continues nothing");
    }
}

void OfferWall::StartPolling() {
    // An earlier routine is stopped first, so that repeated calls do not leave two loops
    // requesting side by side.
    StopRoutine(polling_);
    pollingWanted_ = true;
    polling_ = StartRoutine(CheckRewardedVideo());
}

engine::Routine OfferWall::CheckRewardedVideo() {
    while (!ButtonShown()) {
        // Game time: under the pause menu the wall waits with the game.
        co_await engine::WaitSeconds{2};
        // Checked again after the wait, because a video may have loaded during those two seconds
        // and needs no further request.
        if (ButtonShown()) break;
        AdsMediation::Required().RequestRewardedAd();
    }
    pollingWanted_ = false;
}

void OfferWall::SetButtonShown(bool shown) const {
    if (engine::GameObject* button = offerWallButton.get()) button->SetActive(shown);
}

bool OfferWall::ButtonShown() const {
    engine::GameObject* button = offerWallButton.get();
    return button && button->activeSelf();
}

KESTRO_REGISTER(OfferWall)
