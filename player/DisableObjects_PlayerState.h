#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "player/PlayerStateRules.h"

/// Switches objects off while a player state holds, or for a fixed time after each rise.
class DisableObjects_PlayerState : public engine::Component, public PlayerStateRuleTimers {
    KESTRO_COMPONENT(DisableObjects_PlayerState)
  public:
    std::vector<KestroEnumerations::PlayerStatesEnum> stateActivator;
    std::vector<engine::Ref<engine::GameObject>> objectToDisable;
    std::vector<bool> disableWhileStateTrue;
    std::vector<bool> enableWhenStateFalse;
    std::vector<bool> disableByFixedTime;
    std::vector<float> timeToKeepDisabled;  ///< seconds of game time

    static void Describe(engine::Fields<DisableObjects_PlayerState>& f);

    void onPrepare() override;
    void onStart() override;
    void onUpdate() override;
};
