/*
 * Draws the saved weapon state on shop boxes, highlights and bullet counters, and lets a button
 * change which weapon is in use. A click on SelectWeaponButton saves the weapon, changes the
 * player's hand and only then asks for a redraw, because WeaponBox and ShowUnlockedWeapons read
 * the saved value. SelectorButton stands apart from that redraw and moves its highlight on its own
 * clicks. ShowQuantityOfBullets is not told of changes either: a routine polls the count while the
 * component is enabled.
 */
#include "weapons/WeaponDisplays.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "saved/WeaponInventory.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponShop.h"

using KestroSavedData::WeaponInventory::Weapons;

KESTRO_REGISTER(WeaponBox)
KESTRO_REGISTER(SelectWeaponButton)
KESTRO_REGISTER(SelectorButton)
KESTRO_REGISTER(ShowUnlockedWeapons)
KESTRO_REGISTER(ShowQuantityOfBullets)

namespace {
// Accepts null for a reference that leads to no object, and calls SetActive only on a real change,
// so a repeated refresh does not switch objects that are already right.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// ---- WeaponBox

void WeaponBox::Describe(engine::Fields<WeaponBox>& f) {
    DescribeShopBox(f);
    f(KESTRO_FIELD(WeaponBox, weapon));
}

void WeaponBox::onDisable() {
    ShopBox::onDisable();
    RefreshSelection();
}

bool WeaponBox::Owned() const { return Weapons::IsWeaponInInventory(weapon.Index); }

// A saved position the catalogue lacks reads as -1 here, so no box of a real weapon shows as
// chosen then.
bool WeaponBox::Chosen() const { return WeaponCatalogue::WeaponInUse() == weapon.Index; }

// ---- SelectWeaponButton

void SelectWeaponButton::Describe(engine::Fields<SelectWeaponButton>& f) {
    f(KESTRO_FIELD(SelectWeaponButton, weaponToUse));
}

void SelectWeaponButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { SelectWeapon(); });
}

void SelectWeaponButton::onDisable() { clicks_.Stop(); }

// Inventory and starting gun are asked first. After that a box on this object allows the weapon
// only if it has startUnlocked set and names the same weapon: a box for weapon 2 does not free
// weapon 3.
bool SelectWeaponButton::MayUse(int weapon) const {
    if (WeaponCatalogue::WeaponIsOwnedOrFree(weapon)) return true;
    for (const WeaponBox* box : gameObject().GetComponents<WeaponBox>())
        if (box->startUnlocked && box->weapon.Index == weapon) return true;
    return false;
}

void SelectWeaponButton::SelectWeapon() {
    const int weapon = weaponToUse.Index;
    // Tested before ownership, so that a wrong position in the level data is logged as an error
    // and not as a weapon the player lacks.
    if (!WeaponCatalogue::CheckWeaponIndex(weapon, kTypeName, name(), "weaponToUse")) return;
    if (!MayUse(weapon)) {
        engine::Log::Warning("SelectWeaponButton on \"" + name() + "\": weapon " + std::to_string(weapon) +
                             " is not owned, so it is not selected");
        return;
    }
    Weapons::SetWeaponThatIsUsing(weapon);
    // Without a player weapon to change, the choice is still saved and the displays still redraw.
    if (UseWeapon* hand = Player::playerWeapon.get()) hand->ChangeWeapon(weapon);
    WeaponShop::RefreshWeaponDisplays();
}

// ---- SelectorButton

void SelectorButton::Describe(engine::Fields<SelectorButton>& f) {
    f(KESTRO_FIELD(SelectorButton, objecToEnable))(KESTRO_FIELD(SelectorButton, parentOfObjects));
}

void SelectorButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { Actions(); });
}

void SelectorButton::onDisable() { clicks_.Stop(); }

// Hides before it shows, since objecToEnable is expected among the children just hidden; in the
// other order the entry would put out its own highlight.
void SelectorButton::Actions() {
    if (engine::GameObject* parent = parentOfObjects.get())
        for (engine::GameObject* highlight : parent->children()) SetShown(highlight, false);
    SetShown(objecToEnable.get(), true);
}

