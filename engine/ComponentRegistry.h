#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

/// Which hooks a component type overrides: the engine only lists it where it does.
enum HookBits : uint32_t {
    kHookPhysicsStep = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookAfterFrame = 1u << 2,
    kHookContacts = 1u << 3,  // any of the three contact hooks
    kHookTriggers = 1u << 4,  // any of the three trigger hooks
    // Each contact and trigger hook on its own: a touch that lasts is not described to a type
    // that only hears begins.
    kHookContactBegin = 1u << 5,
    kHookContactStay = 1u << 6,
    kHookContactEnd = 1u << 7,
    kHookTriggerEnter = 1u << 8,
    kHookTriggerStay = 1u << 9,
    kHookTriggerExit = 1u << 10,
};

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    void* (*toOwner)(Component*) = nullptr;  // the address its fields are read from
    const std::vector<FieldInfo>* fields = nullptr;
    uint32_t hooks = 0;
    int order = 0;  ///< position in the per-type order table (lower runs first)
    /// Below 0: its creation hooks run before every other creation hook of the objects put in
    /// play together (a scene load, a copy), lowest first, then in scene order.
    int creationOrder = 0;
    const std::type_info* info = nullptr;
    /// Gives `to` the fields and state of `from` (same type), leaving the engine's bookkeeping;
    /// null for a type that cannot be reset that way (a template with one is never reused).
    void (*assign)(Component& to, const Component& from) = nullptr;
    mutable std::vector<uint8_t> kinds;  ///< per looked-up class, see Component::as
};

/// Every component type by its exact class name. Scenes create components by name and
/// data names components to switch; nothing is ever loaded as code.
class ComponentRegistry {
  public:
    static ComponentRegistry& Get();
    const ComponentType* Find(std::string_view name) const;
    const std::vector<const ComponentType*>& All() const { return ordered_; }
    const ComponentType& Add(ComponentType type);
    /// Run order inside every phase: lower first, then scene order. Kept in one table.
    void SetOrder(std::string_view name, int order);
    /// Names given an order that no registered type has (a misspelt entry of the table).
    std::vector<std::string> UnknownOrderedNames() const;
    /// Logs an error for each of them, once per process (the engine calls it when it starts).
    void ReportUnknownOrderedNames();
    /// Creation order of a type (see ComponentType::creationOrder).
    void SetCreationOrder(std::string_view name, int order);
    /// Whether any type has a creation order below 0.
    bool HasEarlyCreation() const { return earlyCreation_; }

  private:
    std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
    std::vector<const ComponentType*> ordered_;
    std::unordered_map<std::string, int> pendingOrders_;
    bool unknownOrdersReported_ = false;
    std::unordered_map<std::string, int> pendingCreationOrders_;
    bool earlyCreation_ = false;
};

// A hook counts as overridden when the type (or a base between it and Component) declares it.
#define KESTRO_DECLARES(T, hook) (!std::is_same_v<decltype(&T::hook), decltype(&Component::hook)>)

template <typename T>
uint32_t HookBitsOf() {
    uint32_t bits = 0;
    if (KESTRO_DECLARES(T, onPhysicsStep)) bits |= kHookPhysicsStep;
    if (KESTRO_DECLARES(T, onUpdate)) bits |= kHookUpdate;
    if (KESTRO_DECLARES(T, onAfterFrame)) bits |= kHookAfterFrame;
    if (KESTRO_DECLARES(T, onContactBegin)) bits |= kHookContactBegin;
    if (KESTRO_DECLARES(T, onContactStay)) bits |= kHookContactStay;
    if (KESTRO_DECLARES(T, onContactEnd)) bits |= kHookContactEnd;
    if (KESTRO_DECLARES(T, onTriggerEnter)) bits |= kHookTriggerEnter;
    if (KESTRO_DECLARES(T, onTriggerStay)) bits |= kHookTriggerStay;
    if (KESTRO_DECLARES(T, onTriggerExit)) bits |= kHookTriggerExit;
    if (bits & (kHookContactBegin | kHookContactStay | kHookContactEnd)) bits |= kHookContacts;
    if (bits & (kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit)) bits |= kHookTriggers;
    return bits;
}
#undef KESTRO_DECLARES

template <typename T>
constexpr bool ReusableType() {
    if constexpr (requires { T::kReusable; })
        return T::kReusable;
    else
        return true;
}

template <typename T>
bool RegisterComponent(const char* name) {
    ComponentType type;
    type.name = name;
    type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.toOwner = [](Component* c) -> void* { return static_cast<T*>(c); };
    type.fields = &FieldsOf<T>();
    type.hooks = HookBitsOf<T>();
    type.info = &typeid(T);
    // A type whose destructor must run when a copy goes declares kReusable = false.
    if constexpr (std::is_copy_assignable_v<T> && ReusableType<T>())
        type.assign = [](Component& to, const Component& from) {
            static_cast<T&>(to) = static_cast<const T&>(from);
        };
    ComponentRegistry::Get().Add(std::move(type));
    return true;
}

}  // namespace engine

/// Inside a component class: its registered name.
#define KESTRO_COMPONENT(Type) \
  public:                      \
    [[maybe_unused]] static constexpr const char* kTypeName = #Type;

/// In the component's .cpp file: registers the type under its class name.
#define KESTRO_REGISTER(Type) \
    [[maybe_unused]] static const bool kestroRegistered_##Type = ::engine::RegisterComponent<Type>(#Type);
