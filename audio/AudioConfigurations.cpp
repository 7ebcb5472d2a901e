/*
 * Applies the player's saved volumes and on/off states to the sound emitters of the active scene.
 * SetUp drives the work: it drops dead collected entries, gathers emitters into categories,
 * resolves names, then wires a slider or attaches a button for each category. Volumes flow from
 * the sliders to the emitters and into ProgressStore through SliderValueChangedCheck; on/off
 * states come from CheckValuesOfButtons or from the attached button components. Set-up can run
 * again for another scene, so its steps must cope with entries, listeners and buttons left by an
 * earlier pass.
 */
#include "audio/AudioConfigurations.h"

#include <algorithm>

#include "audio/AudioConfigurations_Button.h"
#include "engine/Engine.h"
#include "saved/ProgressStore.h"

KESTRO_REGISTER(AudioConfigurations)

using engine::AudioSource;

// addedBySetUp is not among the described fields. Collected sets it in code, so a described entry
// keeps false and outlives DropEntriesOfGoneEmitters.
void AudioSourceConfig::Describe(engine::Fields<AudioSourceConfig>& f) {
    f(KESTRO_FIELD(AudioSourceConfig, audioSourceName))(KESTRO_FIELD(AudioSourceConfig, audioFound))(
        KESTRO_FIELD(AudioSourceConfig, defaultVolume))(KESTRO_FIELD(AudioSourceConfig, maxVolume))(
        KESTRO_FIELD(AudioSourceConfig, defaultAudioValueForButton));
}

void AudioCategory::Describe(engine::Fields<AudioCategory>& f) {
    f(KESTRO_FIELD(AudioCategory, categoryName))(KESTRO_FIELD(AudioCategory, audioConfigOptionsOfUI))(
        KESTRO_FIELD(AudioCategory, sliderUI))(KESTRO_FIELD(AudioCategory, buttonSwitchOptions))(
        KESTRO_FIELD(AudioCategory, button))(KESTRO_FIELD(AudioCategory, spriteInOn))(
        KESTRO_FIELD(AudioCategory, spriteInOff))(KESTRO_FIELD(AudioCategory, textOfButton))(
        KESTRO_FIELD(AudioCategory, textInOff))(KESTRO_FIELD(AudioCategory, textInOn))(KESTRO_FIELD(
        AudioCategory, audioSourcesToInclude))(KESTRO_FIELD(AudioCategory, audioSourcesDataConfig));
}

void AudioConfigurations::Describe(engine::Fields<AudioConfigurations>& f) {
    f(KESTRO_FIELD(AudioConfigurations, categories))(KESTRO_FIELD(AudioConfigurations, originalScene));
}

bool AudioConfigurations::AudioSourceConfigContainsString(
    const std::vector<AudioSourceConfig>& audioSourceConfig, std::string_view textToSearch) {
    return std::any_of(audioSourceConfig.begin(), audioSourceConfig.end(),
                       [&](const AudioSourceConfig& c) { return c.audioSourceName == textToSearch; });
}

bool AudioConfigurations::AudioSourceNameIsInAnyCategory(std::string_view audioSourceName) const {
    return std::any_of(categories.begin(), categories.end(), [&](const AudioCategory& c) {
        return AudioSourceConfigContainsString(c.audioSourcesDataConfig, audioSourceName);
    });
}

// StartKeeping overwrites originalScene with the active scene's name, so a value given through
// Describe does not last.
void AudioConfigurations::onCreate() { KeptOptionObject::StartKeeping(*this, sceneChanges_); }

// Covers the case where no scene notification has run the set-up yet; setUpDone_ prevents a second
// run.
void AudioConfigurations::onStart() {
    if (!setUpDone_) SetUp();
}

// A slider can outlive this object, for instance when a newer copy replaces it, so the listeners
// are taken off those that still exist.
void AudioConfigurations::onDestroy() {
    sceneChanges_.Unsubscribe();
    for (SliderWiring& w : wiredSliders_)
        if (engine::Slider* s = w.slider.get()) s->onValueChanged.RemoveListener(w.listener);
}

