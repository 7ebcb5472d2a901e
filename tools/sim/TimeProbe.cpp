// "time": the game's time scale and physics step as the time control set them, and whether the
// game is paused: {"scale": 0.4, "step": 0.008, "paused": false}.
#include "engine/Engine.h"
#include "engine/TimeControl.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

std::optional<ProbeReader> TimeProbe(const std::string& argument, std::string& error) {
    if (!argument.empty()) return error = "takes no argument (\"time\")", std::nullopt;
    return [](engine::Engine& e) -> nlohmann::json {
        return nlohmann::json{{"scale", static_cast<double>(e.time().timeScale)},
                              {"step", static_cast<double>(e.time().fixedDeltaTime)},
                              {"paused", engine::TimeControl::IsPaused()}};
    };
}

[[maybe_unused]] const bool kTimeRegistered = RegisterProbe("time", TimeProbe);

}  // namespace
}  // namespace sim
