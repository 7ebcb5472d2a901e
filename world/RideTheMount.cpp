/*
 * Seats the player on a mount and hands the controls over to it. The trigger callbacks follow the
 * chosen mode: they start the ride at once, or only note that the player is inside so that the
 * frame update can wait for the ride control. Both routes end in RideInMount, which places the
 * player on the seat, matches the facing, wakes the mount's parts and stills the player's. It then
 * leaves the mount and the seat in DismountOfPlayer's shared fields.
 */
#include "world/RideTheMount.h"

#include "engine/physics/Body2D.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"
#include "world/DismountOfPlayer.h"
#include "world/LadderControls.h"
#include "world/MountParts.h"

using KestroEnumerations::DirectionsXAxisEnum;
using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(RideTheMount)

namespace {
// Below this vertical speed (units per second, and not exactly 0) the player is landing on the seat.
constexpr float kLandingSpeed = 0.1f;
}  // namespace

void RideTheMount::Describe(engine::Fields<RideTheMount>& f) {
    f(KESTRO_FIELD(RideTheMount, howToRide))(KESTRO_FIELD(RideTheMount, inputControlToRide));
    f(KESTRO_FIELD(RideTheMount, disableWeaponOfPlayer));
}

// The mount is the topmost object of the hierarchy, so the seat may sit at any depth below it.
void RideTheMount::onCreate() { mountParent = gameObject().root().ref(); }

void RideTheMount::onTriggerEnter(const engine::Collision& other) {
    if (other.tag() != "Player") return;
    switch (howToRide) {
        case HowToRide::JumpOnTop: {
            const float vy = other.body ? other.body->velocity().y : 0;
            // A fall at -3 starts the ride and a rise at 2 does not. Exactly 0 is refused, which
            // also covers a collision without a body.
            if (vy < kLandingSpeed && vy != 0) RideInMount();
            break;
        }
        case HowToRide::WhenEnterInTrigger:
            RideInMount();
            break;
        case HowToRide::PressingInput:
            isInTrigger = true;
            break;
    }
}

void RideTheMount::onTriggerExit(const engine::Collision& other) {
    if (other.tag() == "Player" && howToRide == HowToRide::PressingInput) isInTrigger = false;
}

void RideTheMount::onUpdate() {
    // The press may come long after the player entered, so it is looked for each frame rather than
    // in the trigger callback.
    if (isInTrigger && InputControls::GetControlDown(inputControlToRide)) RideInMount();
}

void RideTheMount::RideInMount() {
    if (!DismountOfPlayer::ridingActivated) return;
    engine::GameObject& mount = *mountParent;
    MountParts::ShowMountUI(mount, true);

    engine::GameObject& player = Player::instance();
    // A climb ends first: its controls would stay on the rider and its state would block the jump.
    LadderControls::EndClimb(player);
    const engine::Vec3 seat = transform().position();
    // Only x and y come from the seat; the player keeps its own z.
    player.transform().setPosition({seat.x, seat.y, player.transform().position().z});
    player.SetParent(&gameObject(), true);
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    // The player is a child of the seat by now, so mirroring the seat mirrors the rider too.
    TurnRiderToMount(mount);
    MountParts::SetMountPartsEnabled(mount, true);
    StillThePlayer(player);

    DismountOfPlayer::currentMount = mount.ref();
    DismountOfPlayer::playerPositionInMountObj = gameObject().ref();
    PlayerStates::SetStateValueForAllAttackCategories(false);
}

// Acts only when the player's direction states disagree with the mount's direction. Both states
// are then rewritten together, so that exactly one of them stays true.
void RideTheMount::TurnRiderToMount(engine::GameObject& mount) {
    auto* movement = mount.GetComponent<PlayerHorizontalMovement>();
    if (!movement) return;
    auto flipSeat = [this] {
        engine::Vec3 s = transform().localScale();
        transform().setLocalScale({-s.x, s.y, s.z});
    };
    if (PlayerStates::GetPlayerStateValue(State::PlayerDirectionIsLeft) &&
        movement->currentDirection == DirectionsXAxisEnum::Right) {
        flipSeat();
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, false);
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, true);
    } else if (PlayerStates::GetPlayerStateValue(State::PlayerDirectionIsRight) &&
               movement->currentDirection == DirectionsXAxisEnum::Left) {
        flipSeat();
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, true);
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, false);
    }
}

void RideTheMount::StillThePlayer(engine::GameObject& player) {
    if (auto* body = player.GetComponent<engine::Body2D>()) {
        // The speed of the landing is cleared before the body leaves the simulation.
        body->setVelocity({0, 0});
        body->setBodyType(engine::Body2D::BodyType::Kinematic);
        body->setSimulated(false);  // carried by the seat: no pose of its own from the physics
    }
    MountParts::SetRiderPartsEnabled(player, false);
    MountParts::SetCollidersEnabled(player, false);
    if (disableWeaponOfPlayer) MountParts::SetEnabledByName(player, "UseWeapon", false);
}
