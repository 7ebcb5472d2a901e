#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "tests/player/PlayerTestSupport.h"

/// A player scene whose content has the sounds "beep" and "click", with a recording backend.
class SoundSceneTest : public playertest::PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        const auto from = std::filesystem::path(KESTRO_SOURCE_DIR) / "tests/fixtures/render/sounds";
        const auto to = std::filesystem::path(engine::Content::Root()) / "sounds";
        std::filesystem::create_directories(to);
        for (const char* file : {"beep.wav", "click.wav"}) std::filesystem::copy_file(from / file, to / file);
        engine::AudioClips::ClearCaches();
        engine::InstallAudioBackend(&audio);
    }
    void TearDown() override {
        PlayerSceneTest::TearDown();
        engine::InstallAudioBackend(nullptr);
        engine::AudioClips::ClearCaches();
    }
    /// Names of the clips played so far, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : audio.plays()) out.push_back(e.clip);
        return out;
    }
    /// A silent emitter object for the scene JSON.
    static std::string Emitter(const std::string& name) {
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "AudioSource", "playOnAwake": false}]})";
    }

    engine::RecordingAudioBackend audio;
};
