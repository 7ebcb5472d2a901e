/*
 * Gathers keyboard, controller and touch input into three flag sets per source: down, up and
 * pressed. Press and Release write them for a control index, and the static queries combine them
 * over the sources, so callers need not know the device. onEnable sizes the tables and resolves
 * the catalogue's key names to device codes, which must happen before a query. onUpdate polls the
 * device groups in use, and onAfterFrame clears their down and up flags, so these mark a single
 * moment while pressed lasts until the release.
 */
#include "player/InputControls.h"

#include <cmath>
#include <string>

#include "data/InputControlsManager.h"
#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Input;
using engine::TouchPhase;
using Flags = InputControls::Flags;
using SourceFlags = InputControls::SourceFlags;

KESTRO_REGISTER(InputControls)

namespace {
// Cursor events of the catalogue (keyCodeCursorEvent).
constexpr int kTouchOrClickInScreen = 1, kSwipeUp = 2, kSwipeDown = 3, kSwipeRight = 4, kSwipeLeft = 5;
// A touch must travel more than this many screen pixels to count as a swipe.
constexpr float kSwipeThreshold = 25.0f;
// A controller stick at rest reads a little off centre; values this close to 0 count as 0.
constexpr float kStickDeadZone = 0.2f;

// The sources of each group whose down and up flags are cleared after the frame when the
// catalogue's switch for the group is on, as [first, end) of InputSource.
struct SourceRange {
    InputSource first, end;
};
// A range covers whatever the enumeration lists between its two ends, and the next range starts
// where it stops. Moving a source within InputSource can therefore put it in another group, where
// it is cleared under a different switch.
constexpr SourceRange kKeyboard{InputSource::PC, InputSource::JoystickButton};
constexpr SourceRange kController{InputSource::JoystickButton, InputSource::Mobile};
constexpr SourceRange kScreen{InputSource::Mobile, InputSource::SwipeUp};
constexpr SourceRange kTouch{InputSource::SwipeUp, InputSource::Count};

// The member pointer picks down, up or pressed, so one loop serves the three queries. One source
// is enough: a control released on the keyboard but still held on the controller reads as pressed.
bool AnyEntry(Flags SourceFlags::*set, int control) {
    const auto c = static_cast<size_t>(control);
    for (size_t s = 0; s < InputControls::kSourceCount; ++s)
        if ((InputControls::Of(static_cast<InputSource>(s)).*set).test(c)) return true;
    return false;
}

// pressed is left alone, so that a held control outlasts the frame.
void ClearDownAndUp(SourceRange range) {
    for (auto s = static_cast<size_t>(range.first); s < static_cast<size_t>(range.end); ++s) {
        SourceFlags& flags = InputControls::Of(static_cast<InputSource>(s));
        flags.down.reset();
        flags.up.reset();
    }
}

// Forgets the swipes being kept without releasing their controls, so the caller has to clear the
// flags as well, as MakeTables and ResetForTests do.
void StopSwipeTimers() {
    InputControls::timerPressedSwipeUp = InputControls::timerPressedSwipeDown = 0;
    InputControls::timerPressedSwipeRight = InputControls::timerPressedSwipeLeft = 0;
    InputControls::startTimerPressedSwipeUp = InputControls::startTimerPressedSwipeDown = false;
    InputControls::startTimerPressedSwipeRight = InputControls::startTimerPressedSwipeLeft = false;
}

// A cancelled touch counts as ended; otherwise the control it pressed would stay pressed.
bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Goes from control to position to name to code: with positions {2, 0} and three names, control 0
// looks up names[2]. A missing entry or a position outside the names gives -1, which the polling
// treats as no binding.
int CodeOf(const std::vector<std::string>& names, const std::vector<int>& positions, size_t control,
           int (*lookup)(std::string_view)) {
    if (control >= positions.size()) return -1;
    const int position = positions[control];
    if (position < 0 || static_cast<size_t>(position) >= names.size()) return -1;
    return lookup(names[static_cast<size_t>(position)]);
}
}  // namespace

// ---- queries ----

void InputControls::RequireControl(int inputNumber) {
    // Tested first because the count is still 0 before the first enabling, and a call made too
    // early would otherwise be reported as a bad index.
    if (!tablesMade_) engine::Violation("input controls asked for before any InputControls was enabled");
    if (inputNumber < 0 || static_cast<size_t>(inputNumber) >= controlCount_)
        engine::Violation("control index " + std::to_string(inputNumber) + " is outside the " +
                          std::to_string(controlCount_) + " input controls");
}

