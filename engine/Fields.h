#pragma once
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentTree.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace engine {

class GameObject;
class Component;

/// What a field reader needs while a scene or template is being loaded.
struct FieldContext {
    std::string file;
    std::string objectName;
    std::string componentName;
    /// Resolves an object reference written in the file ("id" or "id/child/path").
    std::function<GameObject*(const std::string& reference)> findObject;
    /// Whether an object template of that name exists.
    std::function<bool(const std::string& name)> templateExists;
};

template <typename V, typename = void>
struct FieldCodec;

/// The objects and components of one template copy (`from`) and their counterparts in another
/// (`to`), same positions: handles into the first are turned into handles into the second.
struct HandleMap {
    const std::vector<Ref<GameObject>>* objectsFrom = nullptr;
    const std::vector<GameObject*>* objectsTo = nullptr;
    const std::vector<Ref<Component>>* componentsFrom = nullptr;
    const std::vector<Component*>* componentsTo = nullptr;
    GameObject* object(const Ref<GameObject>& from) const;
    Component* component(const Ref<Component>& from) const;
};

/// One designer-set field: its name, its kind and how to read and write it as JSON.
struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(void* owner, const nlohmann::json& value, FieldContext& ctx, std::string& error)> read;
    std::function<nlohmann::json(const void* owner)> write;
    /// Only for a field that can hold handles to objects or components: turns them over (HandleMap).
    std::function<void(void* owner, const HandleMap& map)> mapHandles;
    /// Only for a field that can name templates: calls `visit` with each it names.
    std::function<void(const void* owner, const std::function<void(const TemplateRef&)>& visit)> templates;
};

template <typename V>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Ref<T>> : std::true_type {};
template <typename V>
struct IsTemplate : std::is_same<V, TemplateRef> {};
template <typename V>
struct IsList : std::false_type {};
template <typename V>
struct IsList<std::vector<V>> : std::true_type {};

template <typename T>
const std::vector<FieldInfo>& FieldsOf();

/// Whether a field of type V can hold a handle (a handle, a list of them, a record).
template <typename V>
constexpr bool MayHoldHandles();

/// Whether a field of type V can name a template (a template, a list of them, a record).
template <typename V>
constexpr bool MayNameTemplates();

template <typename V>
void VisitTemplates(const V& v, const std::function<void(const TemplateRef&)>& visit) {
    if constexpr (std::is_same_v<V, TemplateRef>) {
        visit(v);
    } else if constexpr (IsList<V>::value) {
        for (const auto& e : v) VisitTemplates(e, visit);
    } else {
        for (const FieldInfo& f : FieldsOf<V>())
            if (f.templates) f.templates(&v, visit);
    }
}

template <typename T, typename C>
T* AsKind(C* c) {  // C is Component, complete where this is used
    return c ? c->template as<T>() : nullptr;
}

template <typename V>
void MapHandles(V& v, const HandleMap& map) {
    if constexpr (std::is_same_v<V, Ref<GameObject>>) {
        v = Ref<GameObject>(map.object(v));
    } else if constexpr (IsHandle<V>::value) {
        v = V(AsKind<typename V::element_type>(map.component(Ref<Component>(v))));
    } else if constexpr (IsList<V>::value) {
        for (auto& e : v) MapHandles(e, map);
    } else {
        for (const FieldInfo& f : FieldsOf<V>())
            if (f.mapHandles) f.mapHandles(&v, map);
    }
}

/// The field list of a component type or of a nested record, declared once:
///   static void Describe(engine::Fields<PlayerJump>& f) { f(KESTRO_FIELD(PlayerJump, jumpForce)); }
template <typename Owner>
class Fields {
  public:
    explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}
    /// `member` may belong to a base class shared by a family of components.
    template <typename V, typename Base>
    requires std::is_base_of_v<Base, Owner> Fields& operator()(const char* name, V Base::*member) {
        FieldInfo info;
        info.name = name;
        info.kind = FieldCodec<V>::Kind();
        info.read = [member](void* owner, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
            return FieldCodec<V>::Read(j, static_cast<Owner*>(owner)->*member, ctx, err);
        };
        info.write = [member](const void* owner) {
            return FieldCodec<V>::Write(static_cast<const Owner*>(owner)->*member);
        };
        if constexpr (MayHoldHandles<V>())
            info.mapHandles = [member](void* owner, const HandleMap& map) {
                MapHandles(static_cast<Owner*>(owner)->*member, map);
            };
        if constexpr (MayNameTemplates<V>())
            info.templates = [member](const void* owner,
                                      const std::function<void(const TemplateRef&)>& visit) {
                VisitTemplates(static_cast<const Owner*>(owner)->*member, visit);
            };
        out_.push_back(std::move(info));
        return *this;
    }

  private:
    std::vector<FieldInfo>& out_;
};

/// A designer field whose scene name is the member's own name, written once:
///   f(KESTRO_FIELD(PlayerJump, jumpForce))(KESTRO_FIELD(PlayerJump, inputControl));
#define KESTRO_FIELD(Owner, member) #member, &Owner::member

