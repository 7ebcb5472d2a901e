#pragma once
#include "audio/AudioCategory.h"
#include "engine/ComponentRegistry.h"
#include "shared/ButtonClicks.h"

class AudioConfigurations;

/// The on/off button of one sound category; the audio settings add it to the category's
/// button. A click flips each emitter of the category on its own and saves the result.
class AudioConfigurations_Button : public engine::Component {
    KESTRO_COMPONENT(AudioConfigurations_Button)
  public:
    engine::Ref<AudioConfigurations> configurations;
    int audioCategory = 0;  ///< position of the category in the settings' list

    static void Describe(engine::Fields<AudioConfigurations_Button>& f);

    /// The category it switches; null once its settings object is gone.
    AudioCategory* category() const;
    /// Shows the state on the button: its picture or its label, as the category says.
    void ButtonSwitchUI(bool buttonIsOn);
    void Clicked();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    /// Switches one emitter, saves the category's value and shows it.
    void Switch(engine::AudioSource& emitter, const std::string& key, bool on);

    ButtonClicks clicks_;
};
