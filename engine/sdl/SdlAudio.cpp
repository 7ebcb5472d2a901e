/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice numbers for controlling
 * them later. Play loads the clip if needed, takes a free channel and records a new number for it;
 * the other voice calls look that number up and do nothing once it is gone. If the device did not
 * open, the channel table stays empty, so no voice is ever found.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // A machine without sound plays on silently; this is no mistake of the level to show.
        Log::Warning(std::string("no sound: the audio device could not be opened: ") + Mix_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    voiceOfChannel_.assign(kChannels, 0);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop first, since they may still be reading the chunks freed next.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Chunk* SdlAudio::chunk(int clip) {
    if (clip < 0) return nullptr;
    if (clip >= static_cast<int>(chunks_.size())) {
        chunks_.resize(clip + 1, nullptr);
        failed_.resize(clip + 1, false);
    }
    // A failed clip is remembered, so it is tried and logged once, not at every Play.
    if (!chunks_[clip] && !failed_[clip]) {
        const ClipInfo& info = AudioClips::Get(clip);
        chunks_[clip] = Mix_LoadWAV(info.file.c_str());
        if (!chunks_[clip]) {
            failed_[clip] = true;
            Log::Error("sound " + info.file + " could not be loaded: " + Mix_GetError());
        }
    }
    return chunks_[clip];
}

int SdlAudio::channelOf(int voice) const {
    for (int ch = 0; ch < static_cast<int>(voiceOfChannel_.size()); ++ch)
        if (voiceOfChannel_[ch] == voice) return ch;
    return -1;
}

int SdlAudio::Play(int clip, float volume, bool loop) {
    Mix_Chunk* c = open_ ? chunk(clip) : nullptr;
    if (!c) return 0;
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(voiceOfChannel_.size())) return 0;  // every channel busy
    // A channel keeps the volume of its previous voice, so each new one sets its own.
    Mix_Volume(ch, MixVolume(volume));
    // Overwriting the entry retires the finished voice's number: a late Stop for it finds no
    // channel and cannot cut off the new sound.
    voiceOfChannel_[ch] = nextVoice_++;
    return voiceOfChannel_[ch];
}

void SdlAudio::Stop(int voice) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    voiceOfChannel_[ch] = 0;
}
void SdlAudio::Pause(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}
void SdlAudio::Resume(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}
void SdlAudio::SetVolume(int voice, float volume) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}
void SdlAudio::SetMasterVolume(float volume) {
    if (open_) Mix_MasterVolume(MixVolume(volume));
}
// A finished voice keeps its table entry until the channel is reused, so the mixer is asked as
// well. A paused voice still counts as active.
bool SdlAudio::VoiceActive(int voice) {
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace engine
