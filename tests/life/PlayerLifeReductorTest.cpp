/*
 * Covers a trap that hurts the player or the mount being ridden, either with one hit on a chosen
 * event or with a drain that runs from entering to leaving. The tests call the trap's hooks with a
 * made-up contact, while Step drives the drain and the immunity timer. The trap lowers the health,
 * and the player's life manager turns exhausted health into a lost life. Immunity, player states
 * and the current mount are static, so the loops over cases start each one with FreshDevice.
 */
#include "life/PlayerLifeReductor.h"

#include "life/PlayerLifeManager.h"
#include "tests/life/LevelFixture.h"
#include "world/DismountOfPlayer.h"
#include "world/MountLifeManager.h"

namespace {

using Activator = PlayerLifeReductor::ActivatorOfAction;
using KestroSavedData::Player::PlayerStats;
using nlohmann::json;

class PlayerLifeReductorTest : public LevelFixture {
  protected:
    /// A player with 3 health and 3 lives (health 0 alive when `countHealth0`), a trap and a mount.
    void LoadTrap(json trap, bool countHealth0 = false) {
        trap["type"] = "PlayerLifeReductor";
        Load(json::array({PlayerObject({{"countHealth0", countHealth0}}),
                          {{"name", "Trap"}, {"components", {trap}}},
                          {{"name", "Horse"},
                           {"tag", "Mount"},
                           {"components", {{{"type", "MountLifeManager"}, {"health", 10}}}}}}));
        PlayerStats::SetHealth(3);
    }
    PlayerLifeReductor& Trap() { return Get<PlayerLifeReductor>("Trap"); }
    MountLifeManager& HorseLife() { return Get<MountLifeManager>("Horse"); }
    // Sets by hand what a ride consists of: the current mount, the player state and an enabled
    // life manager on the horse. The drain tests later take these away one way at a time.
    void Ride() {
        DismountOfPlayer::currentMount = Object("Horse").ref();
        PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
        HorseLife().setEnabled(true);
    }
};

enum class Event { TriggerEnter, TriggerExit, ContactBegin, ContactEnd };

// Calls the hook whatever the trap's activator is, so a case can send an event that its trap must
// ignore.
void Send(PlayerLifeReductor& trap, Event event, const engine::Collision& other) {
    switch (event) {
        case Event::TriggerEnter:
            trap.onTriggerEnter(other);
            break;
        case Event::TriggerExit:
            trap.onTriggerExit(other);
            break;
        case Event::ContactBegin:
            trap.onContactBegin(other);
            break;
        case Event::ContactEnd:
            trap.onContactEnd(other);
            break;
    }
}

TEST_F(PlayerLifeReductorTest, FixedHitsFollowImmunityShieldsAndTheirActivator) {
    struct Case {
        const char* name;
        json trap;
        Event event;
        bool immuneBefore, shield;
        // -1 marks the case that takes all health: by the time the test looks, a life is gone and
        // the health is restored, so the lives are checked instead.
        float health;
        bool losePoint;
    };
    // The activators used here are 0 contact begin, 1 contact end, 3 trigger enter and 4 trigger
    // exit. Immunity stops an enter hit completely, but an exit hit still raises
    // PlayerLoseHealthPoint while the health stays at 3. Taking all health is the reverse: it
    // costs the health without raising that state.
    const Case cases[] = {
        {"enter hits",
         {{"actionActivator", 3}, {"healthToReduce", 1}},
         Event::TriggerEnter,
         false,
         false,
         2,
         true},
        {"enter during immunity is ignored",
         {{"actionActivator", 3}, {"healthToReduce", 1}},
         Event::TriggerEnter,
         true,
         false,
         3,
         false},
        {"ignoreImmunityTime hits again",
         {{"actionActivator", 3}, {"healthToReduce", 1}, {"ignoreImmunityTime", true}},
         Event::TriggerEnter,
         true,
         false,
         2,
         true},
        {"exit during immunity takes nothing but signals",
         {{"actionActivator", 4}, {"healthToReduce", 1}},
         Event::TriggerExit,
         true,
         false,
         3,
         true},
        {"contact end hits",
         {{"actionActivator", 1}, {"healthToReduce", 1}},
         Event::ContactEnd,
         false,
         false,
         2,
         true},
        {"contact begin hits",
         {{"actionActivator", 0}, {"healthToReduce", 2}},
         Event::ContactBegin,
         false,
         false,
         1,
         true},
        {"another event does nothing",
         {{"actionActivator", 0}, {"healthToReduce", 1}},
         Event::TriggerEnter,
         false,
         false,
         3,
         false},
        {"a shield blocks",
         {{"actionActivator", 3}, {"healthToReduce", 1}},
         Event::TriggerEnter,
         false,
         true,
         3,
         false},
        {"ignoreShields goes through",
         {{"actionActivator", 3}, {"healthToReduce", 1}, {"ignoreShields", true}},
         Event::TriggerEnter,
         false,
         true,
         2,
         true},
        {"all health without a point",
         {{"actionActivator", 3}, {"reduceAllHealth", true}},
         Event::TriggerEnter,
         false,
         false,
         -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadTrap(c.trap, true);  // health 0 and -1 stay visible
        // Immunity and shield are set after the load and just before the event, with no frame
        // between them that could count the immunity down.
        PlayerStats::_immunityTimeActivated = c.immuneBefore;
        PlayerStates::SetPlayerStateValue(State::UsingPowerKillerShield, c.shield);
        Send(Trap(), c.event, Touch("Player"));
        if (c.health == -1) {
            EXPECT_EQ(Lives(), 2);  // all health costs a life even with countHealth0
        } else {
            EXPECT_EQ(Health(), c.health);
        }
        EXPECT_EQ(Flag(State::PlayerLoseHealthPoint), c.losePoint);
        // Immunity follows a hit that signals a lost point or takes all health. A blocked or
        // ignored event must not start it, or a shield would also grant immunity.
        EXPECT_EQ(PlayerStats::_immunityTimeActivated, c.immuneBefore || c.losePoint || c.health == -1);
    }
}

TEST_F(PlayerLifeReductorTest, ASecondSpikeWithinTheImmunityTakesNothing) {
    LoadTrap({{"actionActivator", 3}, {"healthToReduce", 1}});
    Trap().onTriggerEnter(Touch("Player"));
    Step(10, 0.02f);  // 0.2 s of the 0.5 s immunity
    Trap().onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Health(), 2);
    // 26 frames of 0.02 s make 0.52 s, one frame beyond the limit of 0.5 s, so rounding in the
    // summed time cannot leave the player immune.
    Step(16, 0.02f);
    EXPECT_FALSE(PlayerStats::_immunityTimeActivated);
    Trap().onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Health(), 1);
}

