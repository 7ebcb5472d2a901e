/*
 * Decides when a player gets on and off a ladder, while LadderControls does the climbing. The
 * trigger handlers note the player and whether it is inside, and onUpdate turns presses into
 * SetIntoLadder and GetOutOfLadder. Whether a climb is running is not stored but read from the
 * player, by its LadderControls. Trigger events and new climbs are refused while the player rides
 * a mount.
 */
#include "world/Ladders.h"

#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/InputControls.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"
#include "world/LadderControls.h"
#include "world/Movers.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(Ladders)

namespace {
constexpr float kCenteringSpeed = 10;  // units per second towards the ladder's x
bool Riding() { return PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount); }
}  // namespace

void Ladders::Describe(engine::Fields<Ladders>& f) {
    DescribeSettings(f);
    f(KESTRO_FIELD(Ladders, centerCharacterInLadder));
}

void Ladders::onTriggerEnter(const engine::Collision& other) {
    if (other.tag() != "Player" || Riding()) return;
    player = Movers::CarrierOf(other)->ref();
    isInTrigger = true;
}

// A player who is not on the ladder keeps its running: the area must not switch back on a
// movement that something else switched off.
void Ladders::onTriggerExit(const engine::Collision& other) {
    if (other.tag() != "Player" || Riding()) return;
    isInTrigger = false;
    if (Climbing()) GetOutOfLadder();
}

bool Ladders::Climbing() const {
    const engine::GameObject* p = player.get();
    return p && p->GetComponent<LadderControls>();
}

void Ladders::SetIntoLadder() {
    // Needs a live player, which onUpdate has checked before calling.
    engine::GameObject& p = *player;
    auto* controls = p.AddComponent<LadderControls>();
    if (auto* movement = p.GetComponent<PlayerHorizontalMovement>()) movement->setEnabled(false);
    SetValuesOfVariables(*controls);
    if (auto* body = p.GetComponent<engine::Body2D>()) {
        // The speed of the run or fall is cleared so that it is not carried onto the ladder, where
        // the player is moved by position.
        body->setVelocity({0, 0});
        body->setBodyType(engine::Body2D::BodyType::Kinematic);
    }
    PlayerStates::SetPlayerStateValue(State::PlayerInLadder, true);
}

// Switches the movement on and makes the body dynamic whether or not EndClimb found a climb, so
// callers test Climbing() first.
void Ladders::GetOutOfLadder() {
    engine::GameObject& p = *player;
    LadderControls::EndClimb(p);
    if (auto* movement = p.GetComponent<PlayerHorizontalMovement>()) movement->setEnabled(true);
    if (auto* body = p.GetComponent<engine::Body2D>()) body->setBodyType(engine::Body2D::BodyType::Dynamic);
}

void Ladders::SetValuesOfVariables(LadderControls& controls) const {
    // Assigns just the settings part of the controls, so a field added to LadderSettings is copied
    // without a change here.
    static_cast<LadderSettings&>(controls) = *this;
}

void Ladders::onUpdate() {
    if (!isInTrigger) {
        if (Climbing()) {
            GetOutOfLadder();
            player.reset();
        }
        return;
    }
    if (!player) return;
    const bool upOrDown =
        InputControls::GetControlDown(controlToGoUp) || InputControls::GetControlDown(controlToGoDown);
    // A rider's exits are not heard, so the area may still think it holds the player.
    if (upOrDown && !Climbing() && !Riding()) SetIntoLadder();
    const bool side =
        InputControls::GetControlDown(controlToGoLeft) || InputControls::GetControlDown(controlToGoRight);
    // Off the ground a side press does not let go; LadderControls may use it to sidestep.
    if (side && Climbing() && PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded)) GetOutOfLadder();
    const bool held = InputControls::GetControl(controlToGoUp) || InputControls::GetControl(controlToGoDown);
    // Climbing() is asked again because a side press may have ended the climb a moment ago.
    if (centerCharacterInLadder && Climbing() && held) CenterOnTheLadder();
}

void Ladders::CenterOnTheLadder() {
    engine::Transform& t = player->transform();
    engine::Vec3 p = t.position();
    // The step is at most 10 * dt: with dt 0.02, a player at x 4.5 and a ladder at 5, it goes 4.7,
    // 4.9, 5 and stops there.
    p.x = engine::MoveTowards(p.x, transform().position().x, engine::Time::deltaTime() * kCenteringSpeed);
    t.setPosition(p);
}
