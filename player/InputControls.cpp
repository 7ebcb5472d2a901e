#include "player/InputControls.h"

#include <array>
#include <cmath>
#include <string>

#include "data/InputControlsManager.h"
#include "engine/Contract.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Input;
using engine::TouchPhase;
using Table = InputControls::Table;

KESTRO_REGISTER(InputControls)

Table InputControls::inputsDownPC, InputControls::inputsUpPC, InputControls::inputsPressedPC;
Table InputControls::inputsDownJoystickButton, InputControls::inputsUpJoystickButton,
    InputControls::inputsPressedJoystickButton;
Table InputControls::inputsDownJoystickAxisPositive, InputControls::inputsUpJoystickAxisPositive,
    InputControls::inputsPressedJoystickAxisPositive;
Table InputControls::inputsDownJoystickAxisNegative, InputControls::inputsUpJoystickAxisNegative,
    InputControls::inputsPressedJoystickAxisNegative;
Table InputControls::inputDownMobile, InputControls::inputUpMobile, InputControls::inputPressedMobile;
Table InputControls::inputDownVirtualJoystickXPositive, InputControls::inputUpVirtualJoystickXPositive,
    InputControls::inputPressedVirtualJoystickXPositive;
Table InputControls::inputDownVirtualJoystickXNegative, InputControls::inputUpVirtualJoystickXNegative,
    InputControls::inputPressedVirtualJoystickXNegative;
Table InputControls::inputDownVirtualJoystickYPositive, InputControls::inputUpVirtualJoystickYPositive,
    InputControls::inputPressedVirtualJoystickYPositive;
Table InputControls::inputDownVirtualJoystickYNegative, InputControls::inputUpVirtualJoystickYNegative,
    InputControls::inputPressedVirtualJoystickYNegative;
Table InputControls::inputDownSwipeUp, InputControls::inputUpSwipeUp, InputControls::inputPressedSwipeUp;
Table InputControls::inputDownSwipeDown, InputControls::inputUpSwipeDown,
    InputControls::inputPressedSwipeDown;
Table InputControls::inputDownSwipeRight, InputControls::inputUpSwipeRight,
    InputControls::inputPressedSwipeRight;
Table InputControls::inputDownSwipeLeft, InputControls::inputUpSwipeLeft,
    InputControls::inputPressedSwipeLeft;
Table InputControls::inputDownClick, InputControls::inputUpClick, InputControls::inputPressedClick;

float InputControls::timerPressedSwipeUp = 0, InputControls::timerPressedSwipeDown = 0,
      InputControls::timerPressedSwipeRight = 0, InputControls::timerPressedSwipeLeft = 0;
bool InputControls::startTimerPressedSwipeUp = false, InputControls::startTimerPressedSwipeDown = false,
     InputControls::startTimerPressedSwipeRight = false, InputControls::startTimerPressedSwipeLeft = false;
bool InputControls::tablesMade_ = false;

