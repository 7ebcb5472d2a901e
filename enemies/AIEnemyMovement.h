#pragma once
#include <cstdint>

#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}
class Enemy;
class TargetDetector;

/// A walking enemy on its root object (with a body and an Enemy): patrols, turns at walls and
/// platform ends, jumps obstacles and gaps, and chases the target of its sight zone. The chase
/// decision and the ground tests run on every sixth frame. Weapons and special platforms change
/// the live settings for a while and restore them from the copies taken at creation.
class AIEnemyMovement : public engine::Component {
    KESTRO_COMPONENT(AIEnemyMovement)
  public:
    enum class FollowType : int { FollowAlwaysIfDetects = 0, FollowOnlyIfIsInDetectionZone = 1 };

    KestroEnumerations::DirectionsXAxisEnum currentDirection = KestroEnumerations::DirectionsXAxisEnum::Left;
    float movementSpeed = 0;          ///< patrol speed, units per second
    float movementSpeedToFollow = 0;  ///< chase speed, units per second
    bool constantMovement = false;
    bool constantReductionOfVelocity = false;
    float speedToReduceVelocity = 0;  ///< growth of the fade-out factor, per second
    bool gradualVelocity = false;
    float speedToIncreaseVelocity = 0;  ///< growth of the easing factor, per second
    bool jumpInLimit = false;
    float jumpForce = 0;  ///< vertical velocity of a jump, units per second
    engine::Ref<engine::GameObject> groundChecker;
    bool followTarget = false;
    engine::Ref<TargetDetector> targetDetector;
    float distanceOfTarget = 0;  ///< horizontal gap at or below which the chase stops
    FollowType followType = FollowType::FollowAlwaysIfDetects;
    bool invertVelocityInLimit = false;
    bool detectsGroundInFront = false;
    engine::Ref<engine::GameObject> frontGroundDetector;
    bool detectsWallInFront = false;

    // Run-time state.
    engine::Ref<engine::GameObject> targetToTrack;
    bool startTracking = false;
    engine::Ref<engine::Body2D> thisRigidbody;
    bool isGrounded = false;
    engine::Ref<Enemy> enemyStates;
    float enemySpeed = 0;
    bool startToReduceVelocityInX = false;
    float velocityTimeOfReduction = 0;
    float timerForGradualVelocity = 0;
    int frames = 0;

    // Settings at creation, restored by the weapons and platforms that change them.
    float originalVelocityOfMovement = 0;
    float originalSpeedToReduceVelocity = 0;
    float originalSpeedToIncreaseVelocity = 0;
    bool originalConstantReductionOfVelocity = false;
    bool originalGradualVelocity = false;
    float originalSpeedToFollow = 0;

    static void Describe(engine::Fields<AIEnemyMovement>& f);

    /// Called by the obstacle detector for each obstacle collider in its area, every physics step.
    void ObstacleDetection(const engine::Collision& other);
    /// Mirrors the enemy, keeping its life display readable.
    void InvertCharacter();
    void Jump();
    /// Sets the horizontal velocity, eased in when gradualVelocity is on.
    void ChangeVelocityInX(float newVelocityX);
    /// One step of the gradual fade-out of the horizontal velocity.
    void VelocityReductionInAxisX();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void Turn();
    void Chase();
    void ChaseTowards(float direction);
    void StopChase();
    void GroundAndGapTest();
    void ChaseJumpTest(const engine::GameObject& obstacle);
    bool GroundAt(const engine::GameObject& marker) const;
    bool Flag(KestroEnumerations::EnemyStatesEnum state) const;
    void SetFlag(KestroEnumerations::EnemyStatesEnum state, bool value);

    uint32_t groundMask_ = 0;
};
