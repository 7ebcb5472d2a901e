// Creating objects and templates in play, destroying them (at once or after a delay), freeing.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/ForEachInSubtree.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneBuilder.h"
#include "engine/TemplateCopies.h"

namespace engine {

// Creates objects and template copies, and destroys them in two stages. A new object is parented
// and placed first and put in play last, so its creation hooks already see its final place.
// Destroying runs the hooks and releases the slots at once, but the memory stays until
// freeDestroyed, so loops and lists still holding pointers can read the destroyed_ flag. owned_
// holds the objects themselves, while objects_ holds plain pointers to them. Delayed destroys wait
// with a due time in game time, so they stand still at time scale 0.
GameObject* Engine::createDetached(std::string name) {
    owned_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = owned_.back().get();
    o->sceneName_ = activeScene_;
    registerObject(*o);
    return o;
}

GameObject* Engine::CreateObject(std::string name, Vec3 position, GameObject* parent) {
    GameObject* o = createDetached(std::move(name));
    if (parent) o->SetParent(parent, false);
    o->transform().setPosition(position);
    putInPlay(std::span(&o, 1));
    return o;
}

// Hands out a kept copy if there is one and builds a new one otherwise; null means the template
// could not be built.
GameObject* Engine::makeCopy(const TemplateRef& tmpl) {
    if (GameObject* kept = copies_->Take(tmpl.name)) return kept;
    const uint64_t linesBefore = Log::LinesWritten();
    GameObject* o = builder_->BuildTemplate(tmpl.name);
    // The last argument is true only if the build wrote no log line.
    if (o) copies_->Built(tmpl.name, *o, Log::LinesWritten() == linesBefore);
    return o;
}

GameObject* Engine::Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation, GameObject* parent,
                                bool keepWorldPlacement) {
    GameObject* o = makeCopy(tmpl);
    if (!o) return nullptr;
    if (parent) o->SetParent(parent, false);
    // Under an unrotated, unscaled parent at x = 10, a position of x = 1 ends at world x = 1 with
    // keepWorldPlacement and at 11 without it. Without a parent, the world setters are used either
    // way.
    if (keepWorldPlacement || !parent) {
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
    } else {
        o->transform().setLocalPosition(position);
        o->transform().setLocalRotation(rotation);
    }
    putInPlay(std::span(&o, 1));
    return o;
}

// Sets only the position, so the rotation stays as the copy has it.
GameObject* Engine::InstantiateAt(const TemplateRef& tmpl, Vec3 position) {
    GameObject* o = makeCopy(tmpl);
    if (!o) return nullptr;
    o->transform().setPosition(position);
    putInPlay(std::span(&o, 1));
    return o;
}

GameObject* Engine::InstantiateAsChild(const TemplateRef& tmpl, GameObject& parent) {
    GameObject* o = makeCopy(tmpl);
    if (!o) return nullptr;
    // The template's own offset is read before parenting and written back afterwards, so the copy
    // keeps it relative to the new parent.
    Vec3 lp = o->transform().localPosition();
    Quat lr = o->transform().localRotation();
    o->SetParent(&parent, false);
    o->transform().setLocalPosition(lp);
    o->transform().setLocalRotation(lr);
    putInPlay(std::span(&o, 1));
    return o;
}

void Engine::PrepareCopies(const TemplateRef& tmpl) {
    if (!tmpl.empty()) copies_->Prepare(tmpl.name);
}

bool Engine::TemplateExists(std::string_view name) const { return builder_->TemplateExists(name); }
const nlohmann::json* Engine::TemplateData(std::string_view name) { return builder_->TemplateData(name); }

void Engine::Destroy(GameObject* object) {
    if (object) destroyNow(*object);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyed()) return;
    if (delay <= 0) return destroyNow(*object);
    double at = time_.time + delay;
    // The earliest time wins. At time 10, a delay of 5 sets 15; a later call with 3 brings it
    // forward to 13, and one with 8 is ignored. A negative destroyAt_ means no destroy is set.
    if (object->destroyAt_ >= 0 && object->destroyAt_ <= at) return;
    object->destroyAt_ = at;
    // An older entry with a later time stays in the list; it is dropped once its reference no
    // longer yields an object.
    delayedDestroys_.emplace_back(object->ref(), at);
}

