/*
 * Copies player state flags into boolean Animator parameters through a routine that repeats
 * Refresh. Rule i reads playerStates[i] and writes the parameter named parameterNames[i]; the two
 * category lists are consulted only for the two states that need a category. Names are turned into
 * indexes by the first refresh that gets that far, and later ones reuse them. Enabling and
 * disabling the component restart and stop the routine.
 */
#include "player/AnimatorManagerOfPlayer.h"

#include "engine/Contract.h"
#include "engine/GameObject.h"
#include "player/PlayerStateRules.h"
#include "player/PlayerStates.h"
#include "shared/SharedFlags.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(AnimatorManagerOfPlayer)

void AnimatorManagerOfPlayer::Describe(engine::Fields<AnimatorManagerOfPlayer>& f) {
    f(KESTRO_FIELD(AnimatorManagerOfPlayer, playerStates));
    f(KESTRO_FIELD(AnimatorManagerOfPlayer, selectedCategoryOfAttack));
    f(KESTRO_FIELD(AnimatorManagerOfPlayer, categoryOfWeaponSelected));
    f(KESTRO_FIELD(AnimatorManagerOfPlayer, parameterNames));
}

void AnimatorManagerOfPlayer::onCreate() {
    currentAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    isMount_ = tag() == "Mount";
    if (isMount_) setEnabled(false);
}

void AnimatorManagerOfPlayer::onStart() { StartRefreshing(); }

void AnimatorManagerOfPlayer::onEnable() {
    // objectDisabled is set by onDisable, so an enabling with no disabling before it leaves the
    // start of the loop to onStart.
    if (!objectDisabled) return;
    StartRefreshing();
    objectDisabled = false;
}

void AnimatorManagerOfPlayer::onDisable() {
    // One last write before the loop stops, so the parameters are not left with flags up to one
    // refresh period old.
    Refresh();
    StopRoutine(refreshing_);
    refreshing_ = {};
    objectDisabled = true;
}

void AnimatorManagerOfPlayer::StartRefreshing() {
    // Stopping first keeps a single loop running when both onEnable and onStart come here.
    StopRoutine(refreshing_);
    refreshing_ = StartRoutine(RefreshLoop());
}

engine::Routine AnimatorManagerOfPlayer::RefreshLoop() {
    while (true) {
        Refresh();
        co_await engine::WaitSeconds{kRefreshPeriod};
    }
}

void AnimatorManagerOfPlayer::Refresh() {
    if (isMount_ && SharedFlags::currentMount.get() != &gameObject()) return;
    engine::Animator* animator = currentAnimator.get();
    if (!animator)
        engine::Violation("object \"" + name() + "\": AnimatorManagerOfPlayer: no Animator on the object");
    if (!resolved_) ResolveParameters();
    for (size_t i = 0; i < playerStates.size(); ++i) animator->SetBool(parameterIndexes_[i], RuleValue(i));
}

bool AnimatorManagerOfPlayer::RuleValue(size_t rule) const {
    switch (playerStates[rule]) {
        case State::PlayerAttackWithWeapon:
            return PlayerStates::GetAttackCategoryStateValue(
                RuleEntry(selectedCategoryOfAttack, rule, kTypeName, "selectedCategoryOfAttack"));
        case State::PlayerIsUsingSpecificWeaponCategory:
            return PlayerStates::GetStateOfUseOfWeaponCategory(
                RuleEntry(categoryOfWeaponSelected, rule, kTypeName, "categoryOfWeaponSelected"));
        default:
            return PlayerStates::GetPlayerStateValue(playerStates[rule]);
    }
}

void AnimatorManagerOfPlayer::ResolveParameters() {
    if (parameterNames.size() < playerStates.size())
        engine::Violation("object \"" + name() + "\": AnimatorManagerOfPlayer: rule " +
                          std::to_string(parameterNames.size()) + " has no entry in \"parameterNames\"");
    parameterIndexes_.clear();
    for (size_t i = 0; i < playerStates.size(); ++i) {
        const int index = currentAnimator->ParameterIndex(parameterNames[i]);
        // The name-based call reports the unknown name once.
        if (index < 0) currentAnimator->SetBool(parameterNames[i], false);
        // A negative index is stored too, so that entry i still belongs to rule i.
        parameterIndexes_.push_back(index);
    }
    resolved_ = true;
}
