// "vel:Object": the velocity of the object's physics body, in world units per second.
#include "engine/Engine.h"
#include "engine/physics/Body2D.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

// An empty name fails while the probe is parsed; a missing object or body shows only when the
// reader runs. It then yields null, which stays distinct from [0, 0], a body at rest.
std::optional<ProbeReader> VelocityProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"vel:Player\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> nlohmann::json {
        engine::GameObject* o = finder.find(e);
        engine::Body2D* body = o ? o->GetComponent<engine::Body2D>() : nullptr;
        if (!body) return nullptr;
        engine::Vec2 v = body->velocity();
        return nlohmann::json::array({static_cast<double>(v.x), static_cast<double>(v.y)});
    };
}

// Initializing this constant performs the registration, so nothing needs to read it.
[[maybe_unused]] const bool kVelocityRegistered = RegisterProbe("vel", VelocityProbe);

}  // namespace
}  // namespace sim
