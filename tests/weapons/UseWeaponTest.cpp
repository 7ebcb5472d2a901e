/*
 * Plays small scenes in which a player or an enemy carries a weapon, and checks when it strikes or
 * fires, what it costs and what the user may do meanwhile. A typical test builds the scene from
 * json, lets time pass until the weapon is ready, works the attack control or moves the player
 * into an enemy's sight, and steps frames before looking at bullets, flags and components. Bullet
 * counts, player states and the saved weapon are reached through static calls instead of scene
 * objects, so tests can set them before a scene starts, and loops over cases renew the device
 * between rounds.
 */
#include <gtest/gtest.h>

#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyLifeManager.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "player/PlayerStates.h"
#include "tests/weapons/WeaponTestSupport.h"

using namespace weapontest;
using enemytest::SightZone;
using enemytest::Walker;
using State = KestroEnumerations::PlayerStatesEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;

namespace {

/// A walker at `x` carrying weapon `weapon` at its "Gun" child `gunX` ahead (ahead is to the
/// left for a walker drawn facing left), firing whenever its sight zone of `sight` units
/// locates the player.
json ArmedWalker(float x, json movement, int weapon, float sight = 4, float gunX = 0.5f) {
    // The attack control is set even though an enemy fires by sight; that lets a test hold the
    // control and show that the enemy ignores it. The weapon position refers by name to the child
    // built below, so the two names must stay the same.
    json use = {{"type", "UseWeapon"},
                {"usedBy", 1},
                {"weaponPosition", "Gun"},
                {"weaponTypeToUse", 1},
                {"weaponToUse", weapon},
                {"inputControl", kAttack},
                {"automaticShootingWithTarget", true},
                {"targetDetector", "Sight"}};
    json gun = {{"id", "Gun"}, {"name", "Gun"}, {"position", {gunX, 0}}};
    // json::array makes the one component a list of one; plain braces around a single json value
    // can be read as that value itself.
    return Walker(x, std::move(movement), json::array({use}),
                  json::array({SightZone(sight), std::move(gun)}));
}

class UseWeaponTest : public WeaponSceneTest {
  protected:
    bool GunsAttacking() { return PlayerStates::GetAttackCategoryStateValue(1); }
    // Needs a weapon with a collider in the hero's hand, because neither pointer is checked. Ask
    // again after a weapon change, since the reference belongs to the weapon held at the time of
    // the call.
    engine::Collider2D& SwordCollider() {
        return *Hand().instantiatedWeapon->GetComponent<engine::Collider2D>();
    }
};

TEST_F(UseWeaponTest, HoldingTheControlFiresOnceEveryTimeToNextShotWithTheFlagUpForATenthOfASecond) {
    Start({Hero(kPistol)});
    Hold();
    int shots = 0, flagFrames = 0;
    for (int frame = 0; frame < 50; ++frame) {  // 1 s: shots after 0.26, 0.52 and 0.78 s
        // Shots are counted by the bullets they cost, so a frame without a shot adds 0. A fourth
        // shot would be due at 1.04 s, just after the 50 frames.
        const int before = Bullets::GetBulletsOfGun(kPistol);
        Frame(0.02f);
        shots += before - Bullets::GetBulletsOfGun(kPistol);
        // Adds 1 for a frame that ends with the flag up. Each shot gives its own frame plus five
        // more of 0.02 s, which is 6, and the last flag falls before the loop ends.
        flagFrames += GunsAttacking();
    }
    Let();
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 9);
    EXPECT_EQ(flagFrames, 3 * 6) << "up in the shot's frame and while 0.1 s or less has passed since";
    ASSERT_GE(Count("Bullet"), 1);
    EXPECT_GT(engine().FindObjectByName("Bullet")->GetComponent<engine::Body2D>()->velocity().x, 9.f);
}

TEST_F(UseWeaponTest, AMeleeStrikeHurtsFromTheWindUpToTheEndOfTheStrikeAndOnlyOnThePress) {
    Start({Hero(kSword)});
    Wait(0.3f);  // ready to strike
    ASSERT_FALSE(SwordCollider().enabled());
    Hold();
    std::vector<int> on;
    // Steps of 0.03 s keep both limits away from a frame's edge: 0.2 lies between 0.18 and 0.21,
    // 0.5 between 0.48 and 0.51. Frame 6 ends at 0.21 s and frame 16 at 0.51 s, so the collider is
    // on from 6 to 15. Those are 10 frames, and the size check therefore also rules out a gap.
    for (int frame = 0; frame < 20; ++frame) {  // counted from the strike's own frame: 0.03 s each
        Frame(0.03f);
        if (SwordCollider().enabled()) on.push_back(frame);
    }
    Let();
    ASSERT_FALSE(on.empty());
    EXPECT_EQ(on.front(), 6) << "more than 0.2 s: 0.21 s after the strike's frame began";
    EXPECT_EQ(on.back(), 15) << "off when 0.5 s or more has passed: 0.51 s";
    EXPECT_EQ(on.size(), 10u) << "held, the control strikes no second time";
}

