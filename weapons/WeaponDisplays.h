#pragma once
#include <string>
#include <vector>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shared/ButtonClicks.h"
#include "shop/ShopBox.h"

namespace engine {
class Text;
}

/// One weapon of the shop as locked, unlocked or selected, following the saved state.
class WeaponBox : public ShopBox {
    KESTRO_COMPONENT(WeaponBox)
  public:
    KestroLists::ListOfWeapons weapon;

    static void Describe(engine::Fields<WeaponBox>& f);
    void onDisable() override;

  protected:
    bool Owned() const override;
    bool Chosen() const override;
};

/// Puts a weapon the player may use into the hand: owned, free (the catalogue's starting gun)
/// or shown unlocked by a WeaponBox of the same weapon on the same object.
class SelectWeaponButton : public engine::Component {
    KESTRO_COMPONENT(SelectWeaponButton)
  public:
    KestroLists::ListOfWeapons weaponToUse;

    static void Describe(engine::Fields<SelectWeaponButton>& f);
    void SelectWeapon();

    void onEnable() override;
    void onDisable() override;

  private:
    bool MayUse(int weapon) const;
    ButtonClicks clicks_;
};

/// The highlight of the chosen entry in a weapon list: a click shows this entry's highlight and
/// hides the others; at start the entry of the weapon in use shows its own.
class SelectorButton : public engine::Component {
    KESTRO_COMPONENT(SelectorButton)
  public:
    engine::Ref<engine::GameObject> objecToEnable;
    /// Its children are the highlights of every entry of the list.
    engine::Ref<engine::GameObject> parentOfObjects;

    static void Describe(engine::Fields<SelectorButton>& f);
    void Actions();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    ButtonClicks clicks_;
};

/// One weapon and the object shown when it is unlocked (or in use).
struct ItemToUnlock {
    KestroLists::ListOfWeapons weaponToCheck;
    engine::Ref<engine::GameObject> objectToEnable;

    static void Describe(engine::Fields<ItemToUnlock>& f);
};

/// Shows the objects of the weapons in the inventory, or of the weapon in use; with none shown,
/// an exception object instead.
class ShowUnlockedWeapons : public engine::Component {
    KESTRO_COMPONENT(ShowUnlockedWeapons)
  public:
    enum class OptionsToShowWeapons : int {
        EnableTheWeaponsOfTheInventory = 0,
        EnableTheWeaponThatIsUsing = 1
    };

    OptionsToShowWeapons whatToShow = OptionsToShowWeapons::EnableTheWeaponsOfTheInventory;
    std::vector<ItemToUnlock> weaponsToShow;
    bool enableObjectInException = false;
    engine::Ref<engine::GameObject> objectToEnable;
    /// Once an item has been shown, the exception object stays hidden.
    bool foundSomeone = false;

    static void Describe(engine::Fields<ShowUnlockedWeapons>& f);
    void Refresh();
    void onEnable() override;
};

/// The bullet count of one weapon in the Text on the same object, redrawn every 0.1 s.
class ShowQuantityOfBullets : public engine::Component {
    KESTRO_COMPONENT(ShowQuantityOfBullets)
  public:
    KestroLists::ListOfWeapons weaponToShowBullets;
    std::string format = "0";
    std::string textIfInfiniteBullets = "inf";
    engine::Ref<engine::Text> thisText;

    static void Describe(engine::Fields<ShowQuantityOfBullets>& f);
    void onEnable() override;
    void onDisable() override;

  private:
    void Show();
    engine::Routine KeepShowing();
    engine::RoutineHandle refresh_;
    int shownCount_ = -1;  // the count on screen: no new text while it is unchanged
};
