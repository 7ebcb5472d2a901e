/*
 * Changes sound and control settings through the shipped screens and checks that they act at once,
 * are saved, and hold in other scenes and after a restart. A restart drops the engine and the
 * process-wide state but keeps the saved values, so whatever is still set afterwards came from the
 * store. Volume and mute are separate: a slider scales a source's own volume, while the button
 * switches the source off.
 */
#include "audio/AudioConfigurations.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "saved/ProgressStore.h"
#include "tests/support/ShippedContentTest.h"

namespace {

/// The settings screen of the start menu and of a level's pause menu, on the shipped content.
class ShippedSettingsTest : public ShippedContentTest {
  protected:
    // The object must have an AudioSource, since the result of the lookup is dereferenced as it
    // is.
    engine::AudioSource& Sound(const std::string& name) const {
        return *Object(name).GetComponent<engine::AudioSource>();
    }
    engine::Slider& Slider(const std::string& name) const {
        return *Object(name).GetComponent<engine::Slider>();
    }
    /// Starts the game again on the same device: the saved values stay, nothing else does.
    void Restart(const std::string& scene) {
        // The engine goes first, so that no object of the old run is left when the process-wide
        // state is reset.
        engine_.reset();
        ResetProcessState();
        Start(scene);
        Frame();
    }
    // The level must be running and unpaused. A failed ASSERT returns from this helper only, not
    // from the test that called it.
    void OpenLevelSettings() {
        ASSERT_TRUE(Click("Pause"));
        ASSERT_TRUE(Click("SettingsButton"));
        ASSERT_TRUE(Shown("PauseSettings"));
        Frame();
    }
};

TEST_F(ShippedSettingsTest, TheBackKeyClosesTheSettingsScreenAndGoesNoFurther) {
    struct Case {
        const char* scene;
        const char* settings;
        const char* shownBehind;  // what the settings screen was opened from
    };
    for (const Case& c :
         {Case{"Start", "SettingsPanel", "MainPanel"}, Case{"World2-Level1", "PauseSettings", "PauseMenu"}}) {
        SCOPED_TRACE(c.scene);
        // The quit request belongs to the platform and not to a scene, so it is cleared before
        // each case.
        engine::Platform::ClearQuitRequest();
        Start(c.scene);
        Frame();
        if (std::string(c.scene) == "Start")
            ASSERT_TRUE(Click("SettingsButton"));
        else
            OpenLevelSettings();
        ASSERT_TRUE(Shown(c.settings));
        // One press, held for a frame and then released. If the screen behind reacted to the same
        // press, the pause menu would close as well or the start menu would ask to quit.
        Key("escape", true);
        Frame();
        Key("escape", false);
        Frame();
        EXPECT_FALSE(Shown(c.settings));
        EXPECT_TRUE(Shown(c.shownBehind));
        EXPECT_FALSE(engine::Platform::quitRequested()) << "the start menu quits only from its own screen";
    }
}

TEST_F(ShippedSettingsTest, MusicSetInTheStartMenuTakesEffectAtOnceAndIsKeptAfterARestart) {
    Start("Start");
    Frame();
    EXPECT_TRUE(Sound("Music").isActiveAndEnabled());
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.6f);
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(Shown("SettingsPanel"));
    EXPECT_FALSE(Shown("MainPanel"));
    Frame();

    Slider("MusicSlider").setValue(0.5f);
    // The slider scales the source's own volume: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.3f);
    ASSERT_TRUE(Click("MusicButton"));
    EXPECT_FALSE(Sound("Music").enabled());
    EXPECT_EQ(Object("MusicButton").GetComponent<engine::Image>()->sprite, "icon_music_off");
    // The fallback of -1 is neither of the expected values, so a setting that was never saved
    // fails the check.
    EXPECT_FLOAT_EQ(ProgressStore::GetFloat("sliderValueMusic", -1), 0.5f);
    EXPECT_EQ(ProgressStore::GetInt("audioButtonValueMusicOnOff", -1), 0);
    EXPECT_TRUE(Sound("ClickSound").enabled()) << "the effects are a category of their own";

