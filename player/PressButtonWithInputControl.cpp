#include "player/PressButtonWithInputControl.h"

#include "engine/ui/EventSystem.h"
#include "player/InputControls.h"

KESTRO_REGISTER(PressButtonWithInputControl)

void PressButtonWithInputControl::Describe(engine::Fields<PressButtonWithInputControl>& f) {
    f(KESTRO_FIELD(PressButtonWithInputControl, inputControl));
}

void PressButtonWithInputControl::onUpdate() {
    if (InputControls::GetControlDown(inputControl.Index)) engine::EventSystem::SendClick(gameObject());
}