TEST_F(PlayerLifeReductorTest, AStayAreaDrainsPerSecondAndCostsLifeAfterLife) {
    LoadTrap({{"actionActivator", 5}, {"healthToReduce", 2}});
    Trap().onTriggerEnter(Touch("Player"));
    EXPECT_TRUE(Flag(State::PlayerIsInConstantReductionOfLife));
    // The drain takes 2 per second, so 25 frames (0.5 s) lower 3 to 2. Unlike a hit it starts no
    // immunity.
    Step(25, 0.02f);
    EXPECT_NEAR(Health(), 2, 1e-4);
    EXPECT_FALSE(PlayerStats::_immunityTimeActivated);
    Step(70, 0.02f);  // a life goes when the drain reaches 0 (after about 50 frames), health is back at 3
    EXPECT_EQ(Lives(), 2);
    // After the life is lost, 19 or 20 frames of 0.04 remain, depending on rounding, which leaves
    // 2.24 or 2.20; the tolerance admits both.
    EXPECT_NEAR(Health(), 2.22f, 0.03f);
    Trap().onTriggerExit(Touch("Player"));
    EXPECT_FALSE(Flag(State::PlayerIsInConstantReductionOfLife));
    // Ten more frames would take 0.4 if leaving did not stop the drain at once.
    const float left = Health();
    Step(10, 0.02f);
    EXPECT_EQ(Health(), left);
}

TEST_F(PlayerLifeReductorTest, DrainingIgnoresShieldsButDoesNotStartDuringImmunity) {
    LoadTrap({{"actionActivator", 5}, {"healthToReduce", 1}});
    PlayerStats::_immunityTimeActivated = true;
    Trap().onTriggerEnter(Touch("Player"));
    EXPECT_FALSE(Trap().startConstantLifeReductionPlayer);
    PlayerStats::_immunityTimeActivated = false;
    PlayerStates::SetPlayerStateValue(State::UsingPowerProtectorShield, true);
    // The enter event is sent again because the first one was refused and left no drain running.
    // With the shield up, 50 frames at 1 per second still take a full point.
    Trap().onTriggerEnter(Touch("Player"));
    Step(50, 0.02f);
    EXPECT_NEAR(Health(), 2, 1e-4);
}

