#pragma once
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Sound through SDL2_mixer: one mixer channel per sounding voice, clips loaded on first play.
class SdlAudio : public AudioBackend {
  public:
    /// Opens the audio device; ok() is false (and the game stays silent) when it cannot.
    SdlAudio();
    ~SdlAudio() override;
    bool ok() const { return open_; }

    int Play(int clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    bool VoiceActive(int voice) override;

  private:
    int channelOf(int voice) const;
    Mix_Chunk* chunk(int clip);

    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<bool> failed_;
    std::vector<int> voiceOfChannel_;
    int nextVoice_ = 1;
};

}  // namespace engine
