/*
 * Keeps a mount's health bar in step with its health and ends the ride when that health runs out.
 * Creation records the full health, against which the bar is measured. Nothing here watches the
 * health from frame to frame, so code that lowers it has to call RefreshLife for the bar and the
 * death to follow.
 */
#include "world/MountLifeManager.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "player/ImmunityTime.h"
#include "player/PlayerStates.h"
#include "saved/PlayerProgress.h"
#include "world/DismountOfPlayer.h"
#include "world/RideTheMount.h"

using KestroSavedData::Player::PlayerStats;
using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(MountLifeManager)

void MountLifeManager::Describe(engine::Fields<MountLifeManager>& f) {
    f(KESTRO_FIELD(MountLifeManager, rideTheMount))(KESTRO_FIELD(MountLifeManager, mountUI));
    f(KESTRO_FIELD(MountLifeManager, showIconForMount))(KESTRO_FIELD(MountLifeManager, mountIcon));
    f(KESTRO_FIELD(MountLifeManager, uIOfIcon))(KESTRO_FIELD(MountLifeManager, health));
    f(KESTRO_FIELD(MountLifeManager, countHealth0))(KESTRO_FIELD(MountLifeManager, immunityTime));
    f(KESTRO_FIELD(MountLifeManager, useUIForMount))(KESTRO_FIELD(MountLifeManager, useHealthFilling));
    f(KESTRO_FIELD(MountLifeManager, healthFiller));
    f(KESTRO_FIELD(MountLifeManager, timeToDestroyWhenDie));
}

void MountLifeManager::onCreate() { initialHealth = health; }

void MountLifeManager::onStart() {
    if (gameObject().compareTag("Mount")) setEnabled(false);  // it runs only while ridden
}

void MountLifeManager::onEnable() {
    if (!useUIForMount) return;
    if (showIconForMount)
        if (engine::Image* icon = uIOfIcon.get()) icon->sprite = mountIcon;
    if (useHealthFilling) RefreshLife();
}

float MountLifeManager::HealthFraction() const { return initialHealth > 0 ? health / initialHealth : 0.f; }

// With countHealth0 a mount survives at 0 and dies from -1 down: 0 + 1 <= 0 is false, -1 + 1 <= 0
// is true. Without it 0 is already fatal.
bool MountLifeManager::DeadByHealth() const { return health <= 0 && (!countHealth0 || health + 1 <= 0); }

void MountLifeManager::RefreshLife() {
    if (useUIForMount && useHealthFilling)
        if (engine::Image* filler = healthFiller.get()) filler->setFillAmount(HealthFraction());
    if (dead_ || !DeadByHealth()) return;  // a dead mount dies once; later refreshes only redraw
    Die();
}

void MountLifeManager::Die() {
    // Raised first, so a refresh reached through the calls below cannot start a second death.
    dead_ = true;
    PlayerStates::SetPlayerStateValue(State::PlayerLoseOneLive, true);
    // The rider is parented to a seat during the ride, so it is put down before the mount's object
    // is destroyed.
    DismountOfPlayer::DismountPlayer();
    engine::Engine& engine = gameObject().engine();
    engine.Destroy(&gameObject(), timeToDestroyWhenDie);
    if (RideTheMount* seat = rideTheMount.get()) engine.Destroy(&seat->gameObject());
}

void MountLifeManager::onUpdate() { KeepImmunityTime(timerOfImmunity, immunityTime); }
