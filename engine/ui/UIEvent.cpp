/*
 * Lets UI events call methods named in JSON data. Methods are registered under "component.method";
 * ReadBoundCalls checks each listener record against that registry and the scene and resolves it
 * to a BoundCall, and WriteBoundCalls turns the calls back into JSON. When an event fires,
 * invokeBound goes through the resolved calls in order, passing each one either its fixed argument
 * or the event's own value. Type checks happen at reading, so invoking relies on every argument
 * already matching its method's parameter.
 */
#include "engine/ui/UIEvent.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace ui {
namespace {

using nlohmann::json;

std::map<std::string, std::unique_ptr<BindableMethod>, std::less<>>& Registry() {
    // A function-local static is built on first use, so methods can be registered during static
    // initialisation, whatever order the source files are initialised in.
    static std::map<std::string, std::unique_ptr<BindableMethod>, std::less<>> registry;
    return registry;
}

std::string Key(std::string_view component, std::string_view method) {
    return std::string(component) + "." + std::string(method);
}

const char* ParamName(BindParam p) {
    switch (p) {
        case BindParam::Bool:
            return "true or false";
        case BindParam::Int:
            return "a whole number";
        case BindParam::Float:
            return "a number";
        case BindParam::String:
            return "a string";
        default:
            return "nothing";
    }
}

bool ReadArgument(const json& j, BindParam param, BindValue& out) {
    switch (param) {
        case BindParam::Bool:
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        case BindParam::Int:
            // No conversion is made: a JSON 1.0 is a floating-point number and is refused here,
            // while the Float case below accepts both 1 and 1.0.
            if (!j.is_number_integer()) return false;
            out = j.get<int>();
            return true;
        case BindParam::Float:
            if (!j.is_number()) return false;
            out = j.get<float>();
            return true;
        case BindParam::String:
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
        default:
            return false;
    }
}

json WriteArgument(const BindValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

const std::string* StringKey(const json& record, const char* key, std::string& err) {
    // The contains test must come first, because operator[] on a const json object requires the
    // key to exist.
    if (!record.contains(key) || !record[key].is_string()) {
        err = std::string("needs a string \"") + key + "\"";
        return nullptr;
    }
    // Points into the record, so it is valid only while that json lives unchanged.
    return &record[key].get_ref<const std::string&>();
}

bool ReadArgumentOrEventValue(const json& record, BindParam eventParam, BoundCall& call, std::string& err) {
    const BindParam param = call.bindable->param;
    const std::string name = call.component + "." + call.method;
    if (record.contains("argument")) {
        // The comma expression stores the message in err and then returns false; the other error
        // returns use the same form.
        if (param == BindParam::None) return err = name + " takes no \"argument\"", false;
        if (!ReadArgument(record["argument"], param, call.argument))
            return err = "\"argument\" of " + name + " must be " + ParamName(param), false;
        return true;
    }
    if (param == BindParam::None) return true;
    // Without an argument the event's value is passed on, which needs identical types: a Float
    // event can feed a Float method, but not an Int one.
    if (param != eventParam) return err = name + " needs an \"argument\" (" + ParamName(param) + ")", false;
    call.passesEventValue = true;
    return true;
}

bool ReadBoundCall(const json& record, BindParam eventParam, FieldContext& ctx, BoundCall& call,
                   std::string& err) {
    if (!record.is_object()) return err = "expected {\"target\", \"component\", \"method\"}", false;
    // Unknown keys are refused so that a misspelt "argument" is reported instead of being silently
    // ignored.
    for (const auto& [key, value] : record.items())
        if (key != "target" && key != "component" && key != "method" && key != "argument")
            return err = "unknown key \"" + key + "\"", false;
    const std::string* target = StringKey(record, "target", err);
    // Each lookup runs only if the one before it succeeded, so err keeps the first problem and a
    // non-null method means that all three were found.
    const std::string* component = target ? StringKey(record, "component", err) : nullptr;
    const std::string* method = component ? StringKey(record, "method", err) : nullptr;
    if (!method) return false;
    GameObject* o = ctx.findObject ? ctx.findObject(*target) : nullptr;
    if (!o) return err = "missing reference \"" + *target + "\"", false;
    call.target = o->ref();
    call.component = *component;
    call.method = *method;
    call.bindable = FindBindableMethod(*component, *method);
    if (!call.bindable) return err = "no bindable method " + Key(*component, *method), false;
    // Object calls act on the GameObject itself, so they need no component of that name.
    if (!call.bindable->objectCall && !o->GetComponentByName(*component))
        return err = "object \"" + *target + "\" has no component \"" + *component + "\"", false;
    return ReadArgumentOrEventValue(record, eventParam, call, err);
}

// Methods of the target object itself, bindable like component methods.
[[maybe_unused]] const bool kBuiltInsRegistered = [] {
    // Runs during static initialisation, which puts GameObject.SetActive in the registry without
    // any explicit setup call.
    BindableMethod setActive;
    setActive.component = "GameObject";
    setActive.method = "SetActive";
    setActive.param = BindParam::Bool;
    // std::get throws on another type; ReadArgument and the event type check ensure that a bool
    // arrives.
    setActive.objectCall = [](GameObject& o, const BindValue& v) { o.SetActive(std::get<bool>(v)); };
    return RegisterBindable(std::move(setActive));
}();

}  // namespace

bool RegisterBindable(BindableMethod method) {
    std::string key = Key(method.component, method.method);
    // operator[] creates an empty slot for a new key, so a filled slot means a duplicate; the
    // first registration is kept.
    auto& slot = Registry()[key];
    if (slot) {
        Log::Error("bindable method " + key + " is registered twice");
        return false;
    }
    slot = std::make_unique<BindableMethod>(std::move(method));
    return true;
}

const BindableMethod* FindBindableMethod(std::string_view component, std::string_view method) {
    auto it = Registry().find(Key(component, method));
    // Bound calls keep this pointer. Each method has its own allocation, so adding more entries
    // does not move it.
    return it == Registry().end() ? nullptr : it->second.get();
}

bool ReadBoundCalls(const json& j, BindParam eventParam, FieldContext& ctx, std::vector<BoundCall>& out,
                    std::string& err) {
    // On failure, out still holds the listeners read before the bad one.
    out.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) return err = "expected a list of listeners", false;
    for (size_t i = 0; i < j.size(); ++i) {
        BoundCall call;
        if (!ReadBoundCall(j[i], eventParam, ctx, call, err)) {
            // Prefixes the zero-based position, as in: [2]: unknown key "foo".
            err = "[" + std::to_string(i) + "]: " + err;
            return false;
        }
        out.push_back(std::move(call));
    }
    return true;
}

