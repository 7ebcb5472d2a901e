#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

class InputControlsManager;

/// Owns the process-wide flag tables of the named controls (one entry per control and per
/// source) and keeps them current: touches on free screen space, swipes and their keep
/// timers, and, where the catalogue switches them on, keyboard and game controller.
/// Down and up entries last until the end of the frame in which they were raised.
class InputControls : public engine::Component {
    KESTRO_COMPONENT(InputControls)
  public:
    using Table = std::vector<bool>;

    static Table inputsDownPC, inputsUpPC, inputsPressedPC;
    static Table inputsDownJoystickButton, inputsUpJoystickButton, inputsPressedJoystickButton;
    static Table inputsDownJoystickAxisPositive, inputsUpJoystickAxisPositive,
        inputsPressedJoystickAxisPositive;
    static Table inputsDownJoystickAxisNegative, inputsUpJoystickAxisNegative,
        inputsPressedJoystickAxisNegative;
    static Table inputDownMobile, inputUpMobile, inputPressedMobile;
    static Table inputDownVirtualJoystickXPositive, inputUpVirtualJoystickXPositive,
        inputPressedVirtualJoystickXPositive;
    static Table inputDownVirtualJoystickXNegative, inputUpVirtualJoystickXNegative,
        inputPressedVirtualJoystickXNegative;
    static Table inputDownVirtualJoystickYPositive, inputUpVirtualJoystickYPositive,
        inputPressedVirtualJoystickYPositive;
    static Table inputDownVirtualJoystickYNegative, inputUpVirtualJoystickYNegative,
        inputPressedVirtualJoystickYNegative;
    static Table inputDownSwipeUp, inputUpSwipeUp, inputPressedSwipeUp;
    static Table inputDownSwipeDown, inputUpSwipeDown, inputPressedSwipeDown;
    static Table inputDownSwipeRight, inputUpSwipeRight, inputPressedSwipeRight;
    static Table inputDownSwipeLeft, inputUpSwipeLeft, inputPressedSwipeLeft;
    static Table inputDownClick, inputUpClick, inputPressedClick;

    /// Seconds of game time each swipe has kept its controls pressed, and whether it runs.
    static float timerPressedSwipeUp, timerPressedSwipeDown, timerPressedSwipeRight, timerPressedSwipeLeft;
    static bool startTimerPressedSwipeUp, startTimerPressedSwipeDown, startTimerPressedSwipeRight,
        startTimerPressedSwipeLeft;

    /// Whether the control went down this frame, went up this frame, or is held, from any
    /// source. An index outside the tables, or no tables yet, is a contract violation.
    static bool GetControlDown(int inputNumber);
    static bool GetControlUp(int inputNumber);
    static bool GetControl(int inputNumber);
    /// Raises down and pressed (or up, and clears pressed) for one control of one source.
    static void Press(Table& down, Table& pressed, int control);
    static void Release(Table& up, Table& pressed, int control);
    /// Checks a control index against the tables (contract violation when outside).
    static void RequireControl(int inputNumber);
    static bool tablesMade() { return tablesMade_; }
    /// Forgets the tables, as before the first InputControls of the process (tests).
    static void ResetForTests();

    const InputControlsManager* inputControlsManager = nullptr;
    int numberOfInputs = 0;
    engine::Vec2 firstCursorPosition{};
    engine::Vec2 secondCursorPosition{};
    bool swiped = false;
    std::vector<bool> enterInDownJoystickAxisNegative, enterInDownJoystickAxisPositive;
    std::vector<bool> enterInUpJoystickAxisNegative, enterInUpJoystickAxisPositive;

    void onEnable() override;
    void onUpdate() override;
    void onAfterFrame() override;

  private:
    enum class Swipe { None, Up, Down, Right, Left };
    void MakeTables();
    void ResolveDeviceCodes();
    void CheckEventSystem() const;
    void DetectTouches();
    void SwipeTest();
    void RaiseSwipe(Swipe swipe);
    void KeepTimers();
    void PollKeyboard();
    void PollController();
    void PollAxis(int control, float value);
    void RaiseCursorEvent(int cursorEvent, Table& down, Table& pressed);
    void ReleaseCursorEvent(int cursorEvent, Table& up, Table& pressed);
    bool TouchHitsUserInterface(engine::Vec2 position) const;

    // Key, button and axis codes of every control, resolved from their names once.
    std::vector<int> keyCodes_, joystickCodes_, axisCodes_;
    static bool tablesMade_;
};
