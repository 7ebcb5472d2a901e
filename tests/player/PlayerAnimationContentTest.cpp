// The shipped player and mount templates with their animations: the look follows the moves.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Animator.h"
#include "player/AnimatorManagerOfPlayer.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using namespace playertest;

namespace {
// Runs the real templates and animations from the source tree instead of small test scenes, so an
// edit to that content can break these tests without any code change.
class PlayerAnimationContentTest : public PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // Both files of each name must exist there, since the results of reading them are
        // dereferenced directly.
        const std::string source = std::string(KESTRO_SOURCE_DIR) + "/content/";
        for (const char* name : {"Player", "Mount"}) {
            content_.WriteTemplate(name, *engine::ReadTextFile(source + "templates/" + name + ".json"));
            content_.Write(std::string("animations/") + name + ".json",
                           *engine::ReadTextFile(source + "animations/" + name + ".json"));
        }
        // The mount stands 10 units to the left, so the player, who only runs right here, moves
        // away from it.
        Load(R"({"objects": [
            {"name": "Events", "components": [{"type": "EventSystem"}]},
            {"name": "Controls", "components": [{"type": "InputControls"}]},
            {"name": "Ground", "layer": "Ground", "components": [
                {"type": "ChainCollider2D", "points": [[-50, 0], [50, 0]]}]},
            {"name": "Player", "template": "Player", "position": [0, 0]},
            {"name": "Mount", "template": "Mount", "position": [-10, 0]}]})");
    }
    // Counts frames of 1/60 s, so 30 of them are half a second.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame(1.f / 60);
    }
    const std::string& Look(const char* object) { return Get<engine::Animator>(object).currentStateName(); }
};
}  // namespace

TEST_F(PlayerAnimationContentTest, PlayerLooksIdleRunsJumpsAndCrouches) {
    Run(30);
    EXPECT_EQ(Look("Player"), "Idle");
    Input::KeyDown(Input::KeyCode("right"));
    Run(20);
    EXPECT_EQ(Look("Player"), "Run");
    // The right key is still down, so the jump look has to win over the run look.
    Input::KeyDown(Input::KeyCode("space"));
    Run(10);
    EXPECT_EQ(Look("Player"), "Jump");
    Input::KeyUp(Input::KeyCode("space"));
    Input::KeyUp(Input::KeyCode("right"));
    // Two seconds give the jump time to land and the run time to stop before the idle look is
    // checked.
    Run(120);
    EXPECT_EQ(Look("Player"), "Idle");
    Input::KeyDown(Input::KeyCode("down"));
    Run(10);
    EXPECT_EQ(Look("Player"), "Crouch");
    Input::KeyUp(Input::KeyCode("down"));
    Run(10);
    EXPECT_EQ(Look("Player"), "Idle");
}

TEST_F(PlayerAnimationContentTest, MountStandsStillUntilRiddenAndItsManagerIsOff) {
    Run(30);
    EXPECT_EQ(Look("Mount"), "Idle");
    // The mount has a manager of its own, which must be off while nobody rides, or the player's
    // moves could change the mount's look.
    EXPECT_FALSE(Get<AnimatorManagerOfPlayer>("Mount").enabled());
}
