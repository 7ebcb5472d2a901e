#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"

/// What the option objects (audio and game settings) share: they survive scene loads, the
/// newest copy replaces every older one, and they hear when another scene becomes active.
namespace KeptOptionObject {

/// Keeps `newest`'s object across scene loads and destroys the objects of all other T.
template <typename T>
void KeepOnlyNewest(T& newest) {
    engine::GameObject& own = newest.gameObject();
    engine::Engine& engine = own.engine();
    engine.DontDestroyOnLoad(&own);
    for (T* other : engine.template FindObjectsOfType<T>(true))
        if (&other->gameObject() != &own) engine.Destroy(&other->gameObject());
}

/// One subscription to the engine's active-scene-changed notification, ended with its owner.
class SceneChangeSubscription {
  public:
    SceneChangeSubscription() = default;
    SceneChangeSubscription(const SceneChangeSubscription&) = delete;
    SceneChangeSubscription& operator=(const SceneChangeSubscription&) = delete;
    ~SceneChangeSubscription() { Unsubscribe(); }

    void Subscribe(engine::Engine& engine, engine::Engine::SceneChangedHandler handler) {
        Unsubscribe();
        engine_ = &engine;
        id_ = engine.SubscribeActiveSceneChanged(std::move(handler));
    }
    void Unsubscribe() {
        // The engine may already be gone when its objects are freed last.
        if (id_ && engine_ == engine::Engine::CurrentOrNull()) engine_->UnsubscribeActiveSceneChanged(id_);
        id_ = 0;
        engine_ = nullptr;
    }

  private:
    engine::Engine* engine_ = nullptr;
    int id_ = 0;
};

/// What a kept option object does at creation: it notes its scene, hears of every later
/// active scene through `SceneChanged`, and stays as the only one of its type.
template <typename T>
void StartKeeping(T& self, SceneChangeSubscription& subscription) {
    engine::Engine& engine = self.gameObject().engine();
    self.originalScene = engine.activeSceneName();
    subscription.Subscribe(
        engine, [kept = self.template ref<T>()](const std::string& previous, const std::string& next) {
            if (T* c = kept.get()) c->SceneChanged(previous, next);
        });
    KeepOnlyNewest(self);
}

}  // namespace KeptOptionObject
