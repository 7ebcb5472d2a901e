#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace sim {

/// Clicks the named UI object as a tap on it would, through the UI event system.
/// A missing object (or a build without the event system) is logged as an error.
void ClickObject(engine::Engine& engine, const std::string& objectName);

}  // namespace sim
