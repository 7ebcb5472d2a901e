/*
 * Clicks a ReloadLevelButton inside the scene L2 and checks that the level scores are gone
 * straight after the click and that the scene then comes up anew.
 */
#include "levelflow/ReloadLevelButton.h"

#include "saved/Scores.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

using KestroSavedData::Scores::Score;

class ReloadLevelButtonTest : public MenuSceneTest {};

TEST_F(ReloadLevelButtonTest, EmptiesTheLevelScoresThenLoadsTheLevelAgain) {
    content.WriteScene("L2", UiScene(ButtonObject("Again", R"({"type": "ReloadLevelButton"})"),
                                     R"({"name": "Door", "active": true},)"));
    Start("L2");
    // The scene name is L2 before and after, so the hidden door is what proves the reload.
    Object("Door").SetActive(false);
    Score::scoresInLevel[0] = 12;
    ASSERT_TRUE(Click("Again"));
    EXPECT_TRUE(Score::scoresInLevel.empty()) << "emptied before the load";
    Run(0.2f);
    EXPECT_EQ(SceneName(), "L2");
    EXPECT_TRUE(Shown("Door")) << "a fresh copy of the level";
}

}  // namespace
