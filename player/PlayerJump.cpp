/*
 * Turns a press of the jump control into upward velocity, and refreshes the ground flag at each
 * physics step. The physics step stores its circle test in isGrounded and mirrors it into
 * PlayerStates; the frame update reads the control, and ActivateJump decides by the flag of the
 * last physics step. onStart has to come first: it fetches the body, builds the ground mask and
 * settles whether the first press jumps or only starts the run.
 */
#include "player/PlayerJump.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UIEvent.h"
#include "player/InputControls.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(PlayerJump)

namespace {
[[maybe_unused]] const bool kBindable =
    engine::ui::RegisterBindableMember(KESTRO_FIELD(PlayerJump, ActivateJump));
}  // namespace

void PlayerJump::Describe(engine::Fields<PlayerJump>& f) {
    f(KESTRO_FIELD(PlayerJump, groundChecker))(KESTRO_FIELD(PlayerJump, radiusOfGroundChecker));
    f(KESTRO_FIELD(PlayerJump, jumpForce))(KESTRO_FIELD(PlayerJump, inputControl));
    f(KESTRO_FIELD(PlayerJump, activateDoubleJump))(KESTRO_FIELD(PlayerJump, noLimitOfJumps));
    f(KESTRO_FIELD(PlayerJump, jumpWithTheFirstTime));
}

void PlayerJump::onStart() {
    thisRigidBody = engine::Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
    originalActivateDoubleJump = activateDoubleJump;
    originalNoLimitOfJumps = noLimitOfJumps;
    ResolveGroundMask();
    if (jumpWithTheFirstTime) startedToRun = true;
    auto* movement = gameObject().GetComponent<PlayerHorizontalMovement>();
    if (!movement) engine::Violation("PlayerJump needs a PlayerHorizontalMovement on the same object");
    if (!movement->startConstantVelocityWithInput) startedToRun = true;
    // Disabled last, so that the body, the mask and the saved settings are ready when a mount is
    // enabled later.
    if (gameObject().compareTag("Mount")) setEnabled(false);
}

void PlayerJump::ResolveGroundMask() {
    const int layer = gameObject().engine().project().NameToLayer("Ground");
    if (layer < 0) {
        engine::Log::Error("PlayerJump on \"" + gameObject().name() +
                           "\": there is no layer named \"Ground\"; nothing counts as ground");
        groundMask_ = 0;
        return;
    }
    // Layer 8, for example, gives the mask 256.
    groundMask_ = 1u << layer;
}

void PlayerJump::onPhysicsStep() {
    const engine::Vec2 center = groundChecker->transform().position().xy();
    isGrounded = groundMask_ != 0 &&
                 engine::Physics2D::OverlapCircle(center, radiusOfGroundChecker, groundMask_) != nullptr;
    if (isGrounded) {
        // Touching the ground gives the second jump back.
        isInDoubleJump = false;
        PlayerStates::SetPlayerStateValue(State::PlayerIsGrounded, true);
        PlayerStates::SetPlayerStateValue(State::IsTheSecondJump, false);
    } else {
        PlayerStates::SetPlayerStateValue(State::PlayerIsGrounded, false);
    }
}

void PlayerJump::onUpdate() {
    if (!InputControls::GetControlDown(inputControl)) return;
    if (startedToRun)
        ActivateJump();
    else
        startedToRun = true;  // this press starts the run of a runner waiting for its start control
}

void PlayerJump::ActivateJump() {
    if (activateDoubleJump) {
        // A jump from the ground leaves isInDoubleJump false, the next press in the air sets it,
        // and a third is refused until landing.
        if (isGrounded || !isInDoubleJump) {
            AddVelocityToUp(jumpForce);
            if (!isInDoubleJump && !isGrounded) {
                isInDoubleJump = true;
                PlayerStates::SetPlayerStateValue(State::IsTheSecondJump, true);
            }
        }
    } else if (isGrounded) {
        AddVelocityToUp(jumpForce);
    }
    // On the ground this writes the same velocity again, so the jump is no higher.
    if (noLimitOfJumps && !activateDoubleJump) AddVelocityToUp(jumpForce);
}

void PlayerJump::AddVelocityToUp(float forceToAdd) {
    if (PlayerStates::GetPlayerStateValue(State::PlayerInLadder)) return;
    const engine::Vec2 v = thisRigidBody->velocity();
    // The speed is replaced, not added: falling at -5 with a force of 10 gives 10.
    thisRigidBody->setVelocity({v.x, forceToAdd});
}
