#include "engine/Engine.h"

#include <algorithm>

#include "engine/ActiveScene.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

/// Drawing and event systems run content too: one that fails loses its turn, like a hook.
void RunFrameSystems(const std::vector<FrameSystem*>& systems, void (FrameSystem::*call)(),
                     const char* what) {
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            (systems[i]->*call)();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame system ") + what + ": " + e.what());
        }
    }
}

std::vector<std::pair<int, Engine::SystemFactory>>& SystemFactories() {
    static std::vector<std::pair<int, Engine::SystemFactory>> factories;
    return factories;
}

template <typename Fn>
void ForEachInSubtree(GameObject& root, Fn&& fn) {
    fn(root);
    // Index loop: hooks may add children while we walk.
    for (size_t i = 0; i < root.children().size(); ++i) ForEachInSubtree(*root.children()[i], fn);
}

constexpr uint32_t kPhaseHook[] = {kHookPhysicsStep, kHookUpdate, kHookAfterFrame};
const char* kPhaseName[] = {"physics step", "frame", "after frame"};
}  // namespace

const std::string& ActiveSceneName() {
    static const std::string none;
    return gCurrent ? gCurrent->activeSceneName() : none;
}

Engine::Engine()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      builder_(std::make_unique<SceneBuilder>(*this)) {
    gCurrent = this;
    project_.Load();
    time_.fixedDeltaTime = project_.fixedTimestep;
    Input::Reset();
    auto factories = SystemFactories();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, make] : factories) {
        ownedSystems_.push_back(make(*this));
        systems_.push_back(ownedSystems_.back().get());
    }
}

bool Engine::RegisterSystemFactory(SystemFactory factory, int order) {
    SystemFactories().emplace_back(order, factory);
    return true;
}

Engine::~Engine() {
    Clear();
    systems_.clear();
    ownedSystems_.clear();
    routines_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) Violation("no engine is running");
    return *gCurrent;
}
Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::AddSystem(FrameSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---------------------------------------------------------------- the frame

void Engine::Frame(float realDelta) {
    inFrame_ = true;
    float dt = std::clamp(realDelta, 0.f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    Input::BeginFrame();
    RunFrameSystems(systems_, &FrameSystem::beginFrame, "begin frame");
    RunPendingStarts();
    runPhysicsSteps();
    dispatch(Phase::Update);
    routines_->Resume();
    dispatch(Phase::AfterFrame);
    RunFrameSystems(systems_, &FrameSystem::endFrame, "end frame");

    processDelayedDestroys();
    freeDestroyed();
    if (asyncLoad_ && !asyncLoad_->isDone && !asyncLoad_->failed) finishAsyncLoad();
    if (!requestedScene_.empty()) {
        std::string name = std::exchange(requestedScene_, {});
        performSceneSwitch(name);
    }
    ActiveStore().Commit();
    inFrame_ = false;
}

void Engine::runPhysicsSteps() {
    if (time_.timeScale <= 0) return;
    accumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        time_.inPhysicsStep = true;
        dispatch(Phase::PhysicsStep);
        physics_->Step(time_.fixedDeltaTime);
        physics_->DispatchEvents();
        time_.inPhysicsStep = false;
    }
}

void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            if (a->type().order != b->type().order) return a->type().order < b->type().order;
            return a->sequence_ < b->sequence_;
        });
        for (Component* c : batch) {
            c->pendingStart_ = false;
            if (c->started_ || !c->liveEnabled_) continue;  // a disabled one starts at its next enabling
            c->started_ = true;
            Guarded(*c, "start", [c] { c->onStart(); });
        }
    }
}

void Engine::mergePending(PhaseList& list) {
    if (list.pending.empty()) return;
    auto key = [](const Component* c) { return c->type().order; };
    auto before = [&](const Component* a, const Component* b) {
        if (key(a) != key(b)) return key(a) < key(b);
        uint64_t sa = a->gameObject().sequence(), sb = b->gameObject().sequence();
        if (sa != sb) return sa < sb;
        return a->sequence_ < b->sequence_;
    };
    std::sort(list.pending.begin(), list.pending.end(), before);
    size_t middle = list.items.size();
    list.items.insert(list.items.end(), list.pending.begin(), list.pending.end());
    list.pending.clear();
    std::inplace_merge(list.items.begin(), list.items.begin() + static_cast<long>(middle), list.items.end(),
                       before);
}

