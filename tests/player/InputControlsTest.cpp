/*
 * Feeds simulated touches, mouse buttons, keys and a controller axis into a small scene and checks
 * which controls answer down, held and up in each frame. A typical test changes Input first and
 * then calls Step, which runs one frame and hands back the bits that the recorder component read
 * from InputControls during it. An edge such as down or up is therefore visible in the frame that
 * follows the input event, and a test needs a further Step to see it go away. The last two tests
 * cover queries outside the tables and a scene that lacks its event system.
 */
#include "player/InputControls.h"

#include <gtest/gtest.h>

#include "engine/Contract.h"
#include "engine/Log.h"
#include "tests/player/ControlRecorder.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using engine::Vec2;
using namespace playertest;

namespace {
// A 1280 x 720 screen; the on-screen jump button is 100 x 100 around (340, 360).
const char* const kScene = R"({"objects": [
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Controls", "components": [{"type": "InputControls"}, {"type": "TestControlRecorder"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "JumpButton", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 0]},
            {"type": "Image"}, {"type": "MobileInputButton", "inputControl": {"Index": 4}}]}]}]})";

// The button covers x 290 to 390 and y 310 to 410. kFree is 250 px to the right of that area, so
// the leftward swipes of up to 80 px that start there never reach the button; kBesideButton is 90
// px to its left.
const Vec2 kFree{640, 360}, kOnButton{340, 360}, kBesideButton{200, 360};
// Half of the 0.25 s keep time, and exact in binary, so two frames reach that time without
// rounding error.
constexpr float kFrame = 0.125f;

class InputControlsTest : public PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        Load(kScene);
    }
    // Returns a reference into the recorder's vector, which the next frame may reallocate. Use it
    // before the next Step, or copy it into a ControlFrame as the tests that compare several
    // frames do.
    const ControlFrame& Step() {
        Frame(kFrame);
        return Get<TestControlRecorder>("Controls").last();
    }
    int KeyOf(const char* name) { return Input::KeyCode(name); }
};
}  // namespace

// The threshold is exclusive, so 25 px gives nothing and 26 px gives a swipe. When both axes pass
// it the horizontal one decides, even if it is the shorter: (-26, 40) is a swipe left and raises
// no jump.
TEST_F(InputControlsTest, SwipeNeedsMoreThanTwentyFivePixelsAndHorizontalWins) {
    struct Case {
        const char* what;
        Vec2 move;     // finger travel in screen pixels, y up
        int expected;  // control raised, -1 for none
    };
    const Case cases[] = {
        {"25 px right is no swipe", {25, 0}, -1},
        {"25 px up is no swipe", {0, 25}, -1},
        {"26 px left and 40 px up is a swipe left", {-26, 40}, kSwipeLeftControl},
        {"26 px right", {26, 0}, kSwipeRightControl},
        {"26 px up", {0, 26}, kJump},
        {"26 px down", {0, -26}, kCrouch},
    };
    // Only the four controls bound to swipes are compared, so a bit that the touch itself raises,
    // such as kTap, cannot fail a case.
    const uint32_t swipeControls =
        1u << kSwipeLeftControl | 1u << kSwipeRightControl | 1u << kJump | 1u << kCrouch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(kScene);
        Input::FingerDown(1, kFree);
        Step();
        Input::FingerMove(1, kFree + c.move);
        const ControlFrame& f = Step();
        // The -1 of the cases without a swipe is sorted out before the shift, because shifting by
        // a negative count is undefined.
        EXPECT_EQ(f.down & swipeControls, c.expected < 0 ? 0u : 1u << c.expected);
        EXPECT_EQ(f.held & swipeControls, c.expected < 0 ? 0u : 1u << c.expected);
        // Lifts the finger and runs a frame, so that finger 1 can go down afresh in the next case.
        Input::FingerUp(1, kFree + c.move);
        Step();
    }
}

TEST_F(InputControlsTest, SwipeKeepsItsControlPressedForTheKeepTime) {
    Input::FingerDown(1, kFree);
    Step();
    Input::FingerMove(1, kFree + Vec2{0, 60});
    ControlFrame swipe = Step();  // keep timer 0.125 s of 0.25 s
    EXPECT_TRUE(swipe.Down(kJump));
    EXPECT_TRUE(swipe.Held(kJump));
    ControlFrame next = Step();  // 0.25 s: released
    EXPECT_TRUE(next.Up(kJump));
    EXPECT_FALSE(next.Held(kJump));
    EXPECT_FALSE(next.Down(kJump));
    // Controls not bound to the upward swipe got no flag at all.
    for (const ControlFrame& f : {swipe, next}) {
        EXPECT_EQ(f.down & ~(1u << kJump | 1u << kTap), 0u);
        // The finger is still on the screen, so kTap may not appear among the released controls;
        // only the jump ends here.
        EXPECT_EQ(f.up & ~(1u << kJump), 0u);
    }
}

