#pragma once
#include <string_view>

namespace engine {

/// The drawing layers named in content/project.json ("sortingLayers": back to front).
/// "Default" always exists; without a list it is the only one.
class SortingLayers {
  public:
    /// Position of the layer in drawing order, or -1 when the project names no such layer.
    static int IndexOf(std::string_view name);
    static void ClearCaches();
};

}  // namespace engine
