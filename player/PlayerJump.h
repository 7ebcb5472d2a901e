#pragma once
#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}

/// Makes a character jump (a jump sets the vertical velocity to jumpForce) and keeps the
/// ground flag, tested each physics step with a circle under the feet against the layer
/// named "Ground". Allows one ground jump, a double jump, or jumps without limit.
class PlayerJump : public engine::Component {
    KESTRO_COMPONENT(PlayerJump)
  public:
    engine::Ref<engine::GameObject> groundChecker;
    float radiusOfGroundChecker = 0.3f;
    float jumpForce = 0;  ///< units per second
    int inputControl = 0;
    bool activateDoubleJump = false;
    bool noLimitOfJumps = false;
    bool jumpWithTheFirstTime = false;

    // Run-time state.
    bool isGrounded = false;
    engine::Ref<engine::Body2D> thisRigidBody;
    bool isInDoubleJump = false;
    bool originalActivateDoubleJump = false;
    bool originalNoLimitOfJumps = false;
    bool startedToRun = false;

    static void Describe(engine::Fields<PlayerJump>& f);

    void ActivateJump();
    /// Sets the vertical velocity (horizontal unchanged); nothing while on a ladder.
    void AddVelocityToUp(float forceToAdd);
    /// The layer mask of the ground test (no bits when there is no layer named "Ground").
    uint32_t groundMask() const { return groundMask_; }

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

  private:
    void ResolveGroundMask();
    uint32_t groundMask_ = 0;
};
