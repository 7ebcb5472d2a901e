// Lifecycle of objects and components in play: creation, enable and disable hooks, activation.
#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ForEachInSubtree.h"
#include "engine/RoutineScheduler.h"

namespace engine {

// Takes components through their life in play: prepare, creation, enable, a place in the start
// queue and phase lists, and disable. putInPlay drives this for new roots and finishes creation
// for all of them before the first enable hook, so enable hooks can rely on active neighbours
// being created. Inactive objects are passed over and catch up in activateSubtree. The created_
// and liveEnabled_ flags are set before their hooks run, so a hook that activates or enables
// something again does not repeat the work.
void Engine::runCreation(GameObject& root) {
    ForEachInSubtree(root, [this](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (c->created_ || c->destroyed_) continue;
            c->created_ = true;
            Guarded(*c, "creation", [c] { c->onCreate(); });
        }
    });
}

// Runs the creation hooks of types with a negative creationOrder across all roots before the
// ordinary tree walk: -20 comes before -5, and equal orders keep tree order. The ordinary walk
// then skips these by created_.
void Engine::runEarlyCreation(std::span<GameObject* const> roots) {
    if (!ComponentRegistry::Get().HasEarlyCreation()) return;
    std::vector<Component*> early;
    for (GameObject* r : roots)
        ForEachInSubtree(*r, [&early](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (const auto& c : o.components())
                if (c->type().creationOrder < 0) early.push_back(c.get());
        });
    std::stable_sort(early.begin(), early.end(), [](const Component* a, const Component* b) {
        return a->type().creationOrder < b->type().creationOrder;
    });
    for (Component* c : early) {
        // Checked again after sorting, since an earlier hook in this loop may have created,
        // destroyed or deactivated this one.
        if (c->created_ || c->destroyed_ || !c->gameObject().activeInHierarchy()) continue;
        c->created_ = true;
        Guarded(*c, "creation", [c] { c->onCreate(); });
    }
}

void Engine::runEnable(GameObject& root) {
    ForEachInSubtree(root, [this](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (c->enabled_ && c->created_ && !c->liveEnabled_ && !c->destroyed_ && o.activeInHierarchy())
                enableComponent(*c);
        }
    });
}

void Engine::enableComponent(Component& c) {
    c.liveEnabled_ = true;
    c.gameObject().liveHooks_ |= c.type().hooks;
    Guarded(c, "enable", [&c] { c.onEnable(); });
    if (!c.liveEnabled_) return;  // it switched itself off again
    addToPhaseLists(c);
    // A component disabled and enabled again before its start is still queued, and the flag
    // prevents a second entry.
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Engine::disableComponent(Component& c) {
    if (!c.liveEnabled_) return;
    c.liveEnabled_ = false;
    GameObject& o = c.gameObject();
    // Rebuilt from the components still live instead of clearing this one's bits, because another
    // component may have the same hook.
    o.liveHooks_ = 0;
    for (const auto& other : o.components())
        if (other->liveEnabled_) o.liveHooks_ |= other->type().hooks;
    Guarded(c, "disable", [&c] { c.onDisable(); });
}

void Engine::componentEnabledChanged(Component& c) {
    GameObject& o = c.gameObject();
    // Outside play or on an inactive object, only the enabled_ flag changes; runEnable reads it
    // when the object wakes.
    if (!o.inPlay() || !o.activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.created_) {
            c.created_ = true;
            Guarded(c, "creation", [&c] { c.onCreate(); });
        }
        // Checked again because the creation hook may have switched the component off, or off and
        // on.
        if (c.enabled_ && !c.liveEnabled_) enableComponent(c);
    } else {
        disableComponent(c);
    }
}

void Engine::attachInPlay(GameObject& o, Component& c) {
    if (!o.activeInHierarchy()) return;  // it wakes with its object
    c.created_ = true;
    Guarded(c, "creation", [&c] { c.onCreate(); });
    if (c.enabled_ && !c.destroyed_ && !c.liveEnabled_) enableComponent(c);
}

// Below an inactive parent the subtree stays inactive, and both walks then pass over it.
void Engine::activateSubtree(GameObject& root) {
    root.updateActiveInHierarchy(!root.parent() || root.parent()->activeInHierarchy());
    runCreation(root);
    runEnable(root);
}

void Engine::deactivateSubtree(GameObject& root) {
    root.updateActiveInHierarchy(!root.parent() || root.parent()->activeInHierarchy());
    ForEachInSubtree(root, [this](GameObject& o) {
        if (o.activeInHierarchy()) return;
        for (size_t i = 0; i < o.components().size(); ++i) disableComponent(*o.components()[i]);
    });
    routines_->StopInactive();
}

void Engine::putInPlay(std::span<GameObject* const> roots) {
    for (GameObject* r : roots) {
        ForEachInSubtree(*r, [this](GameObject& o) {
            o.inPlay_ = true;
            for (size_t i = 0; i < o.components().size(); ++i) {
                Component* c = o.components()[i].get();
                Guarded(*c, "prepare", [c] { c->onPrepare(); });
            }
        });
        r->updateActiveInHierarchy(!r->parent() || r->parent()->activeInHierarchy());
    }
    runEarlyCreation(roots);
    for (GameObject* r : roots) runCreation(*r);
    for (GameObject* r : roots)
        if (!r->destroyed()) runEnable(*r);
}

void Engine::registerObject(GameObject& o) { objects_.push_back(&o); }

}  // namespace engine
