#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Where sound emitters send their sounds: SDL2_mixer in the window build, a silent or a
/// recording backend headless. Voices are numbers handed out by Play (0: could not play).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual int Play(int clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    /// Whether the voice still sounds as far as the device knows (a finished one does not).
    virtual bool VoiceActive(int voice) { return voice > 0; }
    /// Seconds a clip plays for; 0 when unknown. Default: what the file's header says.
    virtual float ClipLength(int clip);
};

/// The backend in use (a silent one until the front end installs its own).
AudioBackend& ActiveAudio();
/// Installs a backend (not owned; null puts the silent one back).
void InstallAudioBackend(AudioBackend* backend);

/// Remembers everything asked of it; tests assert on what played.
class RecordingAudioBackend : public AudioBackend {
  public:
    enum class Kind { Play, Stop, Pause, Resume, Volume, Master };
    struct Event {
        Kind kind;
        int voice = 0;
        std::string clip;   ///< Play: the clip name
        float volume = 0;   ///< Play, Volume, Master
        bool loop = false;  ///< Play
    };
    int Play(int clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    float ClipLength(int clip) override;

    /// Makes a clip last `seconds` whatever its file says.
    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    const std::vector<Event>& events() const { return events_; }
    int count(Kind kind) const;
    /// The Play events, in order.
    std::vector<Event> plays() const;
    void clear() { events_.clear(); }

  private:
    std::vector<Event> events_;
    std::map<std::string, float> lengths_;
    int nextVoice_ = 1;
};

}  // namespace engine
