/*
 * Plays a clip on an emitter when something with a listed tag touches the object. onStart settles
 * which emitter to use, once, and the contact and trigger handlers of the two registered types
 * both end in PlayIfListed.
 */
#include "audio/SoundOnContact.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

KESTRO_REGISTER(SoundOnCollision)
KESTRO_REGISTER(SoundOnTrigger)

void SoundOnContact::onStart() {
    // Neither an emitter nor a name given: the object's own emitter, so a template can carry
    // its sound without knowing what the scene calls it.
    if (!findAudioSourceWithName && !audioSource)
        if (engine::AudioSource* own = gameObject().GetComponent<engine::AudioSource>())
            audioSource = engine::Ref<engine::AudioSource>(own);
    // From here the name decides: a successful lookup replaces any emitter already set, while a
    // failed one logs an error and leaves audioSource as it was.
    if (!findAudioSourceWithName) return;
    engine::GameObject* holder = engine::Engine::Current().FindObjectByName(objectWithAudioSource);
    if (!holder) {
        engine::Log::Error(typeName() + " on \"" + gameObject().name() + "\": cannot find the object \"" +
                           objectWithAudioSource + "\"");
        return;
    }
    engine::AudioSource* emitter = holder->GetComponent<engine::AudioSource>();
    if (!emitter) {
        engine::Log::Error(typeName() + " on \"" + gameObject().name() + "\": the object \"" +
                           holder->name() + "\" has no AudioSource; add a sound emitter (AudioSource) to it");
        return;
    }
    audioSource = engine::Ref<engine::AudioSource>(emitter);
}

void SoundOnContact::PlayIfListed(const engine::Collision& other) {
    const std::string& tag = other.tag();
    const auto& tags = tagsThatCanActivateTheClip;
    // The tag must match an entry exactly, and an empty list means the clip is never played.
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) return;
    if (engine::AudioSource* emitter = audioSource.get()) emitter->PlayOneShot(clipToPlay);
}
