#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "data/WeaponFactory.h"
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"
#include "engine/Template.h"

/// A bullet or grenade fired by a gun. It looks after its own end: removed once it has flown its
/// maximum distance, after a touch of an object with one of its destroying tags (leaving the hit
/// effect), or when a grenade's fuse runs out (leaving the explosion). Damage comes from the
/// damage components on the bullet or on the explosion, not from this one.
class BulletOfWeapon : public engine::Component {
    KESTRO_COMPONENT(BulletOfWeapon)
  public:
    /// Which contact event the bullet reacts to.
    enum class ColliderType : int { Collision = 0, Trigger = 1 };

    ColliderType colliderType = ColliderType::Collision;
    std::vector<std::string> tagsToActivateDestructionOfThisObject;
    float delayToDestroy = 0;  ///< seconds from a destroying touch to the removal

    // Handed over by the gun (SetBulletData).
    engine::TemplateRef collisionEffectGameObject;
    KestroEnumerations::DirectionsXAxisEnum weaponDirection = KestroEnumerations::DirectionsXAxisEnum::Left;
    float maxDistance = 0;  ///< world units from the starting point
    BulletData::Type bulletType = BulletData::Type::NormalBullet;
    float countdownToActivaterenade = 0;  ///< a grenade's fuse, seconds
    BulletData::ActivationMode activationMode = BulletData::ActivationMode::WhenCollides;
    engine::TemplateRef explosionOfGrenadeGameObject;

    // Run-time state.
    bool grenadeIsActivated = false;
    engine::Vec2 startPosition{};

    static void Describe(engine::Fields<BulletOfWeapon>& f);

    void SetBulletData(engine::TemplateRef collisionEffect, KestroEnumerations::DirectionsXAxisEnum direction,
                       float distance, BulletData::Type type, float countdown,
                       BulletData::ActivationMode mode, engine::TemplateRef explosion);
    /// A touch: with `destroy`, the hit effect and the removal after delayToDestroy.
    void ActionsWhenCollides(bool destroy);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onContactBegin(const engine::Collision& other) override;
    void onTriggerEnter(const engine::Collision& other) override;

  private:
    bool DestroyingTag(const std::string& tag) const;
    void ArmGrenade();
    engine::Routine Fuse();
};