TEST_F(InputControlsTest, OneTouchGivesOneSwipeUntilItEnds) {
    Input::FingerDown(1, kFree);
    Step();
    Input::FingerMove(1, kFree + Vec2{40, 0});
    EXPECT_TRUE(Step().Down(kSwipeRightControl));
    // The finger ends 80 px left of its start, far beyond the threshold, yet gives no second swipe
    // because this touch has already given one.
    Input::FingerMove(1, kFree + Vec2{-40, 0});
    Input::FingerMove(1, kFree + Vec2{-80, 0});
    EXPECT_FALSE(Step().Down(kSwipeLeftControl));
    Input::FingerUp(1, kFree);
    Step();
    // A new touch may swipe again, and its travel counts from its own start.
    Input::FingerDown(2, kFree);
    Step();
    Input::FingerMove(2, kFree + Vec2{-40, 0});
    EXPECT_TRUE(Step().Down(kSwipeLeftControl));
}

TEST_F(InputControlsTest, CancelledTouchEndsLikeALiftedOne) {
    Input::FingerDown(1, kFree);
    ControlFrame began = Step();
    EXPECT_TRUE(began.Down(kTap));
    Input::FingerMove(1, kFree + Vec2{40, 0});
    Step();
    // No FingerUp follows: the cancel alone must release the tap and free the swipe for the next
    // touch.
    Input::FingerCancel(1);
    ControlFrame cancelled = Step();
    EXPECT_TRUE(cancelled.Up(kTap));
    EXPECT_FALSE(cancelled.Held(kTap));
    // The cancelled touch no longer blocks the next one's swipe.
    Input::FingerDown(2, kFree);
    Step();
    Input::FingerMove(2, kFree + Vec2{-40, 0});
    EXPECT_TRUE(Step().Down(kSwipeLeftControl));
}

TEST_F(InputControlsTest, RemakingTheTablesStopsARunningSwipeKeepTimer) {
    Input::FingerDown(1, kFree);
    Step();
    Input::FingerMove(1, kFree + Vec2{0, 60});
    EXPECT_TRUE(Step().Held(kJump));
    auto& controls = Get<InputControls>("Controls");
    // Switching the component off and on makes the tables anew. The keep timer is static and would
    // outlive that, so it has to be stopped along with them; otherwise it would later release a
    // control that is no longer pressed.
    controls.setEnabled(false);
    controls.setEnabled(true);
    EXPECT_FALSE(InputControls::startTimerPressedSwipeUp);
    EXPECT_EQ(InputControls::timerPressedSwipeUp, 0.f);
    // Four frames are 0.5 s, twice the keep time, so a timer left running would show its release
    // within the loop.
    for (int i = 0; i < 4; ++i) {
        ControlFrame f = Step();
        EXPECT_FALSE(f.Up(kJump)) << i;
        EXPECT_FALSE(f.Held(kJump)) << i;
    }
}

TEST_F(InputControlsTest, TouchThatBeginsOnAButtonIsNoScreenTouchButItsEndStillIs) {
    Input::FingerDown(1, kOnButton);
    ControlFrame began = Step();
    EXPECT_FALSE(began.Down(kTap));
    EXPECT_TRUE(began.Down(kJump));  // the button's own control
    Input::FingerUp(1, kOnButton);
    ControlFrame ended = Step();
    // The tap's release comes without a press before it, so code reading kTap must not count on
    // the two coming in pairs.
    EXPECT_TRUE(ended.Up(kTap));
    EXPECT_TRUE(ended.Up(kJump));
}

// Tap down needs the last touch to have just begun and the first touch to be off the button; tap
// up depends on the last touch alone. The test keeps finger 1 first and finger 2 last to tell the
// two roles apart.
TEST_F(InputControlsTest, WithTwoTouchesTheLastDecidesAndTheFirstIsHitTested) {
    Input::FingerDown(1, kOnButton);
    Step();
    Input::FingerDown(2, kFree);  // began, but the first touch is over the button
    EXPECT_FALSE(Step().Down(kTap));
    Input::FingerUp(1, kOnButton);  // the last touch in the list is still held
    EXPECT_FALSE(Step().Up(kTap));
    Input::FingerUp(2, kFree);
    EXPECT_TRUE(Step().Up(kTap));
}