void Engine::dispatch(Phase phase) {
    RunPendingStarts();
    const int p = static_cast<int>(phase);
    PhaseList& list = phases_[p];
    mergePending(list);
    const size_t n = list.items.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c->liveEnabled_) {
            c->inPhaseList_[p] = false;
            continue;
        }
        list.items[kept++] = c;
        try {
            switch (phase) {
                case Phase::PhysicsStep:
                    c->onPhysicsStep();
                    break;
                case Phase::Update:
                    c->onUpdate();
                    break;
                case Phase::AfterFrame:
                    c->onAfterFrame();
                    break;
                case Phase::Count:
                    break;
            }
        } catch (const std::exception& e) {
            ReportHookError(*c, kPhaseName[p], e.what());
        }
    }
    // Entries past n were never there: additions wait in `pending`.
    list.items.erase(list.items.begin() + static_cast<long>(kept), list.items.begin() + static_cast<long>(n));
}

void Engine::addToPhaseLists(Component& c) {
    for (int p = 0; p < static_cast<int>(Phase::Count); ++p) {
        if (!(c.type().hooks & kPhaseHook[p]) || c.inPhaseList_[p]) continue;
        c.inPhaseList_[p] = true;
        phases_[p].pending.push_back(&c);
    }
}

void Engine::ReportHookError(Component& c, const char* hook, const char* what) {
    Log::Error("object \"" + c.name() + "\": " + c.typeName() + " " + hook + ": " + what);
}

void Engine::DispatchContact(GameObject& self, ContactHook hook, const Collision& other) {
    static const char* names[] = {"contact begin", "contact stay", "contact end",
                                  "trigger enter", "trigger stay", "trigger exit"};
    const bool trigger = hook >= ContactHook::TriggerEnter;
    const uint32_t bit = trigger ? kHookTriggers : kHookContacts;
    const auto& comps = self.components();
    const size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!(c->type().hooks & bit) || !c->liveEnabled_ || !self.activeInHierarchy()) continue;
        RunPendingStarts();
        try {
            switch (hook) {
                case ContactHook::ContactBegin:
                    c->onContactBegin(other);
                    break;
                case ContactHook::ContactStay:
                    c->onContactStay(other);
                    break;
                case ContactHook::ContactEnd:
                    c->onContactEnd(other);
                    break;
                case ContactHook::TriggerEnter:
                    c->onTriggerEnter(other);
                    break;
                case ContactHook::TriggerStay:
                    c->onTriggerStay(other);
                    break;
                case ContactHook::TriggerExit:
                    c->onTriggerExit(other);
                    break;
            }
        } catch (const std::exception& e) {
            ReportHookError(*c, names[static_cast<int>(hook)], e.what());
        }
    }
}

// ---------------------------------------------------------------- hooks of objects and components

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
    Guarded(c, "enable", [&c] { c.onEnable(); });
    if (!c.liveEnabled_) return;  // it switched itself off again
    addToPhaseLists(c);
    if (!c.started_ && !c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStarts_.push_back(&c);
    }
}

void Engine::disableComponent(Component& c) {
    if (!c.liveEnabled_) return;
    c.liveEnabled_ = false;
    Guarded(c, "disable", [&c] { c.onDisable(); });
}

void Engine::componentEnabledChanged(Component& c) {
    GameObject& o = c.gameObject();
    if (!o.inPlay() || !o.activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.created_) {
            c.created_ = true;
            Guarded(c, "creation", [&c] { c.onCreate(); });
        }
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

void Engine::putInPlay(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) {
        ForEachInSubtree(*r, [](GameObject& o) { o.inPlay_ = true; });
        r->updateActiveInHierarchy(!r->parent() || r->parent()->activeInHierarchy());
    }
    for (GameObject* r : roots) runCreation(*r);
    for (GameObject* r : roots)
        if (!r->destroyed()) runEnable(*r);
}