TEST_F(PlayerLifeReductorTest, TheRiddenMountTakesTheHitUnlessItPassesItOn) {
    struct Case {
        bool ridden, sendToPlayer;
        float playerHealth, horseHealth;
    };
    // A ridden mount goes from 10 to 9 and spares its rider; with sendDamagesToThePlayer the
    // player goes from 3 to 2 and the mount keeps 10. A mount without a rider takes nothing and
    // passes nothing on.
    const Case cases[] = {
        {true, false, 3, 9}, {true, true, 2, 10}, {false, false, 3, 10}, {false, true, 3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ridden " << c.ridden << " send " << c.sendToPlayer);
        FreshDevice();
        LoadTrap({{"actionActivator", 3}, {"healthToReduce", 1}, {"sendDamagesToThePlayer", c.sendToPlayer}});
        if (c.ridden) Ride();
        Trap().onTriggerEnter(Touch("Horse"));
        EXPECT_EQ(Health(), c.playerHealth);
        EXPECT_EQ(HorseLife().health, c.horseHealth);
    }
}

TEST_F(PlayerLifeReductorTest, AMountDrainEndsWhenTheMountIsLeftSwitchedOffOrGone) {
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so the engine and the
        // horse are passed in.
        void (*end)(engine::Engine&, engine::GameObject& horse);
    };
    const Case cases[] = {
        {"dismounted", [](engine::Engine&, engine::GameObject&) { DismountOfPlayer::DismountPlayer(); }},
        {"life switched off",
         [](engine::Engine&, engine::GameObject& h) {
             h.GetComponent<MountLifeManager>()->setEnabled(false);
         }},
        {"destroyed", [](engine::Engine& e, engine::GameObject& h) { e.Destroy(&h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadTrap({{"actionActivator", 5}, {"healthToReduce", 1}});
        Ride();
        Trap().onTriggerEnter(Touch("Horse"));
        Step(50, 0.02f);
        EXPECT_NEAR(HorseLife().health, 9, 1e-4);
        // Taken before the ride ends, because one case destroys the horse. The reference is then
        // empty and the health check is skipped.
        engine::Ref<MountLifeManager> life(&HorseLife());
        c.end(engine(), Object("Horse"));
        Step(50, 0.02f);
        if (MountLifeManager* left = life.get()) {
            EXPECT_NEAR(left->health, 9, 1e-4);
        }
        // No exit event was sent, so the trap itself must notice that its target is gone and clear
        // both its own flag and the player state. The drain must not pass to the player either,
        // whose health stays at 3.
        EXPECT_FALSE(Trap().startConstantLifeReductionMount);
        EXPECT_FALSE(Flag(State::PlayerIsInConstantReductionOfLife));
        EXPECT_EQ(Health(), 3);
    }
}

TEST_F(PlayerLifeReductorTest, NothingHurtsOnceTheLevelIsLostOrWon) {
    for (State end : {State::PlayerLoseLevel, State::PlayerWinLevel}) {
        SCOPED_TRACE(static_cast<int>(end));
        FreshDevice();
        LoadTrap({{"actionActivator", 5}, {"healthToReduce", 2}});
        Trap().onTriggerEnter(Touch("Player"));
        Step(25, 0.02f);
        EXPECT_NEAR(Health(), 2, 1e-4);
        PlayerStates::SetPlayerStateValue(end, true);
        // A drain still at work would bring the health down to 1 here.
        Step(25, 0.02f);
        EXPECT_NEAR(Health(), 2, 1e-4);  // the running drain changes nothing
        // The same trap becomes a single-hit one, to show that new hits are refused too. The
        // activator is then set back to TriggerStay, so that leaving is handled as the end of a
        // drain.
        Trap().actionActivator = Activator::TriggerEnter;
        Trap().onTriggerEnter(Touch("Player"));
        EXPECT_NEAR(Health(), 2, 1e-4);
        Trap().actionActivator = Activator::TriggerStay;
        Trap().onTriggerExit(Touch("Player"));  // leaving still ends the drain
        EXPECT_FALSE(Trap().startConstantLifeReductionPlayer);
    }
}

}  // namespace
