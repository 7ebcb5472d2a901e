/*
 * Turns contact events into damage for the player or the current mount. TargetOf decides who is
 * hurt; OnBegin and OnEnd then compare the event with actionActivator and either strike once or
 * switch a drain on or off. A running drain is held in the two start flags, which onUpdate reads
 * every frame. Damage is written first, to PlayerStats or to the mount's health, and the
 * RefreshLife of that side follows to act on the new value.
 */
#include "life/PlayerLifeReductor.h"

#include "engine/Time.h"
#include "life/PlayerContact.h"
#include "life/PlayerLifeManager.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/PlayerProgress.h"
#include "world/DismountOfPlayer.h"
#include "world/MountLifeManager.h"

KESTRO_REGISTER(PlayerLifeReductor)

using Activator = PlayerLifeReductor::ActivatorOfAction;
using KestroSavedData::Player::PlayerStats;
using State = KestroEnumerations::PlayerStatesEnum;

void PlayerLifeReductor::Describe(engine::Fields<PlayerLifeReductor>& f) {
    using R = PlayerLifeReductor;
    f(KESTRO_FIELD(R, actionActivator))(KESTRO_FIELD(R, reduceAllHealth))(KESTRO_FIELD(R, healthToReduce))(
        KESTRO_FIELD(R, ignoreShields))(KESTRO_FIELD(R, ignoreImmunityTime))(
        KESTRO_FIELD(R, sendDamagesToThePlayer));
    f(KESTRO_FIELD(R, startConstantLifeReductionPlayer))(KESTRO_FIELD(R, startConstantLifeReductionMount))(
        KESTRO_FIELD(R, mountLifeDetected));
}

void PlayerLifeReductor::onTriggerEnter(const engine::Collision& other) {
    // A trigger event passes on just the trigger activators, so a component set to ContactBegin
    // ignores it.
    OnBegin(other, Activator::TriggerStay, Activator::TriggerEnter);
}
void PlayerLifeReductor::onTriggerExit(const engine::Collision& other) {
    OnEnd(other, Activator::TriggerStay, Activator::TriggerExit);
}
void PlayerLifeReductor::onContactBegin(const engine::Collision& other) {
    OnBegin(other, Activator::ContactStay, Activator::ContactBegin);
}
void PlayerLifeReductor::onContactEnd(const engine::Collision& other) {
    OnEnd(other, Activator::ContactStay, Activator::ContactEnd);
}

PlayerLifeReductor::Target PlayerLifeReductor::TargetOf(const engine::Collision& other, bool beginning,
                                                        MountLifeManager*& mount) const {
    mount = nullptr;
    // Immunity refuses beginnings but not ends, since a drain must be able to stop while the
    // player is immune.
    if (beginning && PlayerStats::_immunityTimeActivated && !ignoreImmunityTime) return Target::None;
    const std::string& tag = other.tag();
    if (tag == "Player") return Target::Player;
    if (tag != "Mount" || other.gameObject != DismountOfPlayer::currentMount.get()) return Target::None;
    // With this setting a ridden mount's damage goes to the rider, and the mount then needs no
    // MountLifeManager.
    if (sendDamagesToThePlayer && PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount))
        return Target::Player;
    MountLifeManager* life = other.gameObject->GetComponent<MountLifeManager>();
    if (!life || !life->isActiveAndEnabled()) return Target::None;
    mount = life;
    return Target::Mount;
}

void PlayerLifeReductor::OnBegin(const engine::Collision& other, Activator lasting, Activator once) {
    if (PlayerContact::LevelHasEnded()) return;
    MountLifeManager* mount = nullptr;
    const Target target = TargetOf(other, true, mount);
    if (target == Target::None || (actionActivator != lasting && actionActivator != once)) return;
    if (actionActivator == once) {
        if (target == Target::Player)
            ReduceFixedHealthToPlayer();
        else
            ReduceFixedHealthToMount(*mount);
        return;
    }
    // No health is taken here: the flag leaves that to onUpdate, and the mount is remembered
    // because later frames have no collision to find it from.
    if (target == Target::Player) {
        startConstantLifeReductionPlayer = true;
    } else {
        startConstantLifeReductionMount = true;
        mountLifeDetected = engine::Ref<MountLifeManager>(mount);
    }
    // A zero or negative amount is no loss, so the state is not set.
    if (healthToReduce > 0) PlayerStates::SetPlayerStateValue(State::PlayerIsInConstantReductionOfLife, true);
}

