/*
 * Puts a catalogue weapon into a character's hand and turns input or a located target into
 * attacks. onStart prepares the state that ChangeWeapon relies on, and ChangeWeapon makes the
 * object and keeps references to it and to its bullet exit. After that onUpdate advances
 * timerToNextShot and runs MeleeStep or GunStep. The two share that timer and the attack flag, but
 * a gun goes on to ShootBullet, while a melee weapon's collider is switched on by DelayToAttack
 * and off by MeleeStep. With no weapon in hand, the frame work and the display refresh return
 * early.
 */
#include "weapons/UseWeapon.h"

#include "enemies/AIEnemyMovement.h"
#include "enemies/Enemy.h"
#include "enemies/TargetDetector.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TemplateLook.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"
#include "saved/WeaponInventory.h"
#include "weapons/WeaponCatalogue.h"

using State = KestroEnumerations::PlayerStatesEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;
using WeaponType = WeaponFactory::WeaponType;

KESTRO_REGISTER(UseWeapon)

namespace {
// An attack flag stays up this long after the attack, so animation and sounds catch it.
constexpr float kAttackFlagTime = 0.1f;
// Exceptions are polled and not signalled, so a raised or lowered player state can take about this
// long to block or release attacks.
constexpr float kExceptionCheckInterval = 0.1f;

// With three categories, 0 to 2 pass. Callers test this before handing a category to PlayerStates.
bool CategoryExists(int category) {
    return category >= 0 && static_cast<size_t>(category) < WeaponFactory::instance().weaponCategories.size();
}
}  // namespace

bool UseWeapon::PlayerFlagRaised(State state) {
    return PlayerStates::HasEntry(state) && PlayerStates::GetPlayerStateValue(state);
}

void UseWeapon::Describe(engine::Fields<UseWeapon>& f) {
    f(KESTRO_FIELD(UseWeapon, usedBy))(KESTRO_FIELD(UseWeapon, weaponPosition))(
        KESTRO_FIELD(UseWeapon, weaponTypeToUse))(KESTRO_FIELD(UseWeapon, weaponToUse));
    f(KESTRO_FIELD(UseWeapon, automaticShootingWithTarget))(KESTRO_FIELD(UseWeapon, targetDetector))(
        KESTRO_FIELD(UseWeapon, inputControl));
    f(KESTRO_FIELD(UseWeapon, showGunImage))(KESTRO_FIELD(UseWeapon, uIOfGun))(
        KESTRO_FIELD(UseWeapon, showBulletImage))(KESTRO_FIELD(UseWeapon, uIOfBullet))(
        KESTRO_FIELD(UseWeapon, iconIfUseMeleeWeapon));
    f(KESTRO_FIELD(UseWeapon, showBulletQuantity))(KESTRO_FIELD(UseWeapon, textOfBullets))(
        KESTRO_FIELD(UseWeapon, formatBulletQuantity))(KESTRO_FIELD(UseWeapon, textInfiniteBullets));
    f(KESTRO_FIELD(UseWeapon, enablePlayerStatesExceptions))(KESTRO_FIELD(UseWeapon, playerStatesExceptions));
}

void UseWeapon::onStart() {
    // Has to be set before ChangeWeapon below, because making the weapon object asks which way the
    // enemy faces.
    if (usedBy == UsedBy::Enemy) enemyStates = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    // Once per level, by the player's own weapon user: an armed enemy made mid-level must not
    // refill the player's guns.
    if (usedBy == UsedBy::Player) ResetBulletsForTheLevel();
    // ChangeBulletDirection puts these angles on the bullet exit whenever the character faces
    // right.
    if (engine::GameObject* position = weaponPosition.get())
        originalRotationOfWeapon = position->transform().localEulerAngles();
    // Runs after the refill above, so the bullet count it draws is already the new one.
    ChangeWeapon(weaponTypeToUse == WeaponTypeToUse::UseSpecificWeapon ? weaponToUse
                                                                       : WeaponCatalogue::WeaponInUse());
    // A mount's weapon waits for its rider.
    if (gameObject().compareTag("Mount")) setEnabled(false);
    if (enablePlayerStatesExceptions) StartRoutine(CheckExceptions());
}

