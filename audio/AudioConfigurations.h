#pragma once
#include <string>
#include <vector>

#include "audio/AudioCategory.h"
#include "audio/KeptOptionObject.h"
#include "engine/ComponentRegistry.h"

/// The player's sound settings, kept across scene loads: collects the emitters of every
/// scene into its categories, applies the saved volumes and on/off states, and wires the
/// settings screen's sliders and buttons. A scene that brings its own copy replaces it.
class AudioConfigurations : public engine::Component {
    KESTRO_COMPONENT(AudioConfigurations)
  public:
    std::vector<AudioCategory> categories;
    std::string originalScene;  ///< the scene it was created in

    static void Describe(engine::Fields<AudioConfigurations>& f);

    static bool AudioSourceConfigContainsString(const std::vector<AudioSourceConfig>& audioSourceConfig,
                                                std::string_view textToSearch);
    bool AudioSourceNameIsInAnyCategory(std::string_view audioSourceName) const;
    /// Every slider category with a slider: its emitters follow the slider, which is saved.
    void SliderValueChangedCheck();
    /// Every emitter is switched on or off as saved for its category (the default when nothing is).
    void CheckValuesOfButtons();
    void SceneChanged(const std::string& previousScene, const std::string& newScene);
    /// Collects the scene's emitters and applies the settings; runs once its own scene is
    /// loaded (or before its first frame) and again whenever another scene becomes active.
    void SetUp();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    struct SliderWiring {
        engine::Ref<engine::Slider> slider;
        int listener = 0;
    };
    void DropEntriesOfGoneEmitters();
    void AddUnlistedEmitters(const std::vector<engine::AudioSource*>& emitters);
    void SetUpCategory(size_t index, const std::vector<engine::AudioSource*>& emitters);
    void WireSlider(size_t index);
    void AttachButton(size_t index);

    std::vector<SliderWiring> wiredSliders_;  // one per category
    bool setUpDone_ = false;
    KeptOptionObject::SceneChangeSubscription sceneChanges_;
};
