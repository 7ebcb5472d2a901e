/*
 * Checks that SplashScreen opens the Start scene once its WaitTime is over, on a tiny scene
 * written by the test.
 */
#include "menus/SplashScreen.h"

#include "tests/menus/MenuSceneTest.h"

namespace {

class SplashScreenTest : public MenuSceneTest {};

TEST_F(SplashScreenTest, OpensTheStartMenuAfterItsWaitTime) {
    content.WriteScene("Splash", R"({"objects": [{"name": "Logo", "components": [
        {"type": "SplashScreen", "WaitTime": 1.5}]}]})");
    WriteEmptyScene("Start");
    Start("Splash");
    // Looks on both sides of the 1.5 s wait, at 1.4 s and at 1.6 s.
    Run(1.4f);
    EXPECT_EQ(SceneName(), "Splash");
    Run(0.2f);
    EXPECT_EQ(SceneName(), "Start");
}

}  // namespace
