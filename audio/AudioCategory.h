#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

enum class AudioConfigOptionsOfUI { SliderForSoundBar = 0, ButtonToTurnOnAndOff = 1 };
enum class ButtonSwitchOptions { ChangeSpriteOfButton = 0, ChangeTextOfButton = 1, None = 2 };
enum class WhatAudioSourcesInclude {
    SpecificAudioSources = 0,
    includeAllAudioSourcesNotAddedInTheOtherCategories = 1,
    includeAllAudioSourcesOfTheScene = 2,
};
enum class DisabledOrEnabled { On = 0, Off = 1 };

/// One sound emitter of a category, named by its object.
struct AudioSourceConfig {
    std::string audioSourceName = "NAME";
    engine::Ref<engine::AudioSource> audioFound;  ///< resolved at run time
    float defaultVolume = 1;                      ///< while no slider value is saved
    float maxVolume = 1;                          ///< the volume at slider value 1
    DisabledOrEnabled defaultAudioValueForButton = DisabledOrEnabled::On;
    /// Added by a set-up from the emitters of a scene rather than listed by the designer.
    bool addedBySetUp = false;

    AudioSourceConfig() = default;
    AudioSourceConfig(std::string _audioSourceName, engine::Ref<engine::AudioSource> _audioFound,
                      float _defaultVolume, float _maxVolume, DisabledOrEnabled _defaultAudioValueForButton)
        : audioSourceName(std::move(_audioSourceName)),
          audioFound(_audioFound),
          defaultVolume(_defaultVolume),
          maxVolume(_maxVolume),
          defaultAudioValueForButton(_defaultAudioValueForButton) {}

    static void Describe(engine::Fields<AudioSourceConfig>& f);
};

/// A sound setting of the player (music, effects): a volume slider or an on/off button, and
/// the emitters it acts on. Saved under "sliderValue" / "audioButtonValue" + its name.
struct AudioCategory {
    std::string categoryName = "CATEGORY NAME";
    AudioConfigOptionsOfUI audioConfigOptionsOfUI = AudioConfigOptionsOfUI::SliderForSoundBar;
    engine::Ref<engine::Slider> sliderUI;
    ButtonSwitchOptions buttonSwitchOptions = ButtonSwitchOptions::ChangeSpriteOfButton;
    engine::Ref<engine::Button> button;
    std::string spriteInOn, spriteInOff;
    engine::Ref<engine::Text> textOfButton;
    std::string textInOff = "Off";
    std::string textInOn = "On";
    WhatAudioSourcesInclude audioSourcesToInclude = WhatAudioSourcesInclude::SpecificAudioSources;
    std::vector<AudioSourceConfig> audioSourcesDataConfig;

    static void Describe(engine::Fields<AudioCategory>& f);

    bool isSlider() const { return audioConfigOptionsOfUI == AudioConfigOptionsOfUI::SliderForSoundBar; }
    std::string SliderKey() const { return "sliderValue" + categoryName; }
    std::string ButtonKey() const { return "audioButtonValue" + categoryName; }
};
