#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

/// The named controls and their bindings. A control is addressed by its position in
/// inputNames; every per-control list runs parallel to it.
class InputControlsManager {
  public:
    bool useInPC = false;
    bool useControlsInUI = false;
    bool useInJoystick = false;
    std::vector<std::string> inputNames;
    /// Per control, index into CustomKeyCodesPC().
    std::vector<int> keyCodePC;
    /// Per control, index into CustomKeyCodesJoystick(), or into CustomKeyCodesJoystickAxis()
    /// when the control is an axis.
    std::vector<int> keyCodeJoystick;
    /// Per control, index into CursorEvents().
    std::vector<int> keyCodeCursorEvent;
    /// How long each swipe keeps its control pressed, seconds of game time.
    float timeToKeepSwipeDown = 0;
    float timeToKeepSwipeUp = 0;
    float timeToKeepSwipeLeft = 0;
    float timeToKeepSwipeRight = 0;
    std::vector<bool> useJoystickAxis;
    /// Per axis control: the positive direction of the axis (else the negative one).
    std::vector<bool> positiveAxisValue;
    /// Name of the object that holds the on-screen controls.
    std::string nameOfParentMobileControls;
    bool useTouchOrClickEvents = false;

    static constexpr std::string_view kResourcePath = "Data/InputControlsManager";

    static const InputControlsManager& instance();
    static InputControlsManager Load();
    static void ResetForTests() { CatalogueInstance<InputControlsManager>::Reset(); }

    /// Platform key names (140), controller buttons (100: button b of group n at 20·n + b),
    /// controller axes (28) and cursor events (6), in their fixed order.
    static const std::vector<std::string>& CustomKeyCodesPC();
    static const std::vector<std::string>& CustomKeyCodesJoystick();
    static const std::vector<std::string>& CustomKeyCodesJoystickAxis();
    static const std::vector<std::string>& CursorEvents();
};
