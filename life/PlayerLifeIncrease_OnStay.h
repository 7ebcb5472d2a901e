#pragma once
#include "engine/ComponentRegistry.h"

/// An area or object that restores the player's health continuously, while health is below
/// the level's default, for as long as the player or any mount stays in it.
class PlayerLifeIncrease_OnStay : public engine::Component {
    KESTRO_COMPONENT(PlayerLifeIncrease_OnStay)
  public:
    enum class ActionActivator : int { TriggerStay = 0, ContactStay = 1 };

    ActionActivator actionToIncrease = ActionActivator::TriggerStay;
    float howManyIncrease = 0;  ///< health per second of game time

    static void Describe(engine::Fields<PlayerLifeIncrease_OnStay>& f);

    void onTriggerStay(const engine::Collision& other) override;
    void onContactStay(const engine::Collision& other) override;

  private:
    void Heal();
};
