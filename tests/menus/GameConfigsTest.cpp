/*
 * Builds scenes with one GameConfigs category, ShowControls, and checks that its toggle, the
 * stored value toggleValueShowControls and the actions on the listed objects stay in step. The
 * stored value is 1 for on and 0 for off, while defaultValueOfThisCategory runs the other way: 0
 * starts on and 1 starts off. Toggle, target and settings are separate pieces of JSON, so a test
 * can leave one out or put them in different scenes and follow the settings object from one scene
 * into the next.
 */
#include "menus/GameConfigs.h"

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "saved/ProgressStore.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

using Type = ObjectData::Type;

constexpr const char* kToggle =
    R"({"name": "Option", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]})";
constexpr const char* kTarget =
    R"({"name": "Controls", "components": [{"type": "RectTransform"}, {"type": "Image"}]})";

// The result ends in a comma because UiScene puts it straight before the canvas object. `objects`
// is pasted into a JSON array, so several entries are passed as one string with commas between
// them.
std::string Settings(const std::string& objects, int defaultValue = 0, bool withToggle = true) {
    return R"({"name": "GameSettings", "components": [{"type": "GameConfigs", "configCategories": [
        {"categoryName": "ShowControls", "defaultValueOfThisCategory": )" +
           std::to_string(defaultValue) + (withToggle ? R"(, "toggle": "Option")" : "") +
           R"(, "objects": [)" + objects + "]}]}]}, ";
}

class GameConfigsTest : public MenuSceneTest {
  protected:
    engine::Toggle& Option() const { return *Object("Option").GetComponent<engine::Toggle>(); }
    // The extra frame lets the new scene's start hooks run before the test looks at it. A failed
    // ASSERT_TRUE returns from this helper only, not from the calling test.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine_->LoadSceneNow(scene));
        engine_->Frame(kFrame);
    }
};

TEST_F(GameConfigsTest, EachKindOfTargetTakesItsActionWhenTheToggleChanges) {
    struct Case {
        const char* name;
        const char* target;                                 // ObjectData fields
        std::function<bool(engine::GameObject*)> offState;  // what the off action leaves of "Controls"
    };
    // Null passes through, so the checks also work on an object that has been destroyed.
    auto image = [](engine::GameObject* o) { return o ? o->GetComponent<engine::Image>() : nullptr; };
    // In these rows type 0 acts on the object, 1 on a component and 2 on a script, while action 1
    // destroys, 2 enables and 3 disables. The fifth row puts Destroy in the second action slot,
    // behind a disable that leaves a component as it was.
    const Case cases[] = {
        {"object hidden", R"("type": 0, "name": "Controls", "action1OnEnable": 2, "action1OnDisable": 3)",
         [](engine::GameObject* o) { return o && !o->activeSelf(); }},
        {"object destroyed", R"("type": 0, "name": "Controls", "action1OnDisable": 1)",
         [](engine::GameObject* o) { return o == nullptr; }},
        {"script disabled", R"("type": 2, "name": "Image", "gameObjectWithTheComponent": "Controls",
            "action1OnEnable": 2, "action1OnDisable": 3)",
         [image](engine::GameObject* o) { return image(o) && !image(o)->enabled(); }},
        {"script destroyed", R"("type": 2, "name": "Image", "gameObjectWithTheComponent": "Controls",
            "action1OnDisable": 1)",
         [image](engine::GameObject* o) { return o && !image(o); }},
        {"component destroyed", R"("type": 1, "name": "Image", "gameObjectWithTheComponent": "Controls",
            "action1OnDisable": 3, "action2OnDisable": 1)",
         [image](engine::GameObject* o) { return o && !image(o); }},
        {"component not switched: only Destroy acts on it", R"("type": 1, "name": "Image",
            "gameObjectWithTheComponent": "Controls", "action1OnDisable": 3)",
         [image](engine::GameObject* o) { return image(o) && image(o)->enabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with 0 in the store. Without a new store the next case would start
        // switched off and fail its check for the saved default.
        engine::InstallStore(engine::MakeMemoryStore());
        content.WriteScene("Menu", UiScene(std::string(kToggle) + ", " + kTarget,
                                           Settings(std::string("{") + c.target + "}")));
        Start("Menu");
        EXPECT_EQ(ProgressStore::GetInt("toggleValueShowControls", -1), 1) << "the default is saved at once";
        EXPECT_TRUE(Option().isOn());
        EXPECT_TRUE(Object("Controls").activeSelf() && image(&Object("Controls"))->enabled())
            << "on: untouched";

        Option().setIsOn(false);
        EXPECT_EQ(ProgressStore::GetInt("toggleValueShowControls", -1), 0);
        // Passing true makes the lookup find inactive objects as well, so a hidden target can be
        // told from a destroyed one, which gives null.
        EXPECT_TRUE(c.offState(engine_->FindObjectByName("Controls", true)));
    }
}

