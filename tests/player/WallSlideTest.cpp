// A player against a wall or the side of the ground slides down: nothing holds it in the air.
#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "player/PlayerStates.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using State = KestroEnumerations::PlayerStatesEnum;

struct KeyEvent {
    int frame;  // counted from 1 after the load, at 1/60 s
    const char* key;
    bool down;
};

struct Case {
    const char* what;
    std::vector<KeyEvent> script;
    int frames;
};

class WallSlideTest : public ShippedContentTest {
  protected:
    /// The longest run of frames in which the player stood still in the air.
    int LongestHang(const Case& c) {
        Start("World1-Level2");
        int longest = 0, run = 0;
        engine::Vec3 last = Object("Player").transform().position();
        for (int frame = 1; frame <= c.frames; ++frame) {
            for (const KeyEvent& e : c.script) {
                if (e.frame != frame) continue;
                const int code = engine::Input::KeyCode(e.key);
                e.down ? engine::Input::KeyDown(code) : engine::Input::KeyUp(code);
            }
            Frame();
            const engine::Vec3 p = Object("Player").transform().position();
            const bool still = std::fabs(p.x - last.x) < 1e-4f && std::fabs(p.y - last.y) < 1e-4f;
            const bool held = still && !PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded) &&
                              !PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel);
            run = held ? run + 1 : 0;
            longest = std::max(longest, run);
            last = p;
        }
        return longest;
    }
};

TEST_F(WallSlideTest, APlayerPressedAgainstAWallOrALedgeSlidesDown) {
    const Case cases[] = {
        // The pool is jumped slightly late while Right is held: the feet meet the far side just
        // below its top corner.
        {"late jump over the lava pool",
         {{1, "right", true},
          {82, "space", true},
          {88, "space", false},
          {142, "space", true},
          {148, "space", false},
          {217, "right", false}},
         400},
        // A single jump into the face of the high wall, Right held throughout.
        {"jump into the high wall",
         {{1, "right", true},
          {82, "space", true},
          {88, "space", false},
          {142, "space", true},
          {148, "space", false},
          {178, "space", true},
          {184, "space", false},
          {330, "space", true},
          {336, "space", false}},
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(LongestHang(c), 15) << "frames standing still in the air";
    }
}

}  // namespace
