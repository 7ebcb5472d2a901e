/*
 * Checks how AnimatorManagerOfPlayer copies player states into the parameters of an Animator. It
 * does so on a period and not every frame, so the tests set a state, run enough 0.02 s frames to
 * pass a refresh, and then read the parameter. Start resets the shared states and loads one object
 * with three rules; its tag and parameter names can be changed to reach the mount and error cases.
 */
#include "player/AnimatorManagerOfPlayer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "tests/player/PlayerTestSupport.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
constexpr float kFrame = 0.02f;

class AnimatorManagerOfPlayerTest : public PlayerSceneTest {
  protected:
    /// One object tagged `tag` with an Animator and a manager mirroring `hurt` (PlayerLoseHealthPoint),
    /// `attack` (attack category 0) and `inUse` (weapon category 0 in use).
    void Start(const std::string& tag = "Untagged",
               const std::string& names = R"(["hurt", "attack", "inUse"])") {
        // Written before the scene is loaded, because the Animator there asks for the controller
        // by this name.
        content_.Write("animations/Hero.json",
                       R"({"parameters": {"hurt": false, "attack": false, "inUse": false},
            "states": {"Idle": {"frames": []}}})");
        PlayerStates::InicializeStates();
        // The lists run in parallel, one position for each rule: state 12 drives the first name,
        // 26 the second and 34 the third.
        Load(R"({"objects": [{"name": "Hero", "tag": ")" + tag + R"(", "components": [
            {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "Hero"},
            {"type": "AnimatorManagerOfPlayer", "playerStates": [12, 26, 34],
             "selectedCategoryOfAttack": [0, 0, 0], "categoryOfWeaponSelected": [0, 0, 0],
             "parameterNames": )" +
             names + "}]}]}");
        Frame(kFrame);
    }
    bool Param(const char* name) { return Get<engine::Animator>("Hero").GetBool(name); }
    AnimatorManagerOfPlayer& Manager() { return Get<AnimatorManagerOfPlayer>("Hero"); }
};
}  // namespace

TEST_F(AnimatorManagerOfPlayerTest, RefreshesOnItsPeriodNotEveryFrame) {
    Start();
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    Frame(kFrame);
    EXPECT_FALSE(Param("hurt"));  // the next refresh is due at 0.075 s
    // Two frames, 0.04 s, have run so far. Three more make 0.1 s, which is past the due time.
    for (int i = 0; i < 3; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("hurt"));
}

TEST_F(AnimatorManagerOfPlayerTest, MomentaryStateIsSeenByAtLeastOneRefresh) {
    Start();
    // Raised at every phase of the refresh period, for just over 0.1 s.
    for (int offset = 0; offset < 4; ++offset) {
        // These 0.16 s with the state off let the parameter fall again; a true left over from the
        // last round would count as seen.
        for (int i = 0; i < 8; ++i) Frame(kFrame);
        // Shifts the rise by 0 to 3 frames, that is by up to 0.06 s, against the refreshes.
        for (int i = 0; i < offset; ++i) Frame(kFrame);
        PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
        bool seen = false;
        for (int i = 0; i < 6; ++i) {
            Frame(kFrame);
            seen = seen || Param("hurt");
        }
        PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, false);
        EXPECT_TRUE(seen) << "offset " << offset;
    }
}

TEST_F(AnimatorManagerOfPlayerTest, CategoryRulesReadTheWeaponCategoryTables) {
    Start();
    // Both rules use category 0, so raising one table at a time shows that each rule reads its
    // own.
    PlayerStates::SetAttackCategoryStateValue(0, true);
    // Four frames are 0.08 s, just enough to take in a refresh.
    for (int i = 0; i < 4; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("attack"));
    EXPECT_FALSE(Param("inUse"));
    PlayerStates::SetAttackCategoryStateValue(0, false);
    PlayerStates::SetStateOfUseOfWeaponCategory(0, true);
    for (int i = 0; i < 4; ++i) Frame(kFrame);
    EXPECT_FALSE(Param("attack"));
    EXPECT_TRUE(Param("inUse"));
}

TEST_F(AnimatorManagerOfPlayerTest, SwitchingOffRefreshesOnceAndSwitchingOnRestarts) {
    Start();
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    Manager().setEnabled(false);
    // No frame has run since the state was raised, so this value comes from the refresh made while
    // switching off.
    EXPECT_TRUE(Param("hurt"));
    EXPECT_TRUE(Manager().objectDisabled);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, false);
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("hurt"));  // no refresh while off
    Manager().setEnabled(true);
    // Again without a frame in between: switching on brings the parameter up to date at once.
    EXPECT_FALSE(Param("hurt"));
    EXPECT_FALSE(Manager().objectDisabled);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    for (int i = 0; i < 4; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("hurt"));
}

TEST_F(AnimatorManagerOfPlayerTest, MountFollowsTheFlagsOnlyWhileItIsRidden) {
    Start("Mount");
    // The tag alone makes the difference: a manager on a mount is off after loading.
    EXPECT_FALSE(Manager().enabled());
    // Being switched on is not enough for a mount. Its parameters stay as they are until
    // `currentMount` refers to its object.
    Manager().setEnabled(true);
    PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_FALSE(Param("hurt"));
    DismountOfPlayer::currentMount = Object("Hero").ref();
    for (int i = 0; i < 4; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("hurt"));
}

TEST_F(AnimatorManagerOfPlayerTest, UnknownParameterIsReportedOnceAndTheOtherRulesCarryOn) {
    engine::LogCapture log;
    // The second name is not in the controller, while the third rule, after it, still has to work.
    Start("Untagged", R"(["hurt", "attacking", "inUse"])");
    PlayerStates::SetStateOfUseOfWeaponCategory(0, true);
    // Ten frames, 0.2 s, span more than one refresh, so a warning repeated at each of them would
    // raise the count above 1.
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_TRUE(Param("inUse"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "has no parameter \"attacking\""));
}

TEST_F(AnimatorManagerOfPlayerTest, MissingParameterNameIsAnErrorNamingTheField) {
    engine::LogCapture log;
    // One name for three rules leaves the second and third without an entry.
    Start("Untagged", R"(["hurt"])");
    for (int i = 0; i < 5; ++i) Frame(kFrame);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no entry in \"parameterNames\""));
}
