/*
 * Moves a climbing player by writing its position straight to the transform, and reports the
 * movement through the player states. Each update runs Climb, then Sidestep if the ladder allows
 * it, and last sums up both in PlayerMovesInLadder. The component's presence is itself the sign of
 * a climb: Ladders adds it and tests for it, and EndClimb removes it.
 */
#include "world/LadderControls.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(LadderControls)

namespace {
void Set(State s, bool value) { PlayerStates::SetPlayerStateValue(s, value); }
}  // namespace

void LadderControls::LowerLadderStates() {
    for (State s : {State::PlayerInLadder, State::PlayerMovesInLadder, State::PlayerMovesInLadderToUp,
                    State::PlayerMovesInLadderToDown, State::PlayerMovesInLadderToLeft,
                    State::PlayerMovesInLadderToRight})
        Set(s, false);
}

bool LadderControls::EndClimb(engine::GameObject& player) {
    auto* controls = player.GetComponent<LadderControls>();
    if (!controls) return false;
    player.RemoveComponent(controls);
    LowerLadderStates();
    return true;
}

void LadderControls::onUpdate() {
    const float dt = engine::Time::deltaTime();
    Climb(dt);
    if (enableControlsForSides) Sidestep(dt);
    const bool sides = enableControlsForSides && (InputControls::GetControl(controlToGoLeft) ||
                                                  InputControls::GetControl(controlToGoRight));
    // Has to follow Climb, which has just written the up and down states for this update. The
    // sides are read from the controls instead, and count only where the ladder allows them.
    Set(State::PlayerMovesInLadder, PlayerStates::GetPlayerStateValue(State::PlayerMovesInLadderToDown) ||
                                        PlayerStates::GetPlayerStateValue(State::PlayerMovesInLadderToUp) ||
                                        sides);
}

// The player is kinematic here and nothing stops it: on the ground the way down is closed,
// or it would sink through the floor and fall out of the level once it is dynamic again.
void LadderControls::Climb(float dt) {
    engine::Vec3 p = transform().position();
    const bool down = InputControls::GetControl(controlToGoDown) &&
                      !PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded);
    const bool up = InputControls::GetControl(controlToGoUp);
    // With both controls held the two moves are added: up at 4 and down at 3 with dt 0.02 give
    // 0.08 - 0.06, so 0.02 upwards, and both direction states are raised.
    if (down) p.y -= velocityToGoDown * dt;
    if (up) p.y += velocityToGoUp * dt;
    // These four are written on every update, held or not, so they fall without waiting for a
    // release event.
    Set(State::PlayerMovesInLadderToDown, down);
    Set(State::PlayerVelocityYNegative, down);
    Set(State::PlayerMovesInLadderToUp, up);
    Set(State::PlayerVelocityYPositive, up);
    if (down || up) transform().setPosition(p);
}

void LadderControls::Sidestep(float dt) {
    // Read afresh because Climb may have just moved the player; an older copy would undo that move
    // when written back.
    engine::Vec3 p = transform().position();
    const bool right = InputControls::GetControl(controlToGoRight);
    const bool left = InputControls::GetControl(controlToGoLeft);
    if (right) {
        p.x += velocityForSides * dt;
        Set(State::PlayerMovesInLadderToRight, true);
        Set(State::PlayerIsMovingInXAxis, true);
    } else if (InputControls::GetControlUp(controlToGoRight)) {
        // Side states are lowered on the update of the release, not whenever the control is idle
        // as in Climb.
        Set(State::PlayerMovesInLadderToRight, false);
        Set(State::PlayerIsMovingInXAxis, false);
    }
    if (left) {
        p.x -= velocityForSides * dt;
        Set(State::PlayerMovesInLadderToLeft, true);
        Set(State::PlayerIsMovingInXAxis, true);
    } else if (InputControls::GetControlUp(controlToGoLeft)) {
        Set(State::PlayerMovesInLadderToLeft, false);
        Set(State::PlayerIsMovingInXAxis, false);
    }
    if (right || left) transform().setPosition(p);
}
