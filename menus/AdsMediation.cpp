/*
 * Connects callers that want a rewarded video with the provider component that loads and plays it.
 * onCreate publishes the object as Instance, and onEnable registers it as the provider's listener.
 * ShowRewardedAd checks that a video is ready, starts it and returns a ticket for that show. The
 * provider later reports the reward through OnProviderRewardReceived, which hands the same ticket
 * to the subscribers of rewardReceived.
 */
#include "menus/AdsMediation.h"

#include "engine/Contract.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

engine::Ref<AdsMediation> AdsMediation::Instance;
AdShowTicket AdsMediation::lastTicket_ = 0;

AdsMediation& AdsMediation::Required() {
    AdsMediation* mediation = Instance.get();
    if (!mediation)
        engine::Violation(
            "there is no AdsMediation: scenes that offer rewarded videos need one, before its users");
    return *mediation;
}

void AdsMediation::Describe(engine::Fields<AdsMediation>& f) {
    f(KESTRO_FIELD(AdsMediation, _rewardedVideoAdUnits))(KESTRO_FIELD(AdsMediation, provider));
}

void AdsMediation::onCreate() { Instance = ref<AdsMediation>(); }

void AdsMediation::onEnable() {
    provider_.reset();  // the provider setting is read again at every enabling
    // Cleared so that a missing provider is reported once per enabling, not at each call.
    providerMissingReported_ = false;
    if (RewardedVideoProvider* p = Provider()) p->SetListener(this);
}

void AdsMediation::onDisable() {
    // Another listener may have taken over meanwhile, and its registration must stay.
    if (RewardedVideoProvider* p = provider_.get(); p && p->listener() == this) p->SetListener(nullptr);
}

RewardedVideoProvider* AdsMediation::Provider() {
    if (RewardedVideoProvider* p = provider_.get()) return p;
    RewardedVideoProvider* found = nullptr;
    // With a name set, a component of another type casts to null and is reported like a missing
    // one.
    if (provider.empty())
        found = gameObject().GetComponent<RewardedVideoProvider>();
    else
        found = dynamic_cast<RewardedVideoProvider*>(gameObject().GetComponentByName(provider));
    if (found) {
        provider_ = found->ref<RewardedVideoProvider>();
    } else if (!providerMissingReported_) {
        providerMissingReported_ = true;
        engine::Log::Error("AdsMediation on \"" + gameObject().name() +
                           "\": provider: no rewarded-video provider " +
                           (provider.empty() ? std::string("component") : "\"" + provider + "\"") +
                           " on the object; rewarded videos are off");
    }
    return found;
}

const std::string& AdsMediation::RewardedUnit() const {
    if (_rewardedVideoAdUnits.empty())
        engine::Violation("AdsMediation on \"" + gameObject().name() +
                          "\": _rewardedVideoAdUnits is empty; it needs the rewarded-video ad unit");
    return _rewardedVideoAdUnits.front();
}

void AdsMediation::RequestRewardedAd() {
    const std::string& unit = RewardedUnit();
    if (RewardedVideoProvider* p = Provider()) p->LoadRewardedVideo(unit, RewardedVideoRequest{});
}

bool AdsMediation::IsRewardedVideoReady() {
    const std::string& unit = RewardedUnit();
    RewardedVideoProvider* p = Provider();
    if (p && p->HasRewardedVideo(unit)) return true;
    // Asking also requests a load, so a caller that gets false can ask again later.
    RequestRewardedAd();
    return false;
}

AdShowTicket AdsMediation::ShowRewardedAd() {
    if (!IsRewardedVideoReady()) return 0;
    const std::string& unit = RewardedUnit();
    // Provider() is not null here: the ready check has just used it to answer true.
    if (!Provider()->ShowRewardedVideo(unit, "")) return 0;
    showingUnit_ = unit;
    // Counting up before assigning makes the first ticket 1 and keeps 0 for no show.
    return showing_ = ++lastTicket_;
}

void AdsMediation::OnProviderVideoLoaded(const std::string& adUnitId) {
    engine::Log::Info("OnRewardedVideoLoaded ", adUnitId);
    rewardedVideoLoaded.Invoke(adUnitId);
}

void AdsMediation::OnProviderVideoFailed(const std::string& adUnitId, const std::string&) {
    engine::Log::Info("OnRewardedVideoFailed " + adUnitId);
}

void AdsMediation::OnProviderVideoShown(const std::string& adUnitId) {
    engine::Log::Info("OnRewardedVideoShown " + adUnitId);
}

void AdsMediation::OnProviderRewardReceived(const std::string& adUnitId, const std::string& label,
                                            float amount) {
    AdShowTicket completed = 0;
    // The ticket is taken before the event goes out: the first reward of show 5 carries 5, a
    // repeat without a new show carries 0, and a show started by a subscriber is not cleared.
    if (showing_ != 0 && adUnitId == showingUnit_) completed = std::exchange(showing_, 0);
    rewardReceived.Invoke(adUnitId, label, amount, completed);
}

KESTRO_REGISTER(AdsMediation)