bool InputControls::GetControlDown(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(&SourceFlags::down, inputNumber);
}

bool InputControls::GetControlUp(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(&SourceFlags::up, inputNumber);
}

bool InputControls::GetControl(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(&SourceFlags::pressed, inputNumber);
}

void InputControls::Set(Flags SourceFlags::*set, InputSource source, int control, bool value) {
    RequireControl(control);
    (Of(source).*set).set(static_cast<size_t>(control), value);
}

// down marks the moment of the press, while pressed stays set until Release for the same source.
void InputControls::Press(InputSource source, int control) {
    Set(&SourceFlags::down, source, control, true);
    Set(&SourceFlags::pressed, source, control, true);
}

// The down flag is not touched, so a press and a release within one frame leave both marks
// visible.
void InputControls::Release(InputSource source, int control) {
    Set(&SourceFlags::up, source, control, true);
    Set(&SourceFlags::pressed, source, control, false);
}

void InputControls::ResetForTests() {
    sources_ = {};
    controlCount_ = 0;
    StopSwipeTimers();
    tablesMade_ = false;
    hideScreenControlsUntilTouch = false;
    touchSeen = false;
}

// ---- enabling ----

void InputControls::onEnable() {
    inputControlsManager = &InputControlsManager::instance();
    numberOfInputs = static_cast<int>(inputControlsManager->inputNames.size());
    if (static_cast<size_t>(numberOfInputs) > kMaxControls) {
        engine::Log::Error("InputControls on \"" + gameObject().name() +
                           "\": " + std::string(InputControlsManager::kResourcePath) + " names " +
                           std::to_string(numberOfInputs) + " controls; only the first " +
                           std::to_string(kMaxControls) + " are used");
        // The tables and loops below take their size from this number, so the cut must come before
        // MakeTables.
        numberOfInputs = static_cast<int>(kMaxControls);
    }
    MakeTables();
    ResolveDeviceCodes();
    CheckEventSystem();
}

void InputControls::MakeTables() {
    const auto n = static_cast<size_t>(numberOfInputs);
    // The flags are shared by all instances and outlive a scene, so a control held during the
    // change would otherwise stay pressed.
    sources_ = {};
    controlCount_ = n;
    for (auto* axis : {&enterInDownJoystickAxisNegative, &enterInDownJoystickAxisPositive,
                       &enterInUpJoystickAxisNegative, &enterInUpJoystickAxisPositive})
        axis->assign(n, false);
    // A swipe still being kept from the previous scene would release a control of the new one.
    StopSwipeTimers();
    swiped = false;
    tablesMade_ = true;
}

void InputControls::ResolveDeviceCodes() {
    const InputControlsManager& m = *inputControlsManager;
    const auto n = static_cast<size_t>(numberOfInputs);
    // -1 means unbound. A control gets its controller code in one of the two lists, axis or
    // button, and the other keeps -1, which is how PollController tells them apart.
    keyCodes_.assign(n, -1);
    joystickCodes_.assign(n, -1);
    axisCodes_.assign(n, -1);
    for (size_t i = 0; i < n; ++i) {
        keyCodes_[i] = CodeOf(InputControlsManager::CustomKeyCodesPC(), m.keyCodePC, i, &Input::KeyCode);
        const bool axis = i < m.useJoystickAxis.size() && m.useJoystickAxis[i];
        if (axis)
            axisCodes_[i] = CodeOf(InputControlsManager::CustomKeyCodesJoystickAxis(), m.keyCodeJoystick, i,
                                   &Input::AxisCode);
        else
            joystickCodes_[i] =
                CodeOf(InputControlsManager::CustomKeyCodesJoystick(), m.keyCodeJoystick, i, &Input::KeyCode);
    }
}

void InputControls::CheckEventSystem() const {
    if (!engine::EventSystem::ExistsInScene())
        engine::Log::Error("InputControls on \"" + gameObject().name() +
                           "\": the scene has no EventSystem object; is the user interface disabled?");
}

// ---- per frame ----

void InputControls::onStart() {
    if (!hideScreenControlsUntilTouch || touchSeen) return;
    engine::GameObject* controls =
        engine::Engine::Current().FindObjectByName(inputControlsManager->nameOfParentMobileControls);
    if (!controls) return;
    controls->SetActive(false);
    // The handle is kept only when this call has hidden the object, and it doubles as the sign for
    // onUpdate to watch for a touch.
    screenControls_ = controls->ref();
}