void UseWeapon::onEnable() {
    if (weaponToUse != -1 && usedBy != UsedBy::Enemy) RefreshUIWeapon();
}

void UseWeapon::ResetBulletsForTheLevel() const {
    const WeaponFactory& catalogue = WeaponFactory::instance();
    using TypeSave = WeaponFactory::TypeSave;
    // A saving type other than the two handled here leaves the saved counts as they are.
    if (catalogue.savingTypeOfBullets == TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel) {
        const int inUse = WeaponCatalogue::WeaponInUse();
        if (const WeaponData* w = WeaponCatalogue::Weapon(inUse))
            WeaponCatalogue::SetBullets(inUse, w->defaultBulletQuantity);
    } else if (catalogue.savingTypeOfBullets == TypeSave::RestartBulletsOfAllGunsWhenRestartLevel) {
        for (size_t i = 0; i < catalogue.weaponsData.size(); ++i)
            WeaponCatalogue::SetBullets(static_cast<int>(i), catalogue.weaponsData[i].defaultBulletQuantity);
    }
}

// ---- the weapon in hand

void UseWeapon::ChangeWeapon(int weaponNumber) {
    // -1 is a valid request for an empty hand and skips the check; a number that fails the check
    // is treated as -1.
    if (weaponNumber != -1 && !WeaponCatalogue::CheckWeaponIndex(weaponNumber, kTypeName, name(), "weapon"))
        weaponNumber = -1;
    weaponToUse = weaponNumber;
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponNumber);
    if (usedBy == UsedBy::Player) {
        KestroSavedData::WeaponInventory::Weapons::SetWeaponThatIsUsing(weaponNumber);
        // All categories are lowered first because SetAttackFlag touches just the current weapon's
        // category: a flag raised by the previous weapon would otherwise stay up after the change.
        PlayerStates::SetStateValueForAllAttackCategories(false);
        if (weapon && CategoryExists(weapon->weaponCategory))
            PlayerStates::SetStateOfUseOfWeaponCategory(weapon->weaponCategory, true);
    }
    if (!weapon) return;  // the object in hand, if any, stays
    if (engine::GameObject* old = instantiatedWeapon.get()) engine::Engine::Current().Destroy(old);
    // Both references are cleared before the new object is made, since MakeWeaponObject can return
    // early and must not leave them on the old weapon.
    instantiatedWeapon.reset();
    bulletInstantiator_.reset();
    MakeWeaponObject(*weapon);
    RefreshUIWeapon();
}

void UseWeapon::MakeWeaponObject(const WeaponData& weapon) {
    engine::GameObject* position = weaponPosition.get();
    if (!position) {
        // Reported once per component, however often the weapon changes.
        if (!reportedNoPosition_)
            engine::Log::Error("UseWeapon on \"" + name() +
                               "\": weaponPosition is not set; no weapon is shown");
        reportedNoPosition_ = true;
        return;
    }
    const bool left = FacingLeft();
    engine::Quat at = position->transform().rotation();
    // For a turn about z alone, negating the quaternion's z reverses the angle. A holder at 30
    // degrees gives -30, and the x flip of the scale below then points the weapon along 150, the
    // mirror image of 30.
    if (left) at.z = -at.z;  // mirrored
    const engine::Quat rotation = engine::TemplateLook::RotationOf(weapon.weaponGameObject) * at;
    engine::GameObject* made = engine::Engine::Current().Instantiate(
        weapon.weaponGameObject, position->transform().position(), rotation);
    if (!made) return;
    if (left) {
        engine::Vec3 s = made->transform().localScale();
        made->transform().setLocalScale({-s.x, s.y, s.z});
    }
    made->SetParent(position, true);
    instantiatedWeapon = made->ref();
    bulletInstantiator_ = engine::Ref<engine::GameObject>(made->FindChild("BulletInstantiator"));
    // A new weapon object gets its own chance to report a missing bullet exit, which FireNow does
    // once.
    reportedNoInstantiator_ = false;
    PrepareShots(weapon);
}