json WriteBoundCalls(const std::vector<BoundCall>& calls) {
    json out = json::array();
    for (const BoundCall& c : calls) {
        const GameObject* o = c.target.get();
        json record = {{"target", o ? json(o->name()) : json(nullptr)},
                       {"component", c.component},
                       {"method", c.method}};
        // An empty argument is left out of the record: the method either takes none or receives
        // the event's value, and reading the record back makes the same choice.
        if (!std::holds_alternative<std::monostate>(c.argument))
            record["argument"] = WriteArgument(c.argument);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace ui

void UIEventBase::invokeBound(const ui::BindValue& eventValue) {
    // The count is taken once, so calls appended by a listener wait for the next invocation.
    const size_t count = bound_.size();
    for (size_t i = 0; i < count; ++i) {
        ui::BoundCall& call = bound_[i];
        GameObject* o = call.target.get();
        auto name = [&call] { return call.component + "." + call.method; };
        if (!o) {
            Log::Warning("UI event: the target of " + name() + " no longer exists");
            continue;
        }
        // For a call that takes no parameter, this is the empty argument.
        const ui::BindValue& value = call.passesEventValue ? eventValue : call.argument;
        if (call.bindable->objectCall) {
            call.bindable->objectCall(*o, value);
            continue;
        }
        // The name lookup runs only when the cached reference yields nothing, as on the first
        // call.
        Component* c = call.cached.get();
        if (!c) c = o->GetComponentByName(call.component);
        if (!c) {
            Log::Error("UI event: object \"" + o->name() + "\" has no component \"" + call.component +
                       "\" for " + name());
            continue;
        }
        call.cached = c->ref();
        call.bindable->call(*c, value);
    }
}

}  // namespace engine
