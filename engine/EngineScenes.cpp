// Scene switching: at the end of the frame, at once or over several frames; scene-changed news.
#include <algorithm>
#include <set>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ForEachInSubtree.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"
#include "engine/TemplateCopies.h"
#include "engine/TimeControl.h"

namespace engine {

// Switches scenes in three ways: LoadScene notes the name for the end of the frame, LoadSceneNow
// switches within the call, and LoadSceneAsync lets each frame do one step of the build. The first
// two unload the old scene before building the new one, the last only once the build is finished.
// All then prepare the template copies named in the new scene, put its roots in play and tell the
// subscribers and frame systems.
bool Engine::checkSceneName(std::string_view name, const char* caller) const {
    if (project_.SceneFile(name).empty()) {
        Log::Error(std::string(caller) + ": \"" + std::string(name) + "\" is not a scene of the game");
        return false;
    }
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    if (!checkSceneName(name, "LoadScene")) return false;
    // A second request in the same frame replaces the first.
    requestedScene_ = std::string(name);
    return true;
}

// False can also mean that building failed, and by then the old scene is already unloaded.
bool Engine::LoadSceneNow(std::string_view name) {
    if (!checkSceneName(name, "LoadScene")) return false;
    performSceneSwitch(std::string(name));
    return !builder_->lastSceneFailed();
}

// The returned progress belongs to the engine and lasts until the next call replaces it. On
// failure, failed is set while isDone stays false, and Frame stops stepping.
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
    // createDetached stamps the scene active at that moment, which during an async build is still
    // the old one, so the name is set anew.
    for (GameObject* r : roots) ForEachInSubtree(*r, [this](GameObject& o) { o.sceneName_ = activeScene_; });
    prepareCopiesNamedIn(roots);
    putInPlay(roots);
    asyncLoad_->progress = 1;
    asyncLoad_->isDone = true;
    notifySceneChanged(previous);
}

void Engine::unloadSceneObjects() {
    std::vector<GameObject*> roots;
    // Objects not yet in play are spared, so roots built ahead by an async load outlive the old
    // scene.
    for (GameObject* o : objects_)
        if (o->inPlay() && !o->destroyed() && !o->parent() && !o->keptAcrossLoads()) roots.push_back(o);
    for (GameObject* r : roots) destroyNow(*r);
    freeDestroyed();
    // Physics time left over from the old scene is dropped, so it does not add to the new scene's
    // first step.
    accumulator_ = 0;
    // A pause or slow motion of the scene left behind does not carry into the next one.
    TimeControl::Reset();
}

void Engine::performSceneSwitch(const std::string& name) {
    std::string previous = activeScene_;
    unloadSceneObjects();
    // Set before building, so new objects are stamped with the new scene's name.
    activeScene_ = name;
    std::vector<GameObject*> roots = builder_->BuildScene(name);
    prepareCopiesNamedIn(roots);
    putInPlay(roots);
    notifySceneChanged(previous);
}

void Engine::prepareCopiesNamedIn(std::span<GameObject* const> roots) {
    std::set<std::string, std::less<>> names;  // in name order: the same scene prepares alike
    const std::function<void(const TemplateRef&)> note = [&names](const TemplateRef& t) {
        if (!t.empty()) names.insert(t.name);
    };
    for (GameObject* r : roots)
        ForEachInSubtree(*r, [&note](GameObject& o) {
            // Inactive objects are included: whatever their template fields name is prepared
            // before they wake.
            for (const auto& c : o.components())
                for (const FieldInfo& f : *c->type().fields)
                    if (f.templates) f.templates(c->type().toOwner(c.get()), note);
        });
    for (const std::string& name : names) copies_->Prepare(name);
}

void Engine::notifySceneChanged(const std::string& previous) {
    reserveForScene();
    // Works on a copy, since handlers may subscribe or unsubscribe while running. One removed by
    // an earlier handler is skipped, and one added now waits for the next change.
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
    runFrameSystems(&FrameSystem::sceneChanged, "scene changed");
}

int Engine::SubscribeActiveSceneChanged(SceneChangedHandler handler) {
    int id = nextHandlerId_++;
    sceneHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void Engine::UnsubscribeActiveSceneChanged(int id) {
    std::erase_if(sceneHandlers_, [id](const auto& h) { return h.first == id; });
}

}  // namespace engine
