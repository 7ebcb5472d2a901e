/*
 * Remembers whether the player is inside the trigger area and, when the control goes down there,
 * changes the active state of one object. The enter and exit callbacks set the flag that onUpdate
 * reads.
 */
#include "world/SwitchOfObjectWithKey_OnTrigger.h"

#include "player/InputControls.h"
#include "world/Movers.h"

KESTRO_REGISTER(SwitchOfObjectWithKey_OnTrigger)

void SwitchOfObjectWithKey_OnTrigger::Describe(engine::Fields<SwitchOfObjectWithKey_OnTrigger>& f) {
    f(KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, inputControl))(
        KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, objectToSwith));
    f(KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, turnOn))(
        KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, turnOff));
    f(KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, canReSwitch))(
        KESTRO_FIELD(SwitchOfObjectWithKey_OnTrigger, enterInCollider));
}

void SwitchOfObjectWithKey_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) enterInCollider = true;
}

void SwitchOfObjectWithKey_OnTrigger::onTriggerExit(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) enterInCollider = false;
}

void SwitchOfObjectWithKey_OnTrigger::onUpdate() {
    if (!enterInCollider || !InputControls::GetControlDown(inputControl)) return;
    engine::GameObject* target = objectToSwith.get();
    if (!target) return;
    // The flags are tried in order: canReSwitch wins over turnOn, and turnOn over turnOff. With
    // turnOn and turnOff both set a press shows the object; with none set it does nothing.
    if (canReSwitch)
        target->SetActive(!target->activeSelf());
    else if (turnOn)
        target->SetActive(true);
    else if (turnOff)
        target->SetActive(false);
}
