/*
 * Fills the members of a C++ object from JSON or parsed content and writes them back, driven by a
 * list of FieldInfo entries. ReadFields finds the entry for each key and passes the value to its
 * read function, which ends in a FieldCodec such as those below. A bad field does not stop the
 * walk; its problem becomes one line in errors. The FieldContext supplies the place named in that
 * line and the lookups that turn written names into objects.
 */
#include "engine/Fields.h"

#include <algorithm>
#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NearestName.h"

namespace engine {

using nlohmann::json;

namespace {
// Empty names are left out, so ctx must already name the current object and component. With both
// set the result looks like: level.json: object "Door": component "Lock".
std::string Prefix(const FieldContext& ctx) {
    std::string out = ctx.file;
    if (!ctx.objectName.empty()) out += ": object \"" + ctx.objectName + "\"";
    if (!ctx.componentName.empty()) out += ": component \"" + ctx.componentName + "\"";
    return out;
}
}  // namespace

namespace {
/// One field of `object` into `owner`; `value` is only made when the field is known.
template <typename Key, typename MakeValue>
void ReadOneField(const std::vector<FieldInfo>& fields, void* owner, const Key& key, const MakeValue& value,
                  FieldContext& ctx, std::vector<std::string>& errors,
                  const std::vector<std::string>& ignoredKeys) {
    if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end()) return;
    const FieldInfo* field = FindField(fields, key);
    if (!field) {
        std::vector<std::string_view> known;
        for (const FieldInfo& f : fields) known.push_back(f.name);
        errors.push_back(Prefix(ctx) + ": unknown field \"" + std::string(key) + "\"" +
                         DidYouMean(key, known));
        return;
    }
    std::string err;
    // value() runs only once the field is known, so a ContentValue is not converted to JSON for an
    // ignored or unknown key.
    if (!field->read(owner, value(), ctx, err))
        errors.push_back(Prefix(ctx) + ": field \"" + std::string(key) + "\": " + err);
}
}  // namespace

// Members that the input does not name are left alone, so they keep the value the owner came with.
// The readers cast owner from void* unchecked, so it must be of the type the list describes.
void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const json& object, FieldContext& ctx,
                std::vector<std::string>& errors, const std::vector<std::string>& ignoredKeys) {
    if (!object.is_object()) {
        errors.push_back(Prefix(ctx) + ": expected an object with fields");
        return;
    }
    for (const auto& item : object.items()) {
        const json& value = item.value();
        ReadOneField(
            fields, owner, item.key(), [&value]() -> const json& { return value; }, ctx, errors, ignoredKeys);
    }
}

void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const ContentValue& object,
                FieldContext& ctx, std::vector<std::string>& errors,
                const std::vector<std::string>& ignoredKeys) {
    if (!object.isObject()) {
        errors.push_back(Prefix(ctx) + ": expected an object with fields");
        return;
    }
    for (const ContentMember& m : object.members())
        ReadOneField(
            fields, owner, m.key, [&m] { return m.value.toJson(); }, ctx, errors, ignoredKeys);
}

// Matches by position: a handle found at index 2 of objectsFrom gives entry 2 of objectsTo, which
// must be at least as long. An unlisted handle gives null, and MapHandles stores that result over
// the old handle.
GameObject* HandleMap::object(const Ref<GameObject>& from) const {
    for (size_t i = 0; objectsFrom && i < objectsFrom->size(); ++i)
        if ((*objectsFrom)[i] == from) return (*objectsTo)[i];
    return nullptr;
}

Component* HandleMap::component(const Ref<Component>& from) const {
    for (size_t i = 0; componentsFrom && i < componentsFrom->size(); ++i)
        if ((*componentsFrom)[i] == from) return (*componentsTo)[i];
    return nullptr;
}

json WriteFields(const std::vector<FieldInfo>& fields, const void* owner) {
    json out = json::object();
    for (const auto& f : fields) out[f.name] = f.write(owner);
    return out;
}

// The first exact match wins. The pointer leads into fields, so it lasts only as long as that
// vector stays unchanged.
const FieldInfo* FindField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

