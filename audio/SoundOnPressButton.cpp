/*
 * A click looks up an emitter if asked to, then plays the clip on whatever audioSource holds. An
 * emitter found this way replaces one set beforehand.
 */
#include "audio/SoundOnPressButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"

KESTRO_REGISTER(SoundOnPressButton)

void SoundOnPressButton::Describe(engine::Fields<SoundOnPressButton>& f) {
    f(KESTRO_FIELD(SoundOnPressButton, findAnyAudioSource))(KESTRO_FIELD(SoundOnPressButton, audioSource));
    f(KESTRO_FIELD(SoundOnPressButton, clipToPlay))(KESTRO_FIELD(SoundOnPressButton, wasAsigned));
}

void SoundOnPressButton::onPointerClick(const engine::PointerEventData&) {
    if (!wasAsigned && findAnyAudioSource) {
        auto* any = engine::Engine::Current().FindObjectOfType<engine::AudioSource>();
        if (any)
            audioSource = engine::Ref<engine::AudioSource>(any);
        else
            engine::Log::Error("SoundOnPressButton on \"" + gameObject().name() +
                               "\": there is no sound emitter (AudioSource) in the scene; add one");
    }
    // Set even when the search failed or was not asked for, so the error is logged at most once.
    wasAsigned = true;
    if (engine::AudioSource* emitter = audioSource.get()) emitter->PlayOneShot(clipToPlay);
}
