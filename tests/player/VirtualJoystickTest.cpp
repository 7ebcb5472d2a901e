/*
 * Tests for the on-screen joystick, which turns a finger's offset from its centre into presses and
 * releases of four direction controls. Fingers are simulated through Input, and a recorder on the
 * Controls object tells which controls went down, were held or went up in a frame. Half the
 * stick's size is a deflection of 1, so 100 pixels here.
 */
#include "player/VirtualJoystick.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/player/ControlRecorder.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using engine::Vec2;
using namespace playertest;

namespace {
// A 200 x 200 stick in the middle of a 1280 x 720 screen, dead zone 0.2 (20 pixels).
std::string Scene(const std::string& size = "[200, 200]", bool knob = true) {
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}, {"type": "TestControlRecorder"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Stick", "components": [{"type": "RectTransform", "sizeDelta": )" +
           size + R"(}, {"type": "Image"},
                {"type": "VirtualJoystick", "joystickDeadZone": 0.2, "useAxisXPositive": true,
                 "useAxisXNegative": true, "useAxisYPositive": true, "useAxisYNegative": true,
                 "inputControlUp": 2, "inputControlDown": 3, "inputControlRight": 1, "inputControlLeft": 0}])" +
           (knob ? R"(, "children": [{"name": "Knob", "components": [
                    {"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image"}]}])"
                 : "") +
           R"(}]}]})";
}
const Vec2 kCentre{640, 360};

class JoystickTest : public PlayerSceneTest {
  protected:
    // Returns the recorder's latest frame by reference, so a test that needs it beyond the next
    // Step copies it.
    const ControlFrame& Step() {
        Frame(0.02f);
        return Get<TestControlRecorder>("Controls").last();
    }
    Vec2 Knob() { return Get<engine::RectTransform>("Knob").anchoredPosition; }
};
}  // namespace

TEST_F(JoystickTest, PushingAcrossReleasesOneSideAndPressesTheOther) {
    Load(Scene());
    Step();
    Input::FingerDown(1, kCentre + Vec2{60, 0});
    ControlFrame right = Step();
    EXPECT_TRUE(right.Down(kRight) && right.Held(kRight));
    EXPECT_FLOAT_EQ(Knob().x, 60);
    EXPECT_TRUE(!Step().Down(kRight));

    // One move jumps from 0.6 to -0.6 without a frame in the middle, so the release of Right and
    // the press of Left must both come in the same frame.
    Input::FingerMove(1, kCentre + Vec2{-60, 0});
    ControlFrame across = Step();
    EXPECT_TRUE(across.Up(kRight) && !across.Held(kRight));
    EXPECT_TRUE(across.Down(kLeft) && across.Held(kLeft));

    Input::FingerMove(1, kCentre);  // back in the middle without lifting: left stays held
    ControlFrame centred = Step();
    EXPECT_TRUE(centred.Held(kLeft));
    EXPECT_EQ(centred.down | centred.up, 0u);

    Input::FingerUp(1, kCentre);
    ControlFrame lifted = Step();
    EXPECT_TRUE(lifted.Up(kLeft) && !lifted.Held(kLeft));
    // Bits are numbered by control. Tap is masked out because this check concerns the directions
    // alone.
    EXPECT_EQ(lifted.up & ~(1u << kTap), 1u << kLeft);  // only the pushed direction is released
    EXPECT_EQ(Knob(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, DeflectionEqualToTheDeadZoneIsNoPush) {
    Load(Scene());
    Step();
    // Each axis is compared by itself. The offset is 0.2 on both, which equals the dead zone and
    // does not push, although the diagonal is about 0.28 long. At 21 pixels, 0.21 pushes both
    // Right and Crouch.
    Input::FingerDown(1, kCentre + Vec2{20, -20});
    EXPECT_EQ(Step().held, 0u);
    Input::FingerMove(1, kCentre + Vec2{21, -21});
    ControlFrame beyond = Step();
    EXPECT_TRUE(beyond.Down(kRight) && beyond.Down(kCrouch));
}

TEST_F(JoystickTest, DeflectionIsAtMostOne) {
    Load(Scene());
    Step();
    // The press has to begin on the stick; the drag may then leave its area.
    Input::FingerDown(1, kCentre + Vec2{30, 0});
    Step();
    // Unlimited, this would be a deflection of 3 on both axes. The vector is cut to length 1,
    // which keeps the knob within 100 pixels of the centre.
    Input::FingerMove(1, kCentre + Vec2{300, 300});
    Step();
    const engine::Vec3 v = Get<VirtualJoystick>("Stick").inputVector;
    EXPECT_NEAR(v.length(), 1, 1e-6);
    EXPECT_FLOAT_EQ(Knob().x, v.x * 100);
    // The vertical deflection is stored in z, not y.
    EXPECT_FLOAT_EQ(Knob().y, v.z * 100);
}

TEST_F(JoystickTest, CollapsedBackgroundIgnoresTheDrag) {
    for (const char* size : {"[0, 200]", "[200, 0]"}) {
        SCOPED_TRACE(size);
        Load(Scene(size));
        Step();
        auto& stick = Get<VirtualJoystick>("Stick");
        // Called directly, since a background without area gives a finger nothing to press. One
        // collapsed side cancels the whole drag, including the axis that still has a size.
        stick.OnDrag(kCentre + Vec2{60, 60});
        EXPECT_EQ(stick.inputVector, (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(Knob(), (Vec2{0, 0}));
        EXPECT_EQ(Step().held, 0u);
    }
}

TEST_F(JoystickTest, StickWithoutAKnobIsReportedAndStillSteers) {
    // Created before Load, so that an error logged while the scene starts is captured.
    engine::LogCapture log;
    Load(Scene("[200, 200]", false));
    Step();
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "VirtualJoystick on \"Stick\": the joystick needs a child"));
    // 60 pixels up is a deflection of 0.6. The direction comes from the finger and the background,
    // so a missing knob costs only the picture.
    Input::FingerDown(1, kCentre + Vec2{0, 60});
    EXPECT_TRUE(Step().Down(kUp));
}
