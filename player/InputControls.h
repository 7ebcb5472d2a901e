#pragma once
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

class InputControlsManager;

/// The sources a control can be worked from. Each has three flag sets with one entry per
/// control: down (raised in the frame it went down), up (raised in the frame it was released)
/// and pressed (while held); `PC` holds the game's `inputsDownPC`, `inputsUpPC` and
/// `inputsPressedPC`, `Mobile` its `inputDownMobile` and so on.
enum class InputSource : uint8_t {
    PC,
    JoystickButton,
    JoystickAxisPositive,
    JoystickAxisNegative,
    Mobile,
    VirtualJoystickXPositive,
    VirtualJoystickXNegative,
    VirtualJoystickYPositive,
    VirtualJoystickYNegative,
    SwipeUp,
    SwipeDown,
    SwipeRight,
    SwipeLeft,
    Click,
    Count
};

/// Owns the process-wide flags of the named controls (one entry per control and per source)
/// and keeps them current: touches on free screen space, swipes and their keep timers, and,
/// where the catalogue switches them on, keyboard and game controller.
/// Down and up entries last until the end of the frame in which they were raised.
class InputControls : public engine::Component {
    KESTRO_COMPONENT(InputControls)
  public:
    /// Controls a catalogue may name; more are reported and left out.
    static constexpr size_t kMaxControls = 64;
    using Flags = std::bitset<kMaxControls>;
    struct SourceFlags {
        Flags down, up, pressed;
    };
    static constexpr size_t kSourceCount = static_cast<size_t>(InputSource::Count);

    /// The flags of one source.
    static SourceFlags& Of(InputSource source) { return sources_[static_cast<size_t>(source)]; }

    /// Seconds of game time each swipe has kept its controls pressed, and whether it runs.
    static inline float timerPressedSwipeUp = 0, timerPressedSwipeDown = 0, timerPressedSwipeRight = 0,
                        timerPressedSwipeLeft = 0;
    static inline bool startTimerPressedSwipeUp = false, startTimerPressedSwipeDown = false,
                       startTimerPressedSwipeRight = false, startTimerPressedSwipeLeft = false;

    /// Whether the control went down this frame, went up this frame, or is held, from any
    /// source. An index outside the tables, or no tables yet, is a contract violation.
    static bool GetControlDown(int inputNumber);
    static bool GetControlUp(int inputNumber);
    static bool GetControl(int inputNumber);
    /// Raises down and pressed (or up, and clears pressed) for one control of one source.
    static void Press(InputSource source, int control);
    static void Release(InputSource source, int control);
    /// Sets one entry of one flag set of a source.
    static void Set(Flags SourceFlags::*set, InputSource source, int control, bool value);
    /// Checks a control index against the tables (contract violation when outside).
    static void RequireControl(int inputNumber);
    static bool tablesMade() { return tablesMade_; }
    /// Forgets the tables, as before the first InputControls of the process.
    static void ResetForTests();

    /// Set by the desktop window: the on-screen controls (the catalogue's
    /// `nameOfParentMobileControls`) stay hidden until a finger touches the screen, as a mouse
    /// player has the keyboard. Once a touch is seen they show in every scene.
    static inline bool hideScreenControlsUntilTouch = false;
    static inline bool touchSeen = false;

    const InputControlsManager* inputControlsManager = nullptr;
    int numberOfInputs = 0;
    engine::Vec2 firstCursorPosition{};
    engine::Vec2 secondCursorPosition{};
    bool swiped = false;
    std::vector<bool> enterInDownJoystickAxisNegative, enterInDownJoystickAxisPositive;
    std::vector<bool> enterInUpJoystickAxisNegative, enterInUpJoystickAxisPositive;

    void onEnable() override;
    void onStart() override;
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
    void RaiseCursorEvent(int cursorEvent, InputSource source);
    void ReleaseCursorEvent(int cursorEvent, InputSource source);
    bool TouchHitsUserInterface(engine::Vec2 position) const;
    void ShowScreenControlsOnTouch();

    engine::Ref<engine::GameObject> screenControls_;  // hidden until a touch

    // Key, button and axis codes of every control, resolved from their names once.
    std::vector<int> keyCodes_, joystickCodes_, axisCodes_;
    static inline std::array<SourceFlags, kSourceCount> sources_{};
    static inline size_t controlCount_ = 0;
    static inline bool tablesMade_ = false;
};
