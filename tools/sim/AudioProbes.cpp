// "emitter:Music": whether the sound emitter on that object is switched on, its volume and
// whether its clip sounds. "objects": how many objects are in play (an endless run's growth).
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

std::optional<ProbeReader> EmitterProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"emitter:Music\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> nlohmann::json {
        engine::GameObject* o = finder.find(e);
        const engine::AudioSource* emitter = o ? o->GetComponent<engine::AudioSource>() : nullptr;
        if (!emitter) return nullptr;
        return {{"enabled", emitter->enabled()},
                {"volume", static_cast<double>(emitter->volume())},
                {"playing", emitter->isPlaying()}};
    };
}

std::optional<ProbeReader> ObjectCountProbe(const std::string& argument, std::string& error) {
    if (!argument.empty()) return error = "takes no argument", std::nullopt;
    return [](engine::Engine& e) -> nlohmann::json {
        int count = 0;
        for (const engine::GameObject* o : e.objects()) count += o->inPlay() && !o->destroyed();
        return count;
    };
}

[[maybe_unused]] const bool kEmitterRegistered = RegisterProbe("emitter", EmitterProbe);
[[maybe_unused]] const bool kObjectsRegistered = RegisterProbe("objects", ObjectCountProbe);

}  // namespace
}  // namespace sim
