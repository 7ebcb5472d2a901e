#pragma once
#include <string>
#include <vector>

#include "audio/KeptOptionObject.h"
#include "engine/ComponentRegistry.h"
#include "menus/GameConfigCategory.h"

/// The game's on/off settings, kept across scene loads: in every scene it finds what each
/// setting acts on and applies the saved value; in a settings screen it wires the toggles.
/// A scene that brings its own copy replaces it.
class GameConfigs : public engine::Component {
    KESTRO_COMPONENT(GameConfigs)
  public:
    std::vector<GameConfigCategory> configCategories;
    std::string originalScene;  ///< the scene it was created in

    static void Describe(engine::Fields<GameConfigs>& f);

    /// Applies every category: from its toggle (saving it), or from the saved value.
    void ToggleChangedValue();
    void RefreshObjectsStates(bool toggleValue, GameConfigCategory& category);
    void SceneChanged(const std::string& previousScene, const std::string& newScene);
    /// Finds the targets of the scene, sets the toggles and applies the settings; runs
    /// before the first frame and again whenever another scene becomes active.
    void SetUp();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    struct ToggleWiring {
        engine::Ref<engine::Toggle> toggle;
        int listener = 0;
    };
    void Resolve(ObjectData& target) const;
    void SetToggle(GameConfigCategory& category);
    void WireToggle(size_t index);

    std::vector<ToggleWiring> wiredToggles_;  // one per category
    KeptOptionObject::SceneChangeSubscription sceneChanges_;
};
