/*
 * Runs the same checks on two mirrored components, one that switches its target on and one that
 * switches it off while or after a player state is raised. A case names the component, its lists
 * and how the target starts. Start builds the scene from it, and Switched compares the target with
 * that start, so one test body serves both.
 */
#include "player/ActivateObjects_PlayerState.h"

#include <gtest/gtest.h>

#include "player/DisableObjects_PlayerState.h"
#include "tests/player/PlayerTestSupport.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
constexpr float kFrame = 0.02f;
// Has to be the state that the scene below lists as 6 in `stateActivator`, or the rules would not
// react to it.
constexpr State kState = State::PlayerIsGrounded;

struct Case {
    const char* component;
    const char* lists;  // the rule's designer lists, in the component's own names
    bool targetStartsActive;
};

/// ActivateObjects_PlayerState switches the target on, DisableObjects_PlayerState off: each
/// case is written so that "switched" means the opposite of how the target starts.
class SwitchObjectsTest : public PlayerSceneTest {
  protected:
    void Start(const Case& c) {
        // The states outlive a scene, and a case can end with the state still true; without the
        // reset the next case would see no rise.
        PlayerStates::InicializeStates();
        Load(std::string(R"({"objects": [
            {"id": "Target", "name": "Target", "active": )") +
             (c.targetStartsActive ? "true" : "false") + R"(},
            {"name": "Rules", "components": [{"type": ")" +
             c.component + R"(", "stateActivator": [6], )" + c.lists + "}]}]}");
        initial_ = c.targetStartsActive;
        // One frame with the state false, so that raising it afterwards counts as a change.
        Frame(kFrame);
    }
    bool Switched() { return Object("Target").activeSelf() != initial_; }
    void Run(float seconds) {
        // The small slack absorbs rounding: 0.2 s is ten frames of 0.02 s, and a sum that ends
        // just below 0.2 would otherwise add an eleventh.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Frame(kFrame);
    }
    bool initial_ = false;
};

const Case kFixedTime[] = {
    {"ActivateObjects_PlayerState", R"("objectToActivates": ["Target"], "activateWhileStateTrue": [false],
        "disableWhenStateFalse": [false], "activateByFixedTime": [true], "timeToKeepEnable": [0.2])",
     false},
    {"DisableObjects_PlayerState", R"("objectToDisable": ["Target"], "disableWhileStateTrue": [false],
        "enableWhenStateFalse": [false], "disableByFixedTime": [true], "timeToKeepDisabled": [0.2])",
     true},
};
// Both ways of switching are on here, so the tests can tell which one wins.
const Case kWhileTrue[] = {
    {"ActivateObjects_PlayerState", R"("objectToActivates": ["Target"], "activateWhileStateTrue": [true],
        "disableWhenStateFalse": [true], "activateByFixedTime": [true], "timeToKeepEnable": [0.2])",
     false},
    {"DisableObjects_PlayerState", R"("objectToDisable": ["Target"], "disableWhileStateTrue": [true],
        "enableWhenStateFalse": [true], "disableByFixedTime": [true], "timeToKeepDisabled": [0.2])",
     true},
};
}  // namespace

TEST_F(SwitchObjectsTest, FixedTimeRuleFiresOncePerRiseOfTheState) {
    for (const Case& c : kFixedTime) {
        SCOPED_TRACE(c.component);
        Start(c);
        PlayerStates::SetPlayerStateValue(kState, true);
        Frame(kFrame);
        EXPECT_TRUE(Switched());
        Run(0.2f);
        EXPECT_FALSE(Switched());  // back after the fixed time although the state holds
        Run(0.5f);
        EXPECT_FALSE(Switched());
        PlayerStates::SetPlayerStateValue(kState, false);
        // The rule has to see the state false for a frame; lowering and raising it between two
        // frames would look like no change.
        Frame(kFrame);
        PlayerStates::SetPlayerStateValue(kState, true);
        Frame(kFrame);
        EXPECT_TRUE(Switched());  // the new rise fires again
    }
}

TEST_F(SwitchObjectsTest, WhileStateTrueWinsOverTheFixedTimeAndEndsWithTheState) {
    for (const Case& c : kWhileTrue) {
        SCOPED_TRACE(c.component);
        Start(c);
        PlayerStates::SetPlayerStateValue(kState, true);
        // Three times the fixed 0.2 s, so a rule that obeyed the timer would have switched back by
        // now.
        Run(0.6f);
        EXPECT_TRUE(Switched());
        PlayerStates::SetPlayerStateValue(kState, false);
        Frame(kFrame);
        EXPECT_FALSE(Switched());
    }
}
