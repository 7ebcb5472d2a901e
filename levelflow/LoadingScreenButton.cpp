#include "levelflow/LoadingScreenButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeControl.h"

engine::Ref<LoadingScreenButton> LoadingScreenButton::activeLoader_;

void LoadingScreenButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClicked(); });
}

void LoadingScreenButton::onDisable() {
    clicks_.Stop();
    // A routine cut short by the deactivation must not block later loads; the engine's own
    // load, once started, still counts through SceneLoadRunning.
    StopLoading();
}

bool LoadingScreenButton::SceneLoadRunning() {
    if (LoadingScreenButton* loader = activeLoader_.get(); loader && loader->loading_) return true;
    const engine::SceneLoadProgress* load = engine::Engine::Current().asyncLoad();
    return load && !load->isDone && !load->failed;
}

void LoadingScreenButton::StartLoading(const std::string& sceneName) {
    if (SceneLoadRunning()) return;
    if (sceneName.empty()) return FailLoading(sceneName, "no scene name is given");
    if (!engine::Engine::Current().project().IsPackagedScene(sceneName))
        return FailLoading(sceneName, "it is not a scene of the game");
    loading_ = true;
    activeLoader_ = ref<LoadingScreenButton>();
    StartRoutine(LoadNewScene(sceneName));
    engine::TimeControl::Reset();  // the loading steps wait in game time
}

void LoadingScreenButton::FailLoading(const std::string& sceneName, const char* reason) {
    engine::Log::Error(typeName() + " on \"" + gameObject().name() + "\": cannot load the scene \"" +
                       sceneName + "\": " + reason);
    if (engine::GameObject* screen = loadingScreen.get()) screen->SetActive(false);
    StopLoading();
}

void LoadingScreenButton::StopLoading() {
    loading_ = false;
    if (activeLoader_.get() == this) activeLoader_.reset();
}

engine::Routine LoadingScreenButton::LoadNewScene(std::string levelToLoad) {
    if (showLoadingScreen)
        if (engine::GameObject* screen = loadingScreen.get()) screen->SetActive(true);
    if (fillProgressBar)
        if (engine::Image* bar = progressBar.get()) bar->setFillAmount(0);
    // Real time, so the loading screen is drawn once before the load starts even while paused.
    if (showLoadingScreen || fillProgressBar) co_await engine::WaitRealSeconds{0.1f};

    engine::Engine& engine = engine::Engine::Current();
    const engine::SceneLoadProgress* load = &engine.LoadSceneAsync(levelToLoad);
    // The new scene replaces this one (and ends this routine) when the load completes.
    while (engine.asyncLoad() == load && !load->isDone) {
        if (load->failed) {
            FailLoading(levelToLoad, "the scene could not be built");
            co_return;
        }
        if (fillProgressBar)
            if (engine::Image* bar = progressBar.get()) bar->setFillAmount(load->progress);
        co_await engine::WaitRealSeconds{0.01f};
    }
    StopLoading();
}
