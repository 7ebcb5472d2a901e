#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"

/// A pick-up (trigger area) that calls one power when the player, or the mount being ridden,
/// enters it. It grants once, however often it is entered before it goes.
class CallerOfPowers : public engine::Component {
    KESTRO_COMPONENT(CallerOfPowers)
  public:
    KestroEnumerations::PowersEnum power = KestroEnumerations::PowersEnum::FlyingPower;
    bool activatePower = false;
    bool useTimerToDisable = false;
    int amountToUpdate = 0;  ///< change of the stored uses
    bool destroyWhenItsObtained = false;
    float delayToDestroy = 0;  ///< seconds

    static void Describe(engine::Fields<CallerOfPowers>& f);
    bool obtained() const { return obtained_; }

    void onTriggerEnter(const engine::Collision& other) override;

  private:
    bool obtained_ = false;
};