void InputControls::ShowScreenControlsOnTouch() {
    if (!engine::Input::fingerBegan()) return;
    touchSeen = true;
    if (engine::GameObject* controls = screenControls_.get()) controls->SetActive(true);
    // An empty handle ends the watching, so controls switched off later by other code are not
    // brought back by a touch.
    screenControls_.reset();
}

void InputControls::onUpdate() {
    if (screenControls_) ShowScreenControlsOnTouch();
    if (inputControlsManager->useInPC) PollKeyboard();
    if (inputControlsManager->useInJoystick) PollController();
    if (inputControlsManager->useTouchOrClickEvents) {
        // Detection comes before the timers, so a swipe found in this frame has this frame's time
        // counted already; with a keep time of 0 it is pressed and released in the same frame.
        DetectTouches();
        KeepTimers();
    }
}

void InputControls::onAfterFrame() {
    const InputControlsManager& m = *inputControlsManager;
    if (m.useInPC) ClearDownAndUp(kKeyboard);
    if (m.useInJoystick) ClearDownAndUp(kController);
    if (m.useControlsInUI) ClearDownAndUp(kScreen);
    if (m.useTouchOrClickEvents) ClearDownAndUp(kTouch);
}

void InputControls::RaiseCursorEvent(int cursorEvent, InputSource source) {
    const auto& events = inputControlsManager->keyCodeCursorEvent;
    for (int i = 0; i < numberOfInputs; ++i)
        if (events[static_cast<size_t>(i)] == cursorEvent) Press(source, i);
}

void InputControls::ReleaseCursorEvent(int cursorEvent, InputSource source) {
    const auto& events = inputControlsManager->keyCodeCursorEvent;
    for (int i = 0; i < numberOfInputs; ++i)
        if (events[static_cast<size_t>(i)] == cursorEvent) Release(source, i);
}

void InputControls::DetectTouches() {
    const std::vector<engine::Touch>& touches = Input::touches();
    if (!touches.empty()) {
        // The last touch decides whether a touch began or ended; the first one is hit-tested.
        const TouchPhase last = touches.back().phase;
        if (last == TouchPhase::Began) {
            if (!TouchHitsUserInterface(touches.front().position))
                RaiseCursorEvent(kTouchOrClickInScreen, InputSource::Click);
        } else if (Ended(last)) {
            ReleaseCursorEvent(kTouchOrClickInScreen, InputSource::Click);
        }
    }
    for (const engine::Touch& touch : touches) {
        // After a swipe has been raised, moves are ignored until a touch ends, so one long stroke
        // does not raise it again and again.
        if (!swiped) {
            if (touch.phase == TouchPhase::Began) {
                firstCursorPosition = secondCursorPosition = touch.position;
            } else if (touch.phase == TouchPhase::Moved) {
                secondCursorPosition = touch.position;
                SwipeTest();
            }
        }
        if (Ended(touch.phase)) swiped = false;
    }
}

// The differences are start minus current, so their signs are reversed: a move from x 100 to x 130
// gives -30, below -25, and means Right; the same change in y means Up. Exactly 25 pixels is not
// yet a swipe. The horizontal tests come first, so a stroke beyond the threshold on both axes
// counts as horizontal.
void InputControls::SwipeTest() {
    const float dx = firstCursorPosition.x - secondCursorPosition.x;
    const float dy = firstCursorPosition.y - secondCursorPosition.y;
    Swipe swipe = Swipe::None;
    if (dx > kSwipeThreshold)
        swipe = Swipe::Left;
    else if (dx < -kSwipeThreshold)
        swipe = Swipe::Right;
    else if (dy < -kSwipeThreshold)
        swipe = Swipe::Up;
    else if (dy > kSwipeThreshold)
        swipe = Swipe::Down;
    if (swipe == Swipe::None) return;
    RaiseSwipe(swipe);
    swiped = true;
}

// Presses the controls bound to the direction and starts its timer; KeepTimers releases them
// later, as the end of the touch does not. Each direction has its own source, so releasing one
// swipe leaves the press of another in place.
void InputControls::RaiseSwipe(Swipe swipe) {
    switch (swipe) {
        case Swipe::Left:
            RaiseCursorEvent(kSwipeLeft, InputSource::SwipeLeft);
            startTimerPressedSwipeLeft = true;
            break;
        case Swipe::Right:
            RaiseCursorEvent(kSwipeRight, InputSource::SwipeRight);
            startTimerPressedSwipeRight = true;
            break;
        case Swipe::Up:
            RaiseCursorEvent(kSwipeUp, InputSource::SwipeUp);
            startTimerPressedSwipeUp = true;
            break;
        case Swipe::Down:
            RaiseCursorEvent(kSwipeDown, InputSource::SwipeDown);
            startTimerPressedSwipeDown = true;
            break;
        case Swipe::None:
            break;
    }
}