template <typename T>
concept Describable = requires(Fields<T>& f) {
    T::Describe(f);
};

/// Whether a field of type V can hold a value of a kind `Leaf` tells (in a list or a record too).
template <typename V, template <typename> class Leaf>
constexpr bool MayHold() {
    if constexpr (Leaf<V>::value)
        return true;
    else if constexpr (IsList<V>::value)
        return MayHold<typename V::value_type, Leaf>();
    else
        return Describable<V>;
}
template <typename V>
constexpr bool MayHoldHandles() {
    return MayHold<V, IsHandle>();
}
template <typename V>
constexpr bool MayNameTemplates() {
    return MayHold<V, IsTemplate>();
}

template <typename T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        if constexpr (Describable<T>) {
            Fields<T> f(out);
            T::Describe(f);
        }
        return out;
    }();
    return fields;
}

/// Reads every field named in `object` into `owner`; unknown fields and wrong types are
/// reported as "file: object: component: field: problem" lines appended to `errors`.
void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const nlohmann::json& object,
                FieldContext& ctx, std::vector<std::string>& errors,
                const std::vector<std::string>& ignoredKeys = {});
/// The same for an object of a parsed content file.
void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const ContentValue& object,
                FieldContext& ctx, std::vector<std::string>& errors,
                const std::vector<std::string>& ignoredKeys = {});
nlohmann::json WriteFields(const std::vector<FieldInfo>& fields, const void* owner);
const FieldInfo* FindField(const std::vector<FieldInfo>& fields, std::string_view name);

// ---- codecs ----

template <>
struct FieldCodec<bool> {
    static const char* Kind() { return "bool"; }
    static bool Read(const nlohmann::json& j, bool& v, FieldContext&, std::string& err) {
        if (!j.is_boolean()) return err = "expected true or false", false;
        v = j.get<bool>();
        return true;
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static const char* Kind() { return "int"; }
    static bool Read(const nlohmann::json& j, V& v, FieldContext&, std::string& err) {
        using Limits = std::numeric_limits<V>;
        // Out-of-range numbers are refused rather than wrapped (or cast with undefined results).
        if (j.is_number_unsigned()) {
            if (j.get<unsigned long long>() > static_cast<unsigned long long>(Limits::max()))
                return outOfRange(err);
            v = static_cast<V>(j.get<unsigned long long>());
            return true;
        }
        long long whole = 0;
        if (j.is_number_integer()) {
            whole = j.get<long long>();
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (!(d >= -9.2e18 && d <= 9.2e18) || d != static_cast<double>(static_cast<long long>(d)))
                return err = "expected a whole number", false;
            whole = static_cast<long long>(d);
        } else {
            return err = "expected a whole number", false;
        }
        if constexpr (std::is_signed_v<V>) {
            if (whole < static_cast<long long>(Limits::min()) ||
                whole > static_cast<long long>(Limits::max()))
                return outOfRange(err);
        } else if (whole < 0 ||
                   static_cast<unsigned long long>(whole) > static_cast<unsigned long long>(Limits::max())) {
            return outOfRange(err);
        }
        v = static_cast<V>(whole);
        return true;
    }
    static bool outOfRange(std::string& err) {
        err = "expected a whole number from " + std::to_string(+std::numeric_limits<V>::min()) + " to " +
              std::to_string(+std::numeric_limits<V>::max());
        return false;
    }
    static nlohmann::json Write(V v) { return v; }
};

/// Infinity and numbers beyond the float range reach the physics engine, which aborts on them.
inline constexpr const char* kNotFinite = "expected a finite number";
template <typename V>
bool ReadFiniteNumber(double d, V& v) {
    if (!(d >= -static_cast<double>(std::numeric_limits<V>::max()) &&
          d <= static_cast<double>(std::numeric_limits<V>::max())))
        return false;
    v = static_cast<V>(d);
    return true;
}
template <typename V>
bool ReadFinite(const nlohmann::json& j, V& v) {
    return ReadFiniteNumber(j.get<double>(), v);
}

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static const char* Kind() { return "float"; }
    static bool Read(const nlohmann::json& j, V& v, FieldContext&, std::string& err) {
        if (!j.is_number()) return err = "expected a number", false;
        if (!ReadFinite(j, v)) return err = kNotFinite, false;
        return true;
    }
    static nlohmann::json Write(V v) { return v; }
};

/// Enumerations are stored by number, as the game numbers them.
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static const char* Kind() { return "enum"; }
    static bool Read(const nlohmann::json& j, V& v, FieldContext&, std::string& err) {
        using Underlying = std::underlying_type_t<V>;
        Underlying number{};
        FieldContext none;
        if (!j.is_number_integer() || !FieldCodec<Underlying>::Read(j, number, none, err))
            return err = "expected an enumeration number", false;
        v = static_cast<V>(number);
        return true;
    }
    static nlohmann::json Write(V v) { return static_cast<long long>(v); }
};

