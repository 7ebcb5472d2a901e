/*
 * Puts a hero onto weapon and bullet pick-ups and checks the saved bullets and inventory, the
 * weapon in the hand, the count on screen and whether the pick-up is gone. Saved state is written
 * before Take, because Take loads the scene and the hero reads its weapon from that state. The
 * last test starts its own scene, since there the hero must stay away from the pick-up.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "tests/weapons/WeaponTestSupport.h"
#include "weapons/WeaponPickUps.h"

using namespace weapontest;

namespace {

/// A pick-up at x = 3 whose component is `component`.
json PickUp(json component) {
    return {
        {"name", "PickUp"},
        {"position", {3, 0.5}},
        {"components", {{{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}, component}}};
}

json BulletsCount() { return {{"name", "Count"}, {"components", json::array({{{"type", "Text"}}})}}; }

class WeaponPickUpsTest : public WeaponSceneTest {
  protected:
    /// The hero (holding the saved weapon, its count shown in "Count") walks into the pick-up.
    void Take(json component) {
        // weaponTypeToUse 0 replaces the 1 that Hero sets, so the hand follows the saved weapon in
        // use and not the index passed as the first argument.
        Start({Hero(0, {{"weaponTypeToUse", 0},
                        {"showBulletQuantity", true},
                        {"textOfBullets", "Count"},
                        {"formatBulletQuantity", "0"}}),
               PickUp(std::move(component)), BulletsCount()});
        Object("Hero").transform().setPosition({3, 0.5f, 0});
        Frame(0.02f);
        Frame(0.02f);
    }
    static json Weapon(json fields) {
        json c = {{"type", "ObtainWeapon_OnTrigger"}};
        for (auto& [k, v] : fields.items()) c[k] = v;
        return c;
    }
};

TEST_F(WeaponPickUpsTest, AWeaponAlreadyOwnedWithBothBulletRulesEndsAtItsDefaultBullets) {
    Weapons::SetWeaponToInventory(kPistol);
    // Starting from 3 tells the outcomes apart: untouched bullets would stay at 3, adding the
    // default 12 would give 15, and restarting gives 12.
    Bullets::SetBulletsToGun(kPistol, 3);
    Take(Weapon({{"gunToObtain", kPistol},
                 {"addBulletsIfItHaveTheGun", true},
                 {"restartBulletsIfItHaveTheGun", true}}));
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 12);
    EXPECT_EQ(Count("PickUp"), 0);
}

TEST_F(WeaponPickUpsTest, AWeaponPutIntoTheHandIsSavedAsInUseEvenWhenOnlyForThisLevel) {
    Weapons::SetWeaponThatIsUsing(-1);  // an empty hand: a new player's first weapon
    Take(Weapon({{"gunToObtain", kPistol},
                 {"placeToPlayer", true},
                 {"useOnlyForThisLevel", true},
                 {"saveInWeaponInventory", true}}));
    EXPECT_EQ(Hand().weaponToUse, kPistol);
    EXPECT_TRUE(Hand().instantiatedWeapon);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), kPistol);
    EXPECT_TRUE(Weapons::IsWeaponInInventory(kPistol));
    EXPECT_EQ(Get<engine::Text>("Count").text, " 12");
}

TEST_F(WeaponPickUpsTest, APickUpOfAWeaponTheCatalogueLacksSaysSoGrantsNothingAndGoes) {
    Weapons::SetWeaponThatIsUsing(kSword);
    engine::LogCapture log;
    // The test catalogue holds six weapons at positions 0 to 5, so 40 names none of them.
    Take(Weapon({{"gunToObtain", 40}, {"saveInWeaponInventory", true}, {"placeToPlayer", true}}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "gunToObtain 40"));
    EXPECT_FALSE(Weapons::IsWeaponInInventory(40));
    EXPECT_EQ(Hand().weaponToUse, kSword);
    EXPECT_EQ(Count("PickUp"), 0);
}

TEST_F(WeaponPickUpsTest, BulletsGoToTheWeaponInUseItsExceptionOrOneNamedWeapon) {
    struct Case {
        const char* what;
        int inUse;
        json fields;
        int receiver;  // -1: none
    };
    // The first row sets gunIfException too; it must have no effect while the weapon in use is not
    // among the exceptions.
    const Case cases[] = {
        {"the weapon in use",
         kPistol,
         {{"bulletsToGunThatIsUsing", true}, {"gunIfException", kLauncher}},
         kPistol},
        {"no weapon in use",
         -1,
         {{"bulletsToGunThatIsUsing", true}, {"gunIfException", kLauncher}},
         kLauncher},
        {"an excepted weapon",
         kPistol,
         {{"bulletsToGunThatIsUsing", true},
          {"weaponExceptions", {kSword, kPistol}},
          {"gunIfException", kLauncher}},
         kLauncher},
        {"a named weapon",
         kPistol,
         {{"giveBulletsToSpecificGun", true}, {"specificGun", kLauncher}},
         kLauncher},
        {"neither", kPistol, json::object(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapons::SetWeaponThatIsUsing(c.inUse);
        // By default the pistol has 12 bullets and the launcher 3, so a grant of 5 shows as 17 or
        // 8 while the other gun keeps its default.
        json pickUp = {{"type", "ObtainBullets_OnTrigger"}, {"bulletsQuantity", 5}};
        for (auto& [k, v] : c.fields.items()) pickUp[k] = v;
        Take(pickUp);
        EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), c.receiver == kPistol ? 17 : 12);
        EXPECT_EQ(Bullets::GetBulletsOfGun(kLauncher), c.receiver == kLauncher ? 8 : 3);
        EXPECT_EQ(Count("PickUp"), 0);
        if (c.receiver == kPistol) {
            EXPECT_EQ(Get<engine::Text>("Count").text, " 17") << "the display is redrawn";
        }
        // Bullet counts are saved, so without a new store the launcher's 8 from the second case
        // would carry over and become 13 in the third.
        FreshDevice();
    }
}

TEST_F(WeaponPickUpsTest, OnlyThePlayerOrItsMountTakesAPickUp) {
    // The dummy stands on the pick-up at x = 3 while the hero stays at x = 0, so the trigger is
    // overlapped by an object tagged Enemy and must ignore it.
    Start({Hero(kSword), PickUp(Weapon({{"gunToObtain", kPistol}, {"saveInWeaponInventory", true}})),
           Dummy(3, "Passer")});
    Frame(0.02f);
    EXPECT_EQ(Count("PickUp"), 1);
    EXPECT_FALSE(Weapons::IsWeaponInInventory(kPistol));
}

}  // namespace