void InputControls::KeepTimers() {
    struct Keep {
        // References, so the changes made through the table below reach the timers themselves.
        bool& started;
        float& timer;
        float keepTime;
        int cursorEvent;
        InputSource source;
    };
    const InputControlsManager& m = *inputControlsManager;
    const Keep keeps[] = {
        {startTimerPressedSwipeLeft, timerPressedSwipeLeft, m.timeToKeepSwipeLeft, kSwipeLeft,
         InputSource::SwipeLeft},
        {startTimerPressedSwipeRight, timerPressedSwipeRight, m.timeToKeepSwipeRight, kSwipeRight,
         InputSource::SwipeRight},
        {startTimerPressedSwipeUp, timerPressedSwipeUp, m.timeToKeepSwipeUp, kSwipeUp, InputSource::SwipeUp},
        {startTimerPressedSwipeDown, timerPressedSwipeDown, m.timeToKeepSwipeDown, kSwipeDown,
         InputSource::SwipeDown},
    };
    for (const Keep& k : keeps) {
        if (!k.started) continue;
        k.timer += engine::Time::deltaTime();
        // With a keep time of 0.1 s and frames of 0.04 s the control is released in the third
        // frame, at 0.12 s, counting the frame of the swipe.
        if (k.timer >= k.keepTime) {
            ReleaseCursorEvent(k.cursorEvent, k.source);
            k.timer = 0;
            k.started = false;
        }
    }
}

// ---- keyboard and game controller ----

void InputControls::PollKeyboard() {
    for (int i = 0; i < numberOfInputs; ++i) {
        const int code = keyCodes_[static_cast<size_t>(i)];
        if (code < 0) continue;
        // Press comes before Release, so a key that goes down and up within one frame ends as not
        // pressed.
        if (Input::GetKeyDown(code)) Press(InputSource::PC, i);
        if (Input::GetKeyUp(code)) Release(InputSource::PC, i);
    }
}

void InputControls::PollController() {
    for (int i = 0; i < numberOfInputs; ++i) {
        const auto c = static_cast<size_t>(i);
        if (axisCodes_[c] >= 0) {
            PollAxis(i, Input::GetAxis(axisCodes_[c]));
        } else if (joystickCodes_[c] >= 0) {
            if (Input::GetKeyDown(joystickCodes_[c])) Press(InputSource::JoystickButton, i);
            if (Input::GetKeyUp(joystickCodes_[c])) Release(InputSource::JoystickButton, i);
        }
    }
}

// Turns a continuous axis value into single down and up marks, with the two reported lists
// remembering what the control said last. For a control on the positive half, 0.1 counts as 0 and
// does nothing, 0.5 sets pressed and down, 0.7 only keeps pressed, and a return to 0.1 clears
// pressed and sets up.
void InputControls::PollAxis(int control, float value) {
    const auto c = static_cast<size_t>(control);
    const auto& positives = inputControlsManager->positiveAxisValue;
    // A control listens to one half of the axis; without an entry in positiveAxisValue it is the
    // negative half.
    const bool positive = c < positives.size() && positives[c];
    std::vector<bool>& downReported =
        positive ? enterInDownJoystickAxisPositive : enterInDownJoystickAxisNegative;
    std::vector<bool>& upReported = positive ? enterInUpJoystickAxisPositive : enterInUpJoystickAxisNegative;
    SourceFlags& flags = Of(positive ? InputSource::JoystickAxisPositive : InputSource::JoystickAxisNegative);
    if (std::fabs(value) < kStickDeadZone) value = 0;
    if (positive ? value > 0 : value < 0) {
        flags.pressed.set(c);
        if (!downReported[c]) {
            flags.down.set(c);
            downReported[c] = true;
            upReported[c] = false;
        }
    } else if (downReported[c] && !upReported[c]) {
        // Reached only after a reported down, so a stick at rest or pushed the other way raises no
        // up.
        flags.pressed.reset(c);
        flags.up.set(c);
        upReported[c] = true;
        downReported[c] = false;
    }
}

bool InputControls::TouchHitsUserInterface(engine::Vec2 position) const {
    return engine::EventSystem::IsPointerOverUI(position);
}
