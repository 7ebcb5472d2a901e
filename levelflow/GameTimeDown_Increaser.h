#pragma once
#include "engine/ComponentRegistry.h"

class GameTimeDown;

/// A time pick-up: adds seconds to the scene's countdown when the player or any mount takes it.
class GameTimeDown_Increaser : public engine::Component {
    KESTRO_COMPONENT(GameTimeDown_Increaser)
  public:
    enum class ActionToActive : int { TriggerEnter = 0, ContactBegin = 1 };

    ActionToActive actionToActive = ActionToActive::TriggerEnter;
    float timeToIncrease = 0;  ///< seconds
    bool destroyItWhenItIsObtained = false;
    float delayToDestroy = 0;  ///< seconds of game time
    engine::Ref<GameTimeDown> gameTime;

    static void Describe(engine::Fields<GameTimeDown_Increaser>& f);

    void onCreate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

  private:
    void GiveTime();
};
