/*
 * Tests for the Player component, which each frame turns the body's velocity into motion flags,
 * mirrors the player when its direction changes, and clears momentary flags after a short time.
 * Most tests load a floating hero through Start, write a velocity or a flag, run a frame and read
 * the flags back from PlayerStates. The last test covers the static references that Player
 * publishes for other code and the flag that marks the start of the level.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include "engine/Contract.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "life/PlayerLifeManager.h"
#include "player/PlayerHorizontalMovement.h"
#include "tests/player/PlayerTestSupport.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
// A player floating without gravity, so its velocity is whatever the test sets.
std::string Scene(int turningMode) {
    // The mode is spliced into the JSON as a bare number. The movement's currentDirection of 1
    // means facing right, which is the state the turning tests start from.
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Hero", "tag": "Player", "components": [
            {"type": "Body2D", "gravityScale": 0},
            {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "howToChangeDirection": )" +
           std::to_string(turningMode) + R"(, "velocity": 5}]}]})";
}
// Values for howToChangeDirection. Of the modes tried here, 0, 1 and 2, only kByVelocity lets the
// velocity turn the player.
constexpr int kByInputs = 0, kByVelocity = 1;

class PlayerTest : public PlayerSceneTest {
  protected:
    // Runs one frame after loading, so the work of the first frame is over before a test writes
    // flags. Calling it again loads a new player, which lets a loop start each case afresh.
    void Start(int turningMode) {
        Load(Scene(turningMode));
        Frame(0.02f);
    }
    /// Sets the body's velocity and runs a frame; returns the x scale of the player.
    float RunWithVelocity(engine::Vec2 v) {
        Get<engine::Body2D>("Hero").setVelocity(v);
        Frame(0.02f);
        return Object("Hero").transform().localScale().x;
    }
};
}  // namespace

// Horizontal motion counts from a speed of 0.01 inclusive, in either direction: 0.01 sets the flag
// and 0.0099 does not. Vertical motion has no such margin at this scale, as 0.001 already counts
// as rising.
TEST_F(PlayerTest, MotionFlagsFollowTheBodyVelocity) {
    struct Case {
        engine::Vec2 velocity;
        bool moving, rising, falling;
    };
    const Case cases[] = {
        {{0.01f, 0}, true, false, false},    {{-0.01f, 0}, true, false, false},
        {{0.0099f, 0}, false, false, false}, {{0, 0}, false, false, false},
        {{0, 2}, false, true, false},        {{3, -2}, true, false, true},
        {{0, 0.001f}, false, true, false},
    };
    Start(kByVelocity);
    // The cases share one scene on purpose: 0.0099 follows a moving case, so the flag has to be
    // cleared again and not merely stay unset.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.y);
        RunWithVelocity(c.velocity);
        EXPECT_EQ(Flag(State::PlayerIsMovingInXAxis), c.moving);
        EXPECT_EQ(Flag(State::PlayerVelocityYPositive), c.rising);
        EXPECT_EQ(Flag(State::PlayerVelocityYNegative), c.falling);
    }
}

// Turning needs a speed above 0.1: at -0.1 the player still faces right, at -0.11 it turns left.
// At 0 it keeps its last direction, and 5 turns it back.
TEST_F(PlayerTest, TurningByVelocityMirrorsOncePerChangeOfDirection) {
    struct Step {
        float vx;
        float scaleX;
        bool facingRight;
    };
    // The movement starts facing right.
    const Step steps[] = {{0.1f, 1, true}, {-0.1f, 1, true}, {-0.11f, -1, false}, {-5, -1, false},
                          {0, -1, false},  {5, 1, true},     {6, 1, true}};
    Start(kByVelocity);
    auto& movement = Get<PlayerHorizontalMovement>("Hero");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.vx);
        // The scale shows repeated mirroring: if the player were flipped on each frame of leftward
        // motion, the step at -5 would read 1 again instead of -1.
        EXPECT_EQ(RunWithVelocity({s.vx, 0}), s.scaleX);
        EXPECT_EQ(Flag(State::PlayerDirectionIsRight), s.facingRight);
        EXPECT_EQ(Flag(State::PlayerDirectionIsLeft), !s.facingRight);
        // The movement component holds its own copy of the direction, which has to change together
        // with the two flags.
        EXPECT_EQ(movement.currentDirection == KestroEnumerations::DirectionsXAxisEnum::Right, s.facingRight);
    }
}

TEST_F(PlayerTest, OtherTurningModesIgnoreTheVelocity) {
    for (int mode : {kByInputs, 2}) {
        SCOPED_TRACE(mode);
        Start(mode);
        // A speed of 5 is far beyond the 0.1 needed to turn, so only the mode can be what keeps
        // the scale at 1.
        EXPECT_EQ(RunWithVelocity({-5, 0}), 1.f);
        EXPECT_TRUE(Flag(State::PlayerDirectionIsRight));
        EXPECT_FALSE(Flag(State::PlayerDirectionIsLeft));
    }
}

TEST_F(PlayerTest, MotionFlagsAreLeftToTheMountWhileRiding) {
    Start(kByVelocity);
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    // On foot this velocity would set the moving and rising flags and turn the player left. While
    // riding, all of them keep the values they had after Start.
    RunWithVelocity({-5, 3});
    EXPECT_FALSE(Flag(State::PlayerIsMovingInXAxis));
    EXPECT_FALSE(Flag(State::PlayerVelocityYPositive));
    EXPECT_TRUE(Flag(State::PlayerDirectionIsRight));
}

// A flag is cleared in the frame in which its counted time passes its limit. For
// PlayerLoseAllLives the limit is 0.15 s: 0.0625 and 0.125 keep it, 0.1875 clears it. The other
// three survive 0.0625 and are gone at 0.125. A sixteenth of a second is exact in binary, so the
// sums carry no rounding error.
TEST_F(PlayerTest, MomentaryFlagsClearAfterTheirTimeAtSixteenthSecondFrames) {
    struct Case {
        State flag;
        int framesTrue;  // frames after which it still reads true, the frame of raising included
    };
    const Case cases[] = {{State::PlayerLoseAllLives, 2},
                          {State::PlayerLoseHealthPoint, 1},
                          {State::PlayerLoseOneLive, 1},
                          {State::PlayerReappearInSavePoint, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        Start(kByVelocity);
        PlayerStates::SetPlayerStateValue(c.flag, true);
        for (int i = 0; i < c.framesTrue; ++i) {
            Frame(0.0625f);
            EXPECT_TRUE(Flag(c.flag)) << "after frame " << i;
        }
        Frame(0.0625f);
        EXPECT_FALSE(Flag(c.flag));
    }
}

TEST_F(PlayerTest, MomentaryFlagsStayWhileGameTimeStandsStill) {
    Start(kByVelocity);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    engine::Time::setTimeScale(0);
    // Five frames would add up to 0.3125 s, well past the limit, if the timer counted unscaled
    // time.
    for (int i = 0; i < 5; ++i) Frame(0.0625f);
    EXPECT_TRUE(Flag(State::PlayerLoseHealthPoint));
    // The flag then clears after the usual two frames, so nothing was counted during the
    // standstill.
    engine::Time::setTimeScale(1);
    Frame(0.0625f);
    Frame(0.0625f);
    EXPECT_FALSE(Flag(State::PlayerLoseHealthPoint));
}

TEST_F(PlayerTest, AFlagClearedEarlyByOthersKeepsItsPartialTime) {
    Start(kByVelocity);
    auto& player = Get<Player>("Hero");
    PlayerStates::SetPlayerStateValue(State::PlayerLoseAllLives, true);
    Frame(0.0625f);
    Frame(0.0625f);  // 0.125 s counted
    PlayerStates::SetPlayerStateValue(State::PlayerLoseAllLives, false);
    Frame(0.0625f);
    // Index 2 is the timer of PlayerLoseAllLives. The frame run with the flag down neither
    // advances nor resets it.
    EXPECT_FLOAT_EQ(player.timerToTurnFalseStates[2], 0.125f);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseAllLives, true);
    Frame(0.0625f);  // 0.1875 s > 0.15 s: cleared after one frame
    EXPECT_FALSE(Flag(State::PlayerLoseAllLives));
    // Valid indices are 0 to 3; these two calls must leave the timers untouched. All four read
    // zero because clearing the flag also reset timer 2.
    player.TurnFalseState(4);
    player.TurnFalseState(-1);
    EXPECT_EQ(player.timerToTurnFalseStates, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST_F(PlayerTest, PublishesItsPartsAndStartsTheLevel) {
    // Holds only while no scene is loaded, so it must come before Load.
    EXPECT_THROW(Player::instance(), engine::ContractViolation);
    Load(R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Hero", "tag": "Player", "components": [
            {"type": "Body2D", "gravityScale": 0}, {"type": "Player"}, {"type": "PlayerLifeManager"}]}]})");
    // Checked before any frame has run: the references are published during loading, whereas
    // LevelStart is raised by the first frame.
    EXPECT_EQ(&Player::instance(), &Object("Hero"));
    EXPECT_EQ(Player::playerLifeManager.get(), &Get<PlayerLifeManager>("Hero"));
    EXPECT_EQ(Player::playerWeapon.slotIndex(), 0u);  // no weapon user to publish
    EXPECT_FALSE(Flag(State::LevelStart));
    Frame(0.02f);
    EXPECT_TRUE(Flag(State::LevelStart));
    // This hero has no PlayerHorizontalMovement. The component is optional, and its reference
    // stays null without stopping the frame.
    EXPECT_EQ(Get<Player>("Hero").playerMovement.get(), nullptr);
}