// A gun in hand has a copy of its bullet, flash and hit ready, so its first shot builds nothing.
void UseWeapon::PrepareShots(const WeaponData& weapon) {
    if (weapon.weaponType != WeaponFactory::WeaponType::Gun) return;
    engine::Engine& engine = engine::Engine::Current();
    engine.PrepareCopies(weapon.shootingEffectGameObject);
    if (const BulletData* bullet = WeaponCatalogue::BulletOf(weapon)) {
        engine.PrepareCopies(bullet->bulletGameObject);
        engine.PrepareCopies(bullet->collisionEffectGameObject);
    }
}

// Left and right are separate flags, so both answers can be false, for instance while an enemy's
// states are not made yet. Callers must not take "not left" to mean right.
bool UseWeapon::Facing(DirectionsXAxisEnum direction) const {
    const bool left = direction == DirectionsXAxisEnum::Left;
    if (usedBy == UsedBy::Enemy) {
        const Enemy* states = enemyStates.get();
        const EnemyState flag = left ? EnemyState::EnemyDirectionIsLeft : EnemyState::EnemyDirectionIsRight;
        return states && states->statesMade() && states->GetStateValue(flag);
    }
    return PlayerFlagRaised(left ? State::PlayerDirectionIsLeft : State::PlayerDirectionIsRight);
}

bool UseWeapon::FacingLeft() const { return Facing(DirectionsXAxisEnum::Left); }

void UseWeapon::RefreshUIWeapon() {
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    if (!weapon) return;
    if (engine::Image* image = uIOfGun.get(); showGunImage && image) {
        engine::TemplateLook::Picture picture = engine::TemplateLook::PictureOf(weapon->weaponGameObject);
        image->sprite = std::move(picture.sprite);
        image->color = picture.color;
    }
    if (engine::Image* image = uIOfBullet.get(); showBulletImage && image) {
        // A gun without a bullet gets a default Picture, which clears the sprite instead of
        // leaving the previous bullet on show.
        if (weapon->weaponType == WeaponType::Gun) {
            const BulletData* bullet = WeaponCatalogue::BulletOf(*weapon);
            engine::TemplateLook::Picture picture =
                bullet ? engine::TemplateLook::PictureOf(bullet->bulletGameObject)
                       : engine::TemplateLook::Picture{};
            image->sprite = std::move(picture.sprite);
            image->color = picture.color;
        } else {
            image->sprite = iconIfUseMeleeWeapon;
            image->color = engine::Color{};
        }
    }
    if (engine::Text* text = textOfBullets.get(); showBulletQuantity && text) {
        text->text = weapon->infiniteBullets ? textInfiniteBullets
                                             : engine::FormatNumber(WeaponCatalogue::BulletCount(weaponToUse),
                                                                    " " + formatBulletQuantity);
    }
}

// ---- each frame

void UseWeapon::onUpdate() {
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    if (!weapon) return;
    const float dt = engine::Time::deltaTime();
    // Counts during an exception too, so the weapon may be ready the moment the exception ends. It
    // starts at 0, so the first attack also has to wait out timeToNextShot.
    timerToNextShot += dt;
    if (!(enablePlayerStatesExceptions && someExceptionEnabled)) {
        if (weapon->weaponType == WeaponType::MeleeWeapon)
            MeleeStep(*weapon, dt);
        else
            GunStep(*weapon);
    }
    // Outside the exception test, so a movement stop that has already begun keeps being timed
    // while new attacks are blocked.
    if (startTimerToStopMovement) ReturnMovementTimer();
    if (startTimerForDelayOfAttak) DelayToAttack();
}

bool UseWeapon::TargetLocated() const {
    const TargetDetector* detector = targetDetector.get();
    return detector && detector->locatedTarget.get() != nullptr;
}

