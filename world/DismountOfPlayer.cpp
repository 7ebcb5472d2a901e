/*
 * Ends the player's ride and then holds back the next one for a while. The dismount control calls
 * DismountPlayer, which gives the player its body, colliders and parts back, clears currentMount
 * and starts the wait. Later updates count that wait and then raise ridingActivated again. The
 * ride and the flags are static, while the timer belongs to the component.
 */
#include "world/DismountOfPlayer.h"

#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "world/MountParts.h"
#include "world/RideTheMount.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(DismountOfPlayer)

engine::Ref<engine::GameObject> DismountOfPlayer::playerPositionInMountObj;
bool DismountOfPlayer::startTimerToReactivate = false;
bool DismountOfPlayer::ridingActivated = false;

void DismountOfPlayer::Describe(engine::Fields<DismountOfPlayer>& f) {
    f(KESTRO_FIELD(DismountOfPlayer, inputToDismount));
    f(KESTRO_FIELD(DismountOfPlayer, timeToReactivateMount));
}

void DismountOfPlayer::ResetForTests() {
    currentMount.reset();
    playerPositionInMountObj.reset();
    startTimerToReactivate = false;
    ridingActivated = false;
}

void DismountOfPlayer::onStart() { ridingActivated = true; }

void DismountOfPlayer::onUpdate() {
    if (startTimerToReactivate) {
        timerToReactivateMount += engine::Time::deltaTime();
        // The wait must be exceeded, not just reached: with 0.5 s and steps of 0.25 s it ends on
        // the third update. A dismount further down starts counting on the next update.
        if (timerToReactivateMount > timeToReactivateMount) {
            timerToReactivateMount = 0;
            startTimerToReactivate = false;
            ridingActivated = true;
        }
    }
    if (InputControls::GetControlDown(inputToDismount) && currentMount) DismountPlayer();
}

void DismountOfPlayer::DismountPlayer() {
    // Without a live ride there is nothing to undo (a second call, or a mount lost with its scene).
    engine::GameObject* mount = currentMount.get();
    if (!mount) return;
    // Ladders ignores the player while this state is raised, so it has to fall before ladders
    // answer again.
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, false);
    MountParts::ShowMountUI(*mount, false);
    MountParts::SetMountPartsEnabled(*mount, false);

    engine::GameObject& player = Player::instance();
    if (auto* body = player.GetComponent<engine::Body2D>()) {
        body->setBodyType(engine::Body2D::BodyType::Dynamic);
        body->setSimulated(true);
    }
    MountParts::SetRiderPartsEnabled(player, true);
    MountParts::SetCollidersEnabled(player, true);
    // The seat decides about the weapon: UseWeapon is switched on only if this ride's seat is set
    // to disable it, and is otherwise left as it is.
    if (engine::GameObject* seat = playerPositionInMountObj.get())
        if (auto* ride = seat->GetComponent<RideTheMount>(); ride && ride->disableWeaponOfPlayer)
            MountParts::SetEnabledByName(player, "UseWeapon", true);

    currentMount.reset();
    player.transform().setLocalRotation(engine::Quat::Identity());
    player.SetParent(nullptr, true);
    ridingActivated = false;
    startTimerToReactivate = true;
}