template <>
struct FieldCodec<std::string> {
    static const char* Kind() { return "string"; }
    static bool Read(const nlohmann::json& j, std::string& v, FieldContext&, std::string& err) {
        if (!j.is_string()) return err = "expected a string", false;
        v = j.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, std::string& err);
bool ReadFloats(const ContentValue& j, float* out, int minCount, int maxCount, std::string& err);

template <>
struct FieldCodec<Vec2> {
    static const char* Kind() { return "vector2"; }
    static bool Read(const nlohmann::json& j, Vec2& v, FieldContext&, std::string& err) {
        float f[2] = {0, 0};
        if (!ReadFloats(j, f, 2, 2, err)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static nlohmann::json Write(Vec2 v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static const char* Kind() { return "vector3"; }
    static bool Read(const nlohmann::json& j, Vec3& v, FieldContext&, std::string& err) {
        float f[3] = {0, 0, 0};
        if (!ReadFloats(j, f, 2, 3, err)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static nlohmann::json Write(Vec3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
    static const char* Kind() { return "colour"; }
    static bool Read(const nlohmann::json& j, Color& v, FieldContext&, std::string& err);
    static nlohmann::json Write(Color v) { return {v.r, v.g, v.b, v.a}; }
};
template <>
struct FieldCodec<Rect> {
    static const char* Kind() { return "rect"; }
    static bool Read(const nlohmann::json& j, Rect& v, FieldContext&, std::string& err) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadFloats(j, f, 4, 4, err)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static nlohmann::json Write(Rect v) { return {v.x, v.y, v.width, v.height}; }
};
template <>
struct FieldCodec<Quat> {
    static const char* Kind() { return "rotation"; }
    static bool Read(const nlohmann::json& j, Quat& v, FieldContext&, std::string& err);
    static nlohmann::json Write(Quat v);
};

template <>
struct FieldCodec<TemplateRef> {
    static const char* Kind() { return "template"; }
    static bool Read(const nlohmann::json& j, TemplateRef& v, FieldContext& ctx, std::string& err);
    static nlohmann::json Write(const TemplateRef& v) { return v.name; }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static const char* Kind() { return "object"; }
    static bool Read(const nlohmann::json& j, Ref<GameObject>& v, FieldContext& ctx, std::string& err);
    static nlohmann::json Write(const Ref<GameObject>& v);
};

/// Resolves "object" or "object:ComponentType" to a component; helpers for the template below.
Component* ResolveComponentReference(const nlohmann::json& j, FieldContext& ctx, std::string& err,
                                     const std::function<Component*(GameObject&)>& pick);
nlohmann::json WriteComponentReference(const Component* c);

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* Kind() { return "component"; }
    static bool Read(const nlohmann::json& j, Ref<T>& v, FieldContext& ctx, std::string& err) {
        Component* c = ResolveComponentReference(
            j, ctx, err, [](auto& o) -> Component* { return o.template GetComponent<T>(); });
        if (!err.empty()) return false;
        T* typed = dynamic_cast<T*>(c);
        if (c && !typed) return err = "the referenced component is of another type", false;
        v = Ref<T>(typed);
        return true;
    }
    static nlohmann::json Write(const Ref<T>& v) { return WriteComponentReference(v.get()); }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static const char* Kind() { return "list"; }
    static bool Read(const nlohmann::json& j, std::vector<V>& v, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) return err = "expected a list", false;
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<V>::Read(j[i], out[i], ctx, err)) {
                err = "[" + std::to_string(i) + "]: " + err;
                return false;
            }
        }
        v = std::move(out);
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldCodec<V>::Write(e));
        return out;
    }
};

template <>
struct FieldCodec<std::vector<bool>> {
    static const char* Kind() { return "list"; }
    static bool Read(const nlohmann::json& j, std::vector<bool>& v, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) return err = "expected a list", false;
        std::vector<bool> out;
        for (const auto& e : j) {
            bool b = false;
            if (!FieldCodec<bool>::Read(e, b, ctx, err)) return false;
            out.push_back(b);
        }
        v = std::move(out);
        return true;
    }
    static nlohmann::json Write(const std::vector<bool>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (bool b : v) out.push_back(b);
        return out;
    }
};

/// Nested records (selectors and the like) declare their own field list with Describe.
template <typename V>
struct FieldCodec<V, std::enable_if_t<Describable<V>>> {
    static const char* Kind() { return "record"; }
    static bool Read(const nlohmann::json& j, V& v, FieldContext& ctx, std::string& err) {
        if (!j.is_object()) return err = "expected an object with fields", false;
        std::vector<std::string> errors;
        ReadFields(FieldsOf<V>(), &v, j, ctx, errors);
        if (!errors.empty()) return err = errors.front(), false;
        return true;
    }
    static nlohmann::json Write(const V& v) { return WriteFields(FieldsOf<V>(), &v); }
};

}  // namespace engine
