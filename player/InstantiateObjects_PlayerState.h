#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "player/PlayerStateRules.h"

/// Creates effects from templates while a player state holds, or for a fixed time after each
/// rise, at the placement of a scene node (not attached to it), and destroys them again.
class InstantiateObjects_PlayerState : public engine::Component, public PlayerStateRuleTimers {
    KESTRO_COMPONENT(InstantiateObjects_PlayerState)
  public:
    std::vector<KestroEnumerations::PlayerStatesEnum> stateRequired;
    std::vector<engine::TemplateRef> objectToInstantiate;
    std::vector<engine::Ref<engine::GameObject>> positionToInstantiate;
    std::vector<bool> instantiateWhileStateTrue;
    std::vector<bool> destroyWhenStateFalse;
    std::vector<bool> instantiateByFixedTime;
    std::vector<float> timeToKeepInstantiated;  ///< seconds of game time
    /// The live instance of each rule, or none.
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;

    static void Describe(engine::Fields<InstantiateObjects_PlayerState>& f);

    void onPrepare() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void Create(size_t rule);
    void Remove(size_t rule);
};
