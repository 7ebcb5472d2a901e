/*
 * Turns the name of a watched value into a reader that gives its current value as JSON. MakeProbe
 * splits the name at its first colon, finds the factory for the prefix in a shared registry and
 * hands it the rest of the text. The factory checks that text once and returns a closure, which
 * the runner calls for every frame it prints. Bad names therefore fail before a run starts, while
 * an object that is absent during the run reads as null.
 */
#include "tools/sim/Probes.h"

#include <map>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/store/KeyValueStore.h"

namespace sim {

using nlohmann::json;

namespace {

std::optional<ProbeReader> PositionProbe(const std::string& object, std::string& error) {
    // The comma expression fills error first and then returns the empty optional.
    if (object.empty()) return error = "needs an object name (\"pos:Player\")", std::nullopt;
    // The lambda is mutable because the finder it owns updates its cached object on a read.
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        if (!o) return nullptr;
        engine::Vec3 p = o->transform().position();
        return json::array({static_cast<double>(p.x), static_cast<double>(p.y)});
    };
}

std::optional<ProbeReader> ActiveProbe(const std::string& object, std::string& error) {
    if (object.empty()) return error = "needs an object name (\"active:Player\")", std::nullopt;
    return [finder = ObjectFinder(object)](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        // Null means that no such object was found; false means that it is there but not active.
        if (!o) return nullptr;
        return o->activeInHierarchy();
    };
}

// "Object name.Component.field": the object name may itself hold dots, the other two cannot.
std::optional<ProbeReader> FieldProbe(const std::string& path, std::string& error) {
    // Splitting from the right keeps dots in the object name: "Boss.v2.Health.hp" has its last
    // dots at 7 and 14, giving "Boss.v2", "Health" and "hp".
    size_t fieldDot = path.rfind('.');
    // With fieldDot at 0, fieldDot - 1 would wrap round to npos and search the whole text again.
    size_t typeDot =
        fieldDot == std::string::npos || fieldDot == 0 ? std::string::npos : path.rfind('.', fieldDot - 1);
    if (typeDot == std::string::npos || typeDot == 0 || fieldDot + 1 == path.size())
        return error = "expected \"field:Object.Component.field\"", std::nullopt;
    std::string object = path.substr(0, typeDot);
    std::string typeName = path.substr(typeDot + 1, fieldDot - typeDot - 1);
    std::string fieldName = path.substr(fieldDot + 1);
    const engine::ComponentType* type = engine::ComponentRegistry::Get().Find(typeName);
    if (!type) return error = "unknown component \"" + typeName + "\"", std::nullopt;
    const engine::FieldInfo* field = engine::FindField(*type->fields, fieldName);
    if (!field)
        return error = "component \"" + typeName + "\" has no field \"" + fieldName + "\"", std::nullopt;
    // type and field are captured as plain pointers, so what they point to must outlive the
    // reader.
    return [finder = ObjectFinder(object), type, field](engine::Engine& e) mutable -> json {
        engine::GameObject* o = finder.find(e);
        engine::Component* c = o ? o->GetComponentByName(type->name) : nullptr;
        if (!c) return nullptr;
        return field->write(type->toOwner(c));
    };
}

std::optional<ProbeReader> SavedProbe(const std::string& argument, std::string& error) {
    // "saved:" is already cut off here. Only the first colon splits, so "int:a:b" reads the key
    // "a:b".
    size_t colon = argument.find(':');
    std::string kind = argument.substr(0, colon);
    std::string key = colon == std::string::npos ? "" : argument.substr(colon + 1);
    if (key.empty()) return error = "expected \"saved:int|float|string|bool:KEY\"", std::nullopt;
    // An absent key (or one saved with another type) reads as null.
    auto wrap = [](auto value) -> json { return value ? json(*value) : json(nullptr); };
    // The store is looked up at each read, not captured: the runner makes its probes before it
    // installs the store of the run.
    if (kind == "int")
        return [key, wrap](engine::Engine&) { return wrap(engine::ActiveStore().GetInt(key)); };
    if (kind == "float")
        return [key](engine::Engine&) -> json {
            auto v = engine::ActiveStore().GetFloat(key);
            return v ? json(static_cast<double>(*v)) : json(nullptr);
        };
    if (kind == "bool")
        return [key, wrap](engine::Engine&) { return wrap(engine::ActiveStore().GetBool(key)); };
    if (kind == "string")
        return [key](engine::Engine&) -> json {
            auto v = engine::ActiveStore().GetString(key);
            return v ? json(std::string(*v)) : json(nullptr);
        };
    return error = "unknown saved type \"" + kind + "\" (int, float, string or bool)", std::nullopt;
}

std::optional<ProbeReader> SceneProbe(const std::string& argument, std::string& error) {
    if (!argument.empty()) return error = "takes no argument", std::nullopt;
    return [](engine::Engine& e) -> json { return e.activeSceneName(); };
}

std::map<std::string, ProbeFactory, std::less<>>& Registry() {
    // Built on first use, since other files register their probes from static initialisers, whose
    // order across files is not fixed.
    static std::map<std::string, ProbeFactory, std::less<>> registry = {
        {"pos", PositionProbe}, {"active", ActiveProbe}, {"field", FieldProbe},
        {"saved", SavedProbe},  {"scene", SceneProbe},
    };
    return registry;
}

}  // namespace

bool RegisterProbe(std::string prefix, ProbeFactory factory) {
    Registry()[std::move(prefix)] = std::move(factory);
    // The result lets a namespace-scope constant do the registering in its initialiser.
    return true;
}

std::optional<Probe> MakeProbe(const std::string& name, std::string& error) {
    size_t colon = name.find(':');
    std::string prefix = name.substr(0, colon);
    // A bare "scene" has no colon: substr takes the whole name as the prefix and the argument
    // stays empty.
    std::string argument = colon == std::string::npos ? "" : name.substr(colon + 1);
    auto it = Registry().find(prefix);
    if (it == Registry().end()) {
        error = "unknown probe \"" + name + "\"";
        return std::nullopt;
    }
    std::string why;
    std::optional<ProbeReader> reader = it->second(argument, why);
    if (!reader) {
        error = "probe \"" + name + "\": " + why;
        return std::nullopt;
    }
    return Probe{name, std::move(*reader)};
}

engine::GameObject* ObjectFinder::find(engine::Engine& engine) {
    // A cached object is returned without comparing its name again; while none is cached, each
    // call searches anew.
    if (engine::GameObject* o = last_.get()) return o;
    engine::GameObject* o = engine.FindObjectByName(name_, true);
    last_ = o ? o->ref() : engine::Ref<engine::GameObject>();
    return o;
}

}  // namespace sim
