/*
 * Tries PauseButton on a small level that the test writes itself: the button, a hidden pause menu
 * and two sound sources. StartLevel writes the tone and the scene, loads it and starts both
 * sounds, so a test only has to click and then compare the paused flag, the time scale, the menu
 * and the sounds with what they were before.
 */
#include "menus/PauseButton.h"

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

/// A silent mono WAV of `seconds` at 8000 samples per second.
std::string SilentWav(int seconds) {
    // A sample takes two bytes, so the 5 seconds used below make 8000 * 2 * 5 = 80000 bytes of
    // data.
    const uint32_t rate = 8000, data = rate * 2 * seconds;
    std::string w = "RIFF";
    auto put = [&w](uint32_t v, int bytes) {
        // WAV numbers go lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00 00.
        for (int i = 0; i < bytes; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The size leaves out the 8 bytes up to its own end, so of the 44 header bytes 36 count.
    put(36 + data, 4);
    w += "WAVEfmt ";
    // In order: block length, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame and bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    w += "data";
    put(data, 4);
    w.append(data, '\0');
    return w;
}

class PauseButtonTest : public MenuSceneTest {
  protected:
    engine::AudioSource& Sound(const char* name) const {
        return *Object(name).GetComponent<engine::AudioSource>();
    }
    void StartLevel(bool pauseAudio) {
        content.Write("sounds/tone.wav", SilentWav(5));
        content.WriteScene(
            "L1",
            UiScene(
                ButtonObject("Pause", std::string(R"({"type": "PauseButton", "uIOfPause": "PauseMenu",
                "audioExceptions": ["Music"], "pauseAllAudioSources": )") +
                                          (pauseAudio ? "true" : "false") + "}") +
                    R"(, {"name": "PauseMenu", "active": false, "components": [{"type": "RectTransform"}]})",
                R"({"name": "Music", "components": [{"type": "AudioSource", "clip": "tone", "playOnAwake": false}]},
               {"name": "Engine", "components": [{"type": "AudioSource", "clip": "tone", "playOnAwake": false}]},)"));
        Start("L1");
        Sound("Music").Play();
        Sound("Engine").setLoop(true);
        Sound("Engine").Play();
    }
};

TEST_F(PauseButtonTest, TwoClicksRestoreTheStateBeforeThePause) {
    StartLevel(true);
    ASSERT_TRUE(Click("Pause"));
    EXPECT_TRUE(PauseButton::isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_FALSE(Sound("Engine").isPlaying());
    EXPECT_TRUE(Sound("Music").isPlaying()) << "an exception keeps playing";

    Run(0.2f);
    ASSERT_TRUE(Click("Pause")) << "the controls answer while time stands still";
    EXPECT_FALSE(PauseButton::isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_TRUE(Sound("Engine").isPlaying());
    EXPECT_TRUE(Sound("Music").isPlaying());
}

TEST_F(PauseButtonTest, SoundsAreLeftAloneUnlessAsked) {
    StartLevel(false);
    Click("Pause");
    EXPECT_TRUE(Sound("Engine").isPlaying());
}

TEST_F(PauseButtonTest, ANewLevelStartsUnpaused) {
    StartLevel(false);
    Click("Pause");
    // The flag belongs to the class and not to a scene object, so loading the level again does not
    // clear it by itself.
    StartLevel(false);
    EXPECT_FALSE(PauseButton::isPaused);
}

}  // namespace
