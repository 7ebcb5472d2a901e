#include "world/ParkourWall.h"

#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "player/PlayerStates.h"
#include "world/Movers.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(ParkourWall)

namespace {
constexpr float kWaitToSlide = 0.05f;  // seconds on the wall before the slide starts
constexpr float kJumpRearm = 0.5f;     // a wall jump is back after more than this, seconds
constexpr float kRunBlock = 0.1f;      // seconds without running after a wall jump
}  // namespace

void ParkourWall::Describe(engine::Fields<ParkourWall>& f) {
    f(KESTRO_FIELD(ParkourWall, forceToAddInX))(KESTRO_FIELD(ParkourWall, forceToAddInY));
    f(KESTRO_FIELD(ParkourWall, inputControlOfJump))(KESTRO_FIELD(ParkourWall, velocityToSlideDown));
}

void ParkourWall::onStart() {
    engine::GameObject* player = Player::playerTransform.get();
    if (!player) return;
    playerMovement = engine::Ref<PlayerHorizontalMovement>(player->GetComponent<PlayerHorizontalMovement>());
    playerRB = engine::Ref<engine::Body2D>(player->GetComponent<engine::Body2D>());
}

void ParkourWall::onContactBegin(const engine::Collision& other) {
    if (other.tag() != "Player") return;
    playerJump = engine::Ref<PlayerJump>(Movers::PartOf<PlayerJump>(other));
    // A player made after the wall started is taken from its touch.
    if (!playerRB) playerRB = engine::Ref<engine::Body2D>(other.body);
    if (!playerMovement)
        playerMovement =
            engine::Ref<PlayerHorizontalMovement>(Movers::PartOf<PlayerHorizontalMovement>(other));
    PlayerStates::SetPlayerStateValue(State::PlayerIsInParkourWall, true);
    isInCollider = startTimer = canJump = startTimerToWait = true;
    timerToWaitToSlideDown = 0;
}

void ParkourWall::onContactEnd(const engine::Collision& other) {
    if (other.tag() != "Player") return;
    PlayerStates::SetPlayerStateValue(State::PlayerIsInParkourWall, false);
    playerJump.reset();
    isInCollider = startTimerToWait = canSlideDown = false;
}

void ParkourWall::AdvanceTimers(float dt) {
    if (startTimerToWait) {
        timerToWaitToSlideDown += dt;
        if (timerToWaitToSlideDown >= kWaitToSlide) canSlideDown = true;
    }
    if (startTimer) {
        timerToReactivateJump += dt;
        if (timerToReactivateJump > kJumpRearm) {
            timerToReactivateJump = 0;
            startTimer = false;
            canJump = true;
        }
    }
}

void ParkourWall::onUpdate() {
    AdvanceTimers(engine::Time::deltaTime());
    engine::Body2D* body = playerRB.get();
    if (!isInCollider || !body) return;  // a player without a body has nothing to slide or throw
    if (canSlideDown) body->setVelocity({body->velocity().x, -velocityToSlideDown});
    if (!canJump) return;
    // Standing on the wall lets the character's own jump work there too.
    if (PlayerJump* jump = playerJump.get()) {
        jump->isGrounded = true;
        jump->isInDoubleJump = false;
    }
    if (InputControls::GetControlDown(inputControlOfJump.Index)) WallJump(*body);
    startTimer = true;
}

void ParkourWall::WallJump(engine::Body2D& body) {
    timerToWaitToSlideDown = 0;
    startTimerToWait = true;
    canSlideDown = false;
    if (PlayerHorizontalMovement* movement = playerMovement.get()) {
        movement->setEnabled(false);
        StopRoutine(runBlock_);
        runBlock_ = StartRoutine(EnablePlayerMovement());
    }
    body.setVelocity({forceToAddInX, forceToAddInY});
    canJump = false;
    // The re-arm clock runs all the while the player touches the wall: started afresh here,
    // the jump stays blocked for the full time.
    timerToReactivateJump = 0;
}

engine::Routine ParkourWall::EnablePlayerMovement() {
    co_await engine::WaitSeconds{kRunBlock};
    runBlock_ = {};
    if (PlayerHorizontalMovement* movement = playerMovement.get()) movement->setEnabled(true);
}

// A wall switched off mid-block would end the routine and leave the player unable to run.
void ParkourWall::onDisable() { EndRunBlock(); }

void ParkourWall::EndRunBlock() {
    if (!runBlock_) return;
    StopRoutine(runBlock_);
    runBlock_ = {};
    if (PlayerHorizontalMovement* movement = playerMovement.get()) movement->setEnabled(true);
}