void Engine::registerObject(GameObject& o) { objects_.push_back(&o); }

// ---------------------------------------------------------------- creation and destruction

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
    putInPlay({o});
    return o;
}

GameObject* Engine::Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation, GameObject* parent,
                                bool keepWorldPlacement) {
    GameObject* o = builder_->BuildTemplate(tmpl.name);
    if (!o) return nullptr;
    if (parent) o->SetParent(parent, false);
    if (keepWorldPlacement || !parent) {
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
    } else {
        o->transform().setLocalPosition(position);
        o->transform().setLocalRotation(rotation);
    }
    putInPlay({o});
    return o;
}

GameObject* Engine::InstantiateAsChild(const TemplateRef& tmpl, GameObject& parent) {
    GameObject* o = builder_->BuildTemplate(tmpl.name);
    if (!o) return nullptr;
    Vec3 lp = o->transform().localPosition();
    Quat lr = o->transform().localRotation();
    o->SetParent(&parent, false);
    o->transform().setLocalPosition(lp);
    o->transform().setLocalRotation(lr);
    putInPlay({o});
    return o;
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
    if (object->destroyAt_ >= 0 && object->destroyAt_ <= at) return;
    object->destroyAt_ = at;
    delayedDestroys_.emplace_back(object->ref(), at);
}

void Engine::processDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    auto due = delayedDestroys_;
    delayedDestroys_.clear();
    for (auto& [ref, at] : due) {
        GameObject* o = ref.get();
        if (!o) continue;
        if (at <= time_.time + 1e-9)
            destroyNow(*o);
        else
            delayedDestroys_.emplace_back(ref, at);
    }
}

void Engine::DestroyComponent(Component* component) {
    if (component) component->gameObject().RemoveComponent(component);
}

void Engine::removeComponentNow(Component& c) {
    c.dying_ = true;
    disableComponent(c);
    if (c.created_) Guarded(c, "destroy", [&c] { c.onDestroy(); });
    if (c.destroyed_) return;
    c.destroyed_ = true;
    SlotTable::Release(c.slot_);
    deadComponentOwners_.push_back(&c.gameObject());
}

void Engine::destroyNow(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    ForEachInSubtree(object, [&](GameObject& o) {
        if (!o.destroyed_) subtree.push_back(&o);
    });
    // Leaving play first: a disable hook that enables a component of the dying objects wakes nothing.
    for (GameObject* o : subtree) {
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) c->dying_ = true;
    }
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components().size(); ++i) disableComponent(*o->components()[i]);
    for (GameObject* o : subtree) {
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
    if (GameObject* p = object.parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent_ = nullptr;
    }
    routines_->StopInactive();
}

void Engine::freeDestroyed() {
    if (dead_.empty() && deadComponentOwners_.empty()) return;
    auto isDead = [](Component* c) { return c->destroyed_; };
    for (auto& list : phases_) {
        std::erase_if(list.items, isDead);
        std::erase_if(list.pending, isDead);
    }
    std::erase_if(pendingStarts_, isDead);
    for (GameObject* o : deadComponentOwners_)
        if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
    deadComponentOwners_.clear();
    if (dead_.empty()) return;
    dead_.clear();
    std::erase_if(objects_, [](GameObject* o) { return o->destroyed_; });
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->root();
    ForEachInSubtree(root, [](GameObject& o) {
        o.keepAcrossLoads_ = true;
        o.sceneName_.clear();
    });
}

void Engine::Clear() {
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

// ---------------------------------------------------------------- search

std::vector<GameObject*> Engine::FindObjectsByName(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && (includeInactive || o->activeInHierarchy()) &&
            o->name() == name)
            out.push_back(o);
    return out;
}
GameObject* Engine::FindObjectByName(std::string_view name, bool includeInactive) const {
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && (includeInactive || o->activeInHierarchy()) &&
            o->name() == name)
            return o;
    return nullptr;
}
std::vector<GameObject*> Engine::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && (includeInactive || o->activeInHierarchy()) && o->tag() == tag)
            out.push_back(o);
    return out;
}
GameObject* Engine::FindWithTag(std::string_view tag, bool includeInactive) const {
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && (includeInactive || o->activeInHierarchy()) && o->tag() == tag)
            return o;
    return nullptr;
}

