#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Body2D;
}
class PlayerJump;
class PlayerHorizontalMovement;

/// A wall the player slides down while touching it and can jump off at any moment with a
/// fixed velocity. Runs after PlayerJump in each frame, so the jump cannot overwrite the
/// wall jump's velocity in the frame of the press.
class ParkourWall : public engine::Component {
    KESTRO_COMPONENT(ParkourWall)
  public:
    float forceToAddInX = 0;  ///< wall jump velocity, units per second
    float forceToAddInY = 0;
    KestroLists::ListOfInputControls inputControlOfJump;
    float velocityToSlideDown = 0;  ///< units per second
    bool isInCollider = false;
    float timerToReactivateJump = 0;  ///< seconds
    bool startTimer = false;
    bool canJump = false;
    float timerToWaitToSlideDown = 0;  ///< seconds
    bool startTimerToWait = false;
    bool canSlideDown = false;
    engine::Ref<PlayerJump> playerJump;
    engine::Ref<PlayerHorizontalMovement> playerMovement;
    engine::Ref<engine::Body2D> playerRB;

    static void Describe(engine::Fields<ParkourWall>& f);

    /// Gives the player its running back after the run block of a wall jump.
    engine::Routine EnablePlayerMovement();

    void onStart() override;
    void onDisable() override;
    void onUpdate() override;
    void onContactBegin(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;

  private:
    void AdvanceTimers(float dt);
    void WallJump(engine::Body2D& body);
    void EndRunBlock();
    engine::RoutineHandle runBlock_;
};
