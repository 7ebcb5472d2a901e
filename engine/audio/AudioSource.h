#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"

namespace engine {

/// The volume of everything heard (0..1), applied over every emitter's own volume.
class AudioListener {
  public:
    static float volume();
    static void setVolume(float volume);
};

/// A sound emitter. Play starts its clip from the beginning; PlayOneShot plays another
/// sound over it. Only an enabled emitter on an active object plays; disabling it
/// silences it, and with playOnAwake every enabling starts its clip again.
class AudioSource : public Component {
    KESTRO_COMPONENT(AudioSource)
  public:
    AudioClip clip;
    bool playOnAwake = true;

    static void Describe(Fields<AudioSource>& f);
    AudioSource();

    float volume() const { return volume_; }
    void setVolume(float volume);  ///< clamped to 0..1; sounding voices follow
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }  ///< takes effect at the next Play
    bool mute() const { return mute_; }
    void setMute(bool mute);

    void Play();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// A state sound: looped, `sound` becomes the clip and plays until stopped; otherwise a one-shot.
    void PlayLoopedOrOnce(const AudioClip& sound, bool looped);
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds whatever sounds now; UnPause resumes exactly those.
    void Pause();
    void UnPause();
    /// The clip started by Play is sounding (not paused, not finished).
    bool isPlaying() const;
    /// Sounds started so far (Play and PlayOneShot alike), and the last of them: what tests and
    /// the headless runner watch, as nothing is heard there.
    int playCount() const { return playCount_; }
    /// Number of the last clip started (AudioClips::Get), -1 before the first.
    int lastStartedClip() const { return lastStarted_; }

    void onEnable() override;
    void onDisable() override;
    ~AudioSource() override;

  private:
    struct Voice {
        int id = 0;
        float scale = 1;       // one-shot volume scale
        float length = 0;      // seconds, 0 when unknown
        double startedAt = 0;  // real time of the last start or resume
        double played = 0;     // seconds played before that
        bool paused = false;
        bool looping = false;
    };
    bool finished(const Voice& v) const;
    Voice start(const AudioClip& sound, float scale, bool looping);
    void stopVoice(Voice& v);
    float voiceVolume(const Voice& v) const { return mute_ ? 0 : volume_ * v.scale; }

    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    Voice main_;
    int playCount_ = 0;
    int lastStarted_ = -1;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
