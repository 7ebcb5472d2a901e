#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Handle.h"

namespace engine {
class Engine;
}  // namespace engine

namespace sim {

/// Reads one watched value after a frame. Names are resolved when the probe is made,
/// so reading does no lookups by name unless its object went away.
using ProbeReader = std::function<nlohmann::json(engine::Engine& engine)>;
/// Makes a reader from the text after "prefix:" (empty for a bare "prefix"); on a bad
/// argument it returns nothing and sets `error`.
using ProbeFactory =
    std::function<std::optional<ProbeReader>(const std::string& argument, std::string& error)>;

/// Adds a probe kind, "pos" for "pos:Player". Game code registers its own ("state").
/// A later registration of the same prefix replaces the earlier one.
bool RegisterProbe(std::string prefix, ProbeFactory factory);

struct Probe {
    std::string name;  ///< as written on the command line
    ProbeReader read;
};

/// Resolves "prefix:argument"; unknown kinds and bad arguments give an error.
std::optional<Probe> MakeProbe(const std::string& name, std::string& error);

/// Finds an object by name again whenever the one found last was destroyed
/// (so a probe follows its object across scene loads).
class ObjectFinder {
  public:
    explicit ObjectFinder(std::string name) : name_(std::move(name)) {}
    engine::GameObject* find(engine::Engine& engine);

  private:
    std::string name_;
    engine::Ref<engine::GameObject> last_;
};

}  // namespace sim
