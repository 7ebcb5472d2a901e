#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

class PlayerLifeManager;

/// A pick-up that adds health (while health is below the level's default) or extra lives
/// when the player or any mount touches it.
class PlayerLifeIncrease_OnEnter : public engine::Component {
    KESTRO_COMPONENT(PlayerLifeIncrease_OnEnter)
  public:
    enum class ActionActivator : int { TriggerEnter = 0, ContactBegin = 1 };
    enum class WhatIncrease : int { Health = 0, Lives = 1 };

    ActionActivator actionToIncrease = ActionActivator::TriggerEnter;
    WhatIncrease whatIncrease = WhatIncrease::Health;
    /// Health added, or lives added (the whole part).
    float howManyIncrease = 0;
    bool destroyItWhenGetIt = false;
    float delayToDestroy = 0;  ///< seconds of game time
    engine::Ref<PlayerLifeManager> playerLife;

    static void Describe(engine::Fields<PlayerLifeIncrease_OnEnter>& f);

    /// Applies the gain once.
    void Increase();

    void onStart() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;
};