void AudioConfigurations::SceneChanged(const std::string&, const std::string& newScene) {
    // In its own scene the set-up runs as soon as the scene is loaded, rather than at the
    // first frame: emitters start playing when enabled, and a saved mute must not let a
    // moment of music through.
    if (newScene != originalScene || !setUpDone_) SetUp();
}

void AudioConfigurations::SetUp() {
    setUpDone_ = true;
    // Keeps wiredSliders_ parallel to categories. Existing records survive, which lets WireSlider
    // recognise a slider it already listens to.
    wiredSliders_.resize(categories.size());
    // Entries collected in an earlier scene name emitters that went with it; keeping them
    // would hide the new scene's emitters of the same name.
    DropEntriesOfGoneEmitters();
    const std::vector<AudioSource*> emitters = gameObject().engine().FindObjectsOfType<AudioSource>();
    // Must come before SetUpCategory: a category that takes the whole scene would otherwise list
    // the names first and leave nothing unlisted.
    AddUnlistedEmitters(emitters);
    for (size_t i = 0; i < categories.size(); ++i) SetUpCategory(i, emitters);
    // Needs the sliders restored by WireSlider first, because it saves the value of each one it
    // finds.
    SliderValueChangedCheck();
    // AttachButton may just have added such a component, whose onStart applies the saved state
    // itself; this direct pass is for when none is found.
    if (!gameObject().engine().FindObjectOfType<AudioConfigurations_Button>()) CheckValuesOfButtons();
}

// Entries listed by the designer stay even when their emitter is gone, since a later scene may
// hold an object of that name.
void AudioConfigurations::DropEntriesOfGoneEmitters() {
    for (AudioCategory& category : categories)
        std::erase_if(category.audioSourcesDataConfig,
                      [](const AudioSourceConfig& c) { return c.addedBySetUp && !c.audioFound; });
}

namespace {
AudioSourceConfig Collected(AudioSource& emitter) {
    // With a maximum of 1 the emitter takes the slider's value unchanged: 0.3 on the slider gives
    // volume 0.3.
    AudioSourceConfig entry(emitter.gameObject().name(), emitter.ref<AudioSource>(), 1, 1,
                            DisabledOrEnabled::On);
    entry.addedBySetUp = true;
    return entry;
}
}  // namespace

// Names are checked against the lists as they grow, so of two emitters called "Wind" only the
// first is added, and of two categories of this kind the earlier one takes the emitters.
void AudioConfigurations::AddUnlistedEmitters(const std::vector<AudioSource*>& emitters) {
    for (AudioCategory& category : categories) {
        if (category.audioSourcesToInclude !=
            WhatAudioSourcesInclude::includeAllAudioSourcesNotAddedInTheOtherCategories)
            continue;
        for (AudioSource* emitter : emitters)
            if (!AudioSourceNameIsInAnyCategory(emitter->gameObject().name()))
                category.audioSourcesDataConfig.push_back(Collected(*emitter));
    }
}

void AudioConfigurations::SetUpCategory(size_t index, const std::vector<AudioSource*>& emitters) {
    AudioCategory& category = categories[index];
    if (category.audioSourcesToInclude == WhatAudioSourcesInclude::includeAllAudioSourcesOfTheScene)
        for (AudioSource* emitter : emitters)
            if (!AudioSourceConfigContainsString(category.audioSourcesDataConfig,
                                                 emitter->gameObject().name()))
                category.audioSourcesDataConfig.push_back(Collected(*emitter));

    const std::string sliderKey = category.SliderKey();
    for (AudioSourceConfig& entry : category.audioSourcesDataConfig) {
        // Listed names are looked up anew in each set-up. A name without an object or emitter
        // leaves an empty reference, which the later steps skip.
        if (category.audioSourcesToInclude == WhatAudioSourcesInclude::SpecificAudioSources) {
            engine::GameObject* named = gameObject().engine().FindObjectByName(entry.audioSourceName);
            AudioSource* emitter = named ? named->GetComponent<AudioSource>() : nullptr;
            entry.audioFound = emitter ? emitter->ref<AudioSource>() : engine::Ref<AudioSource>();
        }
        // A first value only where the category has a slider: SliderValueChangedCheck then
        // replaces it at the end of SetUp. WireSlider creates the key after this loop, so on a
        // first run each entry still gets its own default.
        if (AudioSource* emitter = entry.audioFound.get(); emitter && category.isSlider())
            emitter->setVolume(ProgressStore::HasKey(sliderKey) ? ProgressStore::GetFloat(sliderKey)
                                                                : entry.defaultVolume);
    }
    if (category.isSlider())
        WireSlider(index);
    else
        AttachButton(index);
}

