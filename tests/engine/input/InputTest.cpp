/*
 * Feeds raw finger, key, mouse and axis events into the static Input class and checks what a game
 * would read afterwards. The events stand in for the platform's: a test sends them, calls
 * BeginFrame() to turn them into the state of the next frame, then queries that state. Because a
 * frame can show a touch or key in just one phase, several tests send more events in one gap than
 * a frame can hold and expect the rest in later frames. All state is shared through Input, so the
 * fixture resets it around each test.
 */
#include "engine/input/Input.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Contract.h"

using namespace engine;

namespace {

// Input has no instance to recreate, so held keys, touches or settings such as
// setMouseActsAsTouch(false) would leak into the next test without the reset on both sides.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

/// The touch list of the frame as text: "<finger><phase letter>" per touch, "-" when empty.
std::string Frame() {
    // Each call advances Input by one frame, so calling this twice without feeding events in
    // between yields two different frames, such as "0B" and then "0S".
    Input::BeginFrame();
    std::string out;
    for (const Touch& t : Input::touches()) {
        // Indexed by the numeric value of TouchPhase, so the letters must stay in the order of
        // that enum: began, moved, stationary, ended, canceled.
        const char* phases = "BMSEC";
        out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + phases[static_cast<int>(t.phase)];
    }
    return out.empty() ? "-" : out;
}

}  // namespace

TEST_F(InputTest, TouchBeganAndEndedEachShowInExactlyOneFrame) {
    struct Case {
        const char* what;
        // Must be as long as the frames list, since each entry produces exactly one string. An
        // empty lambda means that no events arrive before that frame.
        std::vector<std::function<void()>> feedBeforeFrame;  // one entry per frame
        std::vector<std::string> frames;
    };
    const Vec2 p{100, 100}, q{120, 100};
    // When down and up fall into one gap, the frame shows "0B" and the up waits for the next one,
    // giving "0E". With down, up, down in one gap the second down waits too, so the sequence runs
    // over three frames: "0B", "0E", "0B".
    const Case cases[] = {
        {"down and up between two frames",
         {[&] { Input::FingerDown(0, p), Input::FingerUp(0, p); }, [] {}, [] {}},
         {"0B", "0E", "-"}},
        {"held, moved, lifted",
         {[&] { Input::FingerDown(0, p); }, [] {}, [&] { Input::FingerMove(0, q); },
          [&] { Input::FingerUp(0, q); }, [] {}},
         {"0B", "0S", "0M", "0E", "-"}},
        {"lifted and put down again between two frames",
         {[&] { Input::FingerDown(0, p); }, [&] { Input::FingerUp(0, p), Input::FingerDown(0, q); }, [] {}},
         {"0B", "0E", "0B"}},
        {"down, up, down in one gap",
         {[&] { Input::FingerDown(0, p), Input::FingerUp(0, p), Input::FingerDown(0, q); }, [] {}, [] {}},
         {"0B", "0E", "0B"}},
        {"cancel",
         {[&] { Input::FingerDown(3, p); }, [] { Input::FingerCancel(3); }, [] {}},
         {"3B", "3C", "-"}},
        {"two fingers keep the order they went down in",
         {[&] { Input::FingerDown(5, p), Input::FingerDown(2, q); }, [&] { Input::FingerUp(5, p); }, [] {}},
         {"5B 2B", "5E 2S", "2S"}},
        {"a lift of an unknown finger is ignored", {[&] { Input::FingerUp(9, p); }}, {"-"}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        std::vector<std::string> got;
        for (const auto& feed : c.feedBeforeFrame) {
            feed();
            got.push_back(Frame());
        }
        // Comparing the whole sequence at once shows in a failure which frame went wrong, and the
        // case text tells which row it was.
        EXPECT_EQ(got, c.frames) << c.what;
    }
}

TEST_F(InputTest, MovedTouchCarriesTheMovementSinceThePreviousFrame) {
    Input::FingerDown(0, {10, 10});
    Input::BeginFrame();
    Input::FingerMove(0, {15, 10});
    Input::FingerMove(0, {20, 12});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{20, 12}));
    // Two moves arrived in one gap, and the delta covers both: from (10, 10) to (20, 12) is (10,
    // 2), not the (5, 2) of the last move alone.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 2}));
    Input::FingerUp(0, {25, 12});
    Input::BeginFrame();
    // The lift carries a position of its own, so the ended touch still reports the last stretch
    // from (20, 12) to (25, 12).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 0}));
    // The ended touch still occupies index 0 in this frame, which makes 1 the first index out of
    // range.
    EXPECT_THROW(Input::GetTouch(1), ContractViolation);
}

TEST_F(InputTest, KeyPressedAndReleasedBetweenFramesIsHeldForOneFrame) {
    const int space = Input::KeyCode("space");
    Input::KeyDown(space);
    Input::KeyUp(space);
    Input::BeginFrame();
    // The release came in the same gap as the press but is held back a frame, so code that polls
    // once per frame can't miss a quick tap.
    EXPECT_TRUE(Input::GetKeyDown(space));
    EXPECT_TRUE(Input::GetKey(space));
    EXPECT_FALSE(Input::GetKeyUp(space));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(space));
    EXPECT_FALSE(Input::GetKey(space));
    EXPECT_TRUE(Input::GetKeyUp(space));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(space));
}

TEST_F(InputTest, HeldKeyIsDownOnlyInItsFirstFrameAndRepeatsAreIgnored) {
    const int button = Input::KeyCode("joystick 1 button 3");
    Input::KeyDown(button);
    Input::BeginFrame();
    Input::KeyDown(button);  // the platform's key repeat
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(button));
    EXPECT_FALSE(Input::GetKeyDown(button));
    // Codes outside 0 to kKeyCount - 1 read as not pressed instead of raising an error; -1 is also
    // what KeyCode() returns for an unknown name.
    EXPECT_FALSE(Input::GetKey(-1));
    EXPECT_FALSE(Input::GetKeyDown(kKeyCount));
}

TEST_F(InputTest, LeftMouseButtonActsAsATouchUnlessSwitchedOff) {
    Input::MouseButtonDown(0, {50, 60});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, kMouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // One press is visible in three ways: as a touch, as a mouse button and as the key named
    // "mouse 0".
    EXPECT_TRUE(Input::GetKey(Input::KeyCode("mouse 0")));
    EXPECT_EQ(Input::mousePosition(), (Vec2{50, 60}));

    Input::MouseMove({70, 60});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    // Switching off while pressed cancels the touch; the button itself stays held.
    Input::setMouseActsAsTouch(false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Input::MouseButtonUp(0, {70, 60});
    Input::MouseButtonDown(1, {70, 60});
    Input::BeginFrame();
    // The touch was canceled in the previous frame, so the later release adds no ended touch.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, AxesKeepTheLastValueAndReadNotANumberAsZero) {
    const int x = Input::AxisCode("X axis");
    Input::SetAxis(x, 0.25f);
    Input::SetAxis(x, -0.5f);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis(x), -0.5f);
    Input::SetAxis(x, std::nanf(""));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis(x), 0.f);
    EXPECT_EQ(Input::GetAxis(-1), 0.f);
}
