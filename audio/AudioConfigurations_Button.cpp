/*
 * Switches the emitters of one sound category when its button is clicked, and keeps the saved
 * value and the button's look in step. At start and on each click, the live emitters go one by one
 * through Switch, which saves, applies and shows the state. The category is looked up through the
 * settings object each time, so nothing happens once that object is gone.
 */
#include "audio/AudioConfigurations_Button.h"

#include "audio/AudioConfigurations.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "saved/ProgressStore.h"

KESTRO_REGISTER(AudioConfigurations_Button)

void AudioConfigurations_Button::Describe(engine::Fields<AudioConfigurations_Button>& f) {
    f(KESTRO_FIELD(AudioConfigurations_Button, configurations))(
        KESTRO_FIELD(AudioConfigurations_Button, audioCategory));
}

// The pointer leads into the settings' vector, so use it at once and do not store it: a change to
// that list can invalidate it.
AudioCategory* AudioConfigurations_Button::category() const {
    AudioConfigurations* settings = configurations.get();
    if (!settings || audioCategory < 0 || audioCategory >= static_cast<int>(settings->categories.size()))
        return nullptr;
    return &settings->categories[static_cast<size_t>(audioCategory)];
}

// Reads neither configurations nor audioCategory, which AttachButton fills in only after
// AddComponent has returned.
void AudioConfigurations_Button::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { Clicked(); });
}

void AudioConfigurations_Button::onDisable() { clicks_.Stop(); }

void AudioConfigurations_Button::onStart() {
    AudioCategory* c = category();
    if (!c) return;
    const std::string key = c->ButtonKey();
    for (AudioSourceConfig& entry : c->audioSourcesDataConfig) {
        // Entries of emitters that are not in this scene have nothing to switch.
        engine::AudioSource* emitter = entry.audioFound.get();
        if (!emitter) continue;
        // The first Switch creates the key, so later entries follow the saved value instead of
        // their own default.
        const bool on = ProgressStore::HasKey(key)
                            ? ProgressStore::GetInt(key) == 1
                            : entry.defaultAudioValueForButton == DisabledOrEnabled::On;
        Switch(*emitter, key, on);
    }
}

void AudioConfigurations_Button::Clicked() {
    AudioCategory* c = category();
    if (!c) return;
    const std::string key = c->ButtonKey();
    // All emitters share one key, so the last live one decides what is saved and shown: states on,
    // off become off, on, and 1 is saved.
    for (AudioSourceConfig& entry : c->audioSourcesDataConfig)
        if (engine::AudioSource* emitter = entry.audioFound.get()) Switch(*emitter, key, !emitter->enabled());
}

void AudioConfigurations_Button::Switch(engine::AudioSource& emitter, const std::string& key, bool on) {
    ProgressStore::SetInt(key, on ? 1 : 0);
    emitter.setEnabled(on);
    ButtonSwitchUI(on);
}

void AudioConfigurations_Button::ButtonSwitchUI(bool buttonIsOn) {
    AudioCategory* c = category();
    if (!c) return;
    engine::Button* button = c->button.get();
    // In sprite mode a button without an Image changes nothing; it does not fall back to the
    // label. The option None matches neither branch.
    if (button && c->buttonSwitchOptions == ButtonSwitchOptions::ChangeSpriteOfButton) {
        if (auto* picture = button->gameObject().GetComponent<engine::Image>())
            picture->sprite = buttonIsOn ? c->spriteInOn : c->spriteInOff;
    } else if (engine::Text* label = c->textOfButton.get();
               label && c->buttonSwitchOptions == ButtonSwitchOptions::ChangeTextOfButton) {
        label->text = buttonIsOn ? c->textInOn : c->textInOff;
    }
}
