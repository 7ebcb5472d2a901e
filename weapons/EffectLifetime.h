#pragma once
#include "engine/ComponentRegistry.h"

/// Removes a short-lived effect (a muzzle flash, a hit spark, an explosion) a while after it
/// was made, so effects never pile up in a level.
class EffectLifetime : public engine::Component {
    KESTRO_COMPONENT(EffectLifetime)
  public:
    float secondsToLive = 0.3f;  ///< seconds of game time

    static void Describe(engine::Fields<EffectLifetime>& f) {
        f(KESTRO_FIELD(EffectLifetime, secondsToLive));
    }
    void onStart() override;
};
