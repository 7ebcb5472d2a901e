/*
 * Runs the sound settings component in small scenes assembled as JSON text by the string helpers,
 * then checks the emitters and the saved progress values. Slider categories are driven through
 * setValue and on/off categories through clicks, while scene loads show what a kept settings
 * object does to emitters it has not met before. Tests that loop over cases install a new memory
 * store before each start, so a value saved by one case cannot decide the next.
 */
#include "audio/AudioConfigurations.h"

#include "audio/AudioConfigurations_Button.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "saved/ProgressStore.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

// The text ends with a comma, so another object must follow it in the scene's list. playOnAwake is
// off, which keeps the emitter from starting by itself.
std::string Emitter(const std::string& name, float volume = 1) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "AudioSource", "playOnAwake": false, "volume": )" +
           std::to_string(volume) + "}]}, ";
}

// Takes one or more category objects joined by commas, without the outer brackets, which are added
// here. Like Emitter it ends with a comma and cannot be the last object.
std::string Settings(const std::string& categories) {
    return R"({"name": "AudioSettings", "components": [{"type": "AudioConfigurations", "categories": [)" +
           categories + "]}]}, ";
}

// Carries no trailing comma, unlike the two helpers above; a test that puts a second UI object
// after it adds the comma itself.
constexpr const char* kMusicSlider =
    R"({"name": "MusicSlider", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]}, {"type": "Slider"}]})";
// The maxVolume below 1 makes the slider value and the resulting volume differ, so a test can tell
// which of the two was applied or saved.
constexpr const char* kMusicCategory = R"({"categoryName": "Music", "sliderUI": "MusicSlider",
    "audioSourcesDataConfig": [{"audioSourceName": "Music", "maxVolume": 0.8}]})";

/// The sound settings on scenes written by each test; "Menu" is where the game starts.
class AudioConfigurationsTest : public MenuSceneTest {
  protected:
    // Dereferences the component without a test, so the named object must exist and carry an
    // AudioSource. Look it up again after a load, since the emitter of the old scene may be gone.
    engine::AudioSource& Sound(const std::string& name) const {
        return *Object(name).GetComponent<engine::AudioSource>();
    }
    std::vector<AudioConfigurations*> AllSettings() const {
        return engine_->FindObjectsOfType<AudioConfigurations>(true);
    }
    // The frame after the load lets the settings act on the new scene before the test looks at its
    // emitters.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine_->LoadSceneNow(scene));
        engine_->Frame(kFrame);
    }
};

TEST_F(AudioConfigurationsTest, ASliderCategoryStartsAtFullVolumeAndSavesEveryMoveAtOnce) {
    content.WriteScene("Menu", UiScene(kMusicSlider, Emitter("Music") + Settings(kMusicCategory)));
    Start("Menu");
    // The fallback of -1 stands for a key that was never written, so reading 1 proves that the
    // start saved it.
    EXPECT_FLOAT_EQ(ProgressStore::GetFloat("sliderValueMusic", -1), 1.0f) << "saved on the first start";
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.8f) << "maxVolume at slider value 1";

    // The volume is scaled and the saved value is not: 0.5 x 0.8 gives 0.4 on the emitter, while
    // 0.5 goes to the store.
    Object("MusicSlider").GetComponent<engine::Slider>()->setValue(0.5f);
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.4f);
    EXPECT_FLOAT_EQ(ProgressStore::GetFloat("sliderValueMusic", -1), 0.5f);
}

