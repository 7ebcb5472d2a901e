// The collider shapes: their designer fields and how each becomes Box2D shapes.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

// ---------------------------------------------------------------- box

void BoxCollider2D::Describe(Fields<BoxCollider2D>& f) {
    DescribeCommon(f);
    f("size", &BoxCollider2D::size_);
}
KESTRO_REGISTER(BoxCollider2D)

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& out) const { out.Box({}, size_, "size"); }

// ---------------------------------------------------------------- circle

void CircleCollider2D::Describe(Fields<CircleCollider2D>& f) {
    DescribeCommon(f);
    f("radius", &CircleCollider2D::radius_);
}
KESTRO_REGISTER(CircleCollider2D)

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& out) const { out.Circle({}, radius_, "radius"); }

// ---------------------------------------------------------------- capsule

void CapsuleCollider2D::Describe(Fields<CapsuleCollider2D>& f) {
    DescribeCommon(f);
    f("size", &CapsuleCollider2D::size_)("direction", &CapsuleCollider2D::direction_);
}
KESTRO_REGISTER(CapsuleCollider2D)

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(Direction direction) {
    direction_ = direction;
    shapeChanged();
}

/// A box between two round ends; too short for a straight part, it is a circle.
void CapsuleCollider2D::buildShapes(ShapeBuilder& out) const {
    if (!(size_.x > 0 && size_.y > 0))
        return out.Problem("size", "a capsule needs a width and a height above 0");
    const bool vertical = direction_ != Direction::Horizontal;
    const float across = vertical ? size_.x : size_.y;
    const float along = vertical ? size_.y : size_.x;
    const float radius = 0.5f * across;
    const float half = 0.5f * along - radius;  // half the straight part
    if (half <= 0.001f) return out.Circle({}, 0.5f * std::min(across, along), "size");
    const Vec2 end = vertical ? Vec2{0, half} : Vec2{half, 0};
    // Box2D's polygons carry a skin: a straight part as wide as the ends would put its skinned
    // corners just outside the round ends, where they rest on a ledge's corner and hold the body
    // in the air against a wall. Narrowed, the ends alone meet ledges and walls.
    constexpr float kInset = b2_polygonRadius + b2_linearSlop;
    const float inner = across - 2 * kInset;
    if (inner > kInset) out.Box({}, vertical ? Vec2{inner, 2 * half} : Vec2{2 * half, inner}, "size");
    out.Circle(end, radius, "size");
    out.Circle(-end, radius, "size");
}

// ---------------------------------------------------------------- polygon, edge, chain

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& f) {
    DescribeCommon(f);
    f("points", &PolygonCollider2D::points_);
}
KESTRO_REGISTER(PolygonCollider2D)

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildShapes(ShapeBuilder& out) const {
    out.Polygon(points_.data(), static_cast<int>(points_.size()), "points");
}

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& f) {
    DescribeCommon(f);
    f("points", &EdgeCollider2D::points_);
}
KESTRO_REGISTER(EdgeCollider2D)

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeBuilder& out) const {
    out.Edges(points_.data(), static_cast<int>(points_.size()), "points");
}

void ChainCollider2D::Describe(Fields<ChainCollider2D>& f) {
    DescribeCommon(f);
    f("points", &ChainCollider2D::points_)("loop", &ChainCollider2D::loop_);
}
KESTRO_REGISTER(ChainCollider2D)

void ChainCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void ChainCollider2D::setLoop(bool loop) {
    loop_ = loop;
    shapeChanged();
}

void ChainCollider2D::buildShapes(ShapeBuilder& out) const {
    out.Chain(points_.data(), static_cast<int>(points_.size()), loop_, "points");
}

}  // namespace engine