TEST_F(UseWeaponTest, TheSwordHurtsAnEnemyWithinReach) {
    Start({Hero(kSword), Dummy(1.4f)});
    Wait(0.3f);
    Tap();
    // The 0.4 s cover the wind-up of 0.2 s and a good part of the strike, which is when the
    // collider can touch the dummy.
    for (int i = 0; i < 20; ++i) Frame(0.02f);
    EXPECT_FLOAT_EQ(Get<EnemyLifeManager>("Dummy").currentLife, 2);
}

TEST_F(UseWeaponTest, ABulletHurtsTheEnemyItHitsAndEndsThereWithItsHitEffect) {
    Start({Hero(kPistol), Dummy(4)});
    Wait(0.25f);
    Tap();
    for (int i = 0; i < 40 && Count("Hit") == 0; ++i) Frame(0.02f);
    EXPECT_FLOAT_EQ(Get<EnemyLifeManager>("Dummy").currentLife, 2);
    EXPECT_EQ(Count("Hit"), 1);
    // The bullet may still exist in the frame its effect appears, so its removal gets one more
    // frame.
    Frame(0.02f);
    EXPECT_EQ(Count("Bullet"), 0);
}

TEST_F(UseWeaponTest, AnEnemyNeverAttacksByInputOnlyWhenItsSightLocatesATarget) {
    json enemy = ArmedWalker(6, {{"currentDirection", 0}, {"movementSpeed", 0}}, kBlaster, 4, -0.5f);
    // The hero starts 12 units from the enemy, beyond its sight of 4. Moving to 3.5 later leaves
    // 2.5 units, on the side the gun points to.
    Start({Hero(kSword, {}, -6), enemy});
    Wait(0.3f);
    Hold();
    Wait(0.4f);
    Let();
    EXPECT_EQ(Count("Bullet"), 0) << "the attack control is not the enemy's";
    Object("Hero").transform().setPosition({3.5f, 0.5f, 0});
    bool attacked = false;
    for (int i = 0; i < 20; ++i) {
        Frame(0.02f);
        // Gathered over the frames because the attack flag need not still be up when the loop
        // ends.
        attacked |= EnemyFlag("Walker", EnemyState::EnemyAttack);
    }
    EXPECT_TRUE(attacked);
    EXPECT_GE(Count("Bullet"), 1);
}

// The walker faces left from its own start; the weapon user starts after it and mirrors the gun.
TEST_F(UseWeaponTest, ALeftFacingArmedEnemyHoldsAMirroredGunAndFiresLeftWhateverThePlayerFaces) {
    json enemy = ArmedWalker(0, {{"currentDirection", 0}, {"movementSpeed", 0}}, kBlaster, 5);
    enemy["scale"] = {-1, 1, 1};
    Start({enemy, Hero(kSword, {}, -3)});
    ASSERT_TRUE(Hand("Walker").instantiatedWeapon);
    EXPECT_LT(Hand("Walker").instantiatedWeapon->transform().lossyScale().x, 0);
    // The player faces right while the enemy must fire left, so a gun that took its direction from
    // the player would fail the checks below.
    ASSERT_TRUE(PlayerStates::GetPlayerStateValue(State::PlayerDirectionIsRight));
    for (int i = 0; i < 20 && Count("Bullet") == 0; ++i) Frame(0.02f);
    ASSERT_EQ(Count("Bullet"), 1);
    EXPECT_LT(engine().FindObjectByName("Bullet")->GetComponent<engine::Body2D>()->velocity().x, -9.f);
    EXPECT_EQ(Hand("Walker").weaponDirection, KestroEnumerations::DirectionsXAxisEnum::Left);
}

