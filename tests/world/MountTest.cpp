/*
 * Checks how a ride on a mount begins, who has the controls during it, and how it ends: by key, by
 * the mount's death or by the end of the level. Hero and horse read the same keys, so control
 * passes between them by switching their components on and off. RideTheMount on the seat begins a
 * ride; DismountOfPlayer ends it and keeps the current mount and the wait before the next ride in
 * static members. Apart from one test that drops the hero onto the seat through physics, rides are
 * begun by calling the seat's trigger method directly. The outcome is read mostly from the shared
 * player state flags and those static members.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "levelflow/GameOverManager.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "saved/PlayerProgress.h"
#include "tests/player/PlayerTestSupport.h"
#include "world/DismountOfPlayer.h"
#include "world/Mount.h"
#include "world/MountLifeManager.h"
#include "world/RideTheMount.h"

using engine::Input;
using engine::Vec3;
using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
// The hero stands left of a horse on flat ground; the horse's seat is a trigger above its back.
std::string Scene(int howToRide = 0) {
    // The heights fit together: the hero's centre at 0.9 is half its 1.8 capsule and the horse's
    // at 0.5 half its box, so both stand on the ground at 0. The seat's centre is 1.2 above the
    // horse's, at 1.7, so the trigger spans 1.4 to 2.0, clear of the back at 1.0. The hero begins
    // at x -6, away from the seat, so no ride starts by itself.
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "FinishLevelController", "components": [{"type": "GameOverManager",
            "componentsOfPlayerToDisable": ["PlayerHorizontalMovement", "PlayerJump"],
            "removePlayerVelocity": true}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Ground", "layer": "Ground", "components": [
            {"type": "ChainCollider2D", "points": [[-50, 0], [50, 0]], "friction": 0}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": "HorseUI", "name": "HorseUI", "active": false, "components": [{"type": "RectTransform"}]},
            {"id": "Bar", "name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Hero", "tag": "Player", "layer": "Player", "position": [-6, 0.9], "components": [
            {"type": "Body2D", "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0},
            {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "velocity": 5, "canMoveToRight": true,
             "canMoveToLeft": true, "inputControlToRight": 1, "inputControlToLeft": 0},
            {"type": "PlayerJump", "groundChecker": "HeroFeet", "radiusOfGroundChecker": 0.2, "jumpForce": 8,
             "inputControl": 4},
            {"type": "DismountOfPlayer", "inputToDismount": 8, "timeToReactivateMount": 0.5}],
         "children": [{"id": "HeroFeet", "name": "HeroFeet", "position": [0, -0.9]}]},
        {"name": "Horse", "tag": "Mount", "position": [0, 0.5], "components": [
            {"type": "Body2D", "freezeRotation": true, "mass": 4},
            {"type": "BoxCollider2D", "size": [2, 1], "friction": 0},
            {"type": "Mount"},
            {"type": "MountLifeManager", "rideTheMount": "Seat", "mountUI": "HorseUI", "health": 2,
             "countHealth0": true, "immunityTime": 0.5, "useUIForMount": true, "useHealthFilling": true,
             "healthFiller": "Bar", "timeToDestroyWhenDie": 1},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "velocity": 6, "canMoveToRight": true,
             "canMoveToLeft": true, "inputControlToRight": 1, "inputControlToLeft": 0},
            {"type": "PlayerJump", "groundChecker": "HorseFeet", "radiusOfGroundChecker": 0.2, "jumpForce": 7,
             "inputControl": 4}],
         "children": [
            {"id": "Seat", "name": "Seat", "position": [0, 1.2], "components": [
                {"type": "RideTheMount", "howToRide": )" +
           std::to_string(howToRide) + R"(, "inputControlToRide": 2},
                {"type": "BoxCollider2D", "size": [1.5, 0.6], "isTrigger": true}]},
            {"id": "HorseFeet", "name": "HorseFeet", "position": [0, -0.5]}]}]})";
}
// An eighth of a second is exact in binary, so 4 frames make exactly 0.5 s. The tests of time
// limits need that to tell "reached" from "passed"; frames of 0.02 s would round.
constexpr float kFrame = 0.125f;

// Loads the horse scene and gives the tests short ways to run frames, press keys and enter or
// leave the seat.
class MountTest : public PlayerSceneTest {
  protected:
    // Two short frames are run so that the components have done their start-up work, such as
    // switching the horse's parts off, before a test acts.
    void Start(int howToRide = 0) {
        Load(Scene(howToRide));
        Frame(0.02f);
        Frame(0.02f);
    }
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    // The key is held for one frame and released for another, so that both changes are seen and a
    // second tap counts as a new press.
    void Tap(const char* key) {
        Input::KeyDown(Input::KeyCode(key));
        Frame(0.02f);
        Input::KeyUp(Input::KeyCode(key));
        Frame(0.02f);
    }
    /// The seat hears the hero enter, moving vertically at `vy`.
    void HeroEntersSeat(float vy) {
        // The speed is set before the call because the seat judges a landing by it. Where the hero
        // stands does not matter: it may still be at x -6 when this reports the entry.
        auto& body = Get<engine::Body2D>("Hero");
        body.setVelocity({0, vy});
        engine::Collision c;
        c.gameObject = &Object("Hero");
        c.body = &body;
        Seat().onTriggerEnter(c);
    }
    // Needed for riding by key, where the seat has to forget a hero that has left.
    void HeroLeavesSeat() {
        engine::Collision c;
        c.gameObject = &Object("Hero");
        c.body = &Get<engine::Body2D>("Hero");
        Seat().onTriggerExit(c);
    }
    RideTheMount& Seat() { return Get<RideTheMount>("Seat"); }
    bool Riding() { return Flag(State::PlayerIsRidingAMount); }
    // True only with all three parts on, so a false result means that at least one is off, not
    // that each of them is.
    bool HorsePartsOn() {
        return Get<PlayerHorizontalMovement>("Horse").enabled() && Get<PlayerJump>("Horse").enabled() &&
               Get<MountLifeManager>("Horse").enabled();
    }
    // The collider belongs here because a ride switches it off along with the movement and the
    // jump.
    bool HeroPartsOn() {
        return Get<PlayerHorizontalMovement>("Hero").enabled() && Get<PlayerJump>("Hero").enabled() &&
               Get<engine::CapsuleCollider2D>("Hero").enabled();
    }
};
}  // namespace

TEST_F(MountTest, JumpingOnTopRidesOnlyWhenLanding) {
    struct Case {
        float vy;
        bool rides;
    };
    // Exactly 0 is walking in, not landing, and does not ride. A slight upward speed of 0.05 still
    // passes as a landing, while 0.1 is already a jump through the seat from below.
    const Case cases[] = {{0, false}, {-0.5f, true}, {0.05f, true}, {0.1f, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        Start();
        HeroEntersSeat(c.vy);
        EXPECT_EQ(Riding(), c.rides);
    }
}

TEST_F(MountTest, LandingOnTheSeatHandsTheControlsToTheMount) {
    Start();
    EXPECT_FALSE(HorsePartsOn());
    // Drops the hero from above the seat, so here physics itself reports the entry and supplies
    // the falling speed. 60 frames give it 1.2 s to land.
    Object("Hero").transform().setPosition({0, 4, 0});
    Run(60);
    ASSERT_TRUE(Riding());
    EXPECT_EQ(DismountOfPlayer::currentMount.get(), &Object("Horse"));
    EXPECT_EQ(DismountOfPlayer::playerPositionInMountObj.get(), &Object("Seat"));
    EXPECT_EQ(Object("Hero").parent(), &Object("Seat"));
    EXPECT_TRUE(Get<engine::Body2D>("Hero").isKinematic());
    EXPECT_FALSE(Get<PlayerHorizontalMovement>("Hero").enabled());
    EXPECT_FALSE(Get<PlayerJump>("Hero").enabled());
    EXPECT_FALSE(Get<engine::CapsuleCollider2D>("Hero").enabled());
    EXPECT_TRUE(HorsePartsOn());
    EXPECT_TRUE(Object("HorseUI").activeSelf());

    // Steering now drives the horse, and the hero sits on it.
    Input::KeyDown(Input::KeyCode("right"));
    // One second at the horse's speed of 6 is about 6 units, so more than 4 leaves room for
    // getting up to speed. The hero's own movement is off, so it can only get there as a child of
    // the seat.
    Run(50);
    const float horseX = Object("Horse").transform().position().x;
    EXPECT_GT(horseX, 4);
    EXPECT_NEAR(Object("Hero").transform().position().x, horseX, 1e-3);
    EXPECT_TRUE(Flag(State::PlayerIsMovingInXAxis));
    Input::KeyUp(Input::KeyCode("right"));
    // Gives the horse time to stop before the dismount. horseX was read while it was still moving,
    // and one frame at speed 6 is 0.12, hence the wide 0.2 on the hero's place below.
    Run(2);

    Tap("e");
    EXPECT_FALSE(Riding());
    EXPECT_FALSE(DismountOfPlayer::currentMount);
    EXPECT_EQ(Object("Hero").parent(), nullptr);
    EXPECT_FALSE(Get<engine::Body2D>("Hero").isKinematic());
    EXPECT_TRUE(HeroPartsOn());
    EXPECT_FALSE(HorsePartsOn());
    EXPECT_FALSE(Object("HorseUI").activeSelf());
    EXPECT_NEAR(Object("Hero").transform().position().x, horseX, 0.2);
}

TEST_F(MountTest, AfterADismountNoRideStartsUntilTheWaitHasPassed) {
    Start();
    HeroEntersSeat(-1);
    ASSERT_TRUE(Riding());
    DismountOfPlayer::DismountPlayer();
    EXPECT_FALSE(DismountOfPlayer::ridingActivated);
    for (int i = 0; i < 4; ++i) {  // 0.5 s is not more than the 0.5 s wait
        Frame(kFrame);
        HeroEntersSeat(-1);
        EXPECT_FALSE(Riding()) << i;
    }
    // The fifth frame brings the wait to 0.625 s, past the limit. The entries refused meanwhile
    // have not started the wait over.
    Frame(kFrame);
    EXPECT_TRUE(DismountOfPlayer::ridingActivated);
    HeroEntersSeat(-1);
    EXPECT_TRUE(Riding());
}

TEST_F(MountTest, DismountWithoutARideChangesNothing) {
    Start();
    // A dismount switches the hero's parts back on. Without a ride it must not, or it would undo
    // what something else has switched off; the call and the key are both tried.
    Get<PlayerHorizontalMovement>("Hero").setEnabled(false);  // as a ladder does
    DismountOfPlayer::DismountPlayer();
    Tap("e");
    EXPECT_TRUE(DismountOfPlayer::ridingActivated);
    EXPECT_FALSE(DismountOfPlayer::startTimerToReactivate);
    EXPECT_FALSE(Get<PlayerHorizontalMovement>("Hero").enabled());
    // A second dismount after a real one does not restart the wait.
    HeroEntersSeat(-1);
    DismountOfPlayer::DismountPlayer();
    // 30 frames are 3.75 s, far beyond the 0.5 s wait, so riding is allowed again and a restarted
    // wait would show.
    Run(30, kFrame);
    ASSERT_TRUE(DismountOfPlayer::ridingActivated);
    DismountOfPlayer::DismountPlayer();
    EXPECT_TRUE(DismountOfPlayer::ridingActivated);
    EXPECT_FALSE(DismountOfPlayer::startTimerToReactivate);
}

TEST_F(MountTest, RiderIsTurnedToFaceTheMount) {
    Start();
    // The two directions are separate flags, so both are set to keep them opposite. The hero now
    // faces left while the horse faces right.
    PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, true);
    PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, false);
    HeroEntersSeat(-1);
    EXPECT_TRUE(Flag(State::PlayerDirectionIsRight));
    EXPECT_FALSE(Flag(State::PlayerDirectionIsLeft));
    // The seat is mirrored in x, and the rider, being its child, is mirrored with it.
    EXPECT_EQ(Object("Seat").transform().localScale().x, -1.f);
}

TEST_F(MountTest, PressingInputRidesOnlyInsideTheSeat) {
    // In mode 2 entering only makes the ride possible and the key starts it. The tap after leaving
    // shows that the seat does not go on counting the hero as inside.
    Start(2);
    HeroEntersSeat(0);
    EXPECT_FALSE(Riding());
    HeroLeavesSeat();
    Tap("up");
    EXPECT_FALSE(Riding());
    HeroEntersSeat(0);
    Tap("up");
    EXPECT_TRUE(Riding());
}

TEST_F(MountTest, MountMovingSlowerThanAFiftiethOfAUnitDoesNotCountAsMoving) {
    Start();
    HeroEntersSeat(-1);
    // The limit is on speed in either direction: 0.04 is still standing, 0.05 already counts. The
    // horse's velocity is set directly, and the flag that changes is the player's.
    for (auto [vx, moving] : {std::pair{0.04f, false}, {0.05f, true}, {-0.05f, true}}) {
        SCOPED_TRACE(vx);
        Get<engine::Body2D>("Horse").setVelocity({vx, 0});
        Frame(0.02f);
        EXPECT_EQ(Flag(State::PlayerIsMovingInXAxis), moving);
    }
}

// With countHealth0 a health of 0 is still alive and death comes below it, at -1 here. The rider
// is a child of the seat, so it has to be let go before the seat is removed.
TEST_F(MountTest, DeadMountDropsItsRiderOnceAndGoesAway) {
    Start();
    HeroEntersSeat(-1);
    auto& life = Get<MountLifeManager>("Horse");
    life.health = 0;  // still alive with countHealth0
    life.RefreshLife();
    EXPECT_TRUE(Riding());
    EXPECT_FALSE(life.isDead());
    life.health = -1;
    life.RefreshLife();
    EXPECT_FALSE(Riding());
    EXPECT_TRUE(Flag(State::PlayerLoseOneLive));
    EXPECT_EQ(engine().FindObjectByName("Seat"), nullptr);
    EXPECT_FALSE(life.CanBeHurt());
    EXPECT_EQ(Get<engine::Image>("Bar").fillAmount(), 0.f);

    // Later refreshes only redraw.
    PlayerStates::SetPlayerStateValue(State::PlayerLoseOneLive, false);
    life.health = -5;
    life.RefreshLife();
    EXPECT_FALSE(Flag(State::PlayerLoseOneLive));
    // 4 frames are 0.5 s, when the dead horse must still be there; 6 more make 1.25 s, past the 1
    // s of timeToDestroyWhenDie.
    Run(4, kFrame);
    EXPECT_NE(engine().FindObjectByName("Horse"), nullptr);
    Run(6, kFrame);  // destroyed a second after dying
    EXPECT_EQ(engine().FindObjectByName("Horse"), nullptr);
}

TEST_F(MountTest, HealthBarIsTheShareOfTheStartingHealth) {
    struct Case {
        float initial, health, fill;
    };
    // The fill is health divided by starting health, held between 0 and 1: 5 / 10 is 0.5 and 12 /
    // 10 is cut to 1. A starting health of 0 or less gives an empty bar. The health values are all
    // above 0, so the horse never dies and one scene serves every case.
    const Case cases[] = {{10, 5, 0.5f}, {10, 12, 1}, {0, 3, 0}, {-2, 3, 0}, {4, 4, 1}};
    Start();
    auto& life = Get<MountLifeManager>("Horse");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.initial << " " << c.health);
        life.initialHealth = c.initial;
        life.health = c.health;
        life.RefreshLife();
        EXPECT_FLOAT_EQ(Get<engine::Image>("Bar").fillAmount(), c.fill);
    }
}

TEST_F(MountTest, ImmunityOfTheRiddenMountLastsItsTime) {
    Start();
    HeroEntersSeat(-1);
    // This shared switch begins the immunity; the ridden mount then counts the time and clears
    // both the switch and the flag. It ends on reaching 0.5 s, unlike the wait after a dismount,
    // which has to be exceeded.
    KestroSavedData::Player::PlayerStats::_immunityTimeActivated = true;
    for (int i = 0; i < 3; ++i) {
        Frame(kFrame);
        EXPECT_TRUE(Flag(State::PlayerIsInImmunityTime)) << i;
    }
    Frame(kFrame);  // 0.5 s reached
    EXPECT_FALSE(Flag(State::PlayerIsInImmunityTime));
    EXPECT_FALSE(KestroSavedData::Player::PlayerStats::_immunityTimeActivated);
}

TEST_F(MountTest, WinningOrLosingWhileRidingStopsTheMount) {
    for (const char* end : {"win", "lose"}) {
        SCOPED_TRACE(end);
        Start();
        HeroEntersSeat(-1);
        Input::KeyDown(Input::KeyCode("right"));
        Run(30);
        ASSERT_GT(Get<engine::Body2D>("Horse").velocity().x, 3);
        Get<GameOverManager>("FinishLevelController").FinishTheGame(end, false);
        EXPECT_FALSE(Riding());
        // The right key is still down during these frames, so a horse whose movement had been left
        // on would keep running. Its velocity has to go too, as without friction it would slide
        // on.
        Run(20);
        Input::KeyUp(Input::KeyCode("right"));
        EXPECT_NEAR(Get<engine::Body2D>("Horse").velocity().x, 0, 1e-3);
        const float stoppedAt = Object("Horse").transform().position().x;
        // Checks the place as well as the speed: with the key released the horse must not drift
        // either.
        Run(20);
        EXPECT_NEAR(Object("Horse").transform().position().x, stoppedAt, 1e-3);
    }
}
