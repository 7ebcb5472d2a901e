#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace sim {

/// One scripted input event, with its names already turned into codes.
struct InputEvent {
    enum class Kind { Key, Axis, Touch, Mouse, MouseMove, Click };
    enum class TouchPhase { Began, Moved, Ended, Canceled };
    int frame = 0;
    Kind kind = Kind::Key;
    int code = 0;  ///< key code, axis, finger id or mouse button
    bool down = false;
    float value = 0;  ///< axis value
    TouchPhase phase = TouchPhase::Began;
    engine::Vec2 position{};
    std::string objectName;  ///< click target
};

/// The events of a run, in frame order (events of one frame keep the script's order).
class InputScript {
  public:
    /// Reads a JSON array of events, or one event per line. On a bad event `error` names
    /// the file, the line (or array position) and the problem.
    static std::optional<InputScript> Parse(const std::string& text, const std::string& file,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    /// Feeds the events of `frame` to the input service (they show in that frame).
    void Apply(int frame, engine::Engine& engine);
    const std::vector<InputEvent>& events() const { return events_; }

  private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};

}  // namespace sim