void AudioConfigurations::WireSlider(size_t index) {
    AudioCategory& category = categories[index];
    const std::string key = category.SliderKey();
    engine::Slider* slider = category.sliderUI.get();
    // A newly found slider gets its value before the listener is attached, so this write cannot
    // reach SliderValueChangedCheck, which would also save sliders not yet restored.
    if (!ProgressStore::HasKey(key)) {
        ProgressStore::SetFloat(key, 1.0f);
        if (slider) slider->setValue(1);
    } else if (slider) {
        slider->setValue(ProgressStore::GetFloat(key));
    }
    SliderWiring& wiring = wiredSliders_[index];
    if (!slider || wiring.slider.get() == slider) return;  // one listener per slider, however many set-ups
    if (engine::Slider* previous = wiring.slider.get())
        previous->onValueChanged.RemoveListener(wiring.listener);
    wiring.slider = category.sliderUI;
    // The listener holds a reference instead of a plain pointer, so a call after this object is
    // gone does nothing.
    wiring.listener = slider->onValueChanged.AddListener([self = ref<AudioConfigurations>()](float) {
        if (AudioConfigurations* c = self.get()) c->SliderValueChangedCheck();
    });
}

void AudioConfigurations::AttachButton(size_t index) {
    engine::Button* button = categories[index].button.get();
    if (!button) return;
    engine::GameObject& holder = button->gameObject();
    const engine::Ref<AudioConfigurations> self = ref<AudioConfigurations>();
    // A set-up again (every scene change) reuses the button this settings object gave it.
    for (AudioConfigurations_Button* existing : holder.GetComponents<AudioConfigurations_Button>())
        if (existing->configurations == self && existing->audioCategory == static_cast<int>(index)) return;
    AudioConfigurations_Button* added = holder.AddComponent<AudioConfigurations_Button>();
    added->configurations = self;
    added->audioCategory = static_cast<int>(index);
}

// One moved slider refreshes and saves all categories that have a slider, not just its own.
void AudioConfigurations::SliderValueChangedCheck() {
    for (AudioCategory& category : categories) {
        const engine::Slider* slider = category.sliderUI.get();
        // Without a slider in this scene the category keeps its current volumes and its saved
        // value.
        if (!category.isSlider() || !slider) continue;
        const float value = slider->value();
        // With maxVolume 0.5 and the slider at 0.4, the emitter gets 0.2.
        for (AudioSourceConfig& entry : category.audioSourcesDataConfig)
            if (AudioSource* emitter = entry.audioFound.get()) emitter->setVolume(entry.maxVolume * value);
        ProgressStore::SetFloat(category.SliderKey(), value);
    }
}

void AudioConfigurations::CheckValuesOfButtons() {
    for (AudioCategory& category : categories) {
        const std::string key = category.ButtonKey();
        for (AudioSourceConfig& entry : category.audioSourcesDataConfig) {
            AudioSource* emitter = entry.audioFound.get();
            if (!emitter) continue;
            if (ProgressStore::HasKey(key)) {
                emitter->setEnabled(ProgressStore::GetInt(key) == 1);
            } else {
                // The key is saved inside the loop, so the first live emitter's default decides
                // for the category: with defaults Off then On, the first writes 0, and the second
                // reads it and is off too.
                const bool on = entry.defaultAudioValueForButton == DisabledOrEnabled::On;
                emitter->setEnabled(on);
                ProgressStore::SetInt(key, on ? 1 : 0);
            }
        }
    }
}
