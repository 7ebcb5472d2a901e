#include "world/Mount.h"

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "player/MotionFlags.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "world/DismountOfPlayer.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(Mount)

namespace {
// A mount slower than this (units per second) does not count as moving.
constexpr float kMovingThreshold = 0.05f;
}  // namespace

void Mount::onCreate() {
    thisRigidBody = engine::Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
}

void Mount::onUpdate() {
    if (!PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount)) return;
    if (DismountOfPlayer::currentMount.get() != &gameObject()) return;
    KeepRiderInTheSeat();
    const engine::Vec2 v = thisRigidBody->velocity();
    PublishHorizontalMotion(v, kMovingThreshold);
    PublishVerticalMotion(v);
}

void Mount::KeepRiderInTheSeat() {
    // The rider's body is out of the simulation, but the step that took it out may have
    // written an old pose back; the rider sits exactly on the seat.
    engine::GameObject* seat = DismountOfPlayer::playerPositionInMountObj.get();
    engine::GameObject* rider = Player::playerTransform.get();
    if (!seat || !rider || rider->parent() != seat) return;
    const engine::Vec3 local = rider->transform().localPosition();
    if (local.x != 0 || local.y != 0) rider->transform().setLocalPosition({0, 0, local.z});
}