void Engine::processDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // The due ones leave the list first, so destroy hooks that ask for new delays only append.
    std::vector<Ref<GameObject>>& due = dueDestroys_;
    due.clear();
    size_t kept = 0;
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        const auto& [ref, at] = delayedDestroys_[i];
        if (!ref.get()) continue;
        if (at <= time_.time + 1e-9)
            due.push_back(ref);
        else
            delayedDestroys_[kept++] = delayedDestroys_[i];
    }
    delayedDestroys_.resize(kept);
    // Each reference is resolved again, since destroying one object may have taken others on the
    // list with it.
    for (const Ref<GameObject>& ref : due)
        if (GameObject* o = ref.get()) destroyNow(*o);
}

void Engine::DestroyComponent(Component* component) {
    if (component) component->gameObject().RemoveComponent(component);
}

// Disable comes before destroy, and a component that was never created gets no destroy hook. The
// component stays in its object's list until freeDestroyed, so loops over that list keep their
// indexes.
void Engine::removeComponentNow(Component& c) {
    c.dying_ = true;
    disableComponent(c);
    if (c.created_) Guarded(c, "destroy", [&c] { c.onDestroy(); });
    // The destroy hook may have removed this same component already; the slot must be released
    // once only.
    if (c.destroyed_) return;
    c.destroyed_ = true;
    SlotTable::Release(c.slot_);
    deadComponentOwners_.push_back(&c.gameObject());
}

// Destroys a whole subtree in passes: mark everything inactive, run all disable hooks, then run
// the destroy hooks. No destroy hook of the subtree therefore runs while a neighbour still waits
// for its disable hook.
void Engine::destroyNow(GameObject& object) {
    if (object.destroyed_) return;
    // Reused by every call (a nested one stacks above and leaves it as it found it).
    static std::vector<GameObject*> dying;
    const size_t base = dying.size();
    ForEachInSubtree(object, [&](GameObject& o) {
        if (!o.destroyed_) dying.push_back(&o);
    });
    const size_t end = dying.size();
    // Leaving play first: a disable hook that enables a component of the dying objects wakes nothing.
    for (size_t k = base; k < end; ++k) {
        dying[k]->activeInHierarchy_ = false;
        for (auto& c : dying[k]->components_) c->dying_ = true;
    }
    for (size_t k = base; k < end; ++k)
        for (size_t i = 0; i < dying[k]->components().size(); ++i)
            disableComponent(*dying[k]->components()[i]);
    for (size_t k = base; k < end; ++k) {
        // Read by index, since a nested call may grow the shared vector and move its storage.
        GameObject* o = dying[k];
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.destroyed_) continue;
            if (c.created_) Guarded(c, "destroy", [&c] { c.onDestroy(); });
            if (c.destroyed_) continue;  // a destroy hook destroyed it already: release the slot once
            c.destroyed_ = true;
            SlotTable::Release(c.slot_);
        }
        if (o->destroyed_) continue;
        o->destroyed_ = true;
        SlotTable::Release(o->slot_);
        dead_.push_back(o);
    }
    dying.resize(base);
    // Only the top object is unlinked from its parent; those below it go with it.
    if (GameObject* p = object.parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent_ = nullptr;
    }
    routines_->StopInactive();
}

// Pointers to dead components leave the phase and start lists before the components are freed, or
// the next dispatch would read freed memory.
void Engine::freeDestroyed() {
    if (dead_.empty() && deadComponentOwners_.empty()) return;
    auto isDead = [](Component* c) { return c->destroyed_; };
    for (auto& list : phases_) {
        std::erase_if(list.items, isDead);
        std::erase_if(list.pending, isDead);
    }
    std::erase_if(pendingStarts_, isDead);
    // Only survivors that lost a component are tidied; a destroyed owner goes with everything it
    // has.
    for (GameObject* o : deadComponentOwners_)
        if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
    deadComponentOwners_.clear();
    if (dead_.empty()) return;
    // Out of the list first: keeping copies frees the objects of those that cannot be kept.
    std::erase_if(objects_, [](GameObject* o) { return o->destroyed_; });
    copies_->Keep(dead_, owned_);  // the kept copies leave empty entries
    dead_.clear();
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return !o || o->destroyed_; });
}

// Marks the whole tree even if a child was passed, because unloadSceneObjects decides by the root
// alone.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->root();
    ForEachInSubtree(root, [](GameObject& o) {
        o.keepAcrossLoads_ = true;
        o.sceneName_.clear();
    });
}

void Engine::Clear() {
    // Roots are collected first, since destroy hooks may create objects and so change objects_
    // during the walk.
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_)
        if (!o->destroyed() && !o->parent()) roots.push_back(o);
    for (GameObject* r : roots) destroyNow(*r);
    freeDestroyed();
    owned_.clear();
    objects_.clear();
    pendingStarts_.clear();
    for (auto& list : phases_) list.items.clear(), list.pending.clear();
}

}  // namespace engine
