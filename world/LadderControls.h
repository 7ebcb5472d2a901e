#pragma once
#include "engine/ComponentRegistry.h"
#include "world/LadderSettings.h"

namespace engine {
class GameObject;
}

/// Added to the player while it climbs a ladder: moves the (kinematic) player by position with
/// the up, down and, when allowed, side controls. The settings are copied from the ladder.
class LadderControls : public engine::Component, public LadderSettings {
    KESTRO_COMPONENT(LadderControls)
  public:
    static void Describe(engine::Fields<LadderControls>& f) { DescribeSettings(f); }

    /// Ends the climb of `player` without touching its movement or body (a ride takes those
    /// over): removes its LadderControls and lowers every ladder state. False when not climbing.
    static bool EndClimb(engine::GameObject& player);
    /// Lowers PlayerInLadder and every direction state of the climb.
    static void LowerLadderStates();

    void onUpdate() override;

  private:
    void Climb(float dt);
    void Sidestep(float dt);
};