TEST_F(InputControlsTest, PointerSlidingAcrossAButtonPressesOnEntryAndReleasesOnExit) {
    Input::FingerDown(1, kBesideButton);
    Step();
    Input::FingerMove(1, kOnButton);
    ControlFrame entered = Step();
    EXPECT_TRUE(entered.Down(kJump));
    EXPECT_TRUE(entered.Held(kJump));
    // The finger stays down, so the release comes from leaving the button and not from lifting.
    Input::FingerMove(1, kFree);
    ControlFrame left = Step();
    EXPECT_TRUE(left.Up(kJump));
    EXPECT_FALSE(left.Held(kJump));
}

TEST_F(InputControlsTest, MouseActsAsAFingerOnTheOnScreenButton) {
    // Has to be on before the mouse button goes down, so that the press already counts as a touch.
    Input::setMouseActsAsTouch(true);
    Input::MouseButtonDown(0, kOnButton);
    EXPECT_TRUE(Step().Down(kJump));
    EXPECT_TRUE(Step().Held(kJump));
    Input::MouseButtonUp(0, kOnButton);
    EXPECT_TRUE(Step().Up(kJump));
}

TEST_F(InputControlsTest, KeysAndControllerFeedTheirControls) {
    Input::KeyDown(KeyOf("space"));
    ControlFrame pressed = Step();
    EXPECT_TRUE(pressed.Down(kJump) && pressed.Held(kJump));
    ControlFrame held = Step();
    EXPECT_TRUE(!held.Down(kJump) && held.Held(kJump));
    Input::KeyUp(KeyOf("space"));
    ControlFrame released = Step();
    EXPECT_TRUE(released.Up(kJump) && !released.Held(kJump));

    // The key has been let go by now, so this jump edge can only come from the controller button.
    Input::KeyDown(KeyOf("joystick button 0"));
    EXPECT_TRUE(Step().Down(kJump));
    Input::KeyUp(KeyOf("joystick button 0"));
    EXPECT_TRUE(Step().Up(kJump));
}

// Traces one axis through -0.1, -0.6, -1, 0.7 and 0. A control goes down once on being pushed,
// stays held without a new edge when pushed further, and goes up once on return.
TEST_F(InputControlsTest, ControllerAxisRaisesOneEdgeEachWay) {
    const int x = Input::AxisCode("X axis");
    Input::SetAxis(x, -0.1f);  // a stick at rest is a little off centre
    // Compares the whole mask, so no control of any kind may be held.
    EXPECT_EQ(Step().held, 0u);
    Input::SetAxis(x, -0.6f);
    ControlFrame pushed = Step();
    EXPECT_TRUE(pushed.Down(kLeft) && pushed.Held(kLeft));
    EXPECT_FALSE(pushed.Held(kRight));
    Input::SetAxis(x, -1.f);
    ControlFrame held = Step();
    EXPECT_TRUE(!held.Down(kLeft) && held.Held(kLeft));
    Input::SetAxis(x, 0.7f);  // straight across: left lets go, right goes down
    ControlFrame across = Step();
    EXPECT_TRUE(across.Up(kLeft) && !across.Held(kLeft));
    EXPECT_TRUE(across.Down(kRight) && across.Held(kRight));
    Input::SetAxis(x, 0.f);
    ControlFrame centred = Step();
    EXPECT_TRUE(centred.Up(kRight) && !centred.Held(kRight));
    EXPECT_FALSE(Step().Up(kRight));
}

TEST_F(InputControlsTest, QueriesOutsideTheTablesAreContractViolations) {
    // Nine controls have the indices 0 to 8, so 9 is the first one past the end.
    EXPECT_THROW(InputControls::GetControlDown(9), engine::ContractViolation);
    EXPECT_THROW(InputControls::GetControl(-1), engine::ContractViolation);
    // Without tables even index 0, valid until now, has to be refused.
    InputControls::ResetForTests();
    EXPECT_THROW(InputControls::GetControlUp(0), engine::ContractViolation);
}

TEST_F(InputControlsTest, SceneWithoutEventSystemIsReported) {
    // Created before the load, so that it catches an error logged while the scene starts.
    engine::LogCapture log;
    Load(R"({"objects": [{"name": "Controls", "components": [{"type": "InputControls"}]}]})");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"Controls\": the scene has no EventSystem"));
}
