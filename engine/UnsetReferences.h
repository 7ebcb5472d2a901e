#pragma once
#include <string>

namespace engine {

class Component;

/// The designer-set reference fields of the component that point at nothing now, as
/// "groundChecker, player" (empty when every one is set): what an error about a required
/// reference names.
std::string UnsetReferences(const Component& component);

}  // namespace engine
