#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class Collider2D;

/// A rigid body. Colliders on its object and on descendants without a body of their own
/// become its parts. Units are metres, seconds and kilograms.
class Body2D : public Component {
    KESTRO_COMPONENT(Body2D)
  public:
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

    static void Describe(Fields<Body2D>& f);
    ~Body2D() override;

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force in newtons applied over the next step (dynamic bodies only).
    void AddForce(Vec2 force);
    /// A change of momentum in newton-seconds, applied at once (dynamic bodies only).
    void AddImpulse(Vec2 impulse);
    /// Where the body is now (it may be ahead of the transform inside a frame).
    Vec2 position() const;
    /// Moves to `target` during the next step, pushing what is in the way; velocity is kept.
    void MovePosition(Vec2 target);

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    /// Kilograms; used by dynamic bodies.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Linear damping per second (0 = none, 20 = thick water).
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    /// A body out of the simulation has no contacts and is not found by queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    /// Where drawing shows the body: `fraction` (0..1) of the way from its pose before the last
    /// physics step to the pose after it, and the turn from its present angle in radians. False
    /// when it has been moved since that step (drawn where it is).
    bool DrawPose(float fraction, Vec2& position, float& turnRadians) const;

    /// The Box2D body while the component is enabled on an active object (engine internals).
    b2Body* box2dBody() const { return body_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class Collider2D;
    friend class PhysicsWorld;
    void listen(bool on);
    void checkFields();
    void createBody();
    void releaseBody();
    void adoptColliders();
    void releaseColliders();
    void refreshMass();
    void applyTransform();
    /// Around a physics step of the world's moving bodies: where each stood before it, and
    /// where the step left it, written to its transform.
    static void BeforeStep(const std::vector<Body2D*>& bodies);
    static void AfterStep(const std::vector<Body2D*>& bodies);
    void applyPendingMove(float dt);
    void endPendingMove();

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;  // attached parts
    Vec2 velocity_{};                     // kept while there is no Box2D body
    float angularVelocity_ = 0;           // radians per second
    float lastAngle_ = 0;                 // radians, the angle last written to the transform
    Vec2 lastPosition_{};                 // the position last written to the transform
    bool poseWritten_ = false;            // the transform holds lastPosition_ and lastAngle_
    Vec2 moveTarget_{};
    Vec2 velocityBeforeMove_{};
    Vec2 stepStart_{}, stepEnd_{};  // metres, around the last physics step
    float stepStartAngle_ = 0, stepEndAngle_ = 0;
    bool stepRecorded_ = false;
    int listIndex_ = -1;             // position among the moving bodies
    bool countedKinematic_ = false;  // in the world's count of listed kinematic bodies
    bool moveQueued_ = false;
    bool moveRunning_ = false;
    bool poseQueued_ = false;
    bool wasAwake_ = true;
    bool listening_ = false;  // counted in the object's transform listeners
};

}  // namespace engine
