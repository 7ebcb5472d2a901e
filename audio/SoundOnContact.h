#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

/// What SoundOnCollision and SoundOnTrigger share: a clip played once on an emitter (set, or
/// found by the name of its object before the first frame, or else the object's own) when a
/// listed tag touches.
class SoundOnContact : public engine::Component {
  public:
    bool findAudioSourceWithName = false;
    engine::Ref<engine::AudioSource> audioSource;
    std::string objectWithAudioSource;
    engine::AudioClip clipToPlay;
    std::vector<std::string> tagsThatCanActivateTheClip;

    void onStart() override;

  protected:
    template <typename T>
    static void DescribeShared(engine::Fields<T>& f) {
        f("findAudioSourceWithName", static_cast<bool T::*>(&T::findAudioSourceWithName));
        f("audioSource", static_cast<engine::Ref<engine::AudioSource> T::*>(&T::audioSource));
        f("objectWithAudioSource", static_cast<std::string T::*>(&T::objectWithAudioSource));
        f("clipToPlay", static_cast<engine::AudioClip T::*>(&T::clipToPlay));
        f("tagsThatCanActivateTheClip",
          static_cast<std::vector<std::string> T::*>(&T::tagsThatCanActivateTheClip));
    }
    void PlayIfListed(const engine::Collision& other);
};

class SoundOnCollision : public SoundOnContact {
    KESTRO_COMPONENT(SoundOnCollision)
  public:
    static void Describe(engine::Fields<SoundOnCollision>& f) { DescribeShared(f); }
    void onContactBegin(const engine::Collision& other) override { PlayIfListed(other); }
};

class SoundOnTrigger : public SoundOnContact {
    KESTRO_COMPONENT(SoundOnTrigger)
  public:
    static void Describe(engine::Fields<SoundOnTrigger>& f) { DescribeShared(f); }
    void onTriggerEnter(const engine::Collision& other) override { PlayIfListed(other); }
};
