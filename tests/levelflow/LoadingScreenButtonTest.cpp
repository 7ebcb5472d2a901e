/*
 * Checks the load buttons together with a loading screen: it appears on the click, the engine's
 * asynchronous load begins some frames later, and the bar follows it until the new scene replaces
 * the menu. Menu writes a scene with three buttons and the screen, and the tests click, run frames
 * and watch asyncLoad, the bar and the scene's name. Failed loads have to hide the screen, leave
 * the pause alone and let the next click through.
 */
#include "levelflow/LoadingScreenButton.h"

#include <vector>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

// "Go" loads level 3 behind a loading screen with a progress bar; "Other" loads level 2.
std::string Menu(const std::string& goFields = R"("levelToLoad": {"Index": 3})", bool screenShown = false) {
    // With screenShown the screen is active from the start, so a later hidden screen proves that
    // the button switched it off.
    const std::string screen =
        std::string(R"({"name": "Loading", "active": )") + (screenShown ? "true" : "false") +
        R"(, "components": [{"type": "RectTransform"}, {"type": "Image"}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
    return UiScene(
        ButtonObject("Go", R"({"type": "LoadLevelButton", )" + goFields + R"(, "showLoadingScreen": true,
            "loadingScreen": "Loading", "fillProgressBar": true, "progressBar": "Loading/Bar"})") +
        "," + ButtonObject("Other", R"({"type": "LoadLevelButton", "levelToLoad": {"Index": 2}})", 200) +
        "," +
        ButtonObject("Named",
                     R"({"type": "LoadSceneButton", "sceneName": "Nowhere", "loadingScreen": "Loading"})",
                     -200) +
        "," + screen);
}

/// A level of 16 objects, built over several frames.
std::string BigLevel() {
    std::string objects;
    for (int i = 0; i < 16; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "Piece)" + std::to_string(i) + "\"}";
    return R"({"objects": [)" + objects + "]}";
}

class LoadingScreenButtonTest : public MenuSceneTest {
  protected:
    // Writes the default levels; a test may overwrite L3 before it starts the menu.
    void SetUp() override {
        MenuSceneTest::SetUp();
        content.WriteScene("L3", BigLevel());
        WriteEmptyScene("L2");
    }
    float Fill() const { return Object("Bar").GetComponent<engine::Image>()->fillAmount(); }
};

TEST_F(LoadingScreenButtonTest, LoadingScreenShowsFirstAndItsBarFollowsTheLoadUntilTheLevelReplacesTheMenu) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    ASSERT_TRUE(Click("Go"));
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_EQ(Fill(), 0);

    Run(0.08f);
    EXPECT_EQ(engine_->asyncLoad(), nullptr) << "the load starts once the loading screen has been drawn";
    std::vector<float> fills;
    // The scene's name is checked before each Fill because the bar is gone with the menu. The
    // limit of 120 frames lets a load that never ends fail the test and not hang it.
    for (int frame = 0; frame < 120 && SceneName() == "Menu"; ++frame) {
        fills.push_back(Fill());
        engine_->Frame(kFrame);
    }
    EXPECT_EQ(SceneName(), "L3");
    int between = 0;
    for (size_t i = 0; i < fills.size(); ++i) {
        if (i) {
            EXPECT_GE(fills[i], fills[i - 1]);
        }
        // Adds 1 for each frame with the bar strictly between empty and full.
        between += fills[i] > 0 && fills[i] < 1;
    }
    EXPECT_GE(between, 3) << "the bar moves over several frames";
}

TEST_F(LoadingScreenButtonTest, AClickUndoesAPauseSoTheLoadedSceneRuns) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(Click("Other"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Run(0.2f);
    EXPECT_EQ(SceneName(), "L2");
}

TEST_F(LoadingScreenButtonTest, AnEmptyOrUnknownSceneNameIsReportedHidesTheLoadingScreenAndTheMenuStays) {
    struct Case {
        const char* button;
        std::string goFields;
        const char* expected;
    };
    const Case cases[] = {
        {"Go", R"("levelToLoad": {"Index": 0})",
         "LoadLevelButton on \"Go\": cannot load the scene \"\": no scene name is given"},
        {"Named", R"("levelToLoad": {"Index": 3})",
         "LoadSceneButton on \"Named\": cannot load the scene \"Nowhere\": it is not a scene of the game"},
    };
    for (const Case& c : cases) {
        content.WriteScene("Menu", Menu(c.goFields, true));
        Start("Menu");
        // Paused before the click, so the check below can tell whether a failed load lifted the
        // pause.
        engine::Time::setTimeScale(0);
        engine::LogCapture log;
        Click(c.button);
        Run(0.5f);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.expected)) << c.button;
        EXPECT_FALSE(Shown("Loading")) << c.button;
        EXPECT_EQ(SceneName(), "Menu") << c.button;
        EXPECT_EQ(engine::Time::timeScale(), 0) << "a paused game stays paused when nothing loads";
        ASSERT_TRUE(Click("Other")) << "a failed load blocks no later one";
        Run(0.2f);
        EXPECT_EQ(SceneName(), "L2") << c.button;
    }
}

TEST_F(LoadingScreenButtonTest, ClicksWhileALoadRunsAreIgnored) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    Click("Go");
    Click("Other");  // during the loading screen's first moments
    Run(0.12f);
    // Stops the test here if no load runs, since the next line uses the pointer.
    ASSERT_NE(engine_->asyncLoad(), nullptr);
    EXPECT_EQ(engine_->asyncLoad()->sceneName, "L3");
    Click("Other");  // while the engine builds the level
    Click("Go");
    EXPECT_EQ(engine_->asyncLoad()->sceneName, "L3");
    // Running on also shows that no ignored click was queued: a load of L2 would replace L3.
    Run(1);
    EXPECT_EQ(SceneName(), "L3");
}

TEST_F(LoadingScreenButtonTest, ASceneThatCannotBeBuiltIsReportedAndTheMenuStays) {
    // Replaces the good L3 from SetUp. A scene of that name still exists, so the failure comes
    // only when its content is read.
    content.Write("scenes/L3.json", "this is not a scene");
    content.WriteScene("Menu", Menu());
    Start("Menu");
    engine::LogCapture log;
    Click("Go");
    Run(0.5f);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "LoadLevelButton on \"Go\": cannot load the scene \"L3\""));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(SceneName(), "Menu");
}

}  // namespace
