// "state:PlayerIsGrounded": a player state flag by its name; null while the state has no entry.
#include <string>

#include "data/KestroEnumerations.h"
#include "player/PlayerStates.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

std::optional<ProbeReader> StateProbe(const std::string& name, std::string& error) {
    const auto& names = KestroEnumerations::kPlayerStatesEnumNames;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        const auto state = static_cast<KestroEnumerations::PlayerStatesEnum>(i);
        return [state](engine::Engine&) -> nlohmann::json {
            if (!PlayerStates::HasEntry(state)) return nullptr;
            return PlayerStates::GetPlayerStateValue(state);
        };
    }
    error = "no player state \"" + name + "\" (for example \"state:PlayerIsGrounded\")";
    return std::nullopt;
}

[[maybe_unused]] const bool kStateRegistered = RegisterProbe("state", StateProbe);

}  // namespace
}  // namespace sim