namespace {
using IC = InputControls;

// Cursor events of the catalogue (keyCodeCursorEvent).
constexpr int kTouchOrClickInScreen = 1, kSwipeUp = 2, kSwipeDown = 3, kSwipeRight = 4, kSwipeLeft = 5;
// A touch must travel more than this many screen pixels to count as a swipe.
constexpr float kSwipeThreshold = 25.0f;
// A controller stick at rest reads a little off centre; values this close to 0 count as 0.
constexpr float kStickDeadZone = 0.2f;

const std::array<Table*, 14> kDownTables = {
    &IC::inputsDownPC,
    &IC::inputsDownJoystickButton,
    &IC::inputsDownJoystickAxisPositive,
    &IC::inputsDownJoystickAxisNegative,
    &IC::inputDownMobile,
    &IC::inputDownVirtualJoystickXPositive,
    &IC::inputDownVirtualJoystickXNegative,
    &IC::inputDownVirtualJoystickYPositive,
    &IC::inputDownVirtualJoystickYNegative,
    &IC::inputDownSwipeUp,
    &IC::inputDownSwipeDown,
    &IC::inputDownSwipeRight,
    &IC::inputDownSwipeLeft,
    &IC::inputDownClick,
};
const std::array<Table*, 14> kUpTables = {
    &IC::inputsUpPC,
    &IC::inputsUpJoystickButton,
    &IC::inputsUpJoystickAxisPositive,
    &IC::inputsUpJoystickAxisNegative,
    &IC::inputUpMobile,
    &IC::inputUpVirtualJoystickXPositive,
    &IC::inputUpVirtualJoystickXNegative,
    &IC::inputUpVirtualJoystickYPositive,
    &IC::inputUpVirtualJoystickYNegative,
    &IC::inputUpSwipeUp,
    &IC::inputUpSwipeDown,
    &IC::inputUpSwipeRight,
    &IC::inputUpSwipeLeft,
    &IC::inputUpClick,
};
const std::array<Table*, 14> kPressedTables = {
    &IC::inputsPressedPC,
    &IC::inputsPressedJoystickButton,
    &IC::inputsPressedJoystickAxisPositive,
    &IC::inputsPressedJoystickAxisNegative,
    &IC::inputPressedMobile,
    &IC::inputPressedVirtualJoystickXPositive,
    &IC::inputPressedVirtualJoystickXNegative,
    &IC::inputPressedVirtualJoystickYPositive,
    &IC::inputPressedVirtualJoystickYNegative,
    &IC::inputPressedSwipeUp,
    &IC::inputPressedSwipeDown,
    &IC::inputPressedSwipeRight,
    &IC::inputPressedSwipeLeft,
    &IC::inputPressedClick,
};
// Positions in the lists above of each source group, cleared after the frame when its switch is on.
constexpr size_t kKeyboard = 0, kControllerFirst = 1, kControllerEnd = 4, kScreenFirst = 4, kScreenEnd = 9,
                 kTouchFirst = 9, kTouchEnd = 14;

bool AnyEntry(const std::array<Table*, 14>& tables, int control) {
    for (const Table* t : tables)
        if ((*t)[static_cast<size_t>(control)]) return true;
    return false;
}

void ClearEntries(const std::array<Table*, 14>& tables, size_t first, size_t end) {
    for (size_t t = first; t < end; ++t) tables[t]->assign(tables[t]->size(), false);
}

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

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
    if (!tablesMade_) engine::Violation("input controls asked for before any InputControls was enabled");
    if (inputNumber < 0 || static_cast<size_t>(inputNumber) >= inputsDownPC.size())
        engine::Violation("control index " + std::to_string(inputNumber) + " is outside the " +
                          std::to_string(inputsDownPC.size()) + " input controls");
}

bool InputControls::GetControlDown(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(kDownTables, inputNumber);
}

bool InputControls::GetControlUp(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(kUpTables, inputNumber);
}

bool InputControls::GetControl(int inputNumber) {
    RequireControl(inputNumber);
    return AnyEntry(kPressedTables, inputNumber);
}

void InputControls::Press(Table& down, Table& pressed, int control) {
    RequireControl(control);
    down[static_cast<size_t>(control)] = true;
    pressed[static_cast<size_t>(control)] = true;
}

void InputControls::Release(Table& up, Table& pressed, int control) {
    RequireControl(control);
    up[static_cast<size_t>(control)] = true;
    pressed[static_cast<size_t>(control)] = false;
}

void InputControls::ResetForTests() {
    for (auto* list : {&kDownTables, &kUpTables, &kPressedTables})
        for (Table* t : *list) t->clear();
    timerPressedSwipeUp = timerPressedSwipeDown = timerPressedSwipeRight = timerPressedSwipeLeft = 0;
    startTimerPressedSwipeUp = startTimerPressedSwipeDown = false;
    startTimerPressedSwipeRight = startTimerPressedSwipeLeft = false;
    tablesMade_ = false;
}

// ---- enabling ----

