#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "player/PlayerStateRules.h"

/// Switches objects on while a player state holds, or for a fixed time after each rise.
class ActivateObjects_PlayerState : public engine::Component, public PlayerStateRuleTimers {
    KESTRO_COMPONENT(ActivateObjects_PlayerState)
  public:
    std::vector<KestroEnumerations::PlayerStatesEnum> stateActivator;
    std::vector<engine::Ref<engine::GameObject>> objectToActivates;
    std::vector<bool> activateWhileStateTrue;
    std::vector<bool> disableWhenStateFalse;
    std::vector<bool> activateByFixedTime;
    std::vector<float> timeToKeepEnable;  ///< seconds of game time

    static void Describe(engine::Fields<ActivateObjects_PlayerState>& f);

    void onPrepare() override;
    void onStart() override;
    void onUpdate() override;
};