void PlayerLifeReductor::OnEnd(const engine::Collision& other, Activator lasting, Activator once) {
    MountLifeManager* mount = nullptr;
    const Target target = TargetOf(other, false, mount);
    if (target == Target::None) return;
    if (actionActivator == lasting) {
        // Leaving still ends a drain after the level has ended: it hurts nobody.
        if (target == Target::Player)
            StopDrainingPlayer();
        else
            StopDrainingMount();
        return;
    }
    // The exit activators strike here, for example TriggerExit when the player leaves the area.
    if (actionActivator != once || PlayerContact::LevelHasEnded()) return;
    if (target == Target::Player)
        ReduceFixedHealthToPlayer();
    else
        ReduceFixedHealthToMount(*mount);
}

bool PlayerLifeReductor::ShieldBlocks() const {
    if (ignoreShields) return false;
    return PlayerStates::GetPlayerStateValue(State::UsingPowerProtectorShield) ||
           PlayerStates::GetPlayerStateValue(State::UsingPowerKillerShield);
}

void PlayerLifeReductor::ReduceFixedHealthToPlayer() {
    if (ShieldBlocks()) return;
    // Exit hits arrive without TargetOf's immunity refusal, so immunity is tested again here.
    if (!PlayerStats::_immunityTimeActivated || ignoreImmunityTime) {
        // Setting -1 exhausts the health even with the manager's countHealth0, where 0 still
        // counts as 1: -1 + 1 = 0.
        if (reduceAllHealth)
            PlayerStats::SetHealth(-1, true);
        else
            PlayerStats::SetHealth(PlayerStats::GetHealth() - healthToReduce);
    }
    // Set after the test above, or the hit would block itself.
    PlayerStats::_immunityTimeActivated = true;
    if (healthToReduce > 0) PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    Player::playerLifeManager->RefreshLife();
}

void PlayerLifeReductor::ReduceFixedHealthToMount(MountLifeManager& mountLife) {
    if (ShieldBlocks()) return;
    // A mount with health 3 and a reduction of 1 is left with 2, or with -1 under reduceAllHealth.
    if (!PlayerStats::_immunityTimeActivated || ignoreImmunityTime)
        mountLife.health = reduceAllHealth ? -1.f : mountLife.health - healthToReduce;
    PlayerStats::_immunityTimeActivated = true;
    if (healthToReduce > 0) PlayerStates::SetPlayerStateValue(State::PlayerLoseHealthPoint, true);
    mountLife.RefreshLife();
}

bool PlayerLifeReductor::MountDrainGoesOn(MountLifeManager* mount) const {
    // The null test must stay first: the stored reference can be empty, and the later tests
    // dereference the mount.
    return mount && mount->CanBeHurt() && mount->isActiveAndEnabled() &&
           PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount) &&
           DismountOfPlayer::currentMount.get() == &mount->gameObject();
}

void PlayerLifeReductor::onUpdate() {
    if (!startConstantLifeReductionPlayer && !startConstantLifeReductionMount) return;
    // The flags outlast the level's end; the drain just pauses until the end of the contact clears
    // them.
    if (PlayerContact::LevelHasEnded()) return;
    // At 2 per second, a frame of 0.05 s costs 0.1.
    const float loss = healthToReduce * engine::Time::deltaTime();
    // A player drain takes precedence: with both flags set, the mount loses nothing in this frame.
    if (startConstantLifeReductionPlayer) {
        PlayerStats::SetHealth(PlayerStats::GetHealth() - loss);
        Player::playerLifeManager->RefreshLife();
        return;
    }
    MountLifeManager* mount = mountLifeDetected.get();
    if (!MountDrainGoesOn(mount)) {
        // The mount died, was left or stopped: nothing is drained any more.
        StopDrainingMount();
        return;
    }
    mount->health -= loss;
    mount->RefreshLife();
}

void PlayerLifeReductor::StopDrainingPlayer() {
    startConstantLifeReductionPlayer = false;
    PlayerStates::SetPlayerStateValue(State::PlayerIsInConstantReductionOfLife, false);
}

void PlayerLifeReductor::StopDrainingMount() {
    startConstantLifeReductionMount = false;
    mountLifeDetected.reset();
    PlayerStates::SetPlayerStateValue(State::PlayerIsInConstantReductionOfLife, false);
}
