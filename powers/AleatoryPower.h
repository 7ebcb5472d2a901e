#pragma once
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// One entry of AleatoryPower's draw: the power, and an object shown when it is drawn.
struct PowerToObtain {
    KestroEnumerations::PowersEnum power = KestroEnumerations::PowersEnum::FlyingPower;
    engine::Ref<engine::GameObject> gameObjectToActivate;  ///< may be empty
    static void Describe(engine::Fields<PowerToObtain>& f);
};

/// A pick-up that calls one power drawn at random from its list when the player, or the mount
/// being ridden, enters it. It grants once, however often it is entered before it goes.
class AleatoryPower : public engine::Component {
    KESTRO_COMPONENT(AleatoryPower)
  public:
    std::vector<PowerToObtain> powers;
    bool activatePower = false;
    bool useTimerToDisable = false;
    int amountToUpdate = 0;
    bool disableCollider = false;  ///< switch this pick-up's collider off after use
    bool destroyThisObject = false;
    float delayToDestroy = 0;  ///< seconds

    static void Describe(engine::Fields<AleatoryPower>& f);
    bool obtained() const { return obtained_; }

    void onTriggerEnter(const engine::Collision& other) override;

  private:
    bool obtained_ = false;
};
