#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerEvents.h"

/// Plays a clip when its on-screen control is clicked, on a set emitter or on any emitter
/// of the scene (looked for at the first click only).
class SoundOnPressButton : public engine::Component, public engine::IPointerHandler {
    KESTRO_COMPONENT(SoundOnPressButton)
  public:
    bool findAnyAudioSource = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip clipToPlay;
    bool wasAsigned = false;  ///< the search for an emitter was done

    static void Describe(engine::Fields<SoundOnPressButton>& f);

    void onPointerClick(const engine::PointerEventData&) override;
};
