/*
 * Checks the weapon shop's buttons, boxes and displays against the saved currency, inventory and
 * weapon in use. A test usually saves its state, loads a small scene that reads it, and calls a
 * component's method directly in place of a click or a confirmation. The result is then read back
 * from the saved values, the hero's hand, the texts and the objects that are active. Tests that
 * loop over a table take a fresh device after each case, because saved state outlives a scene.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "saved/Scores.h"
#include "tests/weapons/WeaponTestSupport.h"
#include "weapons/WeaponDisplays.h"
#include "weapons/WeaponShopButtons.h"

using namespace weapontest;
using KestroSavedData::Scores::Accumulated;

namespace {

// These names are the link between scene and checks: Box writes the same ones into its WeaponBox
// fields and Look finds them again, so "PistolBox" needs "PistolBoxLocked" and its two siblings.
json Looks(const std::string& prefix) {
    return json::array(
        {{{"name", prefix + "Unlocked"}}, {{"name", prefix + "Locked"}}, {{"name", prefix + "Selected"}}});
}

/// A box of weapon `weapon` named `name` with its three looks as children.
json Box(const std::string& name, int weapon, bool startUnlocked = false, json more = json::array()) {
    json components = json::array({{{"type", "WeaponBox"},
                                    {"weapon", {{"Index", weapon}}},
                                    {"startUnlocked", startUnlocked},
                                    {"objectToActivateIfIsUnlocked", name + "Unlocked"},
                                    {"objectToActivateIfIsLocked", name + "Locked"},
                                    {"objectToActivateIfIsSelected", name + "Selected"}}});
    // Extra components sit on the box's own object, which lets a select button share it with the
    // WeaponBox.
    for (auto& c : more) components.push_back(c);
    return {{"name", name}, {"components", components}, {"children", Looks(name)}};
}

class WeaponShopTest : public WeaponSceneTest {
  protected:
    // Joins the names of the active looks, so two at once would read "UnlockedSelected" and none
    // would read as empty. Comparing with a single name therefore also proves that the other two
    // are hidden.
    std::string Look(const std::string& box) {
        std::string shown;
        for (const char* look : {"Unlocked", "Locked", "Selected"})
            if (Object(box + look).activeSelf()) shown += look;
        return shown;
    }
    template <typename T>
    T& Button(json fields, const std::string& name = "Buy") {
        // The price of 50 is paid from score type 0, the one the tests fill through Accumulated.
        // Entries in `fields` replace these defaults. The returned reference belongs to the scene
        // loaded here and must not be used after another Start.
        json c = {{"type", T::kTypeName}, {"price", 50}, {"ScoreType", {{"Index", 0}}}};
        for (auto& [k, v] : fields.items()) c[k] = v;
        Start({Hero(kSword), Box("PistolBox", kPistol), {{"name", name}, {"components", json::array({c})}}});
        return Get<T>(name);
    }
};

TEST_F(WeaponShopTest, BuyingAWeaponWithExactlyThePriceOwnsItHoldsItAndRedrawsTheBoxes) {
    Accumulated::SetAccumulated(0, 50);
    engine::LogCapture quiet;  // no confirmation panel in this scene
    auto& buy = Button<BuyWeaponButton>({{"weaponToBuy", {{"Index", kPistol}}}});
    EXPECT_EQ(Look("PistolBox"), "Locked");
    // No frame runs between this call and the checks, so the payment, the hand and the box must
    // all be up to date when it returns.
    buy.YesFunction();
    EXPECT_EQ(Accumulated::GetAccumulated(0), 0);
    EXPECT_TRUE(Weapons::IsWeaponInInventory(kPistol));
    EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), kPistol);
    EXPECT_EQ(Hand().weaponToUse, kPistol);
    EXPECT_EQ(Look("PistolBox"), "Selected");
}

TEST_F(WeaponShopTest, AWeaponOwnedAlreadyIsSelectedNotChargedAgain) {
    // 80 would cover the price of 50, so a second charge would show as 30.
    Accumulated::SetAccumulated(0, 80);
    Weapons::SetWeaponToInventory(kPistol);
    engine::LogCapture quiet;
    auto& buy = Button<BuyWeaponButton>({{"weaponToBuy", {{"Index", kPistol}}}});
    buy.YesFunction();
    EXPECT_EQ(Accumulated::GetAccumulated(0), 80);
    EXPECT_EQ(Hand().weaponToUse, kPistol);
}

TEST_F(WeaponShopTest, TooLittleCurrencyBuysNothingAndBulletsAreAddedWhenPaid) {
    // One less than the price, so the purchase must be refused and the pistol keeps its default 12
    // bullets.
    Accumulated::SetAccumulated(0, 49);
    engine::LogCapture quiet;
    auto& buy = Button<BuyBulletsButton>(
        {{"weaponToBuyBullets", {{"Index", kPistol}}}, {"bulletsQuantityToBuy", 20}});
    buy.YesFunction();
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 12);
    // The same button is pressed again after the balance changes, so it must read the currency at
    // the press: 120 - 50 leaves 70, and 12 + 20 bullets make 32.
    Accumulated::SetAccumulated(0, 120);
    buy.YesFunction();
    EXPECT_EQ(Bullets::GetBulletsOfGun(kPistol), 32);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 70);
}

TEST_F(WeaponShopTest, AShopButtonForAWeaponTheCatalogueLacksSellsNothing) {
    // 100 is enough for the price, so the refusal can come only from index 9, which lies beyond
    // the catalogue's last position, 5.
    Accumulated::SetAccumulated(0, 100);
    engine::LogCapture log;
    Button<BuyWeaponButton>({{"weaponToBuy", {{"Index", 9}}}}).YesFunction();
    EXPECT_EQ(Accumulated::GetAccumulated(0), 100);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "weaponToBuy 9"));
}

TEST_F(WeaponShopTest, TheSelectButtonSelectsOnlyAWeaponThePlayerMayUse) {
    struct Case {
        const char* what;
        bool owned, startUnlockedBox;
        int selected;
    };
    const Case cases[] = {
        {"owned", true, false, kPistol},
        {"shown unlocked by its box", false, true, kPistol},
        {"locked", false, false, kSword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owned) Weapons::SetWeaponToInventory(kPistol);
        engine::LogCapture log;
        json select = {{"type", "SelectWeaponButton"}, {"weaponToUse", {{"Index", kPistol}}}};
        // The sword is in use beforehand, so a refused selection shows as the sword still being in
        // the hand.
        Weapons::SetWeaponThatIsUsing(kSword);
        Start({Hero(kSword, {{"weaponTypeToUse", 0}}),
               Box("PistolBox", kPistol, c.startUnlockedBox, json::array({select}))});
        Get<SelectWeaponButton>("PistolBox").SelectWeapon();
        EXPECT_EQ(Weapons::GetWeaponThatIsUsing(), c.selected);
        EXPECT_EQ(Hand().weaponToUse, c.selected);
        // Compares both ways: the warning must appear in the locked case and be absent when the
        // pistol was selected.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "not owned"), c.selected == kSword);
        // Without this the pistol owned in the first case would still be owned in the locked one.
        FreshDevice();
    }
}

TEST_F(WeaponShopTest, TheBoxShowsLockedUnlockedOrSelected) {
    struct Case {
        bool startUnlocked, owned, inUse;
        const char* look;
    };
    // Being in use outranks being unlocked, and a box that starts unlocked needs no owned weapon
    // to show either look.
    const Case cases[] = {{false, false, false, "Locked"},
                          {false, true, false, "Unlocked"},
                          {false, true, true, "Selected"},
                          {true, false, false, "Unlocked"},
                          {true, false, true, "Selected"}};
    for (const Case& c : cases) {
        if (c.owned) Weapons::SetWeaponToInventory(kPistol);
        Weapons::SetWeaponThatIsUsing(c.inUse ? kPistol : kSword);
        Start({Box("PistolBox", kPistol, c.startUnlocked)});
        EXPECT_EQ(Look("PistolBox"), c.look) << c.startUnlocked << c.owned << c.inUse;
        FreshDevice();
    }
}

TEST_F(WeaponShopTest, TheUnlockedWeaponsShowAndTheExceptionStaysHiddenOnceOneWasShown) {
    json items =
        json::array({{{"weaponToCheck", {{"Index", kPistol}}}, {"objectToEnable", "PistolShown"}},
                     {{"weaponToCheck", {{"Index", kLauncher}}}, {"objectToEnable", "LauncherShown"}}});
    json show = {
        {"name", "Shelf"},
        {"components", json::array({{{"type", "ShowUnlockedWeapons"},
                                     {"whatToShow", 0},
                                     {"weaponsToShow", items},
                                     {"enableObjectInException", true},
                                     {"objectToEnable", "Empty"}}})},
        {"children",
         {{{"name", "PistolShown"}}, {{"name", "LauncherShown"}}, {{"name", "Empty"}, {"active", false}}}}};
    Start({show});
    auto& shelf = Get<ShowUnlockedWeapons>("Shelf");
    // The scene holds "Empty" inactive, so it is the shelf that turned it on, as neither listed
    // weapon is owned.
    EXPECT_TRUE(Object("Empty").activeSelf());
    EXPECT_FALSE(Object("PistolShown").activeSelf());
    Weapons::SetWeaponToInventory(kLauncher);
    shelf.Refresh();
    EXPECT_TRUE(Object("LauncherShown").activeSelf());
    EXPECT_FALSE(Object("Empty").activeSelf());
    // Nothing is owned now, just as at the start, yet the exception stays hidden: the outcome
    // depends on what the shelf has shown before, not on the inventory alone.
    KestroSavedData::WeaponInventory::Weapons::DeleteWeaponOfInventory(kLauncher);
    shelf.Refresh();
    EXPECT_FALSE(Object("Empty").activeSelf()) << "never shown again once an item was shown";
}

TEST_F(WeaponShopTest, TheBulletCountShowsEveryTenthOfASecondAndInfinityAsItsText) {
    json counts = json::array(
        {{{"name", "PistolCount"},
          {"components",
           {{{"type", "Text"}},
            {{"type", "ShowQuantityOfBullets"}, {"weaponToShowBullets", {{"Index", kPistol}}}}}}},
         {{"name", "SwordCount"},
          {"components",
           {{{"type", "Text"}},
            {{"type", "ShowQuantityOfBullets"}, {"weaponToShowBullets", {{"Index", kSword}}}}}}}});
    Start(counts);
    EXPECT_EQ(Get<engine::Text>("PistolCount").text, " 12");
    EXPECT_EQ(Get<engine::Text>("SwordCount").text, "inf");
    Bullets::SetBulletsToGun(kPistol, 7);
    // The saved count was changed without telling the display, so it has to notice by itself. Six
    // frames of 0.02 s make 0.12 s, just past its interval of 0.1 s.
    Wait(0.12f);
    EXPECT_EQ(Get<engine::Text>("PistolCount").text, " 7");
}

TEST_F(WeaponShopTest, TheEntryOfTheWeaponInUseIsHighlightedAtStartAndAClickMovesTheHighlight) {
    Weapons::SetWeaponToInventory(kPistol);
    // Saved before Start because the highlight is chosen as the scene starts; both marks begin
    // inactive, so an active one was switched on by its entry.
    Weapons::SetWeaponThatIsUsing(kPistol);
    auto entry = [](const std::string& name, int weapon) {
        return json{
            {"name", name},
            {"components",
             {{{"type", "SelectWeaponButton"}, {"weaponToUse", {{"Index", weapon}}}},
              {{"type", "SelectorButton"}, {"objecToEnable", name + "Mark"}, {"parentOfObjects", "Marks"}}}}};
    };
    json marks = {
        {"name", "Marks"},
        {"children",
         {{{"name", "SwordMark"}, {"active", false}}, {{"name", "PistolMark"}, {"active", false}}}}};
    engine::LogCapture quiet;  // the entries have no Button in this scene
    Start({marks, entry("Sword", kSword), entry("Pistol", kPistol)});
    EXPECT_TRUE(Object("PistolMark").activeSelf());
    EXPECT_FALSE(Object("SwordMark").activeSelf());
    Get<SelectorButton>("Sword").Actions();
    EXPECT_TRUE(Object("SwordMark").activeSelf());
    EXPECT_FALSE(Object("PistolMark").activeSelf());
}

}  // namespace