TEST_F(UseWeaponTest, AnEnemyStoppedByItsGunMovesAgainAtItsOwnSpeedsAfterTheStoppingTime) {
    // The two speeds differ, so giving one back in place of the other would show. The hero stands
    // 2 units away, inside the sight of 3, and the very first frame already brings the stop.
    json enemy = ArmedWalker(0, {{"movementSpeed", 2}, {"movementSpeedToFollow", 4}}, kBlaster, 3);
    Start({enemy, Hero(kSword, {}, 2)});
    Frame(0.02f);
    auto& walker = Get<AIEnemyMovement>("Walker");
    EXPECT_EQ(walker.movementSpeed, 0);
    EXPECT_EQ(walker.movementSpeedToFollow, 0);
    Object("Hero").transform().setPosition({-30, 0.5f, 0});  // out of sight: no more shot attempts
    for (int i = 0; i < 20; ++i) Frame(0.02f);               // 0.4 s
    EXPECT_EQ(walker.movementSpeed, 0);
    for (int i = 0; i < 10; ++i) Frame(0.02f);  // past 0.5 s
    EXPECT_EQ(walker.movementSpeed, 2);
    EXPECT_EQ(walker.movementSpeedToFollow, 4);
}

// A stop switches off the movement it finds on, and switches back exactly that, unless a ladder
// or a ride holds the player by then.
TEST_F(UseWeaponTest, AStopGivesBackOnlyWhatItTookAndNeverDuringALadderOrARide) {
    struct Case {
        const char* what;
        int weapon;
        bool offBefore;  // something else switched the movement off before the shot
        State heldBy;    // raised during the stop (PlayerIsGrounded: nothing holds)
        bool enabledAfter;
    };
    const Case cases[] = {
        {"horizontal movement", kLauncher, false, State::PlayerIsGrounded, true},
        {"named movement script", kJumpStopper, false, State::PlayerIsGrounded, true},
        {"already off", kLauncher, true, State::PlayerIsGrounded, false},
        {"on a ladder", kLauncher, false, State::PlayerInLadder, false},
        {"riding", kLauncher, false, State::PlayerIsRidingAMount, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({Hero(c.weapon)});
        // The two branches have different types, so one is cast to the common base. The result
        // then refers to the component in the scene, and later changes to its enabled state are
        // seen here.
        engine::Component& movement = c.weapon == kJumpStopper
                                          ? static_cast<engine::Component&>(Get<PlayerJump>("Hero"))
                                          : Get<PlayerHorizontalMovement>("Hero");
        if (c.offBefore) movement.setEnabled(false);
        Wait(0.5f);
        Tap();
        EXPECT_FALSE(movement.enabled());
        // Raised only after the shot has switched the movement off, so it is the end of the stop
        // that has to notice the ladder or the ride. The 0.4 s that follow take the scene past
        // that end.
        PlayerStates::SetPlayerStateValue(c.heldBy, true);
        for (int i = 0; i < 20; ++i) Frame(0.02f);
        EXPECT_EQ(movement.enabled(), c.enabledAfter);
        FreshDevice();
    }
}

TEST_F(UseWeaponTest, WithNoBulletsTheGunNeitherFiresNorRaisesItsFlagButStillStopsTheUser) {
    Start({Hero(kLauncher)});
    Bullets::SetBulletsToGun(kLauncher, 0);
    Wait(0.6f);
    Tap();
    EXPECT_FALSE(GunsAttacking());
    EXPECT_FALSE(Get<PlayerHorizontalMovement>("Hero").enabled());
    // The launcher fires 0.1 s after the pull, so a grenade would have appeared within these 0.2
    // s.
    for (int i = 0; i < 10; ++i) Frame(0.02f);
    EXPECT_EQ(Count("Grenade"), 0);
}

TEST_F(UseWeaponTest, ADelayedShotIsDroppedWhenTheUserIsOffTheHandChangedOrTheGunRanDry) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; they reach
        // the scene through the weapon user they are given.
        void (*meanwhile)(UseWeapon&);
    };
    const Case cases[] = {
        {"user switched off", [](UseWeapon& w) { w.setEnabled(false); }},
        {"sword in hand", [](UseWeapon& w) { w.ChangeWeapon(kSword); }},
        {"no weapon in hand", [](UseWeapon& w) { w.ChangeWeapon(-1); }},
        {"ran dry", [](UseWeapon&) { Bullets::SetBulletsToGun(kLauncher, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({Hero(kLauncher)});
        Wait(0.6f);
        Tap();  // the launcher fires 0.1 s after the pull
        // Proves that the pull was accepted. Without this, a launcher that was not ready would
        // also leave no grenade and the case would pass for the wrong reason.
        ASSERT_TRUE(GunsAttacking());
        // Taken between the pull and the due shot, so an equal count afterwards means the dropped
        // shot cost nothing. In the last case the count is set to 0 by the case itself.
        const int before = Bullets::GetBulletsOfGun(kLauncher);
        c.meanwhile(Hand());
        for (int i = 0; i < 10; ++i) Frame(0.02f);
        EXPECT_EQ(Count("Grenade"), 0);
        EXPECT_EQ(Bullets::GetBulletsOfGun(kLauncher), std::string(c.what) == "ran dry" ? 0 : before);
        FreshDevice();
    }
}

TEST_F(UseWeaponTest, OnlyThePlayersWeaponUserRefillsTheBulletsOfTheLevel) {
    Serve("Data/WeaponFactory",
          Catalogue({{"savingTypeOfBullets", "RestartBulletsOfAllGunsWhenRestartLevel"}}));
    // Set before the start so that the refill is visible: 2 becomes 12 when the hero's weapon user
    // starts.
    Bullets::SetBulletsToGun(kPistol, 2);
    Start({Hero(kPistol)});
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 12) << "the level starts with full guns";
    Bullets::SetBulletsToGun(kPistol, 4);
    // The enemy carries the same gun as the hero, so a refill by its weapon user would turn the 4
    // into 12. It is written as a template because it has to appear after the level has started.
    json enemy = ArmedWalker(10, json::object(), kPistol);
    content_.WriteTemplate("ArmedWalker", enemy.dump());
    engine().Instantiate({"ArmedWalker"}, {10, 0.5f, 0});
    Frame(0.02f);
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 4) << "an enemy made mid-level refills nothing";
}

