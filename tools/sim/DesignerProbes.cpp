// Probes for what a designer checks in a scene: how many objects of a name are active, whether
// a component is enabled, rotation and scale, animator parameters and sound emitters.
#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

using nlohmann::json;

/// Splits "Object.Part" at its last dot (object names may hold dots).
bool SplitLast(const std::string& argument, std::string& object, std::string& part) {
    // Searching from the end keeps dots in the object name: "Door.Left.Animator" gives "Door.Left"
    // and "Animator".
    const size_t dot = argument.rfind('.');
    // Both sides of the dot must hold text, so "Coin." (dot at 4, size 5) fails. On failure object
    // and part are left as they were.
    if (dot == std::string::npos || dot == 0 || dot + 1 == argument.size()) return false;
    object = argument.substr(0, dot);
    part = argument.substr(dot + 1);
    return true;
}

// Needs no ObjectFinder, since the answer covers every object of that name: each read walks the
// whole object list. With no match the result is 0, where the other probes here give null.
std::optional<ProbeReader> CountProbe(const std::string& name, std::string& error) {
    if (name.empty()) return error = "needs an object name (\"count:Coin\")", std::nullopt;
    return [name](engine::Engine& e) -> json {
        int n = 0;
        for (engine::GameObject* o : e.objects()) n += o->name() == name && o->activeInHierarchy();
        return n;
    };
}

// The type name is checked against the registry at parse time, so a misspelled component is an
// error at once. An object that lacks a known component is only found out when read, and gives
// null.
std::optional<ProbeReader> EnabledProbe(const std::string& argument, std::string& error) {
    std::string object, typeName;
    if (!SplitLast(argument, object, typeName))
        return error = "expected \"enabled:Object.Component\"", std::nullopt;
    if (!engine::ComponentRegistry::Get().Find(typeName))
        return error = "unknown component \"" + typeName + "\"", std::nullopt;
    return [finder = ObjectFinder(object), typeName](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        engine::Component* c = o ? o->GetComponentByName(typeName) : nullptr;
        // Null means no such object or component; false is kept for a component that is there but
        // disabled.
        if (!c) return nullptr;
        return c->enabled();
    };
}

std::optional<ProbeReader> RotationProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"rot:Player\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        if (!o) return nullptr;
        // Only the z angle is reported, the one that turns an object within the x-y plane.
        return static_cast<double>(o->transform().eulerAngles().z);
    };
}

std::optional<ProbeReader> ScaleProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"scale:Player\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        if (!o) return nullptr;
        const engine::Vec3 s = o->transform().lossyScale();
        // Gives x and y only; a change of the z scale does not show in this probe.
        return json::array({static_cast<double>(s.x), static_cast<double>(s.y)});
    };
}

// The parameter name cannot be checked at parse time, because the parameters belong to the
// animator found at read time. Parsing therefore checks only the shape of the argument.
std::optional<ProbeReader> AnimatorProbe(const std::string& argument, std::string& error) {
    std::string object, parameter;
    if (!SplitLast(argument, object, parameter))
        return error = "expected \"anim:Object.parameter\"", std::nullopt;
    return [finder = ObjectFinder(object), parameter](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        engine::Animator* a = o ? o->GetComponent<engine::Animator>() : nullptr;
        // A negative index means the animator has no such parameter. Testing it before GetBool
        // keeps an unknown name, which reads as null, apart from a parameter that is false.
        if (!a || a->ParameterIndex(parameter) < 0) return nullptr;
        return a->GetBool(parameter);
    };
}

std::optional<ProbeReader> SoundProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"sound:CoinSound\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        engine::AudioSource* s = o ? o->GetComponent<engine::AudioSource>() : nullptr;
        if (!s) return nullptr;
        // A negative value stands for no clip. It must not reach AudioClips::Get, so "clip" is
        // null in that case while "plays" and "playing" are still reported.
        const int clip = s->lastStartedClip();
        return json{{"plays", s->playCount()},
                    {"clip", clip >= 0 ? json(engine::AudioClips::Get(clip).name) : json(nullptr)},
                    {"playing", s->isPlaying()}};
    };
}

// The && chain registers from left to right and goes on only while RegisterProbe returns true. A
// new probe has to be added to this chain to be found by its prefix.
[[maybe_unused]] const bool kRegistered =
    RegisterProbe("count", CountProbe) && RegisterProbe("enabled", EnabledProbe) &&
    RegisterProbe("rot", RotationProbe) && RegisterProbe("scale", ScaleProbe) &&
    RegisterProbe("anim", AnimatorProbe) && RegisterProbe("sound", SoundProbe);

}  // namespace
}  // namespace sim
