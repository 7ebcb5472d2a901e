#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class Enemy;
class TargetDetector;

/// A flying enemy: hovers until its sight zone locates a target, then flies to a point beside
/// the target, facing it. It is moved by setting its position each frame, not by physics.
class AIFlyingEnemy : public engine::Component {
    KESTRO_COMPONENT(AIFlyingEnemy)
  public:
    enum class MovementType : int { Lerp = 0, MoveTowards = 1 };
    enum class FollowType : int { FollowAlwaysIfDetects = 0, FollowOnlyIfIsInDetectionZone = 1 };

    MovementType movementType = MovementType::Lerp;
    bool followInX = false;
    float xSeparation = 0;  ///< units beside the target
    bool followInY = false;
    float ySeparation = 0;  ///< units above the target
    bool invertXSeparation = false;
    KestroEnumerations::DirectionsXAxisEnum currentDirection = KestroEnumerations::DirectionsXAxisEnum::Left;
    /// Lerp: fraction of the remaining way per second; MoveTowards: units per second.
    float velocityOfMovement = 0;
    engine::Ref<TargetDetector> targetDetector;
    FollowType trackingType = FollowType::FollowAlwaysIfDetects;

    // Run-time state.
    engine::Ref<engine::GameObject> targetToTrack;
    bool startTracking = false;
    engine::Ref<Enemy> eventDetection;
    /// velocityOfMovement at creation, restored after a weapon stops the enemy.
    float originalVelocity = 0;

    static void Describe(engine::Fields<AIFlyingEnemy>& f);

    /// One frame's move towards the point beside the target.
    void MoveEnemyToTarget(float separationInX, float separationInY);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    float HorizontalSeparation() const;
    void Face(bool right);
};
