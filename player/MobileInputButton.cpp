/*
 * Turns pointer down and enter into Press, and up and exit into Release, on the Mobile source of
 * the chosen control, but does neither while useControlsInUI is off.
 */
#include "player/MobileInputButton.h"

#include "data/InputControlsManager.h"
#include "player/InputControls.h"

KESTRO_REGISTER(MobileInputButton)

void MobileInputButton::Describe(engine::Fields<MobileInputButton>& f) {
    f(KESTRO_FIELD(MobileInputButton, inputControl));
}

void MobileInputButton::ButtonDown() {
    if (!InputControlsManager::instance().useControlsInUI) return;
    InputControls::Press(InputSource::Mobile, inputControl.Index);
}

void MobileInputButton::ButtonUp() {
    if (!InputControlsManager::instance().useControlsInUI) return;
    InputControls::Release(InputSource::Mobile, inputControl.Index);
}
