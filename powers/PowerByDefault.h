#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"

/// Switches a power on for the whole level when the level starts (no countdown). It starts
/// after the player's powers and jump took their original values, so the end of a later timed
/// use of the same power restores the right ones.
class PowerByDefault : public engine::Component {
    KESTRO_COMPONENT(PowerByDefault)
  public:
    KestroEnumerations::PowersEnum power = KestroEnumerations::PowersEnum::FlyingPower;

    static void Describe(engine::Fields<PowerByDefault>& f);
    void onStart() override;
};