TEST_F(AudioConfigurationsTest, AKeptCopySetsUpEachNewSceneAndASceneWithItsOwnCopyReplacesIt) {
    content.WriteScene("Menu", UiScene(kMusicSlider, Emitter("Music") + Settings(kMusicCategory)));
    content.WriteScene("Level", R"({"objects": [)" + Emitter("Music") + R"({"name": "Ground"}]})");
    // This scene brings its own settings with neither a slider nor a maxVolume, so its copy can be
    // told from the one made in Menu and has to take its volume from the store.
    content.WriteScene("Level2", R"({"objects": [)" + Emitter("Music") + Settings(R"({"categoryName": "Music",
                                     "audioSourcesDataConfig": [{"audioSourceName": "Music"}]})") +
                                     R"({"name": "Ground"}]})");
    Start("Menu");
    Object("MusicSlider").GetComponent<engine::Slider>()->setValue(0.5f);

    // Level has no settings object, so the one found must have come along from Menu. Its category
    // still has maxVolume 0.8, yet 0.5 is expected and not 0.4, because the slider stayed behind
    // in Menu.
    Load("Level");
    ASSERT_EQ(AllSettings().size(), 1u);
    EXPECT_EQ(AllSettings()[0]->originalScene, "Menu") << "kept across the load";
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.5f)
        << "without a slider the saved value itself, not x maxVolume";

    // Now two copies meet. The count shows that one was destroyed, and originalScene shows which
    // one survived.
    Load("Level2");
    ASSERT_EQ(AllSettings().size(), 1u) << "the newest copy destroys the kept one";
    EXPECT_EQ(AllSettings()[0]->originalScene, "Level2");
    EXPECT_FLOAT_EQ(Sound("Music").volume(), 0.5f);
}

TEST_F(AudioConfigurationsTest, AnOnOffButtonFlipsEachEmitterOnItsOwnAndShowsItsState) {
    struct Case {
        const char* name;
        const char* display;  // category fields that say how the state shows
        bool onLabel;         // shown on the label, else on the button's picture
    };
    const Case cases[] = {
        {"picture", R"("buttonSwitchOptions": 0, "spriteInOn": "loud", "spriteInOff": "quiet")", false},
        {"label",
         R"("buttonSwitchOptions": 1, "textOfButton": "SoundLabel", "textInOn": "loud", "textInOff": "quiet")",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looks the object up at each call, because every case starts the scene anew and a pointer
        // from the previous case would be stale.
        auto shown = [&] {
            return c.onLabel ? Object("SoundLabel").GetComponent<engine::Text>()->text
                             : Object("SoundButton").GetComponent<engine::Image>()->sprite;
        };
        // The clicks of the previous case leave their value in the store; without a new one the
        // second case would not begin from the defaults.
        engine::InstallStore(engine::MakeMemoryStore());
        content.WriteScene(
            "Menu",
            UiScene(
                ButtonObject("SoundButton", "") +
                    R"(, {"name": "SoundLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]})",
                Emitter("Jump") + Emitter("Coin") +
                    Settings(std::string(R"({"categoryName": "Sounds", "audioConfigOptionsOfUI": 1,
                                  "button": "SoundButton", )") +
                             c.display + R"(, "audioSourcesDataConfig": [{"audioSourceName": "Jump"},
                                  {"audioSourceName": "Coin", "defaultAudioValueForButton": 1}]})")));
        Start("Menu");
        EXPECT_EQ(ProgressStore::GetInt("audioButtonValueSounds", -1), 1)
            << "the first entry's default is saved";
        EXPECT_TRUE(Sound("Jump").enabled());
        EXPECT_TRUE(Sound("Coin").enabled()) << "the saved value counts for the whole category";
        EXPECT_EQ(shown(), "loud");

        ASSERT_TRUE(Click("SoundButton"));
        EXPECT_FALSE(Sound("Jump").enabled());
        EXPECT_FALSE(Sound("Coin").enabled());
        EXPECT_EQ(ProgressStore::GetInt("audioButtonValueSounds", -1), 0);
        EXPECT_EQ(shown(), "quiet");

        // Brings the two emitters out of step: Jump is off and Coin is on. The next click must
        // turn Jump on and Coin off, where one common value for the category would have left them
        // equal.
        Sound("Coin").setEnabled(true);  // switched on elsewhere
        ASSERT_TRUE(Click("SoundButton"));
        EXPECT_TRUE(Sound("Jump").enabled());
        EXPECT_FALSE(Sound("Coin").enabled()) << "each emitter flips on its own";
    }
}

