/*
 * Checks how PlayerPowers switches powers on and off and how pick-ups reach it. Most tests start a
 * scene, call CallPower through the fixture's Call(), run frames and read player states, static
 * flags, stocks and the objects a power changes. The later tests place CallerOfPowers or
 * AleatoryPower triggers and let the hero touch them, or hand them a touch directly. The served
 * options give each power 10 s and no stock, so waits of 9.9 and 10.1 s fall just before and just
 * after the end of a countdown.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "powers/AleatoryPower.h"
#include "powers/CallerOfPowers.h"
#include "powers/JetpackPower.h"
#include "tests/powers/PowersSceneTest.h"

using namespace powerstest;

namespace {

// Adds nothing to its base; TEST_F takes the suite's name from the fixture class, so this gives
// these tests a name of their own.
class PlayerPowersTest : public PowersSceneTest {};

TEST_F(PlayerPowersTest, AStockTestDecidesWhetherAPowerButtonSwitchesOn) {
    struct Case {
        int stock;
        // Whether the call tests the stock first. Without the test a power goes on even with a
        // stock of 0.
        bool checkAmount;
        // Added to the stock when the call goes through: negative for a use, positive for a
        // pick-up.
        int amount;
        bool switchedOn;
        int stockAfter;
    } cases[] = {
        {0, true, -1, false, 0},  // no use left: nothing happens
        {2, true, -1, true, 1},   // one use spent
        {0, false, -1, true, 0},  // no test: on, and the stock never goes below 0
        {0, false, 3, true, 3},   // a pick-up that also stores uses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock << " amount " << c.amount);
        Start(PowersScene());
        // AddQuantityOfPower takes a change, not a new value, so the present stock is subtracted.
        // With 1 in stock and 0 wanted it adds -1, whatever an earlier case left behind.
        PowerStats::AddQuantityOfPower(PowersEnum::ProtectorShield,
                                       c.stock - PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield));
        Call(PowersEnum::ProtectorShield, true, true, c.checkAmount, c.amount);
        EXPECT_EQ(On(PowersEnum::ProtectorShield), c.switchedOn);
        EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield), c.stockAfter);
    }
}

TEST_F(PlayerPowersTest, EachPowerRaisesItsOwnStateThroughTheTable) {
    Start(PowersScene());
    // The traps converter (power 4) raises state 3; the protector shield (power 3) raises state 4.
    Call(PowersEnum::TrapsConverter, true);
    // Reads the states by name instead of through On(), which looks them up in the same table that
    // is being tested and would agree with a wrong entry.
    EXPECT_TRUE(Flag(State::UsingPowerTrapsConverter));
    EXPECT_FALSE(Flag(State::UsingPowerProtectorShield));
    Call(PowersEnum::ProtectorShield, true);
    EXPECT_TRUE(Flag(State::UsingPowerProtectorShield));
    Call(PowersEnum::TrapsConverter, false);
    EXPECT_FALSE(Flag(State::UsingPowerTrapsConverter));
    EXPECT_TRUE(Flag(State::UsingPowerProtectorShield));
    // Nothing is expected afterwards; the step holds when the call returns without touching
    // anything outside the table.
    Powers().CallPower(static_cast<PowersEnum>(7), true, false, false, 0);  // no such power: nothing
}

TEST_F(PlayerPowersTest, ATimedScoreDuplicatorLastsItsSavedTimeWithAFillingCountdown) {
    Start(PowersScene());
    Call(PowersEnum::ScoreDuplicator, true, true);
    auto& clock = Get<engine::Image>("DuplicatorClock");
    EXPECT_TRUE(Object("DuplicatorClock").activeSelf());
    RunFor(5);
    EXPECT_TRUE(PlayerPowers::ScoreDuplicatorActivated);
    // The fill is the share of time left: after 5 of 10 s it is 0.5, and after 9.9 s it is 0.1 /
    // 10 = 0.01.
    EXPECT_NEAR(clock.fillAmount(), 0.5f, 0.01f);
    RunFor(4.9f);
    EXPECT_TRUE(PlayerPowers::ScoreDuplicatorActivated && Flag(State::UsingPowerScoreDuplicator));
    EXPECT_NEAR(clock.fillAmount(), 0.01f, 0.005f);
    // Completes 250 + 245 + 5 = 500 frames of 0.02 s, exactly the 10 s, so the power must end on
    // that frame and not one later.
    RunFor(0.1f);
    EXPECT_FALSE(PlayerPowers::ScoreDuplicatorActivated || Flag(State::UsingPowerScoreDuplicator));
    EXPECT_FALSE(Object("DuplicatorClock").activeSelf());
    EXPECT_FALSE(Powers().CountdownRunning(PowersEnum::ScoreDuplicator));
    // After the end the timer is back at its whole duration, ready for the next use.
    EXPECT_FLOAT_EQ(Powers().SecondsLeft(PowersEnum::ScoreDuplicator), 10);
}

TEST_F(PlayerPowersTest, APickUpDuringATimedUseDoesNotRestartItsCountdown) {
    Start(PowersScene());
    Call(PowersEnum::ScoreDuplicator, true, true);
    RunFor(4);
    Call(PowersEnum::ScoreDuplicator, true, true);
    // 9.9 s after the first call the power is still on, and 0.2 s later it is off. Had the second
    // call restarted the countdown, it would last until 14 s.
    RunFor(5.9f);
    EXPECT_TRUE(PlayerPowers::ScoreDuplicatorActivated);
    RunFor(0.2f);
    EXPECT_FALSE(PlayerPowers::ScoreDuplicatorActivated);
}

TEST_F(PlayerPowersTest, SwitchingATimedPowerOffEndsItsCountdown) {
    Start(PowersScene());
    Call(PowersEnum::ScoreDuplicator, true, true);
    RunFor(4);
    // The arguments after the power are off, no timer, no stock test and 2 uses to add: a pick-up
    // that only stores uses still switches the running power off.
    Call(PowersEnum::ScoreDuplicator, false, false, false, 2);  // a stock pick-up switches it off
    EXPECT_FALSE(Object("DuplicatorClock").activeSelf());
    EXPECT_FALSE(Powers().CountdownRunning(PowersEnum::ScoreDuplicator));
    RunFor(1);
    Call(PowersEnum::ScoreDuplicator, true, true);  // the next use gets its whole time
    // When the power was switched off, 6 s were left. Still being on after 9.9 s shows that the
    // new use did not carry on with that remainder.
    RunFor(9.9f);
    EXPECT_TRUE(PlayerPowers::ScoreDuplicatorActivated);
    EXPECT_TRUE(Object("DuplicatorClock").activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(PlayerPowers::ScoreDuplicatorActivated);
}

TEST_F(PlayerPowersTest, ACountdownOfAPowerWithoutTimeShowsAnEmptyImage) {
    auto options = nlohmann::json::parse(kOptionsOfPowers);
    options["defaultTimeForPower"]["coinsDuplicator"] = 0;
    // Replaces the options served by SetUp, and does so before Start so that the scene's powers
    // work with the changed duration.
    Serve("Data/OptionsOfPowers", options);
    Start(PowersScene());
    Call(PowersEnum::ScoreDuplicator, true, true);
    Frame(0.02f);
    // With a duration of 0 the share of time left would be 0 / 0, which is not a number and equals
    // nothing; the image has to show a real 0.
    EXPECT_EQ(Get<engine::Image>("DuplicatorClock").fillAmount(), 0);
    EXPECT_FALSE(PlayerPowers::ScoreDuplicatorActivated);
}

TEST_F(PlayerPowersTest, FlyingJumpsWithoutLimitAndGivesBackTheJumpThePlayerHadBefore) {
    Start(PowersScene());
    auto& jump = Get<PlayerJump>("Hero");
    Call(PowersEnum::FlyingPower, true, true);
    EXPECT_TRUE(PlayerPowers::startTimerToDisablePowerToFly);
    EXPECT_EQ(jump.jumpForce, 14);
    EXPECT_FALSE(jump.activateDoubleJump);
    EXPECT_TRUE(jump.noLimitOfJumps);
    // Neither value may influence the end of the flight. The 3 differs from both the flying 14 and
    // the original 8, so a jump restored from the current value would be noticed.
    jump.activateDoubleJump = true;  // something else meddles during the flight
    jump.jumpForce = 3;
    RunFor(10.1f);
    EXPECT_FALSE(PlayerPowers::startTimerToDisablePowerToFly);
    EXPECT_EQ(jump.jumpForce, 8);
    EXPECT_TRUE(jump.activateDoubleJump);
    EXPECT_FALSE(jump.noLimitOfJumps);
}

TEST_F(PlayerPowersTest, APowerOnForTheWholeLevelStartsAfterTheJumpTookItsOriginals) {
    Start(PowersScene(R"({"name": "LevelPowers", "components": [
        {"type": "PowerByDefault", "power": 0}, {"type": "PowerByDefault", "power": 5}]})"));
    EXPECT_EQ(Get<PlayerJump>("Hero").jumpForce, 14);
    // Three times the duration of a timed use: a power switched on by default has no countdown
    // that could end it.
    RunFor(30);
    EXPECT_TRUE(Flag(State::UsingPowerKillerShield) && Flag(State::UsingPowerToFly));
    EXPECT_TRUE(Object("Shield").activeSelf());
    // A timed pick-up of the same power ends it when its countdown ends, with the right jump.
    Call(PowersEnum::FlyingPower, true, true);
    RunFor(10.1f);
    EXPECT_FALSE(Flag(State::UsingPowerToFly));
    // The second switch-on came while the jump force was already 14. Ending at 8 shows that the
    // flying values were not taken as the originals.
    EXPECT_EQ(Get<PlayerJump>("Hero").jumpForce, 8);
    EXPECT_TRUE(Get<PlayerJump>("Hero").activateDoubleJump);
}

TEST_F(PlayerPowersTest, TheKillerShieldIsShownWhileItsPowerIsOn) {
    Start(PowersScene());
    Call(PowersEnum::KillerShield, true, true);
    EXPECT_TRUE(Object("Shield").activeSelf());
    RunFor(10.1f);
    EXPECT_FALSE(Object("Shield").activeSelf());
    EXPECT_FALSE(Flag(State::UsingPowerKillerShield));
}

TEST_F(PlayerPowersTest, TheTrapsConverterStandsCopiesInForTrapsAndEnemiesUntilItEnds) {
    Start(PowersScene(R"({"name": "Spike", "tag": "Trap", "position": [4, 0]},
        {"name": "Walker", "tag": "Enemy", "position": [8, 1]},
        {"name": "Sleeper", "tag": "Enemy", "position": [9, 1], "active": false},
        {"name": "Rock", "tag": "Untagged", "position": [6, 0]})"));
    // Converts the active objects with a listed tag: the spike and the walker. The rock has no
    // such tag, and the sleeper is inactive and is passed over.
    Call(PowersEnum::TrapsConverter, true, true);
    EXPECT_FALSE(Object("Spike").activeSelf());
    EXPECT_FALSE(Object("Walker").activeSelf());
    EXPECT_TRUE(Object("Rock").activeSelf());
    ASSERT_EQ(Powers().replacements().size(), 2u);
    // The spike comes before the walker both in the scene and in the order of the tags, so entry 1
    // is the walker's copy, standing at the walker's x.
    EXPECT_EQ(Powers().replacements()[1]->transform().position().x, 8);
    // A second switch-on converts only what it finds new: nothing is converted twice.
    Object("Sleeper").SetActive(true);
    Call(PowersEnum::TrapsConverter, true, true);
    EXPECT_EQ(Powers().convertedObjects().size(), 3u);
    EXPECT_EQ(Powers().replacements().size(), 3u);
    // Counts the copies in the scene as well as in the list, so that a copy made but not listed
    // would show up.
    EXPECT_EQ(engine().FindObjectsByName("Swap").size(), 3u);
    // Leaves a list entry whose object no longer exists; ending the power has to get past it and
    // still bring back all three originals.
    engine().Destroy(Powers().replacements()[0].get());  // collected by the player
    RunFor(10.1f);
    EXPECT_TRUE(engine().FindObjectsByName("Swap").empty());
    EXPECT_TRUE(Object("Spike").activeSelf() && Object("Walker").activeSelf() &&
                Object("Sleeper").activeSelf());
    EXPECT_EQ(Object("Walker").transform().position().x, 8);
    EXPECT_TRUE(Powers().convertedObjects().empty());
}

TEST_F(PlayerPowersTest, TheJetpackPowerGivesThePlayerOneJetpackAndTakesItBack) {
    // The extra fields begin with a comma because they are appended to the fields of the
    // PlayerPowers component. This one makes the jetpack switch the hero's jump off while it is
    // on.
    Start(PowersScene("", R"(, "disableJumpWithJetpack": true)"));
    Call(PowersEnum::Jetpack, true);
    Call(PowersEnum::Jetpack, true);  // switched on twice: still one jetpack
    EXPECT_EQ(Object("Hero").CountComponents<JetpackPower>(), 1);
    const auto& jetpack = Get<JetpackPower>("Hero");
    // The new component gets its values from PlayerPowers: the input, the maximum, and
    // velocityToReachMaxVel as its velocity. The reference is read before the switch-off, which
    // removes the component.
    EXPECT_EQ(jetpack.inputControlJetpack.Index, 2);
    EXPECT_EQ(jetpack.maxVelocityOfJetpack, 5);
    EXPECT_EQ(jetpack.velocity, 0.75f);
    EXPECT_FALSE(Get<PlayerJump>("Hero").enabled());
    Call(PowersEnum::Jetpack, false);
    EXPECT_EQ(Object("Hero").CountComponents<JetpackPower>(), 0);
    EXPECT_TRUE(Get<PlayerJump>("Hero").enabled());
}

TEST_F(PlayerPowersTest, SwitchingTheJetpackOffLeavesAJumpItDidNotSwitchOffAlone) {
    struct Case {
        const char* what;
        State holder;  // raised before the jetpack ends
    } cases[] = {{"the level was won", State::PlayerWinLevel},
                 {"the player rides", State::PlayerIsRidingAMount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(PowersScene("", R"(, "disableJumpWithJetpack": true)"));
        Call(PowersEnum::Jetpack, true, true);
        // Raised while the jetpack is already on, so the jump is off for two reasons. When the
        // jetpack ends, the other one still holds and the jump has to stay off.
        PlayerStates::SetPlayerStateValue(c.holder, true);
        RunFor(10.1f);  // the countdown ends the jetpack
        EXPECT_EQ(Object("Hero").CountComponents<JetpackPower>(), 0);
        EXPECT_FALSE(Get<PlayerJump>("Hero").enabled());
    }
    // A switch-off while the jetpack is not on (a stock pick-up) touches no jump at all.
    Start(PowersScene("", R"(, "disableJumpWithJetpack": true)"));
    // Switched off by something other than the jetpack. A switch-off that enabled the jump without
    // checking that the jetpack was on would undo this.
    Get<PlayerJump>("Hero").setEnabled(false);
    Call(PowersEnum::Jetpack, false, false, false, 1);
    EXPECT_FALSE(Get<PlayerJump>("Hero").enabled());
}

// ---- pick-ups ----

std::string PickUp(const std::string& name, float x, const std::string& component) {
    // The box is 1.8 high and centred at 0.9, so it reaches from the ground to the hero's height:
    // at x = 0 the hero stands in it from the start, while larger x values keep it out of reach.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0.9], "components": [{"type": "BoxCollider2D", "size": [1, 1.8], "isTrigger": true}, )" +
           component + "]}";
}

TEST_F(PlayerPowersTest, APowerPickUpGrantsOnceAndGoesAfterItsDelay) {
    Start(PowersScene(PickUp("Magnet", 0, R"({"type": "CallerOfPowers", "power": 1, "amountToUpdate": 2,
        "destroyWhenItsObtained": true, "delayToDestroy": 0.5})") +
                      "," +
                      PickUp("Stack", 0, R"({"type": "CallerOfPowers", "power": 2, "activatePower": true,
        "useTimerToDisable": true})")));
    Run(2);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 2);
    EXPECT_TRUE(PlayerPowers::ScoreDuplicatorActivated);
    // Leaving and entering again before the pick-up goes gives nothing more.
    Get<CallerOfPowers>("Magnet").onTriggerEnter(Touch("Hero"));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 2);
    RunFor(0.6f);
    EXPECT_EQ(engine().FindObjectByName("Magnet", true), nullptr);
    EXPECT_NE(engine().FindObjectByName("Stack", true), nullptr);  // not set to go
}

TEST_F(PlayerPowersTest, APickUpAnswersAMountOnlyWhileItIsRidden) {
    Start(PowersScene(PickUp("Magnet", 20, R"({"type": "CallerOfPowers", "power": 1, "amountToUpdate": 1})") +
                      "," + PickUp("Lucky", 24, R"({"type": "AleatoryPower", "powers": [{"power": 1}],
                          "amountToUpdate": 1})") +
                      R"(, {"name": "Horse", "tag": "Mount", "position": [30, 1]})"));
    // The horse and the pick-ups are far apart, so the handlers are called directly. "Lucky" has a
    // single entry, which makes its draw certain.
    Get<CallerOfPowers>("Magnet").onTriggerEnter(Touch("Horse"));
    Get<AleatoryPower>("Lucky").onTriggerEnter(Touch("Horse"));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 0);
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    Get<CallerOfPowers>("Magnet").onTriggerEnter(Touch("Horse"));
    Get<AleatoryPower>("Lucky").onTriggerEnter(Touch("Horse"));
    // One use from each pick-up. The touches refused earlier must not have marked them as
    // obtained, or nothing would be granted here.
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 2);
}

TEST_F(PlayerPowersTest, ARandomPickUpCallsOneOfItsPowersAndShowsWhatItDrew) {
    // Both entries are the same, so there is a real choice to draw from while the outcome does not
    // depend on which one is drawn.
    Start(PowersScene(PickUp("Lucky", 0, R"({"type": "AleatoryPower", "powers": [
            {"power": 3, "gameObjectToActivate": "ShieldSign"}, {"power": 3, "gameObjectToActivate": "ShieldSign"}],
        "activatePower": true, "useTimerToDisable": true, "disableCollider": true})") +
                      R"(, {"id": "ShieldSign", "name": "ShieldSign", "active": false})"));
    Run(2);
    EXPECT_TRUE(Flag(State::UsingPowerProtectorShield));
    EXPECT_TRUE(Object("ShieldSign").activeSelf());
    EXPECT_FALSE(Object("Lucky").GetComponent<engine::Collider2D>()->enabled());
    RunFor(10.1f);
    EXPECT_FALSE(Flag(State::UsingPowerProtectorShield));
}

TEST_F(PlayerPowersTest, ARandomPickUpWithNothingToDrawIsReportedAndGivesNothing) {
    // Created before the scene starts, so that a message logged while loading is caught as well as
    // one logged at the touch.
    engine::LogCapture log;
    Start(PowersScene(PickUp("Empty", 0, R"({"type": "AleatoryPower", "activatePower": true})")));
    Run(2);
    EXPECT_FALSE(Get<AleatoryPower>("Empty").obtained());
    bool reported = false;
    // Searches the captured lines for a part of the message, so the rest of its wording may
    // change.
    for (const auto& line : log.lines()) reported |= line.text.find("no powers to draw") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
