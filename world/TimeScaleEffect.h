#pragma once
#include "engine/ComponentRegistry.h"

/// A slow- or fast-motion area: while the player is inside, the game runs at `newTimeVelocity`
/// (through the engine's time control, so a pause holds over it).
class TimeScaleEffect : public engine::Component {
    KESTRO_COMPONENT(TimeScaleEffect)
  public:
    float newTimeVelocity = 0;

    static void Describe(engine::Fields<TimeScaleEffect>& f);
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
    /// An area that goes away with the player inside gives the normal speed back.
    void onDisable() override;

  private:
    void Restore();
    bool applied_ = false;
};