TEST_F(AudioConfigurationsTest, ASavedMuteReachesTheEmitterOfTheSameNameInALaterScene) {
    // Both ways of collecting emitters of a scene add entries that name the emitters of that
    // scene only; a later scene's "Music" must be collected afresh.
    for (const char* include : {"1", "2"}) {
        SCOPED_TRACE(include);
        engine::InstallStore(engine::MakeMemoryStore());
        content.WriteScene("Menu",
                           R"({"objects": [)" + Emitter("Music") +
                               Settings(std::string(R"({"categoryName": "Sounds", "audioConfigOptionsOfUI": 1,
                                           "audioSourcesToInclude": )") +
                                        include + "}") +
                               R"({"name": "Ground"}]})");
        content.WriteScene("Level", R"({"objects": [)" + Emitter("Music") + R"({"name": "Ground"}]})");
        Start("Menu");
        EXPECT_TRUE(Sound("Music").enabled());
        // Written straight to the store, without the settings object being told, so the mute can
        // reach the level's emitter only through the set-up that follows the load.
        ProgressStore::SetInt("audioButtonValueSounds", 0);  // muted in the settings screen

        Load("Level");
        EXPECT_FALSE(Sound("Music").enabled()) << "the saved mute applies in the level";
        const auto& entries = AllSettings()[0]->categories[0].audioSourcesDataConfig;
        // One entry means that nothing collected in Menu was left beside the new one; the pointer
        // check then proves that it refers to the emitter of this scene and not merely to one of
        // the same name.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].audioFound.get(), &Sound("Music"));
    }
}

// The missing name stands first in the list on purpose: code that gave up at it would never reach
// Jump, and the click would leave Jump on.
TEST_F(AudioConfigurationsTest, ASpecificEmitterMissingFromTheSceneIsSkippedByTheSetUpAndTheButton) {
    // Created before the start, so that errors logged by the set-up are counted as well as those
    // of the click.
    engine::LogCapture log;
    content.WriteScene("Menu", UiScene(ButtonObject("SoundButton", ""),
                                       Emitter("Jump") + Settings(R"({"categoryName": "Sounds",
        "audioConfigOptionsOfUI": 1, "button": "SoundButton", "buttonSwitchOptions": 2,
        "audioSourcesDataConfig": [{"audioSourceName": "Nowhere"}, {"audioSourceName": "Jump"}]})")));
    Start("Menu");
    ASSERT_TRUE(Click("SoundButton"));
    EXPECT_FALSE(Sound("Jump").enabled());
    EXPECT_EQ(ProgressStore::GetInt("audioButtonValueSounds", -1), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(AudioConfigurationsTest, RepeatedSetUpsAddNoSecondListenerOrButton) {
    // The settings screen is kept across loads with the settings, so every set-up finds the
    // same slider and button again.
    content.WriteScene("Menu", UiScene(std::string(kMusicSlider) + ", " + ButtonObject("SoundButton", ""),
                                       Emitter("Music") + Settings(std::string(kMusicCategory) + R"(,
        {"categoryName": "MusicOnOff", "audioConfigOptionsOfUI": 1, "button": "SoundButton", "buttonSwitchOptions": 2,
         "audioSourcesDataConfig": [{"audioSourceName": "Music"}]})")));
    content.WriteScene("Level", R"({"objects": [{"name": "Ground"}]})");
    content.WriteScene("Level2", R"({"objects": [{"name": "Ground"}]})");
    Start("Menu");
    // Keeps the objects that hold the event system, the slider, the button and the emitter, so the
    // later scenes offer the set-up the same instances again.
    for (const char* kept : {"Events", "Canvas", "Music"}) engine_->DontDestroyOnLoad(&Object(kept));
    Load("Level");
    Load("Level2");
    // One more set-up in the same scene, on top of those from the loads.
    AllSettings()[0]->SetUp();

    auto& slider = *Object("MusicSlider").GetComponent<engine::Slider>();
    EXPECT_EQ(slider.onValueChanged.listenerCount(), 1);
    EXPECT_EQ(Object("SoundButton").CountComponents<AudioConfigurations_Button>(), 1);
    // Two listeners would flip the emitter off and on again, leaving it enabled. Three would pass
    // this check, which is why the counts are tested too.
    ASSERT_TRUE(Click("SoundButton"));
    EXPECT_FALSE(Sound("Music").enabled()) << "one click flips once";
}

}  // namespace
