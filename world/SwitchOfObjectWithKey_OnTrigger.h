#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// A lever: an input control pressed while the player is in its area shows, hides or toggles
/// an object (a bridge, a door).
class SwitchOfObjectWithKey_OnTrigger : public engine::Component {
    KESTRO_COMPONENT(SwitchOfObjectWithKey_OnTrigger)
  public:
    int inputControl = 0;
    engine::Ref<engine::GameObject> objectToSwith;
    bool turnOn = false;
    bool turnOff = false;
    bool canReSwitch = false;  ///< each press toggles
    bool enterInCollider = false;

    static void Describe(engine::Fields<SwitchOfObjectWithKey_OnTrigger>& f);
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
};
