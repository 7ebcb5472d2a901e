/*
 * Checks that a click on a LoadSceneButton in a paused level sets the time scale back to 1 at once
 * and that the named scene then loads.
 */
#include "levelflow/LoadSceneButton.h"

#include "engine/Time.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

class LoadSceneButtonTest : public MenuSceneTest {};

TEST_F(LoadSceneButtonTest, LoadsTheNamedSceneFromAPausedLevel) {
    WriteEmptyScene("Start");
    content.WriteScene("L1",
                       UiScene(ButtonObject("Menu", R"({"type": "LoadSceneButton", "sceneName": "Start"})")));
    Start("L1");
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(Click("Menu"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Run(0.2f);
    EXPECT_EQ(SceneName(), "Start");
}

}  // namespace
