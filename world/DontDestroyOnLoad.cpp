/*
 * Carries an object over scene loads and decides in which scenes it may stay. onCreate marks it as
 * persistent, subscribes to scene changes, then drops it if it is a duplicate or the current scene
 * is not wanted. Later changes of the active scene run VerifyDestruction again.
 */
#include "world/DontDestroyOnLoad.h"

#include <algorithm>

#include "engine/Engine.h"

KESTRO_REGISTER(DontDestroyOnLoad)

void DontDestroyOnLoad::Describe(engine::Fields<DontDestroyOnLoad>& f) {
    f(KESTRO_FIELD(DontDestroyOnLoad, howToDestroyDuplicated))(KESTRO_FIELD(DontDestroyOnLoad, whatToDo));
    f(KESTRO_FIELD(DontDestroyOnLoad, scenes));
}

void DontDestroyOnLoad::onCreate() {
    engine::Engine& engine = gameObject().engine();
    engine.DontDestroyOnLoad(&gameObject());
    subscription_ = engine.SubscribeActiveSceneChanged(
        [this](const std::string& previous, const std::string& next) { SceneChanged(previous, next); });
    if (IsDuplicate()) return engine.Destroy(&gameObject());
    VerifyDestruction(engine.activeSceneName());
}

void DontDestroyOnLoad::onDestroy() {
    // The callback holds a bare pointer to this component, so it must be withdrawn before the
    // component is gone. Zero stands for no subscription.
    if (subscription_) gameObject().engine().UnsubscribeActiveSceneChanged(subscription_);
    subscription_ = 0;
}

bool DontDestroyOnLoad::IsDuplicate() const {
    engine::Engine& engine = gameObject().engine();
    switch (howToDestroyDuplicated) {
        case HowToDestroyDuplicated::DestroyDuplicateByName:
            for (engine::GameObject* o : engine.FindObjectsByName(gameObject().name()))
                if (o != &gameObject()) return true;
            return false;
        case HowToDestroyDuplicated::DestroyDuplicateByType:
            // The limit is two because this object counts as well; names play no part.
            return engine.FindObjectsOfType<DontDestroyOnLoad>().size() >= 2;
        case HowToDestroyDuplicated::None:
            return false;
    }
    return false;
}

void DontDestroyOnLoad::VerifyDestruction(const std::string& sceneToCompare) {
    const bool listed = std::find(scenes.begin(), scenes.end(), sceneToCompare) != scenes.end();
    // With scenes "A" and "B" and a change to "C", KeepInTheNextScenes destroys the object and
    // DestroyInTheNextScenes keeps it. With an empty list the first destroys it as soon as it is
    // created, and the second keeps it everywhere.
    const bool keep = whatToDo == SelectionOptions::KeepInTheNextScenes ? listed : !listed;
    if (!keep) gameObject().engine().Destroy(&gameObject());
}

void DontDestroyOnLoad::SceneChanged(const std::string&, const std::string& newScene) {
    VerifyDestruction(newScene);
}
