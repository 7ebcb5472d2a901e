#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Project.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

class PhysicsWorld;
class RoutineScheduler;
class SceneBuilder;
class TemplateCopies;

/// A part of the platform that takes part in every frame: input and UI events at the start,
/// drawing and sound after the after-frame hooks. Systems never own game objects.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void beginFrame() {}  ///< input and user-interface events of the frame
    virtual void endFrame() {}    ///< after the after-frame hooks: the screen follows the cameras
    virtual void sceneChanged() {}
};

/// Progress of an asynchronous scene load; polled by loading screens.
struct SceneLoadProgress {
    std::string sceneName;
    float progress = 0;  ///< 0..1
    bool isDone = false;
    bool failed = false;
};

/// The runtime: owns every object of the running scenes, calls the hooks in the fixed frame
/// order, steps physics at a fixed step, runs timed routines and switches scenes.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process (game code reaches the runtime through it).
    static Engine& Current();
    static Engine* CurrentOrNull();

    // ---- the frame ----
    /// Runs one whole frame of `realDelta` seconds (clamped to maximumDeltaTime).
    void Frame(float realDelta);
    TimeState& time() { return time_; }
    PhysicsWorld& physics() { return *physics_; }
    /// How far the frame's end lies into the next physics step (0..1); drawing blends the poses
    /// before and after the last step by it.
    float physicsStepFraction() const {
        return time_.fixedDeltaTime > 0 ? static_cast<float>(accumulator_ / time_.fixedDeltaTime) : 0.f;
    }
    Project& project() { return project_; }
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    /// Modules (UI events, drawing, sound) add their systems to every engine made after this call.
    using SystemFactory = std::unique_ptr<FrameSystem> (*)(Engine&);
    static bool RegisterSystemFactory(SystemFactory factory, int order);
    template <typename S>
    S* FindSystem() const {
        for (FrameSystem* s : systems_)
            if (auto* typed = dynamic_cast<S*>(s)) return typed;
        return nullptr;
    }
    /// Runs pending start hooks now (the frame does it before every phase).
    void RunPendingStarts() {
        if (!pendingStarts_.empty()) runPendingStartsNow();
    }
    bool hasPendingStarts() const { return !pendingStarts_.empty(); }

    // ---- objects ----
    /// An empty object in play at top level (or under `parent`, keeping `position` as world position).
    GameObject* CreateObject(std::string name, Vec3 position = {}, GameObject* parent = nullptr);
    /// A copy of a template: creation and enable hooks run inside the call, start before its first step.
    GameObject* Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation = {},
                            GameObject* parent = nullptr, bool keepWorldPlacement = true);
    /// A copy at `position`, turned as the template is.
    GameObject* InstantiateAt(const TemplateRef& tmpl, Vec3 position);
    /// A copy as a child, placed at the template's own local placement under `parent`.
    GameObject* InstantiateAsChild(const TemplateRef& tmpl, GameObject& parent);
    /// Destroys at once: disable and destroy hooks run, handles read empty, memory goes at frame end.
    void Destroy(GameObject* object);
    /// Destroys after `delay` seconds of game time; with several pending delays the first to expire wins.
    void Destroy(GameObject* object, float delay);
    void DestroyComponent(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    bool TemplateExists(std::string_view name) const;
    /// Builds a copy of the template now, kept for the first copy made in play (a scene load
    /// does it for every template its components name).
    void PrepareCopies(const TemplateRef& tmpl);
    /// The JSON of a template without creating it (rotation, sprite and colour are read from it).
    const nlohmann::json* TemplateData(std::string_view name);

    // ---- search (active objects only unless asked; scene file order, then creation order) ----
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<GameObject*> FindObjectsByName(std::string_view name, bool includeInactive = false) const;
    GameObject* FindObjectByName(std::string_view name, bool includeInactive = false) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
    /// True for an object a search returns: in play, not destroyed, active unless asked.
    static bool InSearch(const GameObject& o, bool includeInactive) {
        return o.inPlay() && !o.destroyed() && (includeInactive || o.activeInHierarchy());
    }
    /// Every object in play, in search order (destroyed ones skipped by the caller).
    const std::vector<GameObject*>& objects() const { return objects_; }

    // ---- scenes ----
    const std::string& activeSceneName() const { return activeScene_; }
    /// Switches scene at the end of this frame. False (with an error) for an unknown or unsafe name.
    bool LoadScene(std::string_view name);
    /// Switches scene now (tools and tests, outside a frame).
    bool LoadSceneNow(std::string_view name);
    /// Builds the scene over the next frames; it becomes active when done. The returned
    /// progress stays valid until the next asynchronous load starts.
    const SceneLoadProgress& LoadSceneAsync(std::string_view name);
    const SceneLoadProgress* asyncLoad() const { return asyncLoad_.get(); }
    using SceneChangedHandler = std::function<void(const std::string& previous, const std::string& next)>;
    int SubscribeActiveSceneChanged(SceneChangedHandler handler);
    void UnsubscribeActiveSceneChanged(int id);
    /// Destroys every object (also those kept across loads); for tools and tests.
    void Clear();

    // ---- used by objects, components and physics ----
    void componentEnabledChanged(Component& c);
    void registerObject(GameObject& o);
    /// A new object not yet in play (scene and template building).
    GameObject* createDetached(std::string name);
    void putInPlay(std::span<GameObject* const> roots);
    void activateSubtree(GameObject& root);
    void deactivateSubtree(GameObject& root);
    void destroyNow(GameObject& object);
    void removeComponentNow(Component& c);
    void attachInPlay(GameObject& o, Component& c);
    RoutineScheduler& routines() { return *routines_; }
    /// Destroyed template copies kept for the next copies of their templates.
    TemplateCopies& templateCopies() { return *copies_; }
    /// Calls one contact or trigger hook on every enabled component of `self` that has one.
    enum class ContactHook { ContactBegin, ContactStay, ContactEnd, TriggerEnter, TriggerStay, TriggerExit };
    void DispatchContact(GameObject& self, ContactHook hook, const Collision& other);
    /// Whether that call would run any code: a switched-on component of `self` overrides the hook.
    bool HearsContact(const GameObject& self, ContactHook hook) const {
        const uint32_t bit = ContactHookBit(hook);
        return (self.liveHooks_ & bit) && self.activeInHierarchy() && anyLiveComponentWith(self, bit);
    }
    static constexpr uint32_t ContactHookBit(ContactHook hook) {
        return static_cast<uint32_t>(kHookContactBegin) << static_cast<int>(hook);
    }
    /// Runs `call` with contract violations contained and logged as "<object>/<component>.<hook>".
    template <typename F>
    void Guarded(Component& c, const char* hook, F&& call);
    void ReportHookError(Component& c, const char* hook, const char* what);
    uint64_t nextSequence() { return ++sequence_; }

  private:
    friend class TemplateCopies;
    struct PhaseList {
        std::vector<Component*> items;
        std::vector<Component*> pending;
    };
    void dispatch(Phase phase);
    void runPendingStartsNow();
    bool anyLiveComponentWith(const GameObject& self, uint32_t hookBit) const;
    void mergePending(PhaseList& list);
    void addToPhaseLists(Component& c);
    /// A copy of the template not yet in play: a kept one reset, or a newly built one.
    GameObject* makeCopy(const TemplateRef& tmpl);
    void runCreation(GameObject& root);
    /// Creation hooks of types with a creation order below 0, before all others of these roots.
    void runEarlyCreation(std::span<GameObject* const> roots);
    void runEnable(GameObject& root);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runPhysicsSteps();
    void runFrameSystems(void (FrameSystem::*call)(), const char* what);
    void processDelayedDestroys();
    void freeDestroyed();
    void performSceneSwitch(const std::string& name);
    void prepareCopiesNamedIn(std::span<GameObject* const> roots);
    void unloadSceneObjects();
    void finishAsyncLoad();
    void notifySceneChanged(const std::string& previous);
    /// Room in the engine's lists for every component and object of the scene just loaded.
    void reserveForScene();
    bool checkSceneName(std::string_view name, const char* caller) const;

    TimeState time_;
    Project project_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneBuilder> builder_;
    std::unique_ptr<TemplateCopies> copies_;
    std::vector<FrameSystem*> systems_;
    std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objects_;
    std::vector<GameObject*> dead_;
    std::vector<GameObject*> deadComponentOwners_;
    std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
    std::vector<Ref<GameObject>> dueDestroys_;  // reused: a pending delay allocates nothing per frame
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startBatches_;
    PhaseList phases_[static_cast<int>(Phase::Count)];
    std::string activeScene_;
    std::string requestedScene_;
    std::unique_ptr<SceneLoadProgress> asyncLoad_;
    std::vector<std::pair<int, SceneChangedHandler>> sceneHandlers_;
    int nextHandlerId_ = 1;
    uint64_t sequence_ = 0;
    double accumulator_ = 0;
    bool inFrame_ = false;
};

template <typename F>
void Engine::Guarded(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportHookError(c, hook, e.what());
    }
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (GameObject* o : objects_) {
        if (!InSearch(*o, includeInactive)) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* o : objects_) {
        if (!InSearch(*o, includeInactive)) continue;
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine
