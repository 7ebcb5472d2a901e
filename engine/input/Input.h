#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/input/KeyNames.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};       ///< screen pixels, y grows upward
    Vec2 deltaPosition{};  ///< movement since the previous frame
};

/// The finger id under which the left mouse button shows up in the touch list.
constexpr int kMouseFingerId = -1;

/// The input of the current frame, filled by the platform (window events, or the
/// headless runner's script) and read by the game. Queries take codes resolved once
/// from names, so per-frame reads do no string work.
class Input {
  public:
    // ---- queries (game code) ----
    /// The fingers on the screen this frame, in the order they went down.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// A position outside the touch list is a contract violation.
    static const Touch& GetTouch(int index);
    /// A key code by its name ("space", "left", "joystick button 0"); -1 when unknown.
    static int KeyCode(std::string_view name);
    /// An axis by its name ("X axis", "3rd axis"); -1 when unknown.
    static int AxisCode(std::string_view name);
    /// Held / went down this frame / went up this frame. Unknown codes (-1) read false.
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);
    /// Some key or button went down this frame.
    static bool anyKeyDown();
    /// A finger (not the mouse acting as one) began on the screen this frame.
    static bool fingerBegan();
    /// The axis value as last set (-1..1 for sticks); 0 for an unknown axis.
    static float GetAxis(int axis);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    /// Whether a mouse acts as a finger (desktop): its left button shows up in the touch list.
    static bool mouseActsAsTouch();
    /// Turning it off while the left button is down cancels that touch.
    static void setMouseActsAsTouch(bool on);

    // ---- feeding (platform backends and scripts), applied at the next BeginFrame ----
    static void KeyDown(int code);
    static void KeyUp(int code);
    static void SetAxis(int axis, float value);
    static void MouseButtonDown(int button, Vec2 position);
    static void MouseButtonUp(int button, Vec2 position);
    static void MouseMove(Vec2 position);
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);
    static void FingerCancel(int fingerId);

    /// Turns the events fed since the last frame into this frame's state. A key, button or
    /// finger changes at most once per frame: a press and release between two frames shows
    /// as down (or Began) in one frame and up (or Ended) in the next, so nothing is missed.
    /// Called by the engine at frame start.
    static void BeginFrame();
    /// Forgets every key, finger and pending event; the mouse acts as a touch again.
    static void Reset();
};

}  // namespace engine
