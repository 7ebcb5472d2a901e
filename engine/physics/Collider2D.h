#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"
#include "engine/physics/PhysicsWorld.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;
class ShapeBuilder;

/// The shape of an object for physics. It becomes a part of the body on its own object or
/// on the nearest ancestor; without one it stands still as a static collider (its shapes
/// are then built in world space, so moving it rebuilds them).
/// Sizes are metres in the object's space and follow its world scale (negative x mirrors).
///
/// Its object's components hear contact begin/stay/end (solid pairs) or trigger enter/stay/exit
/// once per physics step. The Collision they get describes the other side: its normal points
/// from this collider to the other and its relativeVelocity is the other body's velocity minus
/// this one's; normal and point are zero for triggers and for ends.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// 0 = no bounce, 1 = keeps all its speed.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    /// A trigger is an area: it reports what enters it and stops nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    /// The body this collider is a part of; null for a static collider of its own.
    Body2D* attachedBody() const { return attachedBody_; }
    /// True while it takes part in the simulation (enabled on an active object).
    bool attached() const { return attached_; }
    /// The Box2D body its fixtures are on while attached (engine internals).
    b2Body* box2dBody() const { return body_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    template <typename T>
    static void DescribeCommon(Fields<T>& f) {
        f("offset", static_cast<Vec2 T::*>(&Collider2D::offset_));
        f("friction", static_cast<float T::*>(&Collider2D::friction_));
        f("bounciness", static_cast<float T::*>(&Collider2D::bounciness_));
        f("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger_));
    }
    /// Adds the shapes in the collider's own space; the builder adds the offset.
    virtual void buildShapes(ShapeBuilder& out) const = 0;
    /// A shape field changed: the fixtures are rebuilt before the next step.
    void shapeChanged();

    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0;
    bool isTrigger_ = false;

  private:
    friend class Body2D;
    friend class ContactTable;
    friend class Physics2D;
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class ShapeBuilder;

    void listen(bool on);
    Body2D* findHost() const;
    void attach();
    void detachFixtures(bool mute);
    void rehome();
    void rebuild();
    void leave(bool tellOwnSide);
    void applyTransform();
    void buildFixtures();
    void computeMapping(float out[6]) const;
    void queuePose();
    void refilter();

    b2Body* body_ = nullptr;  // the Box2D body the fixtures are on
    int staticHost_ = -1;     // the shared static body it is on when no Body2D hosts it
    Body2D* attachedBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<uint32_t> pairs_;  // contact pairs it is in
    std::vector<Ref<Collider2D>> ignored_;
    float mapping_[6] = {1, 0, 0, 1, 0, 0};  // own space to body space at the last build
    bool attached_ = false;
    bool shapeDirty_ = false;
    bool poseQueued_ = false;
    bool reported_ = false;   // a content problem was logged already
    bool listening_ = false;  // counted in the object's transform listeners
};

class BoxCollider2D : public Collider2D {
    KESTRO_COMPONENT(BoxCollider2D)
  public:
    static void Describe(Fields<BoxCollider2D>& f);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
    KESTRO_COMPONENT(CircleCollider2D)
  public:
    static void Describe(Fields<CircleCollider2D>& f);
    float radius() const { return radius_; }
    void setRadius(float radius);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    float radius_ = 0.5f;
};

/// A box with round ends: the round ends sit along `direction`.
class CapsuleCollider2D : public Collider2D {
    KESTRO_COMPONENT(CapsuleCollider2D)
  public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    static void Describe(Fields<CapsuleCollider2D>& f);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    Vec2 size_{0.5f, 1};
    Direction direction_ = Direction::Vertical;
};

/// A convex outline of 3 to 8 points.
class PolygonCollider2D : public Collider2D {
    KESTRO_COMPONENT(PolygonCollider2D)
  public:
    static void Describe(Fields<PolygonCollider2D>& f);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// A line through the points, solid from both sides.
class EdgeCollider2D : public Collider2D {
    KESTRO_COMPONENT(EdgeCollider2D)
  public:
    static void Describe(Fields<EdgeCollider2D>& f);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

/// A smooth line through the points with no seams between segments (tiled ground). It is
/// solid from one side: the left side going from the first point to the last (points listed
/// left to right make ground solid from above); a loop is solid from outside.
class ChainCollider2D : public Collider2D {
    KESTRO_COMPONENT(ChainCollider2D)
  public:
    static void Describe(Fields<ChainCollider2D>& f);
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

  private:
    void buildShapes(ShapeBuilder& out) const override;
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool loop_ = false;
};

}  // namespace engine
