/*
 * Flips the chosen object between shown and hidden on a click, listening only between onEnable and
 * onDisable.
 */
#include "menus/ButtonEnableOrDisableObject.h"

#include "engine/Log.h"

void ButtonEnableOrDisableObject::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { Switch(); });
}

void ButtonEnableOrDisableObject::Switch() {
    engine::GameObject* target = gameObjectToSwitch.get();
    if (!target) {
        engine::Log::Error("ButtonEnableOrDisableObject on \"" + gameObject().name() +
                           "\": gameObjectToSwitch is not set, so there is nothing to show or hide");
        return;
    }
    // Starts from the target's present state, so if other code hid it, the next click shows it.
    target->SetActive(!target->activeSelf());
}

KESTRO_REGISTER(ButtonEnableOrDisableObject)