TEST_F(GameConfigsTest, ADisabledDefaultIsSavedAndItsOffActionsRunAtTheFirstStart) {
    // An entry without a type field acts on the object itself, as type 0 does.
    content.WriteScene(
        "Menu", UiScene(std::string(kToggle) + ", " + kTarget,
                        Settings(R"({"name": "Controls", "action1OnEnable": 2, "action1OnDisable": 3})", 1)));
    Start("Menu");
    EXPECT_EQ(ProgressStore::GetInt("toggleValueShowControls", -1), 0);
    EXPECT_FALSE(Option().isOn());
    EXPECT_FALSE(Object("Controls").activeSelf());
    Option().setIsOn(true);
    EXPECT_TRUE(Object("Controls").activeSelf());
}

TEST_F(GameConfigsTest, ASettingSwitchedOffInTheMenuActsAtTheStartOfTheNextLevel) {
    const std::string settings =
        Settings(R"({"name": "Controls", "action1OnEnable": 2, "action1OnDisable": 3})");
    // The menu has the toggle but no Controls, and the level has Controls but no toggle. Switching
    // off therefore has nothing to hide until the level is loaded.
    content.WriteScene("Menu", UiScene(kToggle, settings));
    content.WriteScene("Level", UiScene(kTarget));
    Start("Menu");
    Option().setIsOn(false);
    Load("Level");
    EXPECT_FALSE(Object("Controls").activeSelf()) << "the kept settings apply the saved value";
    EXPECT_EQ(engine_->FindObjectsOfType<GameConfigs>(true).size(), 1u);
}

TEST_F(GameConfigsTest, AMissingObjectIsSkippedSilentlyAndAnUnknownTypeIsReported) {
    engine::LogCapture log;
    // The second entry names an object that exists, so its error is about the misspelt type and
    // not about a missing object.
    content.WriteScene("Menu", UiScene(kToggle, Settings(R"({"name": "Nowhere", "action1OnDisable": 1},
        {"type": 2, "name": "Imgae", "gameObjectWithTheComponent": "Option", "action1OnDisable": 3})")));
    Start("Menu");
    Option().setIsOn(false);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "GameConfigs on \"GameSettings\": \"Imgae\" is not a component type"));
}

TEST_F(GameConfigsTest, RepeatedSetUpsAddNoSecondToggleListener) {
    content.WriteScene("Menu", UiScene(kToggle, Settings(R"({"name": "Nowhere"})")));
    content.WriteScene("Level", R"({"objects": [{"name": "Ground"}]})");
    Start("Menu");
    // Keeps the toggle alive through the load, so the later set-up meets the same toggle that
    // already has a listener.
    engine_->DontDestroyOnLoad(&Object("Canvas"));
    Load("Level");
    engine_->FindObjectOfType<GameConfigs>()->SetUp();
    EXPECT_EQ(Option().onValueChanged.listenerCount(), 1);
}

}  // namespace
