// The shipped Store sells weapons and bullets through its confirmation panel, and a level then
// starts with the weapon bought in the player's hand.
#include "data/KestroCatalogues.h"
#include "engine/ui/Text.h"
#include "game/ProcessState.h"
#include "player/Player.h"
#include "saved/Scores.h"
#include "saved/WeaponInventory.h"
#include "tests/support/ShippedContentTest.h"
#include "weapons/UseWeapon.h"

namespace {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::WeaponInventory::Bullets;
using KestroSavedData::WeaponInventory::Weapons;

// The pistol's position in the shipped catalogue, which is also the number in the Store's object
// names, such as "Weapon1Buy".
constexpr int kPistol = 1;

class WeaponStoreTest : public ShippedContentTest {
  protected:
    // Buys through the panel as a player would. The run at the end gives the displays time to
    // catch up, since bullet counts are redrawn every tenth of a second. A failed ASSERT leaves
    // this helper but not the calling test, which goes on to its own checks.
    void Buy(const std::string& button) {
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(Shown("ConfirmPanel")) << button;
        ASSERT_TRUE(Click("ConfirmYes"));
        Run(0.15f);
    }
    std::string TextOf(const std::string& name) const {
        return Object(name).GetComponent<engine::Text>()->text;
    }
};

TEST_F(WeaponStoreTest, APistolBoughtWithItsExactPriceIsHeldAndItsBulletsAreSoldToo) {
    // Pays for both purchases with nothing left over: the pistol takes 30 and leaves 5, and the
    // bullets take those 5.
    Accumulated::SetAccumulated(0, 35);
    Start("Store");
    Run(0.2f);
    ASSERT_TRUE(Click("TabWeapons"));
    Run(0.15f);
    EXPECT_TRUE(Shown("Weapon0Selected")) << "the sword is free and in hand";
    EXPECT_TRUE(Shown("Weapon0Glow"));
    ASSERT_TRUE(Shown("Weapon1Locked"));
    Buy("Weapon1Buy");
    EXPECT_EQ(Accumulated::GetAccumulated(0), 5);
    EXPECT_TRUE(Weapons::IsWeaponInInventory(kPistol));
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), kPistol);
    EXPECT_TRUE(Shown("Weapon1Selected"));
    EXPECT_TRUE(Shown("Weapon0Unlocked"));
    EXPECT_TRUE(Shown("PreviewPistol")) << "the preview bird holds it";
    EXPECT_TRUE(Shown("Weapon1Glow"));
    EXPECT_FALSE(Shown("Weapon0Glow"));
    ASSERT_TRUE(Click("Weapon0Select"));  // back to the sword, and then the pistol again
    Run(0.15f);
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), 0);
    EXPECT_TRUE(Shown("Weapon0Glow"));
    ASSERT_TRUE(Click("Weapon1Select"));
    Run(0.15f);
    EXPECT_TRUE(Shown("Weapon1Glow"));
    EXPECT_FALSE(Shown("Weapon0Glow"));

    ASSERT_TRUE(Click("TabBullets"));
    Run(0.15f);
    // The pistol came with its 30 default bullets, and the pack bought next adds 10.
    EXPECT_EQ(TextOf("Bullets1Count"), " 30");
    Buy("Bullets1Buy");
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 40);
    EXPECT_EQ(TextOf("Bullets1Count"), " 40");
    EXPECT_EQ(Accumulated::GetAccumulated(0), 0);

    // The level reads the same saved data as the Store, so the pistol stays in use, but its 40
    // bullets go back to 30.
    Start("World1-Level1");
    Run(0.1f);
    ASSERT_TRUE(Player::playerWeapon);
    EXPECT_EQ(Player::playerWeapon->weaponToUse, kPistol);
    EXPECT_EQ(TextOf("BulletCount"), " 30") << "a level starts its gun in use with its default bullets";
}

}  // namespace
