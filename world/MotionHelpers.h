#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Body2D;
}

/// Gives the body on its object a fixed velocity each time it is enabled; physics moves it freely after.
class ConstantVelocity : public engine::Component {
    KESTRO_COMPONENT(ConstantVelocity)
  public:
    float velocityInX = 0;
    float velocityInY = 0;
    engine::Ref<engine::Body2D> thisRigidbody;

    static void Describe(engine::Fields<ConstantVelocity>& f);
    void onEnable() override;
};

/// Spins an object about its own z at 100 × `velocityToRotate` degrees per second (a saw, a fan).
class ConstantRotationInZ : public engine::Component {
    KESTRO_COMPONENT(ConstantRotationInZ)
  public:
    engine::Ref<engine::GameObject> objectToRotate;
    float velocityToRotate = 0;

    static void Describe(engine::Fields<ConstantRotationInZ>& f);
    void onUpdate() override;
};

/// Keeps its object at an offset from a target on the chosen axes, smoothly or at once.
class FollowObject : public engine::Component {
    KESTRO_COMPONENT(FollowObject)
  public:
    enum class MovementMethod : int { Lerp = 0, MoveTowards = 1 };

    bool moveInstantly = false;
    MovementMethod movementMethod = MovementMethod::Lerp;
    float velocityToMove = 0;  ///< smoothing rate (Lerp) or world units per second (MoveTowards)
    engine::Ref<engine::GameObject> targetToFollow;
    bool followInX = false;
    bool followInY = false;
    float xSeparation = 0;
    float ySeparation = 0;
    bool isChild = false;  ///< made a child of the target at creation

    static void Describe(engine::Fields<FollowObject>& f);
    void onCreate() override;
    void onUpdate() override;

  private:
    engine::Vec3 Goal(engine::Vec3 own, engine::Vec3 target) const;
};

/// Turns an object when the player touches it, or at start: by `newValues` at once, or
/// gradually to the angles `newValues`.
class RotationChanger : public engine::Component {
    KESTRO_COMPONENT(RotationChanger)
  public:
    enum class ActivatorOfAction : int { TriggerEnter = 0, ContactBegin = 1, WhenTheObjectStart = 2 };
    enum class RotationType : int { MoveTowards = 0, Lerp = 1 };

    ActivatorOfAction activatorOfAction = ActivatorOfAction::TriggerEnter;
    engine::Ref<engine::GameObject> objectToRotate;
    engine::Vec3 newValues{};  ///< degrees
    bool rotateInstantly = false;
    RotationType rotationType = RotationType::MoveTowards;
    float velocityToRotate = 0;  ///< degrees per second (MoveTowards) or smoothing rate (Lerp)
    bool startTimer = false;

    static void Describe(engine::Fields<RotationChanger>& f);
    void RotateObject();
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

  private:
    /// The angles of the gradual turn, kept here: read back from a rotation they would wrap
    /// into [0, 360) and a target outside that range would never be reached.
    engine::Vec3 angles_{};
};

/// Squashes an object vertically when a listed tag touches it, holds, and lets it grow back.
class ScaleChangerYAxis : public engine::Component {
    KESTRO_COMPONENT(ScaleChangerYAxis)
  public:
    enum class ActionActivator : int { TriggerEnter = 0, ContactBegin = 1 };

    ActionActivator actionToActive = ActionActivator::TriggerEnter;
    std::vector<std::string> tagsThatCanActivates;
    engine::Ref<engine::GameObject> objectToScaler;
    float newScaleInY = 0;
    float velocityToScaler = 0;  ///< scale units per second
    bool recoverScale = false;
    float timeToKeepScale = 0;  ///< seconds held squashed
    float velocityToRecoverScale = 0;
    bool startReduction = false;
    bool startRecoverScale = false;
    bool startTimerOfKeepScale = false;
    float timerOfKeepScale = 0;
    float originalScaleInY = 0;

    static void Describe(engine::Fields<ScaleChangerYAxis>& f);
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

  private:
    void Touched(const engine::Collision& other);
    void ScaleTowards(float y, float rate);
};
