/*
 * Collects key, axis, mouse and finger events as they are fed in and turns them into a steady
 * per-frame picture. The feeding functions only queue; BeginFrame applies the queue to the shared
 * InputState, so queries give the same answers until the next BeginFrame. A key or finger goes
 * down or up at most once per frame, and what comes too soon waits for a later one. The mouse can
 * also act as a finger, fed through the same queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <unordered_map>

#include "engine/Contract.h"

namespace engine {
namespace {

struct InputEvent {
    enum class Kind : uint8_t { Key, Axis, MouseMove, FingerDown, FingerMove, FingerUp, FingerCancel };
    Kind kind;
    int code;  // key code, axis or finger id
    Vec2 position{};
    float value = 0;
    bool down = false;
};

// Wraps the public touch with what is needed to work out its movement and phase within one frame.
struct Finger {
    Touch touch;
    Vec2 frameStart{};  // position at the start of this frame
    bool beganThisFrame = false;
};

struct InputState {
    // `pending` is filled by the feeding functions; `deferred` collects what BeginFrame has to put
    // off and then becomes the new `pending`.
    std::vector<InputEvent> pending;
    std::vector<InputEvent> deferred;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::vector<int> closedFingers;  // fingers that already changed phase this frame
    // `held` lasts across frames; the other three are cleared by each BeginFrame.
    std::bitset<kKeyCount> held, down, up, changed;
    float axes[kAxisCount] = {};
    Vec2 mousePosition{};
    bool mouseActsAsTouch = true;
    bool mouseFingerDown = false;  // as fed, ahead of BeginFrame
};

InputState& State() {
    static InputState state;
    return state;
}

void Push(InputEvent e) { State().pending.push_back(e); }

bool ValidKey(int code) { return code >= 0 && code < kKeyCount; }

Finger* FindFinger(int id) {
    for (Finger& f : State().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

bool FingerClosed(int id) {
    const auto& closed = State().closedFingers;
    return std::find(closed.begin(), closed.end(), id) != closed.end();
}

/// Applies a key event; false when the key already changed this frame (the event waits).
bool ApplyKey(const InputEvent& e) {
    InputState& s = State();
    const size_t k = static_cast<size_t>(e.code);
    if (s.held[k] == e.down) return true;  // repeat or stray release
    // For a press and release fed together, the press is applied now and the release waits, so
    // GetKeyDown and GetKey see even the shortest tap for one frame.
    if (s.changed[k]) return false;
    s.changed[k] = true;
    s.held[k] = e.down;
    (e.down ? s.down : s.up)[k] = true;
    return true;
}

/// Applies a finger event; false when the finger already began or ended this frame.
bool ApplyFinger(const InputEvent& e) {
    InputState& s = State();
    // A finger number reused in the frame it was lifted has to wait; otherwise the new press would
    // overwrite the Ended phase with Moved.
    if (FingerClosed(e.code)) return false;
    Finger* f = FindFinger(e.code);
    if (e.kind == InputEvent::Kind::FingerDown && !f) {
        Finger added;
        added.touch = Touch{e.code, TouchPhase::Began, e.position, {}};
        added.frameStart = e.position;
        added.beganThisFrame = true;
        s.fingers.push_back(added);
        return true;
    }
    if (!f) return true;  // a move or lift of a finger we never saw go down
    const bool lift = e.kind == InputEvent::Kind::FingerUp || e.kind == InputEvent::Kind::FingerCancel;
    // A finger that went down this frame must show Began first, so its lift waits for the next
    // frame.
    if (lift && f->beganThisFrame) {
        s.closedFingers.push_back(e.code);
        return false;
    }
    // A cancel carries no position, so the last known one stays.
    if (e.kind != InputEvent::Kind::FingerCancel) f->touch.position = e.position;
    if (lift) {
        f->touch.phase = e.kind == InputEvent::Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        s.closedFingers.push_back(e.code);
    } else if (!f->beganThisFrame) {
        // A finger that began this frame keeps the phase Began even when it moves; only its
        // position follows.
        f->touch.phase = TouchPhase::Moved;
    }
    return true;
}

bool Apply(const InputEvent& e) {
    InputState& s = State();
    switch (e.kind) {
        case InputEvent::Kind::Key:
            return ApplyKey(e);
        case InputEvent::Kind::Axis:
            // The index needs no check here because SetAxis drops numbers out of range before they
            // are queued.
            s.axes[e.code] = e.value;
            return true;
        case InputEvent::Kind::MouseMove:
            s.mousePosition = e.position;
            return true;
        default:
            return ApplyFinger(e);
    }
}

/// Keys and fingers change at most once per frame; other events (axes, mouse moves) never wait.
int Channel(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Key) return 0;
    // Relies on the finger kinds standing last in InputEvent::Kind. The channel keeps a key and a
    // finger with the same number apart.
    return e.kind >= InputEvent::Kind::FingerDown ? 1 : -1;
}

/// Whether an earlier event of the same key or finger is already waiting (order is kept).
bool Waiting(const InputEvent& e) {
    const int channel = Channel(e);
    if (channel < 0) return false;
    // Without this, press, release, press in one frame would lose the second press: the release
    // waits, the key still counts as held, and ApplyKey would take the press for a repeat.
    for (const InputEvent& d : State().deferred)
        if (Channel(d) == channel && d.code == e.code) return true;
    return false;
}

void StartFrameFingers() {
    InputState& s = State();
    // Lifted fingers stay in the list for one whole frame so that game code can see Ended or
    // Canceled, and go at the start of the next.
    std::erase_if(s.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : s.fingers) {
        // Resting is the assumption for each frame until a move or lift arrives.
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.frameStart = f.touch.position;
        f.beganThisFrame = false;
    }
}

void FinishFrameFingers() {
    InputState& s = State();
    s.touches.clear();
    for (Finger& f : s.fingers) {
        // The movement is measured over the whole frame: from (0, 0) through (3, 0) to (5, 0) it
        // is (5, 0). A finger that just began reports none.
        if (f.touch.phase != TouchPhase::Began) f.touch.deltaPosition = f.touch.position - f.frameStart;
        // A finger that came back to where the frame started did not move on balance.
        if (f.touch.phase == TouchPhase::Moved && f.touch.position == f.frameStart)
            f.touch.phase = TouchPhase::Stationary;
        s.touches.push_back(f.touch);
    }
}

// Built once at first use. The keys are views that own no text, so the name lists must outlive the
// map.
const std::unordered_map<std::string_view, int>& KeyCodesByName() {
    static const auto map = [] {
        std::unordered_map<std::string_view, int> m;
        for (size_t i = 0; i < KeyboardKeyNames().size(); ++i)
            m.emplace(KeyboardKeyNames()[i], static_cast<int>(i));
        // Joystick buttons take the codes right after the keyboard keys. If a name occurs twice,
        // emplace keeps the first code.
        for (size_t i = 0; i < JoystickButtonNames().size(); ++i)
            m.emplace(JoystickButtonNames()[i], kKeyboardKeyCount + static_cast<int>(i));
        return m;
    }();
    return map;
}

const std::unordered_map<std::string_view, int>& AxesByName() {
    static const auto map = [] {
        std::unordered_map<std::string_view, int> m;
        for (size_t i = 0; i < JoystickAxisNames().size(); ++i)
            m.emplace(JoystickAxisNames()[i], static_cast<int>(i));
        return m;
    }();
    return map;
}

}  // namespace

// ---------------------------------------------------------------- queries

const std::vector<Touch>& Input::touches() { return State().touches; }

const Touch& Input::GetTouch(int index) { return At(State().touches, index, "touch"); }

int Input::KeyCode(std::string_view name) {
    const auto& map = KeyCodesByName();
    auto it = map.find(name);
    // An unknown name gives -1, which GetKey, GetKeyDown and GetKeyUp answer with false.
    return it == map.end() ? -1 : it->second;
}

int Input::AxisCode(std::string_view name) {
    const auto& map = AxesByName();
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}

bool Input::GetKey(int code) { return ValidKey(code) && State().held[static_cast<size_t>(code)]; }
// Mouse and joystick buttons share the key codes, so they count here as well.
bool Input::anyKeyDown() { return State().down.any(); }

bool Input::fingerBegan() {
    for (const Touch& t : State().touches)
        if (t.fingerId != kMouseFingerId && t.phase == TouchPhase::Began) return true;
    return false;
}

bool Input::GetKeyDown(int code) { return ValidKey(code) && State().down[static_cast<size_t>(code)]; }
bool Input::GetKeyUp(int code) { return ValidKey(code) && State().up[static_cast<size_t>(code)]; }

float Input::GetAxis(int axis) { return axis >= 0 && axis < kAxisCount ? State().axes[axis] : 0.f; }

namespace {
// Maps a button to its key code; -1 for an unknown button makes the key queries false and the
// feeding functions return early.
int MouseKey(int button) { return button >= 0 && button < kMouseButtonCount ? kMouseKeyBase + button : -1; }
}  // namespace

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vec2 Input::mousePosition() { return State().mousePosition; }

bool Input::mouseActsAsTouch() { return State().mouseActsAsTouch; }

void Input::setMouseActsAsTouch(bool on) {
    InputState& s = State();
    // Turning the emulation off during a press cancels the mouse finger, which would otherwise
    // stay down with no release to come.
    if (!on && s.mouseFingerDown) FingerCancel(kMouseFingerId);
    s.mouseFingerDown = false;
    s.mouseActsAsTouch = on;
}

// ---------------------------------------------------------------- feeding

void Input::KeyDown(int code) {
    if (ValidKey(code)) Push({InputEvent::Kind::Key, code, {}, 0, true});
}
void Input::KeyUp(int code) {
    if (ValidKey(code)) Push({InputEvent::Kind::Key, code, {}, 0, false});
}

void Input::SetAxis(int axis, float value) {
    if (axis < 0 || axis >= kAxisCount) return;
    // NaN and infinity are fed as 0, so axis readers get only finite values.
    Push({InputEvent::Kind::Axis, axis, {}, std::isfinite(value) ? value : 0.f, false});
}

void Input::MouseButtonDown(int button, Vec2 position) {
    if (MouseKey(button) < 0) return;
    // The move is queued first, so the pointer is already in place when the press is applied.
    MouseMove(position);
    KeyDown(MouseKey(button));
    InputState& s = State();
    // Only button 0 acts as a finger, and the flag stops a repeated press from feeding a second
    // down.
    if (button == 0 && s.mouseActsAsTouch && !s.mouseFingerDown) {
        s.mouseFingerDown = true;
        FingerDown(kMouseFingerId, position);
    }
}

void Input::MouseButtonUp(int button, Vec2 position) {
    if (MouseKey(button) < 0) return;
    MouseMove(position);
    KeyUp(MouseKey(button));
    InputState& s = State();
    // Tests the flag rather than the setting, so a lift is fed only for a finger that was put
    // down.
    if (button == 0 && s.mouseFingerDown) {
        s.mouseFingerDown = false;
        FingerUp(kMouseFingerId, position);
    }
}

void Input::MouseMove(Vec2 position) {
    Push({InputEvent::Kind::MouseMove, 0, position});
    if (State().mouseFingerDown) FingerMove(kMouseFingerId, position);
}

void Input::FingerDown(int fingerId, Vec2 position) {
    Push({InputEvent::Kind::FingerDown, fingerId, position});
}
void Input::FingerMove(int fingerId, Vec2 position) {
    Push({InputEvent::Kind::FingerMove, fingerId, position});
}
void Input::FingerUp(int fingerId, Vec2 position) { Push({InputEvent::Kind::FingerUp, fingerId, position}); }
void Input::FingerCancel(int fingerId) { Push({InputEvent::Kind::FingerCancel, fingerId}); }

// ---------------------------------------------------------------- frame

void Input::BeginFrame() {
    InputState& s = State();
    // The marks of the previous frame must go before the queue is applied, or old changes would
    // hold back new events.
    s.down.reset();
    s.up.reset();
    s.changed.reset();
    s.closedFingers.clear();
    StartFrameFingers();
    // Events of a key or finger that already changed this frame wait for the next one, in order.
    s.deferred.clear();
    // Applies events in the order they were fed. One that cannot be applied yet also holds back
    // later events of its own key or finger, but not those of others.
    for (const InputEvent& e : s.pending)
        if (Waiting(e) || !Apply(e)) s.deferred.push_back(e);
    // The put-off events go to the front of the next frame's queue, ahead of what is fed from now
    // on. Swapping reuses both buffers.
    s.pending.swap(s.deferred);
    s.deferred.clear();
    // Runs last because the movement and the published touches depend on the final positions of
    // the frame.
    FinishFrameFingers();
}

// Also forgets held keys and waiting events, and turns the mouse emulation back on.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
