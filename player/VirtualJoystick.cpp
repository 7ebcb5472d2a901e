/*
 * Turns a finger position on the background into a deflection, and the deflection into down,
 * pressed and up flags of the bound controls. Touch and drag events store the deflection and move
 * the knob; onUpdate then steps each axis and sets the flags, while lifting the finger releases
 * the directions at once. The armed flags tie these steps together: a push disarms its direction
 * and raises down once, and a release arms it again and raises up once.
 */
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

// Pointers to members, which tell InputControls::Set which flag of a source to write.
constexpr auto kDown = &InputControls::SourceFlags::down;
constexpr auto kUp = &InputControls::SourceFlags::up;
constexpr auto kPressed = &InputControls::SourceFlags::pressed;
}  // namespace

void VirtualJoystick::Describe(engine::Fields<VirtualJoystick>& f) {
    f(KESTRO_FIELD(VirtualJoystick, joystickDeadZone));
    f(KESTRO_FIELD(VirtualJoystick, useAxisXPositive))(KESTRO_FIELD(VirtualJoystick, useAxisXNegative));
    f(KESTRO_FIELD(VirtualJoystick, useAxisYPositive))(KESTRO_FIELD(VirtualJoystick, useAxisYNegative));
    f(KESTRO_FIELD(VirtualJoystick, inputControlUp))(KESTRO_FIELD(VirtualJoystick, inputControlDown));
    f(KESTRO_FIELD(VirtualJoystick, inputControlRight));
    f(KESTRO_FIELD(VirtualJoystick, inputControlLeft));
}

// The result holds armed as a reference, so a Direction passed by value still changes this
// component's own field.
VirtualJoystick::Direction VirtualJoystick::Towards(Way way) {
    using VJ = VirtualJoystick;
    struct Parts {
        bool VJ::*active;
        bool VJ::*armed;
        int VJ::*control;
        InputSource source;
    };
    // Indexed by the value of Way, so the rows must keep its order: Right, Left, Upward, Downward.
    static constexpr Parts kParts[] = {
        {&VJ::useAxisXPositive, &VJ::enterInDownJoystickAxisXPositive, &VJ::inputControlRight,
         InputSource::VirtualJoystickXPositive},
        {&VJ::useAxisXNegative, &VJ::enterInDownJoystickAxisXNegative, &VJ::inputControlLeft,
         InputSource::VirtualJoystickXNegative},
        {&VJ::useAxisYPositive, &VJ::enterInDownJoystickAxisYPositive, &VJ::inputControlUp,
         InputSource::VirtualJoystickYPositive},
        {&VJ::useAxisYNegative, &VJ::enterInDownJoystickAxisYNegative, &VJ::inputControlDown,
         InputSource::VirtualJoystickYNegative},
    };
    const Parts& p = kParts[static_cast<int>(way)];
    return {this->*p.active, this->*p.armed, this->*p.control, p.source};
}

void VirtualJoystick::onStart() {
    if (!ScreenControlsOn()) return;
    bgImg = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (gameObject().children().empty()) {
        engine::Log::Error("VirtualJoystick on \"" + gameObject().name() +
                           "\": the joystick needs a child object for its knob");
        return;
    }
    // The first child is taken as the knob, so the order of the children matters.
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
    // Written as a negated test so that NaN is refused along with zero and negative sizes, before
    // the divisions below.
    if (!(width > 0) || !(height > 0)) return;  // a collapsed background gives no direction
    // Half the size maps to 1: with a width of 200, a local x of 50 gives 0.5 and 100 gives 1.
    inputVector = {2 * local.x / width, 0, 2 * local.y / height};
    const float length = inputVector.length();
    // Shortens to length 1 but keeps the direction: x 1 and z 1 become about 0.71 each.
    if (length > 1) inputVector = inputVector * (1 / length);
    engine::Image* knob = joystickImg.get();
    auto* knobRect = knob ? knob->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Without a knob the deflection is already stored, so the controls still respond.
    if (!knobRect) return;
    // Undoes the scaling above: 0.5 on a width of 200 puts the knob at 50. An axis with neither
    // direction in use leaves the knob's coordinate alone.
    if (useAxisXPositive || useAxisXNegative) knobRect->anchoredPosition.x = inputVector.x * width * 0.5f;
    if (useAxisYPositive || useAxisYNegative) knobRect->anchoredPosition.y = inputVector.z * height * 0.5f;
}

void VirtualJoystick::onPointerUp(const engine::PointerEventData&) {
    if (!ScreenControlsOn()) return;
    // Zeroed so that the next onUpdate does not push a direction again.
    inputVector = {};
    if (engine::Image* knob = joystickImg.get())
        if (auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>())
            knobRect->anchoredPosition = {};
    const Direction all[] = {Towards(Way::Left), Towards(Way::Right), Towards(Way::Downward),
                             Towards(Way::Upward)};
    for (const Direction& d : all) IC::Set(kPressed, d.source, d.control, false);
    // Pressed was cleared for all four directions, but up is raised only for those that were
    // pushed.
    for (const Direction& d : all) Release(d);
}

void VirtualJoystick::Release(Direction d) {
    // Still armed means not pushed, so there is no up to raise.
    if (d.armed) return;
    d.armed = true;
    IC::Set(kUp, d.source, d.control, true);
}

void VirtualJoystick::onUpdate() {
    if (!ScreenControlsOn()) return;
    StepAxis(inputVector.x, Towards(Way::Right), Towards(Way::Left));
    StepAxis(inputVector.z, Towards(Way::Upward), Towards(Way::Downward));
}

// With a dead zone of 0.2, a deflection of 0.5 raises down and pressed for the positive side, and
// later frames only renew pressed. A jump to -0.5 then raises up for the positive side and down
// for the negative one.
void VirtualJoystick::StepAxis(float deflection, Direction positive, Direction negative) {
    const float deadZone = joystickDeadZone;
    Direction* pushed = nullptr;
    Direction* other = nullptr;
    // The comparison is strict, so a deflection equal to the dead zone pushes nothing.
    if (positive.active && deflection > deadZone) {
        pushed = &positive;
        other = &negative;
    } else if (negative.active && deflection < -deadZone) {
        pushed = &negative;
        other = &positive;
    }
    if (!pushed) return;  // inside the dead zone the controls keep their state
    if (pushed->armed) {
        IC::Set(kDown, pushed->source, pushed->control, true);
        pushed->armed = false;
    }
    Release(*other);  // the stick came straight from the other side
    IC::Set(kPressed, pushed->source, pushed->control, true);
    IC::Set(kPressed, other->source, other->control, false);
}
