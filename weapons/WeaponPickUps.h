#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"

/// A weapon lying in the level: the player (or the ridden mount) that enters its trigger area
/// gets the weapon, into the inventory, into the hand or both, and the pick-up goes at once.
class ObtainWeapon_OnTrigger : public engine::Component {
    KESTRO_COMPONENT(ObtainWeapon_OnTrigger)
  public:
    int gunToObtain = 0;
    bool saveInWeaponInventory = false;
    bool placeToPlayer = false;
    /// The weapon is not saved as the weapon in use (putting it into the hand still saves it).
    bool useOnlyForThisLevel = false;
    bool addBulletsIfItHaveTheGun = false;
    bool restartBulletsIfItHaveTheGun = false;

    static void Describe(engine::Fields<ObtainWeapon_OnTrigger>& f);
    void onTriggerEnter(const engine::Collision& other) override;

  private:
    void Grant();
};

/// Bullets lying in the level, for the weapon in use or for one named weapon; taken by the
/// player (or the ridden mount) entering the trigger area, then gone.
class ObtainBullets_OnTrigger : public engine::Component {
    KESTRO_COMPONENT(ObtainBullets_OnTrigger)
  public:
    bool bulletsToGunThatIsUsing = false;
    /// Weapons that never get these bullets; gunIfException gets them instead (also with no
    /// weapon in use).
    std::vector<int> weaponExceptions;
    int gunIfException = 0;
    bool giveBulletsToSpecificGun = false;
    int specificGun = 0;
    int bulletsQuantity = 0;

    static void Describe(engine::Fields<ObtainBullets_OnTrigger>& f);
    /// Adds bulletsQuantity to the bullets of gunNumber.
    void AddBulletsToGun(int gunNumber);
    void onTriggerEnter(const engine::Collision& other) override;

  private:
    /// The weapon that receives the bullets, or -1 for none.
    int ReceivingWeapon() const;
};
