#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
struct TemplateCopy;

/// An object of a scene: name, tag, layer, active flag, parent and children, a transform
/// and components. Owned by the engine; reach it through Ref<GameObject> across frames.
class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    /// Activating runs the creation hooks (first time) and the enable hooks inside the call.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    /// False while the object is being built by a scene load or a template copy.
    bool inPlay() const { return inPlay_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents; keeps the world position, rotation and scale unless keepWorld is false.
    void SetParent(GameObject* parent, bool keepWorld = true);
    /// Room for `count` children, for an object that takes children while playing (a platform).
    void ReserveChildren(size_t count) { children_.reserve(count); }
    GameObject& root();
    GameObject* FindChild(std::string_view name) const;  ///< direct child by name
    bool IsDescendantOf(const GameObject& other) const;
    /// Position among the parent's children (later siblings draw over earlier ones in the
    /// user interface); 0 for a top-level object.
    int GetSiblingIndex() const;
    /// Moves the object among its parent's children; the index is clamped to the list.
    void SetSiblingIndex(int index);

    Ref<GameObject> ref() { return Ref<GameObject>(this); }
    uint32_t slotIndex() const { return slot_; }
    uint64_t sequence() const { return sequence_; }
    Engine& engine() const { return engine_; }
    /// Name of the scene the object belongs to ("" for objects kept across loads).
    const std::string& sceneName() const { return sceneName_; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Adds a component: creation and enable hooks run inside the call (on an active object).
    template <typename T>
    T* AddComponent();
    Component* AddComponentByName(std::string_view typeName);
    /// Removes at once: disable and destroy hooks run, lookups no longer find it.
    void RemoveComponent(Component* component);

    /// The first component of the type (disabled ones included), or null.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    int CountComponents() const;
    /// The first of the type on this object or its descendants (inactive ones included).
    template <typename T>
    T* GetComponentInChildren() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    template <typename T>
    T* GetComponentInParent() const;
    Component* GetComponentByName(std::string_view typeName) const;

    // Used by the engine and its physics.
    void notifyMoved();
    int transformListeners = 0;  ///< colliders and bodies that want to hear of teleports

  private:
    friend class Engine;
    friend class TemplateCopies;
    void attachComponent(std::unique_ptr<Component> c, const ComponentType& type);
    void updateActiveInHierarchy(bool parentActive);
    Component* findComponent(bool (*match)(const Component*)) const;

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string sceneName_;
    int layer_ = 0;
    // Hook bits of components whose enable hook ran, kept so a touch nobody on this object
    // hears costs one test; it may hold bits of ones switched off since (never too few).
    uint32_t liveHooks_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object is put into play
    bool destroyed_ = false;
    bool keepAcrossLoads_ = false;
    bool inPlay_ = false;  // hooks may run; false while a scene or template is being built
    uint32_t slot_ = 0;
    uint64_t sequence_ = 0;
    double destroyAt_ = -1;         // pending delayed destruction (game time)
    TemplateCopy* copy_ = nullptr;  // the template copy it was made as (see TemplateCopies)
    uint32_t copyIndex_ = 0;        // its place among that copy's objects
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

const ComponentType& TypeOfOrRegister(const std::type_info& info, const char* name,
                                      std::unique_ptr<Component> (*make)());

template <typename T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponentByName(T::kTypeName));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = c->template as<T>()) return t;
    return nullptr;
}
template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = c->template as<T>()) out.push_back(t);
    return out;
}
template <typename T>
int GameObject::CountComponents() const {
    int n = 0;
    for (const auto& c : components_) n += !c->destroyed() && c->template as<T>() != nullptr;
    return n;
}
template <typename T>
T* GameObject::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
        if (!child->destroyed())
            if (T* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
