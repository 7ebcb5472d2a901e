/*
 * Checks that PressButtonWithInputControl clicks the Button on its own object when its control
 * goes down, and not again while the control is held.
 */
#include "player/PressButtonWithInputControl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using namespace playertest;

// Index 4 is Jump in the test catalogue, which the space key drives.
TEST_F(PlayerSceneTest, ControlPressesTheButtonOnItsObjectOncePerPress) {
    Load(R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Pause", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                {"type": "PressButtonWithInputControl", "inputControl": {"Index": 4}}]}]}]})");
    int clicks = 0;
    Get<engine::Button>("Pause").onClick.AddListener([&clicks] { ++clicks; });
    Frame(0.02f);
    Input::KeyDown(Input::KeyCode("space"));
    Frame(0.02f);
    Frame(0.02f);  // held: no second click
    EXPECT_EQ(clicks, 1);
    Input::KeyUp(Input::KeyCode("space"));
    // The release gets a frame of its own, so the next KeyDown is seen as a new press.
    Frame(0.02f);
    Input::KeyDown(Input::KeyCode("space"));
    Frame(0.02f);
    EXPECT_EQ(clicks, 2);
}
