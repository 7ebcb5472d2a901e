#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a polyline through its points, its width going from startWidth to endWidth and its
/// colour from startColor to endColor along the line. Points are world positions with
/// useWorldSpace, else positions in the object's own space.
class LineRenderer : public Renderer {
    KESTRO_COMPONENT(LineRenderer)
  public:
    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{};
    Color endColor{};
    bool useWorldSpace = true;

    static void Describe(Fields<LineRenderer>& f);

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int count);
    /// A position outside the list is a contract violation.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void setColor(Color c) { startColor = endColor = c; }
    DrawableKind drawableKind() const override { return DrawableKind::Line; }
};

}  // namespace engine
