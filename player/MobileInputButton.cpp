#include "player/MobileInputButton.h"

#include "data/InputControlsManager.h"
#include "player/InputControls.h"

KESTRO_REGISTER(MobileInputButton)

void MobileInputButton::Describe(engine::Fields<MobileInputButton>& f) {
    f("inputControl", &MobileInputButton::inputControl);
}

void MobileInputButton::ButtonDown() {
    if (!InputControlsManager::instance().useControlsInUI) return;
    InputControls::Press(InputControls::inputDownMobile, InputControls::inputPressedMobile,
                         inputControl.Index);
}

void MobileInputButton::ButtonUp() {
    if (!InputControlsManager::instance().useControlsInUI) return;
    InputControls::Release(InputControls::inputUpMobile, InputControls::inputPressedMobile,
                           inputControl.Index);
}