namespace {
/// A list of `size` values; `numberAt(i)` is the i-th as a number, or nothing when it is not one.
template <typename NumberAt>
bool ReadFloatList(bool isList, size_t size, const NumberAt& numberAt, float* out, int minCount, int maxCount,
                   std::string& err) {
    if (!isList || static_cast<int>(size) < minCount || static_cast<int>(size) > maxCount) {
        err = "expected a list of " + std::to_string(minCount) +
              (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
        return false;
    }
    for (size_t i = 0; i < size; ++i) {
        const std::optional<double> number = numberAt(i);
        if (!number) {
            err = "expected a list of numbers";
            return false;
        }
        // Numbers go straight into out, so a failure at index 2 leaves entries 0 and 1 already
        // changed. The codecs therefore pass a local array and assign the field only on success.
        // Entries past the end of a shorter list keep their preset values.
        if (!ReadFiniteNumber(*number, out[i])) {
            err = "[" + std::to_string(i) + "]: " + kNotFinite;
            return false;
        }
    }
    return true;
}
}  // namespace

bool ReadFloats(const json& j, float* out, int minCount, int maxCount, std::string& err) {
    const auto numberAt = [&j](size_t i) {
        return j[i].is_number() ? std::optional<double>(j[i].get<double>()) : std::nullopt;
    };
    return ReadFloatList(j.is_array(), j.is_array() ? j.size() : 0, numberAt, out, minCount, maxCount, err);
}

bool ReadFloats(const ContentValue& j, float* out, int minCount, int maxCount, std::string& err) {
    const auto items = j.items();
    const auto numberAt = [&items](size_t i) {
        return items[i].isNumber() ? std::optional<double>(items[i].number()) : std::nullopt;
    };
    return ReadFloatList(j.isList(), items.size(), numberAt, out, minCount, maxCount, err);
}

bool FieldCodec<Color>::Read(const json& j, Color& v, FieldContext&, std::string& err) {
    float f[4] = {1, 1, 1, 1};
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            return err = "expected \"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 numbers", false;
        // Two digits per channel, starting after the '#': "#FF8000" gives 255, 128 and 0, stored
        // as 1, about 0.502 and 0. The loop then ends and alpha keeps its preset 1; nine
        // characters give a fourth pass.
        for (size_t i = 0; i + 1 < s.size() / 2 + 1 && 1 + i * 2 < s.size(); ++i)
            f[i] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.f;
    } else if (!ReadFloats(j, f, 3, 4, err)) {
        return false;
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool FieldCodec<Quat>::Read(const json& j, Quat& v, FieldContext&, std::string& err) {
    // A lone number is a short form for a turn about Z. Write uses three Euler angles, so the
    // short form is not kept on saving.
    if (j.is_number()) {
        float angle = 0;
        if (!ReadFinite(j, angle)) return err = kNotFinite, false;
        v = Quat::FromAngleZ(angle);
        return true;
    }
    float f[3] = {0, 0, 0};
    if (!ReadFloats(j, f, 3, 3, err)) return err = "expected an angle in degrees or [x, y, z] degrees", false;
    v = Quat::FromEuler({f[0], f[1], f[2]});
    return true;
}
json FieldCodec<Quat>::Write(Quat v) {
    Vec3 e = v.euler();
    return {e.x, e.y, e.z};
}

bool FieldCodec<TemplateRef>::Read(const json& j, TemplateRef& v, FieldContext& ctx, std::string& err) {
    if (j.is_null()) {
        v = {};
        return true;
    }
    if (!j.is_string()) return err = "expected a template name", false;
    std::string name = j.get<std::string>();
    // An empty name, or a context without templateExists, skips the check. On failure v keeps its
    // old value.
    if (!name.empty() && ctx.templateExists && !ctx.templateExists(name))
        return err = "missing template \"" + name + "\"", false;
    v.name = std::move(name);
    return true;
}

bool FieldCodec<Ref<GameObject>>::Read(const json& j, Ref<GameObject>& v, FieldContext& ctx,
                                       std::string& err) {
    if (j.is_null()) {
        v = {};
        return true;
    }
    if (!j.is_string()) return err = "expected an object reference", false;
    // Without findObject every string fails as missing, unlike a template name, because a handle
    // needs an actual object.
    GameObject* o = ctx.findObject ? ctx.findObject(j.get<std::string>()) : nullptr;
    if (!o) return err = "missing reference \"" + j.get<std::string>() + "\"", false;
    v = o->ref();
    return true;
}
json FieldCodec<Ref<GameObject>>::Write(const Ref<GameObject>& v) {
    GameObject* o = v.get();
    return o ? json(o->name()) : json(nullptr);
}

// A null result has two meanings, told apart by err: empty when the file held null, filled when
// the lookup failed. This is why err is cleared first.
Component* ResolveComponentReference(const json& j, FieldContext& ctx, std::string& err,
                                     const std::function<Component*(GameObject&)>& pick) {
    err.clear();
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        err = "expected a component reference \"object\" or \"object:Type\"";
        return nullptr;
    }
    std::string ref = j.get<std::string>();
    std::string typeName;
    // Splits at the last colon: "Door:Lock" gives "Door" and "Lock", while "Door" leaves typeName
    // empty and pick chooses.
    if (auto colon = ref.rfind(':'); colon != std::string::npos) {
        typeName = ref.substr(colon + 1);
        ref = ref.substr(0, colon);
    }
    GameObject* o = ctx.findObject ? ctx.findObject(ref) : nullptr;
    if (!o) {
        err = "missing reference \"" + j.get<std::string>() + "\"";
        return nullptr;
    }
    // A component found by its written type may still not suit the field; the codec that calls
    // this checks it with dynamic_cast.
    Component* c = typeName.empty() ? pick(*o) : o->GetComponentByName(typeName);
    if (!c)
        err = "object \"" + ref + "\" has no component of the field's type" +
              (typeName.empty() ? "" : " " + typeName);
    return c;
}

json WriteComponentReference(const Component* c) {
    return c ? json(c->name() + ":" + c->typeName()) : json(nullptr);
}

}  // namespace engine
