/*
 * Ends a projectile's flight by distance, by touch or by fuse. The gun has to call SetBulletData
 * before onStart and the first onUpdate, because onStart reads the type and mode, and a
 * maxDistance still at 0 removes the bullet at once. Both contact events lead to
 * ActionsWhenCollides, while ArmGrenade starts the fuse either from onStart or from a touch.
 */
#include "weapons/BulletOfWeapon.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/TemplateLook.h"

using Type = BulletData::Type;
using ActivationMode = BulletData::ActivationMode;

KESTRO_REGISTER(BulletOfWeapon)

void BulletOfWeapon::Describe(engine::Fields<BulletOfWeapon>& f) {
    f(KESTRO_FIELD(BulletOfWeapon, colliderType))(KESTRO_FIELD(
        BulletOfWeapon, tagsToActivateDestructionOfThisObject))(KESTRO_FIELD(BulletOfWeapon, delayToDestroy));
}

void BulletOfWeapon::SetBulletData(engine::TemplateRef collisionEffect,
                                   KestroEnumerations::DirectionsXAxisEnum direction, float distance,
                                   Type type, float countdown, ActivationMode mode,
                                   engine::TemplateRef explosion) {
    collisionEffectGameObject = std::move(collisionEffect);
    weaponDirection = direction;
    maxDistance = distance;
    bulletType = type;
    countdownToActivaterenade = countdown;
    activationMode = mode;
    explosionOfGrenadeGameObject = std::move(explosion);
}

void BulletOfWeapon::onCreate() {
    const engine::Vec3 p = transform().position();
    startPosition = {p.x, p.y};
}

void BulletOfWeapon::onStart() {
    // A grenade in WhenCollides mode is left unarmed here and waits for onContactBegin.
    if (bulletType == Type::Grenade && activationMode == ActivationMode::WhenItIsInstantiated) ArmGrenade();
}

void BulletOfWeapon::onUpdate() {
    const engine::Vec3 p = transform().position();
    const float dx = p.x - startPosition.x, dy = p.y - startPosition.y;
    // Squares are compared to spare a square root: from (2, 0) to (8, 8) gives 36 + 64 = 100,
    // which ends a flight with maxDistance 10.
    if (maxDistance <= 0 || dx * dx + dy * dy >= maxDistance * maxDistance)
        engine::Engine::Current().Destroy(&gameObject());
}

bool BulletOfWeapon::DestroyingTag(const std::string& tag) const {
    const auto& tags = tagsToActivateDestructionOfThisObject;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void BulletOfWeapon::onContactBegin(const engine::Collision& other) {
    // Each contact event answers to one colliderType, so a bullet reacts to collisions or to
    // triggers and not to both.
    if (colliderType != ColliderType::Collision) return;
    ActionsWhenCollides(DestroyingTag(other.tag()));
    // Any touch arms a grenade, whatever it touched.
    if (bulletType == Type::Grenade && !grenadeIsActivated && activationMode == ActivationMode::WhenCollides)
        ArmGrenade();
}

void BulletOfWeapon::onTriggerEnter(const engine::Collision& other) {
    if (colliderType == ColliderType::Trigger) ActionsWhenCollides(DestroyingTag(other.tag()));
}

void BulletOfWeapon::ActionsWhenCollides(bool destroy) {
    if (!destroy) return;
    engine::Engine& engine = engine::Engine::Current();
    if (collisionEffectGameObject) {
        engine::GameObject* effect =
            engine.Instantiate(collisionEffectGameObject, transform().position(), transform().rotation());
        // The mirror image of the effect a right-flying bullet leaves: turned back by the half
        // turn the left-flying bullet carries, then flipped in x, so it stays the right way up.
        if (effect && weaponDirection == KestroEnumerations::DirectionsXAxisEnum::Left) {
            // A left-flying bullet at 150 degrees gives an effect at -30; flipping x then points
            // it along 150 again, but upright.
            effect->transform().setRotation(engine::Quat::FromAngleZ(transform().eulerAngles().z - 180.f));
            const engine::Vec3 s = effect->transform().localScale();
            effect->transform().setLocalScale({-s.x, s.y, s.z});
        }
    }
    engine.Destroy(&gameObject(), delayToDestroy);
}

void BulletOfWeapon::ArmGrenade() {
    // Raised before the fuse starts, so that later touches cannot start a second one.
    grenadeIsActivated = true;
    StartRoutine(Fuse());
}

engine::Routine BulletOfWeapon::Fuse() {
    // The position is read after the wait, so the explosion appears where the grenade has got to
    // by then, with the template's rotation and not the grenade's own.
    co_await engine::WaitSeconds{countdownToActivaterenade};
    engine::Engine& engine = engine::Engine::Current();
    if (explosionOfGrenadeGameObject)
        engine.Instantiate(explosionOfGrenadeGameObject, transform().position(),
                           engine::TemplateLook::RotationOf(explosionOfGrenadeGameObject));
    engine.Destroy(&gameObject());
}
