/*
 * Raises the vertical speed of the body on its own object while a control is held. onStart looks
 * up the body; onUpdate then checks the control, PushesThisObject and the speed limit before it
 * writes the velocity back with its horizontal part unchanged.
 */
#include "powers/JetpackPower.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"
#include "world/DismountOfPlayer.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(JetpackPower)

namespace {
constexpr float kPushScale = 100;  // velocity is authored per hundredth of a second
}  // namespace

void JetpackPower::Describe(engine::Fields<JetpackPower>& f) {
    f(KESTRO_FIELD(JetpackPower, inputControlJetpack))(KESTRO_FIELD(JetpackPower, maxVelocityOfJetpack))(
        KESTRO_FIELD(JetpackPower, velocity));
}

void JetpackPower::onStart() {
    thisRigidbody = engine::Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
}

bool JetpackPower::PushesThisObject() const {
    const bool riding = PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount);
    if (gameObject().compareTag("Mount"))
        return riding && DismountOfPlayer::currentMount.get() == &gameObject();
    // The rider's body is kinematic on the seat: the mount's own jetpack lifts them both.
    return gameObject().compareTag("Player") && !riding;
}

void JetpackPower::onUpdate() {
    if (!InputControls::GetControl(inputControlJetpack.Index) || !PushesThisObject()) return;
    engine::Body2D* body = thisRigidbody.get();
    if (!body) return;
    engine::Vec2 v = body->velocity();
    // The limit is tested before the push, so one step can pass it: at speed 5 with velocity 0.75
    // and a 0.02 second frame, the step is 0.75 × 0.02 × 100 = 1.5 and the body reaches 6.5.
    if (v.y > maxVelocityOfJetpack) return;
    v.y += velocity * engine::Time::deltaTime() * kPushScale;
    body->setVelocity(v);
}
