// The gun's side of the weapon user: the shot, its delay, and where the bullets leave.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "weapons/BulletOfWeapon.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponCatalogue.h"

void UseWeapon::ShootBullet() {
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    if (!weapon || timerToNextShot < weapon->timeToNextShot) return;
    if (!weapon->infiniteBullets && WeaponCatalogue::BulletCount(weaponToUse) < 1) return;
    SetAttackFlag(*weapon, true);
    timerToNextShot = 0;
    StartRoutine(DelayedShot(weapon->delayTimeBeforeShotActivation));
}

engine::Routine UseWeapon::DelayedShot(float delay) {
    co_await engine::WaitSeconds{delay};
    FireNow();
}

// The weapon and its bullet are read now: a change of weapon during the delay fires the new
// one. A shot whose user was switched off (a mount after the dismount), whose hand holds no gun
// any more, or whose gun ran dry meanwhile is dropped.
void UseWeapon::FireNow() {
    if (!isActiveAndEnabled()) return;
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    if (!weapon || weapon->weaponType != WeaponFactory::WeaponType::Gun) return;
    const int count = WeaponCatalogue::BulletCount(weaponToUse);
    if (!weapon->infiniteBullets && count < 1) return;
    const BulletData* bullet = WeaponCatalogue::BulletOf(*weapon);
    engine::GameObject* exit = bulletInstantiator_.get();
    if (!exit || !bullet) {
        if (!reportedNoInstantiator_)
            engine::Log::Error(
                "UseWeapon on \"" + name() + "\": the weapon object \"" +
                (instantiatedWeapon ? instantiatedWeapon->name() : std::string("(none)")) +
                "\" has no child \"BulletInstantiator\" or no bullet to fire; it fires nothing");
        reportedNoInstantiator_ = true;
        return;
    }
    if (!weapon->infiniteBullets) WeaponCatalogue::SetBullets(weaponToUse, count - 1);
    if (usedBy != UsedBy::Enemy) RefreshUIWeapon();

    engine::Engine& engine = engine::Engine::Current();
    const engine::Vec3 at = exit->transform().position();
    const engine::Quat aim = exit->transform().rotation();
    engine::GameObject* shot = engine.Instantiate(bullet->bulletGameObject, at, aim);
    if (weapon->shootingEffectGameObject && instantiatedWeapon) {
        engine::GameObject* flash = engine.Instantiate(weapon->shootingEffectGameObject, at,
                                                       instantiatedWeapon->transform().rotation());
        if (flash) {
            flash->SetParent(instantiatedWeapon.get(), true);
            if (weaponDirection == DirectionsXAxisEnum::Left) {
                const engine::Vec3 s = flash->transform().localScale();
                flash->transform().setLocalScale({-s.x, s.y, s.z});
            }
        }
    }
    if (!shot) return;
    if (auto* body = shot->GetComponent<engine::Body2D>()) {
        const engine::Vec3 right = shot->transform().right();
        body->setVelocity(engine::Vec2{right.x, right.y} * bullet->bulletVelocity);
    }
    if (auto* data = shot->GetComponent<BulletOfWeapon>())
        data->SetBulletData(bullet->collisionEffectGameObject, weaponDirection, bullet->maxDistance,
                            bullet->bulletType, bullet->countdownToActivateGranade, bullet->activationMode,
                            bullet->explosionOfGrenadeGameObject);
}

void UseWeapon::ChangeBulletDirection(DirectionsXAxisEnum direction) {
    engine::GameObject* exit = bulletInstantiator_.get();
    if (!exit || !instantiatedWeapon) return;
    if (direction == DirectionsXAxisEnum::Right) {
        exit->transform().setLocalEulerAngles(originalRotationOfWeapon);
        weaponDirection = DirectionsXAxisEnum::Right;
    } else if (direction == DirectionsXAxisEnum::Left) {
        // The exit point aims at the mirror image of the weapon's own aim.
        const engine::Vec3 e = instantiatedWeapon->transform().eulerAngles();
        exit->transform().setLocalEulerAngles({e.x, e.y, 180 - 2 * e.z});
        weaponDirection = DirectionsXAxisEnum::Left;
    }
}
