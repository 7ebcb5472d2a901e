/*
 * Declares a component that reacts to one chosen kind of touch, contact or trigger.
 */
#pragma once
#include "engine/ComponentRegistry.h"

// The name alone is enough here, since the type is only used by reference.
class PlayerHorizontalMovement;

/// Turns the running direction of the player (or the ridden mount) around on touch.
class VelocityInversorOfPlayer : public engine::Component {
    KESTRO_COMPONENT(VelocityInversorOfPlayer)
  public:
    enum class ActivatorOfAction : int { ContactBegin = 0, TriggerEnter = 1 };

    // Just one kind counts: if both did, a touch reported both ways would reverse twice and cancel
    // out.
    ActivatorOfAction activatorOfAction = ActivatorOfAction::ContactBegin;

    static void Describe(engine::Fields<VelocityInversorOfPlayer>& f) {
        f(KESTRO_FIELD(VelocityInversorOfPlayer, activatorOfAction));
    }

    void InvertVelocity(PlayerHorizontalMovement& playerMovement);

    void onContactBegin(const engine::Collision& other) override;
    void onTriggerEnter(const engine::Collision& other) override;

  private:
    void Touched(const engine::Collision& other);
};
