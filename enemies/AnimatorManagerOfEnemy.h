#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
class Enemy;

/// Copies chosen enemy state flags into boolean parameters of the enemy's Animator every
/// 0.075 s of game time while the enemy is active, and once more when switched off.
class AnimatorManagerOfEnemy : public engine::Component {
    KESTRO_COMPONENT(AnimatorManagerOfEnemy)
  public:
    static constexpr float kRefreshPeriod = 0.075f;  ///< seconds of game time

    std::vector<KestroEnumerations::EnemyStatesEnum> enemyStates;
    std::vector<std::string> parameterNames;  ///< the parameter of each flag, same position

    // Run-time state.
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Animator> currentAnimator;

    static void Describe(engine::Fields<AnimatorManagerOfEnemy>& f);

    /// Writes every mapped flag into its parameter.
    void RefreshAnimations();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine RefreshLoop();
    bool Resolve();

    engine::RoutineHandle refreshing_;
    std::vector<int> parameterIndexes_;  // resolved once, so a refresh does no name lookups
    bool resolved_ = false;
    bool usable_ = false;
};