void UseWeapon::MeleeStep(const WeaponData& weapon, float dt) {
    if (timerToNextShot >= weapon.timeToNextShot) {
        const bool pressed = usedBy != UsedBy::Enemy && InputControls::GetControlDown(inputControl);
        // An enemy does not read the control and attacks only through automaticShootingWithTarget.
        // For the player or a mount, either trigger is enough.
        if (pressed || (automaticShootingWithTarget && TargetLocated())) {
            if (weapon.stopMovementWhenAttack) StopMovement(weapon);
            // A delay that is already running is not restarted, so a quick second attack cannot
            // push the switch-on back.
            if (!startTimerForDelayOfAttak) {
                timerForDelayOfAttack = 0;
                startTimerForDelayOfAttak = true;
            }
            SetAttackFlag(weapon, true);
            timerToNextShot = 0;
            startTimerToDisableCollider = true;
        }
    }
    if (timerToNextShot > kAttackFlagTime) SetAttackFlag(weapon, false);
    if (!startTimerToDisableCollider) return;
    // This clock starts with the attack and not with the switch-on: with a delay of 0.2 s and an
    // attackDuration of 0.5 s, the collider is on for about 0.3 s. attackDuration therefore has to
    // be longer than delayTimeBeforeAttack.
    timerToDisableCollider += dt;
    if (timerToDisableCollider < weapon.attackDuration) return;
    SwitchMeleeCollider(false);
    timerToDisableCollider = 0;
    startTimerToDisableCollider = false;
}

void UseWeapon::GunStep(const WeaponData& weapon) {
    // With timeToNextShot at 0.5 the flag drops between shots; at 0.05, steady fire resets the
    // timer before it passes 0.1 and the flag stays up.
    if (timerToNextShot > kAttackFlagTime) SetAttackFlag(weapon, false);
    // Unlike a melee weapon, a gun set to automatic ignores the control and fires only at a
    // located target. An enemy's gun that is not automatic does not fire.
    const bool fire = usedBy != UsedBy::Enemy && !automaticShootingWithTarget
                          ? InputControls::GetControl(inputControl)
                          : automaticShootingWithTarget && TargetLocated();
    if (fire) {
        // Called before ShootBullet makes its own checks, so it also runs in frames where the shot
        // is refused as too early or for lack of bullets.
        if (weapon.stopMovementWhenAttack) StopMovement(weapon);
        ShootBullet();
    }
    if (!instantiatedWeapon) return;
    // Done every frame and not just when firing, because a delayed shot reads the exit's rotation
    // when it leaves. If neither flag is up, the last direction stays.
    if (Facing(DirectionsXAxisEnum::Left))
        ChangeBulletDirection(DirectionsXAxisEnum::Left);
    else if (Facing(DirectionsXAxisEnum::Right))
        ChangeBulletDirection(DirectionsXAxisEnum::Right);
}

// An enemy has a single attack flag, while the player has one per weapon category. A mount takes
// the second path and so raises the player's flags.
void UseWeapon::SetAttackFlag(const WeaponData& weapon, bool value) {
    if (usedBy == UsedBy::Enemy) {
        if (Enemy* states = enemyStates.get()) states->SetStateValue(EnemyState::EnemyAttack, value);
        return;
    }
    if (CategoryExists(weapon.weaponCategory))
        PlayerStates::SetAttackCategoryStateValue(weapon.weaponCategory, value);
}

void UseWeapon::DelayToAttack() {
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    if (!weapon) return;
    timerForDelayOfAttack += engine::Time::deltaTime();
    // The timer has already gained this frame's time, so a delay of 0 switches the collider on in
    // the same frame as the attack.
    if (timerForDelayOfAttack <= weapon->delayTimeBeforeAttack) return;
    SwitchMeleeCollider(true);
    startTimerForDelayOfAttak = false;
}

void UseWeapon::SwitchMeleeCollider(bool on) {
    engine::GameObject* weapon = instantiatedWeapon.get();
    if (!weapon) return;  // no weapon object was made (reported when it was not)
    if (auto* collider = weapon->GetComponent<engine::Collider2D>()) {
        // A missing collider is reported only when switching off, which gives one message per
        // attack instead of two.
        collider->setEnabled(on);
    } else if (!on) {
        engine::Log::Error("UseWeapon on \"" + name() +
                           "\": the current weapon of the player should have a 2D collider");
    }
}

engine::Routine UseWeapon::CheckExceptions() {
    while (true) {
        for (State state : playerStatesExceptions) {
            someExceptionEnabled = PlayerFlagRaised(state);
            // Stops at the first raised state; without the break, a later state that is down would
            // overwrite the result. An empty list leaves the flag as it was.
            if (someExceptionEnabled) break;
        }
        // Hands control back between polls; without this wait the endless loop would never let the
        // frame finish.
        co_await engine::WaitSeconds{kExceptionCheckInterval};
    }
}
