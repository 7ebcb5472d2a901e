#pragma once
// Turns collider shapes, given in the collider's own space before its offset, into Box2D
// fixtures on its body.
#include <string>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

class ShapeBuilder {
  public:
    /// `mapping` takes a point of the collider's space to its body's space: a 2x2 matrix by
    /// columns, then the translation.
    ShapeBuilder(Collider2D& owner, b2Body& body, const float mapping[6]);

    void Circle(Vec2 center, float radius, const char* field);
    void Box(Vec2 center, Vec2 size, const char* field);
    /// Convex, 3 to 8 points.
    void Polygon(const Vec2* points, int count, const char* field);
    /// Two-sided segments between neighbouring points.
    void Edges(const Vec2* points, int count, const char* field);
    /// One smooth one-sided line (solid on its left going forward), or a loop solid outside.
    void Chain(const Vec2* points, int count, bool loop, const char* field);
    /// A content mistake: logged once for the collider until its shape changes.
    void Problem(const char* field, const std::string& text);

  private:
    b2Vec2 Map(Vec2 p) const;
    bool Mirrored() const;
    float Scale() const;
    void Add(const b2Shape& shape);

    Collider2D& owner_;
    b2Body& body_;
    const float* m_;
};

}  // namespace engine
