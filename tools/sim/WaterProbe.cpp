// "water:Pool": the surface of the object's Water2D: its node count and how far its highest
// and lowest nodes stand from the still height, in world units; null without a built surface.
#include <algorithm>

#include "engine/Engine.h"
#include "tools/sim/Probes.h"
#include "world/Water2D.h"

namespace sim {
namespace {

std::optional<ProbeReader> WaterProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"water:Pool\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> nlohmann::json {
        engine::GameObject* o = finder.find(e);
        const Water2D* water = o ? o->GetComponent<Water2D>() : nullptr;
        if (!water || water->ypositions.empty()) return nullptr;
        const auto [low, high] = std::minmax_element(water->ypositions.begin(), water->ypositions.end());
        return nlohmann::json{{"nodes", water->nodeCount()},
                              {"up", static_cast<double>(*high - water->baseheight)},
                              {"down", static_cast<double>(water->baseheight - *low)}};
    };
}

[[maybe_unused]] const bool kWaterRegistered = RegisterProbe("water", WaterProbe);

}  // namespace
}  // namespace sim
