/*
 * Plays one main clip and any number of overlapping one-shots through the active backend. Each
 * sound is a Voice that holds the backend's number and its own real-time bookkeeping, from which
 * finished() decides whether it still sounds. Play replaces the main voice, PlayOneShot adds to
 * the list, and disabling the source stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
float gListenerVolume = 1;
double Now() { return RealTimeNow(); }
}  // namespace

float AudioListener::volume() { return gListenerVolume; }
void AudioListener::setVolume(float volume) {
    gListenerVolume = Clamp01(volume);
    ActiveAudio().SetMasterVolume(gListenerVolume);
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f(KESTRO_FIELD(AudioSource, clip));
    f("volume", &AudioSource::volume_);
    f("loop", &AudioSource::loop_);
    f("mute", &AudioSource::mute_);
    f(KESTRO_FIELD(AudioSource, playOnAwake));
}

void AudioSource::setVolume(float volume) {
    volume_ = Clamp01(volume);
    if (main_.id) ActiveAudio().SetVolume(main_.id, voiceVolume(main_));
    for (const Voice& v : oneShots_) ActiveAudio().SetVolume(v.id, voiceVolume(v));
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // Muting changes no stored volume; setting the same volume again sends every voice its new
    // level, 0 while muted.
    setVolume(volume_);
}

bool AudioSource::finished(const Voice& v) const {
    if (!v.id) return true;
    if (v.paused) return false;
    // The clock ends a voice of known length even if the backend goes on calling it active, as the
    // silent one does. Loops and clips of unknown length depend on the backend alone.
    if (!v.looping && v.length > 0 && v.played + (Now() - v.startedAt) >= v.length) return true;
    return !ActiveAudio().VoiceActive(v.id);
}

AudioSource::Voice AudioSource::start(const AudioClip& sound, float scale, bool looping) {
    Voice v;
    // The scale must be set before Play, because voiceVolume reads it.
    v.scale = scale;
    v.looping = looping;
    v.length = ActiveAudio().ClipLength(sound.id);
    v.startedAt = Now();
    v.id = ActiveAudio().Play(sound.id, voiceVolume(v), looping);
    return v;
}

void AudioSource::stopVoice(Voice& v) {
    if (v.id && !finished(v)) ActiveAudio().Stop(v.id);
    // Clearing the voice sets its id to 0, so finished() is true and a second stop does nothing.
    v = Voice{};
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    ++playCount_;
    lastStarted_ = clip.id;
    stopVoice(main_);
    main_ = start(clip, 1, loop_);
}

void AudioSource::PlayLoopedOrOnce(const AudioClip& sound, bool looped) {
    if (!looped) {
        PlayOneShot(sound);
        return;
    }
    clip = sound;
    setLoop(true);
    Play();
}

AudioSource::AudioSource() {
    constexpr size_t kOneShotsAtOnce = 4;  // a few overlapping sounds; playing them allocates nothing
    oneShots_.reserve(kOneShotsAtOnce);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!isActiveAndEnabled() || sound.empty()) return;
    ++playCount_;
    lastStarted_ = sound.id;
    // Finished voices are removed only here and in Stop; this keeps the list from growing with
    // each sound.
    std::erase_if(oneShots_, [this](const Voice& v) { return finished(v); });
    oneShots_.push_back(start(sound, Clamp01(volumeScale), false));
}

void AudioSource::Stop() {
    stopVoice(main_);
    for (Voice& v : oneShots_) stopVoice(v);
    oneShots_.clear();
}

void AudioSource::Pause() {
    auto hold = [this](Voice& v) {
        // Skipping voices already paused keeps their time from being added twice; finished ones
        // stay unpaused, so UnPause leaves them alone.
        if (v.paused || finished(v)) return;
        ActiveAudio().Pause(v.id);
        v.played += Now() - v.startedAt;
        v.paused = true;
    };
    hold(main_);
    for (Voice& v : oneShots_) hold(v);
}

void AudioSource::UnPause() {
    auto resume = [](Voice& v) {
        if (!v.paused) return;
        ActiveAudio().Resume(v.id);
        // Restarts the clock while `played` keeps the earlier part: started at 10, paused at 12,
        // resumed at 20, the voice has played 3 seconds at 21.
        v.startedAt = Now();
        v.paused = false;
    };
    resume(main_);
    for (Voice& v : oneShots_) resume(v);
}

bool AudioSource::isPlaying() const { return main_.id && !main_.paused && !finished(main_); }

void AudioSource::onEnable() {
    if (playOnAwake) Play();
}

void AudioSource::onDisable() { Stop(); }

AudioSource::~AudioSource() {
    // Without any voice the backend is not touched during destruction.
    if (main_.id || !oneShots_.empty()) Stop();
}

KESTRO_REGISTER(AudioSource)

}  // namespace engine
