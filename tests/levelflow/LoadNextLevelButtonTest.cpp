/*
 * Checks which scene the next-level button loads and when it refuses. A test writes level 3 with
 * the button, stores the cleared levels, starts L3 and runs 0.2 seconds; only then does it click
 * or invoke onClick, run on and look at the scene's name.
 */
#include "levelflow/LoadNextLevelButton.h"

#include "engine/ui/Button.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

class LoadNextLevelButtonTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        for (const char* level : {"L1", "L2", "L4", "W2L1"}) WriteEmptyScene(level);
    }
    /// Level 3's finished window with a next-level button.
    void WriteLevel3(const std::string& fields = "") {
        // Extra fields get a leading comma only when there are some, as the JSON would be invalid
        // otherwise.
        content.WriteScene("L3",
                           UiScene(ButtonObject("Next", R"({"type": "LoadNextLevelButton")" +
                                                            (fields.empty() ? "" : ", " + fields) + "}")));
    }
    LoadNextLevelButton& Button() const { return *Object("Next").GetComponent<LoadNextLevelButton>(); }
    bool Interactable() const { return Object("Next").GetComponent<engine::Button>()->interactable; }
};

TEST_F(LoadNextLevelButtonTest, LoadsTheFirstUnclearedLevelNotTheOneAfterTheCurrentLevel) {
    WriteLevel3();
    // Level 2 is the first one not cleared, so L2 is expected and not L4.
    ClearLevels({"World 1 - Level 1", "World 1 - Level 3"});
    Start("L3");
    Run(0.2f);
    ASSERT_TRUE(Click("Next"));
    Run(0.2f);
    EXPECT_EQ(SceneName(), "L2");
}

TEST_F(LoadNextLevelButtonTest, WhenEveryLevelIsClearedItSaysSoAndStaysInert) {
    WriteLevel3();
    ClearLevels({"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 1 - Level 4",
                 "World 2 - Level 1"});
    engine::LogCapture log;
    Start("L3");
    Run(0.2f);
    EXPECT_TRUE(
        log.contains("LoadNextLevelButton: the next level will not be loaded because it does not exist"));
    EXPECT_TRUE(log.contains("). (Next)"));
    EXPECT_TRUE(Button().buttonDisabled);
    EXPECT_FALSE(Interactable());
    // Invoke skips the interactable check of a real click, so here the component itself has to
    // refuse.
    Object("Next").GetComponent<engine::Button>()->onClick.Invoke();  // even a click that gets through
    Run(0.3f);
    EXPECT_EQ(SceneName(), "L3");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(LoadNextLevelButtonTest, WhileTheCurrentLevelIsNotClearedItCanBeMadeInertOrHidden) {
    struct Case {
        const char* fields;
        bool currentCleared;
        bool interactable, shown, disabled;
    };
    // The two options act only while level 3 is not cleared, as the third case shows. Hiding the
    // object leaves its button interactable but still sets buttonDisabled.
    const Case cases[] = {
        {R"("disableButton": true)", false, false, true, true},
        {R"("disableGameObject": true)", false, true, false, true},
        {R"("disableButton": true, "disableGameObject": true)", true, true, true, false},
        {"", false, true, true, false},
    };
    for (const Case& c : cases) {
        WriteLevel3(c.fields);
        engine::InstallStore(engine::MakeMemoryStore());
        if (c.currentCleared) ClearLevels({"World 1 - Level 3"});
        Start("L3");
        Run(0.2f);
        EXPECT_EQ(Interactable(), c.interactable) << c.fields;
        EXPECT_EQ(Shown("Next"), c.shown) << c.fields;
        EXPECT_EQ(Button().buttonDisabled, c.disabled) << c.fields;
        Object("Next").GetComponent<engine::Button>()->onClick.Invoke();
        Run(0.2f);
        // In each case level 1 is not cleared, so a button that works leads to L1.
        EXPECT_EQ(SceneName(), c.disabled ? "L3" : "L1") << c.fields;
    }
}

}  // namespace
