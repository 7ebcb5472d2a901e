// "power:Jetpack": one of the player's powers by its name: whether it is on (its player state),
// whether a timed use counts down and the seconds left, and the stored uses. "power:magnet" is
// the first object magnet's list: how many objects it is pulling.
#include <string>

#include "data/KestroEnumerations.h"
#include "engine/Engine.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "powers/ObjectMangnetPower.h"
#include "powers/PlayerPowers.h"
#include "saved/PlayerProgress.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

using KestroEnumerations::PowersEnum;

nlohmann::json ReadPower(PowersEnum power) {
    const auto state = KestroEnumerations::kStateOfPower[static_cast<size_t>(power)];
    const PlayerPowers* powers = Player::playerPowers.get();
    nlohmann::json out = {
        {"on",
         PlayerStates::HasEntry(state) ? nlohmann::json(PlayerStates::GetPlayerStateValue(state)) : nullptr},
        {"stock", KestroSavedData::Player::PowerStats::GetQuantityOfPower(power)}};
    out["countdown"] = powers ? nlohmann::json(powers->CountdownRunning(power)) : nullptr;
    out["left"] = powers ? nlohmann::json(static_cast<double>(powers->SecondsLeft(power))) : nullptr;
    return out;
}

std::optional<ProbeReader> PowerProbe(const std::string& name, std::string& error) {
    if (name == "magnet")
        return [](engine::Engine& e) -> nlohmann::json {
            const auto* magnet = e.FindObjectOfType<ObjectMangnetPower>();
            if (!magnet) return nullptr;
            return nlohmann::json{{"pulling", magnet->attracted().size()},
                                  {"on", PlayerPowers::objectMangetActivated}};
        };
    const auto& names = KestroEnumerations::kPowersEnumNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) {
            const auto power = static_cast<PowersEnum>(i);
            return [power](engine::Engine&) { return ReadPower(power); };
        }
    error = "no power \"" + name + "\" (for example \"power:Jetpack\", or \"power:magnet\")";
    return std::nullopt;
}

[[maybe_unused]] const bool kPowerRegistered = RegisterProbe("power", PowerProbe);

}  // namespace
}  // namespace sim
