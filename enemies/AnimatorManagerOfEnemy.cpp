/*
 * Mirrors enemy flags into Animator parameters through two lists paired by position. Enabling
 * starts a timed loop, and disabling makes a last copy and stops it. The first refresh checks the
 * lists and turns the names into indexes; later refreshes use those indexes, so the lists must not
 * change after that.
 */
#include "enemies/AnimatorManagerOfEnemy.h"

#include "enemies/Enemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"

using Manager = AnimatorManagerOfEnemy;

KESTRO_REGISTER(AnimatorManagerOfEnemy)

void Manager::Describe(engine::Fields<Manager>& f) {
    f(KESTRO_FIELD(Manager, enemyStates))(KESTRO_FIELD(Manager, parameterNames));
}

void Manager::onCreate() {
    currentAnimator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void Manager::onEnable() {
    enemy = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    // Ends a loop left from an earlier enable, so that two never run side by side.
    StopRoutine(refreshing_);
    refreshing_ = StartRoutine(RefreshLoop());
}

void Manager::onDisable() {
    // Copies before stopping, or flags changed since the last tick would not reach the Animator.
    RefreshAnimations();
    StopRoutine(refreshing_);
    refreshing_ = {};
}

engine::Routine Manager::RefreshLoop() {
    while (true) {
        // The wait comes first, so the loop's first copy lands one period after enabling.
        co_await engine::WaitSeconds{kRefreshPeriod};
        RefreshAnimations();
    }
}

// Mistakes in the lists are reported once; the animation then stays as it is.
bool Manager::Resolve() {
    resolved_ = true;
    const std::string where = "object \"" + gameObject().name() + "\": AnimatorManagerOfEnemy: ";
    if (!currentAnimator || !enemy) {
        engine::Log::Error(where + "needs an Animator and an Enemy on the same object");
        return false;
    }
    // Extra names are accepted and ignored: 4 names for 3 states pass, 2 do not.
    if (parameterNames.size() < enemyStates.size()) {
        engine::Log::Error(where + "field \"parameterNames\": has " + std::to_string(parameterNames.size()) +
                           " entries for " + std::to_string(enemyStates.size()) + " states");
        return false;
    }
    for (size_t k = 0; k < enemyStates.size(); ++k) {
        const int index = currentAnimator->ParameterIndex(parameterNames[k]);
        if (index < 0) currentAnimator->SetBool(parameterNames[k], false);  // reports the name once
        // An unknown name's negative index is stored too, which keeps position k in step with
        // enemyStates.
        parameterIndexes_.push_back(index);
    }
    return true;
}

void Manager::RefreshAnimations() {
    if (!resolved_) usable_ = Resolve();
    engine::Animator* animator = currentAnimator.get();
    const Enemy* flags = enemy.get();
    if (!usable_ || !animator || !flags) return;
    for (size_t k = 0; k < enemyStates.size(); ++k)
        animator->SetBool(parameterIndexes_[k], flags->GetStateValue(enemyStates[k]));
}