// ---------------------------------------------------------------- scenes

bool Engine::checkSceneName(std::string_view name, const char* caller) const {
    if (project_.SceneFile(name).empty()) {
        Log::Error(std::string(caller) + ": \"" + std::string(name) + "\" is not a scene of the game");
        return false;
    }
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    if (!checkSceneName(name, "LoadScene")) return false;
    requestedScene_ = std::string(name);
    return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!checkSceneName(name, "LoadScene")) return false;
    performSceneSwitch(std::string(name));
    return !builder_->lastSceneFailed();
}

const SceneLoadProgress& Engine::LoadSceneAsync(std::string_view name) {
    asyncLoad_ = std::make_unique<SceneLoadProgress>();
    asyncLoad_->sceneName = std::string(name);
    if (!checkSceneName(name, "LoadSceneAsync") || !builder_->BeginAsync(asyncLoad_->sceneName)) {
        asyncLoad_->failed = true;
        return *asyncLoad_;
    }
    return *asyncLoad_;
}

void Engine::finishAsyncLoad() {
    bool finished = builder_->StepAsync(asyncLoad_->progress);
    if (!finished) return;
    std::string previous = activeScene_;
    unloadSceneObjects();
    std::vector<GameObject*> roots = builder_->TakeAsyncRoots();
    activeScene_ = asyncLoad_->sceneName;
    for (GameObject* r : roots) ForEachInSubtree(*r, [this](GameObject& o) { o.sceneName_ = activeScene_; });
    putInPlay(roots);
    asyncLoad_->progress = 1;
    asyncLoad_->isDone = true;
    notifySceneChanged(previous);
}

void Engine::unloadSceneObjects() {
    std::vector<GameObject*> roots;
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && !o->parent() && !o->keptAcrossLoads()) roots.push_back(o);
    for (GameObject* r : roots) destroyNow(*r);
    freeDestroyed();
    accumulator_ = 0;
}

void Engine::performSceneSwitch(const std::string& name) {
    std::string previous = activeScene_;
    unloadSceneObjects();
    activeScene_ = name;
    std::vector<GameObject*> roots = builder_->BuildScene(name);
    putInPlay(roots);
    notifySceneChanged(previous);
}

void Engine::notifySceneChanged(const std::string& previous) {
    auto handlers = sceneHandlers_;
    for (auto& [id, handler] : handlers) {
        bool stillSubscribed = std::any_of(sceneHandlers_.begin(), sceneHandlers_.end(),
                                           [id = id](const auto& h) { return h.first == id; });
        if (!stillSubscribed) continue;
        try {
            handler(previous, activeScene_);
        } catch (const std::exception& e) {
            Log::Error(std::string("active scene changed handler: ") + e.what());
        }
    }
    RunFrameSystems(systems_, &FrameSystem::sceneChanged, "scene changed");
}

int Engine::SubscribeActiveSceneChanged(SceneChangedHandler handler) {
    int id = nextHandlerId_++;
    sceneHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void Engine::UnsubscribeActiveSceneChanged(int id) {
    std::erase_if(sceneHandlers_, [id](const auto& h) { return h.first == id; });
}

// ---------------------------------------------------------------- time

float Time::deltaTime() {
    const TimeState& t = Engine::Current().time();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
double Time::time() { return Engine::Current().time().time; }
uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }
void Time::setTimeScale(float scale) {
    if (!(scale >= 0)) Violation("time scale " + std::to_string(scale) + " is below 0");
    Engine::Current().time().timeScale = scale;
}
void Time::setFixedDeltaTime(float step) {
    if (!(step > 0)) Violation("physics step " + std::to_string(step) + " is not above 0");
    Engine::Current().time().fixedDeltaTime = step;
}

double GameTimeNow() { return gCurrent ? gCurrent->time().time : 0; }
double RealTimeNow() { return gCurrent ? gCurrent->time().unscaledTime : 0; }

}  // namespace engine
