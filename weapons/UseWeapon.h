#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "data/WeaponFactory.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
class Image;
class Text;
}  // namespace engine
class AIEnemyMovement;
class AIFlyingEnemy;
class Enemy;
class TargetDetector;

/// Holds one weapon of the catalogue on a character (the player, an enemy or a ridden mount):
/// makes the weapon object at `weaponPosition`, attacks on the attack control or whenever its
/// sight zone locates a target, switches a melee weapon's collider on and off, fires a gun's
/// bullets after its delay, counts bullets in the saved progress, raises the attack flags and
/// can stop the character's movement for a while during an attack.
class UseWeapon : public engine::Component {
    KESTRO_COMPONENT(UseWeapon)
  public:
    enum class UsedBy : int { Player = 0, Enemy = 1, Mount = 2 };
    enum class WeaponTypeToUse : int { UseTheSavedWeapon = 0, UseSpecificWeapon = 1 };
    using DirectionsXAxisEnum = KestroEnumerations::DirectionsXAxisEnum;

    UsedBy usedBy = UsedBy::Player;
    /// Child of the character where the weapon object is made and attached.
    engine::Ref<engine::GameObject> weaponPosition;
    WeaponTypeToUse weaponTypeToUse = WeaponTypeToUse::UseTheSavedWeapon;
    /// The weapon in hand (a position in the weapon catalogue); -1: none.
    int weaponToUse = 0;
    bool automaticShootingWithTarget = false;
    engine::Ref<TargetDetector> targetDetector;
    int inputControl = 0;
    bool showGunImage = false;
    engine::Ref<engine::Image> uIOfGun;
    bool showBulletImage = false;
    engine::Ref<engine::Image> uIOfBullet;
    std::string iconIfUseMeleeWeapon;
    bool showBulletQuantity = false;
    engine::Ref<engine::Text> textOfBullets;
    std::string formatBulletQuantity;
    std::string textInfiniteBullets;
    bool enablePlayerStatesExceptions = false;
    std::vector<KestroEnumerations::PlayerStatesEnum> playerStatesExceptions;

    // Run-time state. Times are seconds of game time.
    bool someExceptionEnabled = false;
    engine::Ref<Enemy> enemyStates;
    DirectionsXAxisEnum weaponDirection = DirectionsXAxisEnum::Left;
    engine::Vec3 originalRotationOfWeapon{};
    float timerToNextShot = 0;
    engine::Ref<engine::GameObject> instantiatedWeapon;
    float timerToDisableCollider = 0;
    bool startTimerToDisableCollider = false;
    bool startTimerToStopMovement = false;
    float timerForStoppingTime = 0;
    bool startTimerForDelayOfAttak = false;
    float timerForDelayOfAttack = 0;

    static void Describe(engine::Fields<UseWeapon>& f);

    /// Puts weapon `weaponNumber` into the hand (-1: none); the player's choice is saved.
    void ChangeWeapon(int weaponNumber);
    /// Redraws the weapon picture, bullet picture and bullet count that are switched on.
    void RefreshUIWeapon();
    /// One shot attempt: too early or without bullets it does nothing.
    void ShootBullet();
    /// Turns the bullet exit point to the side the character faces.
    void ChangeBulletDirection(DirectionsXAxisEnum direction);
    /// One frame of the stop timer: the movement comes back after the weapon's stoppingTime.
    void ReturnMovementTimer();
    /// One frame of the melee switch-on timer.
    void DelayToAttack();

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

  private:
    void ResetBulletsForTheLevel() const;
    void MeleeStep(const WeaponData& weapon, float dt);
    void GunStep(const WeaponData& weapon);
    bool TargetLocated() const;
    bool FacingLeft() const;
    bool Facing(DirectionsXAxisEnum direction) const;
    void SetAttackFlag(const WeaponData& weapon, bool value);
    void SwitchMeleeCollider(bool on);
    void MakeWeaponObject(const WeaponData& weapon);
    void PrepareShots(const WeaponData& weapon);
    engine::Routine DelayedShot(float delay);
    void FireNow();
    engine::Routine CheckExceptions();
    void StopMovement(const WeaponData& weapon);
    void RestoreMovement();
    void StopBody();
    /// A player flag that is present and raised (a scene without a player has none).
    static bool PlayerFlagRaised(KestroEnumerations::PlayerStatesEnum state);

    engine::Ref<engine::GameObject> bulletInstantiator_;
    bool reportedNoInstantiator_ = false;
    bool reportedNoPosition_ = false;
    // What the running stop switched off, to switch back exactly that.
    engine::Ref<engine::Component> stoppedMovement_;
    bool stoppedEnemySpeeds_ = false;
};
