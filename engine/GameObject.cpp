/*
 * Keeps a tree of objects, their components and their active state consistent as they are changed.
 * Links and flags are updated here first; while inPlay_ is set, the engine is then told about
 * activation changes and new components. Parents and children are linked by plain pointers,
 * whereas components are owned through unique_ptr. Lookups by name skip destroyed entries, which
 * can still be in the lists.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NearestName.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {
    slot_ = SlotTable::Allocate(this);
    sequence_ = engine.nextSequence();
}

// An object marked destroyed_ does not release its slot here, so the code that sets the flag has
// to account for the slot.
GameObject::~GameObject() {
    if (!destroyed_) SlotTable::Release(slot_);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer >= Project::kLayerCount)
        Violation("layer " + std::to_string(layer) + " does not exist");
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) {
        activeSelf_ = active;
        return;
    }
    activeSelf_ = active;
    if (!inPlay_) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    // Under an inactive parent the object is inactive either way, so only its own flag changes and
    // the engine is not called.
    if (!parentActive) return;
    if (active)
        engine_.activateSubtree(*this);
    else
        engine_.deactivateSubtree(*this);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (GameObject* c : children_) c->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // A cycle would make root() loop forever and the recursive walks over children never end.
    if (parent && parent->IsDescendantOf(*this))
        Violation("an object cannot become a child of its own descendant");
    // The world pose and active state are read before relinking, since both depend on the old
    // parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 gives a local 3. A zero parent scale gives
        // 0 instead of infinity or NaN.
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        transform_.setLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
        transform_.setRotation(rot);
        transform_.setPosition(pos);
    } else {
        // The local values stay as they are, but the new parent can still move the object in the
        // world.
        notifyMoved();
    }
    if (!inPlay_) return;
    bool nowActive = (!parent_ || parent_->activeInHierarchy()) && activeSelf_;
    if (wasActive && !nowActive)
        engine_.deactivateSubtree(*this);
    else if (!wasActive && nowActive)
        engine_.activateSubtree(*this);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (!c->destroyed_ && c->name_ == name) return c;
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed before the index is clamped, so the index counts the other siblings: among three
    // children, 10 becomes 2, the last place, and -1 becomes 0.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const long last = static_cast<long>(siblings.size());
    siblings.insert(siblings.begin() + std::clamp<long>(index, 0, last), this);
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Get().Find(typeName);
    if (!type) {
        Log::Error("object \"" + name_ + "\": unknown component \"" + std::string(typeName) + "\"" +
                   DidYouMean(typeName, KnownComponentNames()));
        return nullptr;
    }
    if (destroyed_) return nullptr;
    attachComponent(type->make(), *type);
    Component* c = components_.back().get();
    if (inPlay_) engine_.attachInPlay(*this, *c);
    return c;
}

// Takes ownership of c but keeps plain pointers to type and its kinds, so type must outlive the
// component.
void GameObject::attachComponent(std::unique_ptr<Component> c, const ComponentType& type) {
    c->object_ = this;
    c->type_ = &type;
    c->kinds_ = &type.kinds;
    c->slot_ = SlotTable::Allocate(c.get());
    c->sequence_ = engine_.nextSequence();
    components_.push_back(std::move(c));
}

void GameObject::RemoveComponent(Component* component) {
    if (!component || component->object_ != this || component->destroyed_) return;
    engine_.removeComponentNow(*component);
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::notifyMoved() {
    if (!inPlay_ || destroyed_) return;
    // The walk goes on to the children even without listeners here, because a child may have its
    // own.
    if (transformListeners > 0) engine_.physics().TransformMoved(*this);
    for (GameObject* c : children_) c->notifyMoved();
}

}  // namespace engine
