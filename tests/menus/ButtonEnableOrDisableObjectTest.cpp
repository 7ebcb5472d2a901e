/*
 * Clicks a button in a small canvas scene and checks that each click flips the active state of the
 * object named in gameObjectToSwitch, and that a button without this field logs an error.
 */
#include "menus/ButtonEnableOrDisableObject.h"

#include "tests/menus/MenuSceneTest.h"

namespace {

class ButtonEnableOrDisableObjectTest : public MenuSceneTest {};

TEST_F(ButtonEnableOrDisableObjectTest, ShowsAHiddenPanelAndHidesAShownOne) {
    content.WriteScene("Start", UiScene(ButtonObject("Settings", R"({"type": "ButtonEnableOrDisableObject",
        "gameObjectToSwitch": "Panel"})") +
                                        R"(, {"name": "Panel", "active": false, "components": [
        {"type": "RectTransform"}]})"));
    Start("Start");
    Click("Settings");
    EXPECT_TRUE(Shown("Panel"));
    Click("Settings");
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(ButtonEnableOrDisableObjectTest, WithoutAPanelItSaysSo) {
    content.WriteScene("Start",
                       UiScene(ButtonObject("Settings", R"({"type": "ButtonEnableOrDisableObject"})")));
    Start("Start");
    // Capturing starts after the scene's first frame, so the error has to come from the click.
    engine::LogCapture log;
    Click("Settings");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "gameObjectToSwitch is not set"));
}

}  // namespace
