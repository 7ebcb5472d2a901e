/*
 * Routes sound calls to the installed backend, or to a built-in silent one when none is installed.
 * The silent backend only hands out voice numbers; the recording one also logs each play, stop,
 * pause, resume and volume call as an event in call order.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
class SilentBackend : public AudioBackend {
  public:
    // Counting starts at 1 because voice 0 means that the sound could not play.
    int Play(int, float, bool) override { return next_++; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    void SetMasterVolume(float) override {}

  private:
    int next_ = 1;
};

SilentBackend& Silent() {
    static SilentBackend silent;
    return silent;
}
AudioBackend* gBackend = nullptr;
}  // namespace

// A negative number means no clip and must not reach AudioClips::Get.
float AudioBackend::ClipLength(int clip) { return clip >= 0 ? AudioClips::Get(clip).length : 0; }

// The pointer is looked up on each call, so a newly installed backend takes effect at the next
// call.
AudioBackend& ActiveAudio() { return gBackend ? *gBackend : Silent(); }
void InstallAudioBackend(AudioBackend* backend) { gBackend = backend; }

int RecordingAudioBackend::Play(int clip, float volume, bool loop) {
    // A negative clip number is recorded as a play with an empty name and still gets a voice.
    Event e{Kind::Play, nextVoice_++, clip >= 0 ? AudioClips::Get(clip).name : "", volume, loop};
    events_.push_back(e);
    return e.voice;
}
void RecordingAudioBackend::Stop(int voice) { events_.push_back({Kind::Stop, voice}); }
void RecordingAudioBackend::Pause(int voice) { events_.push_back({Kind::Pause, voice}); }
void RecordingAudioBackend::Resume(int voice) { events_.push_back({Kind::Resume, voice}); }
void RecordingAudioBackend::SetVolume(int voice, float volume) {
    events_.push_back({Kind::Volume, voice, "", volume});
}
void RecordingAudioBackend::SetMasterVolume(float volume) {
    events_.push_back({Kind::Master, 0, "", volume});
}

float RecordingAudioBackend::ClipLength(int clip) {
    if (clip < 0) return 0;
    // Lengths set by SetClipLength are keyed by clip name and win over the length read from the
    // file.
    auto it = lengths_.find(AudioClips::Get(clip).name);
    return it != lengths_.end() ? it->second : AudioBackend::ClipLength(clip);
}

int RecordingAudioBackend::count(Kind kind) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : events_) n += e.kind == kind;
    return n;
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::plays() const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.kind == Kind::Play) out.push_back(e);
    return out;
}

}  // namespace engine
