#include "player/VirtualJoystick.h"

#include "data/InputControlsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/InputControls.h"

using IC = InputControls;

KESTRO_REGISTER(VirtualJoystick)

namespace {
bool ScreenControlsOn() { return InputControlsManager::instance().useControlsInUI; }

void SetEntry(std::vector<bool>& table, int control, bool value) {
    InputControls::RequireControl(control);
    table[static_cast<size_t>(control)] = value;
}
}  // namespace

void VirtualJoystick::Describe(engine::Fields<VirtualJoystick>& f) {
    f("joystickDeadZone", &VirtualJoystick::joystickDeadZone);
    f("useAxisXPositive", &VirtualJoystick::useAxisXPositive)("useAxisXNegative",
                                                              &VirtualJoystick::useAxisXNegative);
    f("useAxisYPositive", &VirtualJoystick::useAxisYPositive)("useAxisYNegative",
                                                              &VirtualJoystick::useAxisYNegative);
    f("inputControlUp", &VirtualJoystick::inputControlUp)("inputControlDown",
                                                          &VirtualJoystick::inputControlDown);
    f("inputControlRight", &VirtualJoystick::inputControlRight);
    f("inputControlLeft", &VirtualJoystick::inputControlLeft);
}

VirtualJoystick::Direction VirtualJoystick::Right() {
    return {useAxisXPositive,
            enterInDownJoystickAxisXPositive,
            inputControlRight,
            IC::inputDownVirtualJoystickXPositive,
            IC::inputUpVirtualJoystickXPositive,
            IC::inputPressedVirtualJoystickXPositive};
}
VirtualJoystick::Direction VirtualJoystick::Left() {
    return {useAxisXNegative,
            enterInDownJoystickAxisXNegative,
            inputControlLeft,
            IC::inputDownVirtualJoystickXNegative,
            IC::inputUpVirtualJoystickXNegative,
            IC::inputPressedVirtualJoystickXNegative};
}
VirtualJoystick::Direction VirtualJoystick::Upward() {
    return {useAxisYPositive,
            enterInDownJoystickAxisYPositive,
            inputControlUp,
            IC::inputDownVirtualJoystickYPositive,
            IC::inputUpVirtualJoystickYPositive,
            IC::inputPressedVirtualJoystickYPositive};
}
VirtualJoystick::Direction VirtualJoystick::Downward() {
    return {useAxisYNegative,
            enterInDownJoystickAxisYNegative,
            inputControlDown,
            IC::inputDownVirtualJoystickYNegative,
            IC::inputUpVirtualJoystickYNegative,
            IC::inputPressedVirtualJoystickYNegative};
}

void VirtualJoystick::onStart() {
    if (!ScreenControlsOn()) return;
    bgImg = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (gameObject().children().empty()) {
        engine::Log::Error("VirtualJoystick on \"" + gameObject().name() +
                           "\": the joystick needs a child object for its knob");
        return;
    }
    joystickImg = engine::Ref<engine::Image>(gameObject().children().front()->GetComponent<engine::Image>());
}

void VirtualJoystick::OnDrag(engine::Vec2 screenPosition) {
    if (!ScreenControlsOn()) return;
    auto* background = gameObject().GetComponent<engine::RectTransform>();
    engine::Vec2 local;
    if (!background || !engine::ScreenPointToLocalPointInRectangle(*background, screenPosition, local))
        return;
    const float width = background->width();
    const float height = background->height();
    if (!(width > 0) || !(height > 0)) return;  // a collapsed background gives no direction
    inputVector = {2 * local.x / width, 0, 2 * local.y / height};
    const float length = inputVector.length();
    if (length > 1) inputVector = inputVector * (1 / length);
    engine::Image* knob = joystickImg.get();
    auto* knobRect = knob ? knob->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!knobRect) return;
    if (useAxisXPositive || useAxisXNegative) knobRect->anchoredPosition.x = inputVector.x * width * 0.5f;
    if (useAxisYPositive || useAxisYNegative) knobRect->anchoredPosition.y = inputVector.z * height * 0.5f;
}

void VirtualJoystick::onPointerUp(const engine::PointerEventData&) {
    if (!ScreenControlsOn()) return;
    inputVector = {};
    if (engine::Image* knob = joystickImg.get())
        if (auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>())
            knobRect->anchoredPosition = {};
    const Direction all[] = {Left(), Right(), Downward(), Upward()};
    for (const Direction& d : all) SetEntry(d.pressed, d.control, false);
    for (const Direction& d : all) Release(d);
}

void VirtualJoystick::Release(Direction d) {
    if (d.armed) return;
    d.armed = true;
    SetEntry(d.up, d.control, true);
}

void VirtualJoystick::onUpdate() {
    if (!ScreenControlsOn()) return;
    StepAxis(inputVector.x, Right(), Left());
    StepAxis(inputVector.z, Upward(), Downward());
}

void VirtualJoystick::StepAxis(float deflection, Direction positive, Direction negative) {
    const float deadZone = joystickDeadZone;
    Direction* pushed = nullptr;
    Direction* other = nullptr;
    if (positive.active && deflection > deadZone) {
        pushed = &positive;
        other = &negative;
    } else if (negative.active && deflection < -deadZone) {
        pushed = &negative;
        other = &positive;
    }
    if (!pushed) return;  // inside the dead zone the controls keep their state
    if (pushed->armed) {
        SetEntry(pushed->down, pushed->control, true);
        pushed->armed = false;
    }
    Release(*other);  // the stick came straight from the other side
    SetEntry(pushed->pressed, pushed->control, true);
    SetEntry(other->pressed, other->control, false);
}