TEST_F(UseWeaponTest, AGunWithoutABulletExitSaysSoOnceAndCostsNoBullet) {
    // Created before the scene starts, so that messages logged while it loads are caught too.
    engine::LogCapture log;
    Start({Hero(kLeftBlaster)});
    // Held for 0.8 s instead of tapped, to give the error the chance to repeat; the count below
    // must still be 1.
    Hold();
    for (int i = 0; i < 40; ++i) Frame(0.02f);
    Let();
    EXPECT_EQ(Bullets::GetBulletsOfGun(kLeftBlaster), 5);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("\"BulletInstantiator\""));
    EXPECT_TRUE(log.contains("\"Blank\""));
}

TEST_F(UseWeaponTest, ABadSavedWeaponInUseWarnsAndLeavesTheHandEmpty) {
    // Saved before the start because the hero reads it then. Its weaponTypeToUse of 0 makes the
    // hand go by the saved weapon, so the weapon 0 passed to Hero is not what ends up in it.
    Weapons::SetWeaponThatIsUsing(57);
    engine::LogCapture log;
    Start({Hero(0, {{"weaponTypeToUse", 0}})});
    EXPECT_EQ(Hand().weaponToUse, -1);
    EXPECT_FALSE(Hand().instantiatedWeapon);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"WeaponInUse\" is 57"));
    Tap();  // nothing in hand: the frame step does nothing
}

TEST_F(UseWeaponTest, WhileAnExceptionStateIsUpNoAttackStarts) {
    Start({Hero(kPistol, {{"enablePlayerStatesExceptions", true},
                          {"playerStatesExceptions", {static_cast<int>(State::IsUnderWater)}}})});
    PlayerStates::SetPlayerStateValue(State::IsUnderWater, true);
    Wait(0.3f);  // the check runs every 0.1 s
    Hold();
    for (int i = 0; i < 20; ++i) Frame(0.02f);
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 12);
    PlayerStates::SetPlayerStateValue(State::IsUnderWater, false);
    // The control is still held from before, so no new press is needed once the state is down. The
    // 0.2 s hold one check and one shot, but not a second, which would need another 0.26 s: 12
    // becomes 11.
    for (int i = 0; i < 10; ++i) Frame(0.02f);
    Let();
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 11);
}

}  // namespace