    // The steps of Restart without its frame, because the mute has to be in force before the first
    // frame runs.
    engine_.reset();
    ResetProcessState();
    Start("Start");
    EXPECT_FALSE(Sound("Music").enabled()) << "muted as soon as the scene is loaded, before any frame";
    Frame();
    EXPECT_FLOAT_EQ(Slider("MusicSlider").value(), 0.5f);
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.3f);
    ASSERT_TRUE(Click("SettingsButton"));
    Frame();
    EXPECT_EQ(Object("MusicButton").GetComponent<engine::Image>()->sprite, "icon_music_off");

    // A plain scene change this time. The level's music has a volume of 0.5 of its own, so the
    // kept slider value gives 0.5 * 0.5 = 0.25.
    Start("World1-Level1");
    Frame();
    EXPECT_FALSE(Sound("Music").enabled()) << "the level's own settings apply the saved mute";
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.25f) << "half of the level music's own volume";
}

TEST_F(ShippedSettingsTest, EffectsSetInALevelsPauseMenuTakeEffectAtOnceAndReachTheStartMenu) {
    Start("World1-Level1");
    Frame();
    OpenLevelSettings();
    Slider("EffectsSlider").setValue(0.2f);
    // Each effect keeps its own loudness under the shared slider: 0.5 * 0.2 = 0.1 for the jump and
    // 0.6 * 0.2 = 0.12 for the click.
    EXPECT_FLOAT_EQ(Sound("JumpSound").volume(), 0.1f);
    EXPECT_FLOAT_EQ(Sound("ClickSound").volume(), 0.12f);
    ASSERT_TRUE(Click("EffectsButton"));
    for (const char* effect : {"ClickSound", "JumpSound", "HurtSound", "LevelEndSound", "CoinSound"})
        EXPECT_FALSE(Sound(effect).enabled()) << effect;
    EXPECT_TRUE(Sound("Music").isActiveAndEnabled()) << "the music plays on in the pause menu";
    EXPECT_EQ(ProgressStore::GetInt("audioButtonValueEffectsOnOff", -1), 0);

    Restart("Start");
    EXPECT_FALSE(Sound("ClickSound").enabled());
    EXPECT_FLOAT_EQ(Slider("EffectsSlider").value(), 0.2f);
    EXPECT_TRUE(Sound("Music").enabled());
}

TEST_F(ShippedSettingsTest, TheTouchControlsToggleHidesTheOnScreenControlsOfTheLevels) {
    Start("Start");
    Frame();
    ASSERT_TRUE(Click("SettingsButton"));
    Frame();
    // The click flips the toggle, so it has to be on beforehand for the click to hide the
    // controls.
    ASSERT_TRUE(Object("ControlsToggle").GetComponent<engine::Toggle>()->isOn());
    ASSERT_TRUE(Click("ControlsToggle"));
    EXPECT_EQ(ProgressStore::GetInt("toggleValueShowTouchControls", -1), 0);

    Start("World1-Level2");
    Frame();
    EXPECT_FALSE(Shown("MobileControls"));
    OpenLevelSettings();
    ASSERT_TRUE(Click("ControlsToggle"));
    EXPECT_TRUE(Object("MobileControls").activeSelf()) << "switched back on from the pause menu, at once";
}

TEST_F(ShippedSettingsTest, TheStoreHasNoSettingsOfItsOwnButTheKeptOnesApplyThere) {
    // Written to the store before the game starts, as if kept from an earlier run; no settings
    // screen is opened in this test.
    ProgressStore::SetInt("audioButtonValueMusicOnOff", 0);
    Start("Start");
    Frame();
    ASSERT_TRUE(Click("StoreButton"));
    ASSERT_TRUE(RunUntilScene("Store"));
    Frame();
    EXPECT_FALSE(Sound("Music").enabled());
    EXPECT_EQ(engine_->FindObjectsOfType<AudioConfigurations>(true).size(), 1u);
}

}  // namespace
