#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/render/Animator.h"

/// Mirrors chosen player state flags into boolean parameters of the object's Animator,
/// every 0.075 s of game time. On a mount it stays off until riding switches it on, and
/// then follows the flags only while that mount is the one being ridden.
class AnimatorManagerOfPlayer : public engine::Component {
    KESTRO_COMPONENT(AnimatorManagerOfPlayer)
  public:
    static constexpr float kRefreshPeriod = 0.075f;  ///< seconds of game time

    std::vector<KestroEnumerations::PlayerStatesEnum> playerStates;
    std::vector<int> selectedCategoryOfAttack;
    std::vector<int> categoryOfWeaponSelected;
    std::vector<std::string> parameterNames;
    engine::Ref<engine::Animator> currentAnimator;
    bool objectDisabled = false;

    static void Describe(engine::Fields<AnimatorManagerOfPlayer>& f);

    /// Writes every rule's flag into its parameter (on a mount: only while it is ridden).
    void Refresh();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine RefreshLoop();
    void StartRefreshing();
    bool RuleValue(size_t rule) const;
    void ResolveParameters();

    engine::RoutineHandle refreshing_;
    std::vector<int> parameterIndexes_;  // resolved once, so a refresh does no name lookups
    bool resolved_ = false;
    bool isMount_ = false;
};
