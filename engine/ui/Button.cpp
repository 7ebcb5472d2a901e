/*
 * Runs the button's `onClick` when a pointer click arrives, provided the button is interactable
 * then.
 */
#include "engine/ui/Button.h"

namespace engine {

KESTRO_REGISTER(Button)

void Button::Describe(Fields<Button>& f) {
    DescribeSelectable(f);
    f(KESTRO_FIELD(Button, onClick));
}

void Button::onPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