void SelectorButton::onStart() {
    // A SelectWeaponButton takes precedence over a WeaponBox on the same object. With neither
    // there is no weapon to compare, and the highlights stay as they are.
    int weapon = -1;
    if (const auto* select = gameObject().GetComponent<SelectWeaponButton>())
        weapon = select->weaponToUse.Index;
    else if (const auto* box = gameObject().GetComponent<WeaponBox>())
        weapon = box->weapon.Index;
    else
        return;
    if (weapon == WeaponCatalogue::WeaponInUse()) Actions();
}

// ---- ShowUnlockedWeapons

void ItemToUnlock::Describe(engine::Fields<ItemToUnlock>& f) {
    f(KESTRO_FIELD(ItemToUnlock, weaponToCheck))(KESTRO_FIELD(ItemToUnlock, objectToEnable));
}

void ShowUnlockedWeapons::Describe(engine::Fields<ShowUnlockedWeapons>& f) {
    f(KESTRO_FIELD(ShowUnlockedWeapons, whatToShow))(KESTRO_FIELD(ShowUnlockedWeapons, weaponsToShow))(
        KESTRO_FIELD(ShowUnlockedWeapons, enableObjectInException))(
        KESTRO_FIELD(ShowUnlockedWeapons, objectToEnable));
}

void ShowUnlockedWeapons::onEnable() { Refresh(); }

void ShowUnlockedWeapons::Refresh() {
    const int inUse = WeaponCatalogue::WeaponInUse();
    for (const ItemToUnlock& item : weaponsToShow) {
        const int weapon = item.weaponToCheck.Index;
        // With weapon 2 in use and weapons 0 and 2 owned, the in-use option shows only the item
        // for 2, while the inventory option shows the items for 0 and 2.
        const bool shown = whatToShow == OptionsToShowWeapons::EnableTheWeaponThatIsUsing
                               ? weapon == inUse
                               : Weapons::IsWeaponInInventory(weapon);
        SetShown(item.objectToEnable.get(), shown);
        foundSomeone = foundSomeone || shown;
    }
    // With nothing found so far and enableObjectInException off, objectToEnable keeps whatever
    // state it had.
    if (foundSomeone)
        SetShown(objectToEnable.get(), false);
    else if (enableObjectInException)
        SetShown(objectToEnable.get(), true);
}

// ---- ShowQuantityOfBullets

void ShowQuantityOfBullets::Describe(engine::Fields<ShowQuantityOfBullets>& f) {
    f(KESTRO_FIELD(ShowQuantityOfBullets, weaponToShowBullets))(KESTRO_FIELD(ShowQuantityOfBullets, format))(
        KESTRO_FIELD(ShowQuantityOfBullets, textIfInfiniteBullets));
}

void ShowQuantityOfBullets::onEnable() {
    thisText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    // BulletCount never returns less than 0, so -1 matches no count and the first Show writes the
    // text even for 0 bullets.
    shownCount_ = -1;
    if (!WeaponCatalogue::CheckWeaponIndex(weaponToShowBullets.Index, kTypeName, name(),
                                           "weaponToShowBullets"))
        return;
    // KeepShowing loops without end, so the handle is kept for onDisable to stop it.
    refresh_ = StartRoutine(KeepShowing());
}

void ShowQuantityOfBullets::onDisable() { StopRoutine(refresh_); }

void ShowQuantityOfBullets::Show() {
    engine::Text* text = thisText.get();
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToShowBullets.Index);
    if (!text || !weapon) return;
    if (weapon->infiniteBullets) {
        // -2 marks the infinite text as already written. It differs from -1 and from every real
        // count, so if the weapon stops being infinite the next pass writes the number.
        if (shownCount_ != -2) text->text = textIfInfiniteBullets;
        shownCount_ = -2;
        return;
    }
    const int count = WeaponCatalogue::BulletCount(weaponToShowBullets.Index);
    if (count == shownCount_) return;  // nothing new to write
    text->text = engine::FormatNumber(count, " " + format);
    shownCount_ = count;
}

engine::Routine ShowQuantityOfBullets::KeepShowing() {
    while (true) {
        Show();
        co_await engine::WaitSeconds{0.1f};
    }
}
