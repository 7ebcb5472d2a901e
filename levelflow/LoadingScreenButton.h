#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shared/ButtonClicks.h"

/// Base of the buttons that change scenes: on a click of the Button on the same object it
/// loads a scene asynchronously, optionally behind a loading screen whose progress bar
/// follows the load. One load at a time: clicks while any load runs are ignored.
class LoadingScreenButton : public engine::Component {
  public:
    bool showLoadingScreen = false;
    engine::Ref<engine::GameObject> loadingScreen;
    bool fillProgressBar = false;
    engine::Ref<engine::Image> progressBar;

    void onEnable() override;
    void onDisable() override;

    /// Whether a loading button or anyone else is loading a scene asynchronously.
    static bool SceneLoadRunning();
    /// Forgets the loader in progress, as at program start.
    static void ResetForTests() { activeLoader_.reset(); }
    /// Whether this button's load is under way.
    bool loading() const { return loading_; }

  protected:
    template <typename T>
    static void DescribeLoadingScreen(engine::Fields<T>& f) {
        f("showLoadingScreen", static_cast<bool T::*>(&T::showLoadingScreen))(
            "loadingScreen", static_cast<engine::Ref<engine::GameObject> T::*>(&T::loadingScreen))(
            "fillProgressBar", static_cast<bool T::*>(&T::fillProgressBar))(
            "progressBar", static_cast<engine::Ref<engine::Image> T::*>(&T::progressBar));
    }
    /// What a click does (the Button on the object is listened to while this is enabled).
    virtual void OnClicked() = 0;
    /// Starts LoadNewScene and undoes a pause. An empty or unknown name is logged with this
    /// button's name; the loading screen is hidden and the current scene stays.
    void StartLoading(const std::string& sceneName);
    engine::Routine LoadNewScene(std::string levelToLoad);
    engine::Button* button() const { return gameObject().GetComponent<engine::Button>(); }

  private:
    void FailLoading(const std::string& sceneName, const char* reason);
    void StopLoading();

    bool loading_ = false;
    ButtonClicks clicks_;
    static engine::Ref<LoadingScreenButton> activeLoader_;
};