namespace {

TEST_F(UseWeaponTest, TheDisplayShowsTheWeaponItsBulletAndTheCountInItsPattern) {
    // Writes both templates with sprite names of the test's own, so the images can be matched by
    // name. The pistol keeps a BulletInstantiator child, the exit that a gun needs to fire.
    content_.WriteTemplate("Pistol", R"({"name": "Pistol", "components": [
        {"type": "SpriteRenderer", "sprite": "pistol_look", "color": "#ff0000"}],
        "children": [{"name": "BulletInstantiator", "position": [0.5, 0]}]})");
    content_.WriteTemplate("Bullet", R"({"name": "Bullet", "components": [
        {"type": "SpriteRenderer", "sprite": "bullet_look"}]})");
    json ui = {
        {"name", "UI"},
        {"children",
         {{{"name", "GunImage"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
          {{"name", "BulletImage"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
          {{"name", "BulletText"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
    engine::LogCapture quiet;  // the test sprites have no pictures
    Bullets::SetBulletsToGun(kPistol, 7);
    Start({ui, Hero(kPistol, {{"showGunImage", true},
                              {"uIOfGun", "GunImage"},
                              {"showBulletImage", true},
                              {"uIOfBullet", "BulletImage"},
                              {"iconIfUseMeleeWeapon", "melee_look"},
                              {"showBulletQuantity", true},
                              {"textOfBullets", "BulletText"},
                              {"formatBulletQuantity", "00"},
                              {"textInfiniteBullets", "no limit"}})});
    auto& gun = Get<engine::Image>("GunImage");
    auto& bullet = Get<engine::Image>("BulletImage");
    auto& count = Get<engine::Text>("BulletText");
    EXPECT_EQ(gun.sprite, "pistol_look");
    // The image takes over the tint of the weapon's sprite as well as its picture: #ff0000 is full
    // red, opaque.
    EXPECT_EQ(gun.color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bullet.sprite, "bullet_look");
    // The pattern "00" pads 7 to two digits, and the display puts a space in front.
    EXPECT_EQ(count.text, " 07");
    // No frame is stepped before the checks, so the change of weapon itself must update the
    // display. A melee weapon has no bullet to show and gets the configured icon and text.
    Hand().ChangeWeapon(kSword);
    EXPECT_EQ(bullet.sprite, "melee_look");
    EXPECT_EQ(count.text, "no limit");
}

}  // namespace

namespace {

// Wrong content never stops play: a weapon or bullet template that does not exist is reported,
// and the hand stays empty or the gun fires nothing.
TEST_F(UseWeaponTest, MissingWeaponAndBulletTemplatesAreReportedAndPlayGoesOn) {
    json catalogue = Catalogue();
    // A weapon's number is its position in the catalogue's list, so this breaks the sword alone.
    // The bullet entry changed next is the one the pistol fires.
    catalogue["weaponsData"][kSword]["weaponGameObject"] = "Nowhere";
    catalogue["bulletData"][0]["bulletGameObject"] = "NoBullet";
    Serve("Data/WeaponFactory", catalogue);
    engine::LogCapture log;
    Start({Hero(kSword)});
    EXPECT_FALSE(Hand().instantiatedWeapon);
    EXPECT_TRUE(log.contains("Nowhere"));
    Wait(0.4f);
    // An attack with an empty hand has to pass without harm before the change to the pistol.
    Tap();
    Wait(0.6f);
    Hand().ChangeWeapon(kPistol);
    Wait(0.3f);
    Hold();
    Wait(0.3f);
    Let();
    EXPECT_TRUE(log.contains("NoBullet"));
    EXPECT_EQ(Count("NoBullet"), 0);
}

}  // namespace

namespace {

TEST_F(UseWeaponTest, APlayerTurnedLeftFiresToTheLeftAndBackToTheRightWhenTurnedBack) {
    Start({Hero(kPistol)});
    // Turns the hero with a short press, waits until the pistol is ready again, fires once and
    // returns the sideways speed of the shot. Without a shot it returns 0, which fails both the
    // check for less than -9 and the one for more than 9.
    auto fire = [&](const char* key) {
        engine::Input::KeyDown(engine::Input::KeyCode(key));
        Wait(0.1f);
        engine::Input::KeyUp(engine::Input::KeyCode(key));
        Wait(0.3f);
        Tap();
        Frame(0.02f);
        engine::GameObject* shot = nullptr;
        for (engine::GameObject* o : engine().FindObjectsByName("Bullet")) shot = o;  // the newest
        return shot ? shot->GetComponent<engine::Body2D>()->velocity().x : 0.f;
    };
    EXPECT_LT(fire("left"), -9.f);
    EXPECT_EQ(Hand().weaponDirection, KestroEnumerations::DirectionsXAxisEnum::Left);
    // The left-flying bullet may still exist here, which is why the lambda looks at the newest
    // one.
    EXPECT_GT(fire("right"), 9.f);
    EXPECT_EQ(Hand().weaponDirection, KestroEnumerations::DirectionsXAxisEnum::Right);
}

}  // namespace
