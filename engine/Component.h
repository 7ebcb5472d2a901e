#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Body2D;
struct ComponentType;

/// The other side of a contact or trigger event. Pointers are valid during the hook call.
struct Collision {
    GameObject* gameObject = nullptr;  ///< the other collider's object
    Collider2D* collider = nullptr;    ///< the other collider
    Body2D* body = nullptr;            ///< the body the other collider is attached to (may be none)
    Vec2 normal{};                     ///< from this side toward the other, for solid contacts
    Vec2 point{};
    Vec2 relativeVelocity{};
    const std::string& tag() const;
};

namespace detail {
int NextKindKey();
/// A small number for each class that components are looked up by.
template <typename T>
int KindKey() {
    static const int key = NextKindKey();
    return key;
}
}  // namespace detail

/// The phases in which the engine calls components, in frame order.
enum class Phase : uint8_t { PhysicsStep = 0, Update = 1, AfterFrame = 2, Count = 3 };

/// Base of every behaviour component. The engine calls the hooks; a hook a type does not
/// override costs nothing (the type is left out of that phase's list).
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    const ComponentType& type() const { return *type_; }
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    /// True from the moment its destruction starts (inside its own disable and destroy hooks too).
    bool isBeingDestroyed() const { return dying_ || destroyed_; }
    uint32_t slotIndex() const { return slot_; }
    template <typename Self = Component>
    Ref<Self> ref() {
        return Ref<Self>(static_cast<Self*>(this));
    }
    /// This component as a T, or null. Lookups run on hot paths (every contact, every UI
    /// rectangle), so the class hierarchy is asked once per component type and class.
    template <typename T>
    T* as() {
        if (!isKind<T>()) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);
    }

    /// Starts a timed routine: it runs at once up to its first wait. The routine ends when
    /// the object is destroyed or deactivated (not when only this component is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Hooks.
    /// Once when its object comes into play (scene load, template copy), active or not, with
    /// its fields read: makes room for what play will need (lists sized by its fields), so an
    /// object first shown while playing allocates nothing. Touches nothing else of the scene.
    virtual void onPrepare() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onAfterFrame() {}
    virtual void onDestroy() {}
    virtual void onContactBegin(const Collision&) {}
    virtual void onContactStay(const Collision&) {}
    virtual void onContactEnd(const Collision&) {}
    virtual void onTriggerEnter(const Collision&) {}
    virtual void onTriggerStay(const Collision&) {}
    virtual void onTriggerExit(const Collision&) {}

  protected:
    /// Copies none of the engine's bookkeeping: assigning a component of the same type copies
    /// only its own fields and state, which is how a reused template copy takes the template's
    /// values (see TemplateCopies).
    Component& operator=(const Component&) { return *this; }

  private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class TemplateCopies;
    template <typename T>
    bool isKind() const {
        if constexpr (std::is_same_v<T, Component>) {
            return true;  // every component is one
        } else {
            const auto key = static_cast<size_t>(detail::KindKey<T>());
            if (!kinds_) return dynamic_cast<const T*>(this) != nullptr;
            if (key < kinds_->size() && (*kinds_)[key] != 0) return (*kinds_)[key] == 1;
            return learnKind(key, dynamic_cast<const T*>(this) != nullptr);
        }
    }
    bool learnKind(size_t key, bool is) const;

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<uint8_t>* kinds_ = nullptr;  // the type's answers: 0 not asked, 1 is, 2 is not
    uint64_t sequence_ = 0;                  // creation order, for deterministic dispatch
    uint32_t slot_ = 0;
    bool enabled_ = true;
    bool created_ = false;  // creation hook ran
    bool started_ = false;  // start hook ran
    bool pendingStart_ = false;
    bool liveEnabled_ = false;  // enable hook ran and disable hook has not
    bool destroyed_ = false;
    bool dying_ = false;
    bool inPhaseList_[static_cast<int>(Phase::Count)] = {false, false, false};
    size_t lastHookError_ = 0;  // hash of the last failure reported, so a repeat is said once
};

}  // namespace engine
