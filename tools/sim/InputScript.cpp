/*
 * Turns a text script of input events into a list sorted by frame and feeds it to the engine's
 * input service one frame at a time. Parsing does the checking: each event is read strictly, names
 * of keys, axes and controls become codes, and the first mistake ends the parse with a message
 * that says where it is. Helpers report a mistake by throwing BadEvent, which Parse catches and
 * turns into error text. Apply then walks the sorted list with a cursor that only moves forward,
 * so frames have to be passed in rising order.
 */
#include "tools/sim/InputScript.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "data/InputControlsManager.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "tools/sim/UiClick.h"

namespace sim {

using nlohmann::json;

namespace {

// Every field name an event may use. ReadEvent rejects others, so a typo such as "vaule" is
// reported instead of being ignored. A new event field must be added here too.
const std::set<std::string, std::less<>> kFields = {"frame", "key",   "control", "down", "axis",  "value",
                                                    "touch", "phase", "x",       "y",    "mouse", "click"};
// The fields that decide what an event is; exactly one of them must be present.
const char* const kKinds[] = {"key", "control", "axis", "touch", "mouse", "click"};

/// Thrown inside the parser only; turned into the error text with the event's place.
struct BadEvent {
    std::string what;
};

// The contains test has to come first, since operator[] on a const object requires the key to
// exist. The result refers into j and lives no longer than j does.
const json& Required(const json& j, const char* name) {
    if (!j.contains(name)) throw BadEvent{std::string("needs \"") + name + "\""};
    return j[name];
}
bool RequiredBool(const json& j, const char* name) {
    const json& v = Required(j, name);
    if (!v.is_boolean()) throw BadEvent{std::string("\"") + name + "\" must be true or false"};
    return v.get<bool>();
}
float RequiredNumber(const json& j, const char* name) {
    const json& v = Required(j, name);
    if (!v.is_number()) throw BadEvent{std::string("\"") + name + "\" must be a number"};
    return v.get<float>();
}
// Both bounds are inclusive. The range is tested as long long before narrowing to int, so
// 3000000000 is rejected instead of wrapping. A value written as 3.0 is a float to the JSON
// library and fails too.
int RequiredInt(const json& j, const char* name, int min, int max) {
    const json& v = Required(j, name);
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        throw BadEvent{std::string("\"") + name + "\" must be a whole number from " + std::to_string(min) +
                       " to " + std::to_string(max)};
    return v.get<int>();
}
// Returns a reference into j, not a copy, so j must outlive its use.
const std::string& RequiredString(const json& j, const char* name) {
    const json& v = Required(j, name);
    if (!v.is_string()) throw BadEvent{std::string("\"") + name + "\" must be a string"};
    return v.get_ref<const std::string&>();
}
engine::Vec2 Position(const json& j) { return {RequiredNumber(j, "x"), RequiredNumber(j, "y")}; }

/// The input catalogue, read once per script and not kept after it (a run leaves no cached copy).
using Controls = std::optional<InputControlsManager>;

/// The keyboard key bound to a named control in the input catalogue.
int ControlKey(const std::string& control, Controls& loaded) {
    // Loaded at the first "control" event and shared by the later ones; a script without such
    // events never reads the catalogue.
    if (!loaded) loaded = InputControlsManager::Load();
    const InputControlsManager& controls = *loaded;
    const auto& names = controls.inputNames;
    auto it = std::find(names.begin(), names.end(), control);
    if (it == names.end()) throw BadEvent{"no control \"" + control + "\" in the input controls catalogue"};
    // Two lookups follow. The control's position in inputNames selects an entry of keyCodePC, and
    // that entry is itself an index into the key name list. For example, a control at position 2
    // with keyCodePC[2] == 7 gets the key named by keyNames[7]. An index out of range at either
    // step becomes -1, reported below as a control without a key.
    size_t index = static_cast<size_t>(it - names.begin());
    const auto& keyNames = InputControlsManager::CustomKeyCodesPC();
    int keyIndex = index < controls.keyCodePC.size() ? controls.keyCodePC[index] : -1;
    int code = keyIndex >= 0 && static_cast<size_t>(keyIndex) < keyNames.size()
                   ? engine::Input::KeyCode(keyNames[static_cast<size_t>(keyIndex)])
                   : -1;
    if (code < 0) throw BadEvent{"control \"" + control + "\" has no keyboard key"};
    return code;
}

InputEvent::TouchPhase TouchPhaseNamed(const std::string& name) {
    if (name == "began") return InputEvent::TouchPhase::Began;
    if (name == "moved") return InputEvent::TouchPhase::Moved;
    if (name == "ended") return InputEvent::TouchPhase::Ended;
    if (name == "canceled") return InputEvent::TouchPhase::Canceled;
    throw BadEvent{"\"phase\" must be \"began\", \"moved\", \"ended\" or \"canceled\""};
}

// Goes through all kinds even after a match, so that an event with two of them, say "key" and
// "axis", is refused instead of being read as the first.
const char* KindOf(const json& j) {
    const char* kind = nullptr;
    for (const char* k : kKinds) {
        if (!j.contains(k)) continue;
        if (kind) throw BadEvent{std::string("has both \"") + kind + "\" and \"" + k + "\""};
        kind = k;
    }
    if (!kind) throw BadEvent{"needs one of \"key\", \"control\", \"axis\", \"touch\", \"mouse\", \"click\""};
    return kind;
}

// Checks run from general to specific: object, field names, frame, kind, then the fields of that
// kind. The first failure throws, so one event reports one problem.
InputEvent ReadEvent(const json& j, Controls& controls) {
    if (!j.is_object()) throw BadEvent{"an event must be a JSON object"};
    for (const auto& [key, value] : j.items())
        if (!kFields.count(key)) throw BadEvent{"unknown field \"" + key + "\""};
    InputEvent e;
    // Frames count from 1; an event for frame 0 is an error.
    e.frame = RequiredInt(j, "frame", 1, 1 << 30);
    const std::string kind = KindOf(j);
    if (kind == "key" || kind == "control") {
        e.kind = InputEvent::Kind::Key;
        const std::string& name = RequiredString(j, kind.c_str());
        e.code = kind == "key" ? engine::Input::KeyCode(name) : ControlKey(name, controls);
        // Only a "key" event can fail here, because ControlKey throws by itself when it finds no
        // code.
        if (e.code < 0) throw BadEvent{"unknown key \"" + name + "\""};
        e.down = RequiredBool(j, "down");
    } else if (kind == "axis") {
        e.kind = InputEvent::Kind::Axis;
        const std::string& name = RequiredString(j, "axis");
        e.code = engine::Input::AxisCode(name);
        if (e.code < 0) throw BadEvent{"unknown axis \"" + name + "\""};
        e.value = RequiredNumber(j, "value");
    } else if (kind == "touch") {
        e.kind = InputEvent::Kind::Touch;
        e.code = RequiredInt(j, "touch", 0, 1000);
        e.phase = TouchPhaseNamed(RequiredString(j, "phase"));
        // A canceled touch needs no "x" and "y"; ApplyTouch passes on only the finger id for it.
        if (e.phase != InputEvent::TouchPhase::Canceled) e.position = Position(j);
    } else if (kind == "mouse") {
        e.code = RequiredInt(j, "mouse", 0, engine::kMouseButtonCount - 1);
        // The presence of "down" makes the event a button press or release; without it the event
        // only moves the pointer. The "mouse" number is required either way, though Apply does not
        // use it for a move.
        e.kind = j.contains("down") ? InputEvent::Kind::Mouse : InputEvent::Kind::MouseMove;
        if (e.kind == InputEvent::Kind::Mouse) e.down = RequiredBool(j, "down");
        e.position = Position(j);
    } else {
        e.kind = InputEvent::Kind::Click;
        e.objectName = RequiredString(j, "click");
    }
    return e;
}

void ApplyTouch(const InputEvent& e) {
    switch (e.phase) {
        case InputEvent::TouchPhase::Began:
            engine::Input::FingerDown(e.code, e.position);
            break;
        case InputEvent::TouchPhase::Moved:
            engine::Input::FingerMove(e.code, e.position);
            break;
        case InputEvent::TouchPhase::Ended:
            engine::Input::FingerUp(e.code, e.position);
            break;
        case InputEvent::TouchPhase::Canceled:
            engine::Input::FingerCancel(e.code);
            break;
    }
}

}  // namespace

// The events are collected in the order of the text and sorted once at the end. Any bad event
// drops the whole script, so a caller never gets part of one.
std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file,
                                              std::string& error) {
    InputScript script;
    Controls controls;
    // Shared by both formats; where names the place. An event at array position 3 without "down"
    // gives the file name, then: event 3: needs "down".
    auto read = [&](const json& j, const std::string& where) {
        try {
            script.events_.push_back(ReadEvent(j, controls));
            return true;
        } catch (const BadEvent& bad) {
            error = file + ": " + where + ": " + bad.what;
            return false;
        }
    };
    // The first character that is not white space picks the format: '[' means one JSON array,
    // anything else one event per line. Array positions are counted from 0, lines from 1.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '[') {
        std::string problem;
        json list = engine::ParseContentJson(text, problem).value_or(json());
        if (!problem.empty()) return error = file + ": " + problem, std::nullopt;
        if (!list.is_array()) return error = file + ": not a valid JSON list of events", std::nullopt;
        for (size_t i = 0; i < list.size(); ++i)
            if (!read(list[i], "event " + std::to_string(i))) return std::nullopt;
    } else {
        size_t start = 0;
        for (int line = 1; start < text.size(); ++line) {
            // The last line may lack a newline; find then returns npos and min cuts it to the text
            // size. For "a\nb" (size 3) the rows end at 1 and 3, and start becomes 4, which ends
            // the loop.
            size_t end = std::min(text.find('\n', start), text.size());
            std::string row = text.substr(start, end - start);
            start = end + 1;
            // Blank rows are skipped but still counted, so line numbers in errors match the text.
            // '\r' counts as blank for files with Windows line ends.
            if (row.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::string problem;
            std::optional<json> j = engine::ParseContentJson(row, problem);
            if (!j)
                return error = file + ": line " + std::to_string(line) + ": not valid JSON (" + problem + ")",
                       std::nullopt;
            if (!read(*j, "line " + std::to_string(line))) return std::nullopt;
        }
    }
    // Apply relies on this order. The sort must be stable: with frames 5, 2, 5 the two events of
    // frame 5 keep their script order, which matters for a press and release in one frame.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    auto text = engine::ReadTextFile(path);
    if (!text) return error = "input script " + path + " could not be read", std::nullopt;
    return Parse(*text, path, error);
}

// Events of frames that were passed over are dropped, not applied late. next_ never goes back, so
// a second call for the same frame, or one for an earlier frame, does not repeat events already
// applied.
void InputScript::Apply(int frame, engine::Engine& engine) {
    while (next_ < events_.size() && events_[next_].frame < frame) ++next_;
    for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
        const InputEvent& e = events_[next_];
        switch (e.kind) {
            case InputEvent::Kind::Key:
                e.down ? engine::Input::KeyDown(e.code) : engine::Input::KeyUp(e.code);
                break;
            case InputEvent::Kind::Axis:
                engine::Input::SetAxis(e.code, e.value);
                break;
            case InputEvent::Kind::Touch:
                ApplyTouch(e);
                break;
            case InputEvent::Kind::Mouse:
                e.down ? engine::Input::MouseButtonDown(e.code, e.position)
                       : engine::Input::MouseButtonUp(e.code, e.position);
                break;
            case InputEvent::Kind::MouseMove:
                engine::Input::MouseMove(e.position);
                break;
            case InputEvent::Kind::Click:
                // The target is still a name here; parsing cannot tell whether such an object will
                // exist in this frame.
                ClickObject(engine, e.objectName);
                break;
        }
    }
}

}  // namespace sim
