#pragma once
#include "engine/ComponentRegistry.h"

class PlayerHorizontalMovement;

/// The water's trigger area: a player or mount inside swims (heavier, slowed by drag, with a
/// reduced running speed and jumps without limit), and the player is marked under water.
class InsideWaterEffect : public engine::Component {
    KESTRO_COMPONENT(InsideWaterEffect)
  public:
    float newRigidbodyGravity = 3;          ///< gravity scale inside
    float newRigidbodyLinearDrag = 20;      ///< linear drag inside
    float velocityToReduceInsideWater = 3;  ///< units per second off the running speed

    static void Describe(engine::Fields<InsideWaterEffect>& f);

    /// The swimming speed of a character that runs at `originalVelocity`: as fast less the
    /// reduction, in the same direction, never past a stop.
    static float SwimmingVelocity(float originalVelocity, float reduction);

    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerStay(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    void LearnSwimmingVelocity(PlayerHorizontalMovement& movement) const;
};
