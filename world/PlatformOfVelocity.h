#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}
class PlayerHorizontalMovement;

/// A conveyor: pushes a player or mount standing on it along the platform's own right axis,
/// and slows one that walks against the push.
class PlatformOfVelocity : public engine::Component {
    KESTRO_COMPONENT(PlatformOfVelocity)
  public:
    KestroEnumerations::DirectionsXAxisEnum sideToMove = KestroEnumerations::DirectionsXAxisEnum::Left;
    float velocityToAdd = 0;            ///< push speed as a multiple of the mover's originalVelocity
    float retentionForTheOtheSide = 0;  ///< units per second taken off a mover walking against the push
    float velocityToAddIfCrouch = 0;    ///< added to originalVelocity for a crouching player's push
    /// The last player or mount that touched.
    engine::Ref<PlayerHorizontalMovement> playerMovementInX;
    engine::Ref<engine::Body2D> rigidbody2DCollided;

    static void Describe(engine::Fields<PlatformOfVelocity>& f);

    /// Pushes this mover and its body for one physics step.
    void Push(PlayerHorizontalMovement& movement, engine::Body2D& body);
    /// Gives the mover its own settings back.
    void Release(PlayerHorizontalMovement& movement);

    void onContactBegin(const engine::Collision& other) override;
    void onContactStay(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;

  private:
    void PushTheMoverOf(const engine::Collision& other);
};