void InputControls::onEnable() {
    inputControlsManager = &InputControlsManager::instance();
    numberOfInputs = static_cast<int>(inputControlsManager->inputNames.size());
    MakeTables();
    ResolveDeviceCodes();
    CheckEventSystem();
}

void InputControls::MakeTables() {
    const auto n = static_cast<size_t>(numberOfInputs);
    for (auto* list : {&kDownTables, &kUpTables, &kPressedTables})
        for (Table* t : *list) t->assign(n, false);
    for (auto* axis : {&enterInDownJoystickAxisNegative, &enterInDownJoystickAxisPositive,
                       &enterInUpJoystickAxisNegative, &enterInUpJoystickAxisPositive})
        axis->assign(n, false);
    // A swipe still being kept from the previous scene would release a control of the new one.
    timerPressedSwipeUp = timerPressedSwipeDown = timerPressedSwipeRight = timerPressedSwipeLeft = 0;
    startTimerPressedSwipeUp = startTimerPressedSwipeDown = false;
    startTimerPressedSwipeRight = startTimerPressedSwipeLeft = false;
    swiped = false;
    tablesMade_ = true;
}

void InputControls::ResolveDeviceCodes() {
    const InputControlsManager& m = *inputControlsManager;
    const auto n = static_cast<size_t>(numberOfInputs);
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

void InputControls::onUpdate() {
    if (inputControlsManager->useInPC) PollKeyboard();
    if (inputControlsManager->useInJoystick) PollController();
    if (inputControlsManager->useTouchOrClickEvents) {
        DetectTouches();
        KeepTimers();
    }
}

void InputControls::onAfterFrame() {
    const InputControlsManager& m = *inputControlsManager;
    for (const auto* list : {&kDownTables, &kUpTables}) {
        if (m.useInPC) ClearEntries(*list, kKeyboard, kKeyboard + 1);
        if (m.useInJoystick) ClearEntries(*list, kControllerFirst, kControllerEnd);
        if (m.useControlsInUI) ClearEntries(*list, kScreenFirst, kScreenEnd);
        if (m.useTouchOrClickEvents) ClearEntries(*list, kTouchFirst, kTouchEnd);
    }
}

void InputControls::RaiseCursorEvent(int cursorEvent, Table& down, Table& pressed) {
    const auto& events = inputControlsManager->keyCodeCursorEvent;
    for (int i = 0; i < numberOfInputs; ++i)
        if (events[static_cast<size_t>(i)] == cursorEvent) Press(down, pressed, i);
}

void InputControls::ReleaseCursorEvent(int cursorEvent, Table& up, Table& pressed) {
    const auto& events = inputControlsManager->keyCodeCursorEvent;
    for (int i = 0; i < numberOfInputs; ++i)
        if (events[static_cast<size_t>(i)] == cursorEvent) Release(up, pressed, i);
}

void InputControls::DetectTouches() {
    const std::vector<engine::Touch>& touches = Input::touches();
    if (!touches.empty()) {
        // The last touch decides whether a touch began or ended; the first one is hit-tested.
        const TouchPhase last = touches.back().phase;
        if (last == TouchPhase::Began) {
            if (!TouchHitsUserInterface(touches.front().position))
                RaiseCursorEvent(kTouchOrClickInScreen, inputDownClick, inputPressedClick);
        } else if (Ended(last)) {
            ReleaseCursorEvent(kTouchOrClickInScreen, inputUpClick, inputPressedClick);
        }
    }
    for (const engine::Touch& touch : touches) {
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

void InputControls::RaiseSwipe(Swipe swipe) {
    switch (swipe) {
        case Swipe::Left:
            RaiseCursorEvent(kSwipeLeft, inputDownSwipeLeft, inputPressedSwipeLeft);
            startTimerPressedSwipeLeft = true;
            break;
        case Swipe::Right:
            RaiseCursorEvent(kSwipeRight, inputDownSwipeRight, inputPressedSwipeRight);
            startTimerPressedSwipeRight = true;
            break;
        case Swipe::Up:
            RaiseCursorEvent(kSwipeUp, inputDownSwipeUp, inputPressedSwipeUp);
            startTimerPressedSwipeUp = true;
            break;
        case Swipe::Down:
            RaiseCursorEvent(kSwipeDown, inputDownSwipeDown, inputPressedSwipeDown);
            startTimerPressedSwipeDown = true;
            break;
        case Swipe::None:
            break;
    }
}

void InputControls::KeepTimers() {
    struct Keep {
        bool& started;
        float& timer;
        float keepTime;
        int cursorEvent;
        Table& up;
        Table& pressed;
    };
    const InputControlsManager& m = *inputControlsManager;
    const Keep keeps[] = {
        {startTimerPressedSwipeLeft, timerPressedSwipeLeft, m.timeToKeepSwipeLeft, kSwipeLeft,
         inputUpSwipeLeft, inputPressedSwipeLeft},
        {startTimerPressedSwipeRight, timerPressedSwipeRight, m.timeToKeepSwipeRight, kSwipeRight,
         inputUpSwipeRight, inputPressedSwipeRight},
        {startTimerPressedSwipeUp, timerPressedSwipeUp, m.timeToKeepSwipeUp, kSwipeUp, inputUpSwipeUp,
         inputPressedSwipeUp},
        {startTimerPressedSwipeDown, timerPressedSwipeDown, m.timeToKeepSwipeDown, kSwipeDown,
         inputUpSwipeDown, inputPressedSwipeDown},
    };
    for (const Keep& k : keeps) {
        if (!k.started) continue;
        k.timer += engine::Time::deltaTime();
        if (k.timer >= k.keepTime) {
            ReleaseCursorEvent(k.cursorEvent, k.up, k.pressed);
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
        if (Input::GetKeyDown(code)) Press(inputsDownPC, inputsPressedPC, i);
        if (Input::GetKeyUp(code)) Release(inputsUpPC, inputsPressedPC, i);
    }
}

void InputControls::PollController() {
    for (int i = 0; i < numberOfInputs; ++i) {
        const auto c = static_cast<size_t>(i);
        if (axisCodes_[c] >= 0) {
            PollAxis(i, Input::GetAxis(axisCodes_[c]));
        } else if (joystickCodes_[c] >= 0) {
            if (Input::GetKeyDown(joystickCodes_[c]))
                Press(inputsDownJoystickButton, inputsPressedJoystickButton, i);
            if (Input::GetKeyUp(joystickCodes_[c]))
                Release(inputsUpJoystickButton, inputsPressedJoystickButton, i);
        }
    }
}

void InputControls::PollAxis(int control, float value) {
    const auto c = static_cast<size_t>(control);
    const auto& positives = inputControlsManager->positiveAxisValue;
    const bool positive = c < positives.size() && positives[c];
    std::vector<bool>& downReported =
        positive ? enterInDownJoystickAxisPositive : enterInDownJoystickAxisNegative;
    std::vector<bool>& upReported = positive ? enterInUpJoystickAxisPositive : enterInUpJoystickAxisNegative;
    Table& down = positive ? inputsDownJoystickAxisPositive : inputsDownJoystickAxisNegative;
    Table& up = positive ? inputsUpJoystickAxisPositive : inputsUpJoystickAxisNegative;
    Table& pressed = positive ? inputsPressedJoystickAxisPositive : inputsPressedJoystickAxisNegative;
    if (std::fabs(value) < kStickDeadZone) value = 0;
    if (positive ? value > 0 : value < 0) {
        pressed[c] = true;
        if (!downReported[c]) {
            down[c] = true;
            downReported[c] = true;
            upReported[c] = false;
        }
    } else if (downReported[c] && !upReported[c]) {
        pressed[c] = false;
        up[c] = true;
        upReported[c] = true;
        downReported[c] = false;
    }
}

bool InputControls::TouchHitsUserInterface(engine::Vec2 position) const {
    return engine::EventSystem::IsPointerOverUI(position);
}
