/*
 * Flips a stored boolean on a click and keeps the linked graphic's enabled state equal to it. The
 * event is invoked last, so listeners already see the new value and graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"

namespace engine {

KESTRO_REGISTER(Toggle)

void Toggle::Describe(Fields<Toggle>& f) {
    DescribeSelectable(f);
    f("isOn", &Toggle::isOn_)(KESTRO_FIELD(Toggle, graphic))(KESTRO_FIELD(Toggle, onValueChanged));
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace engine
