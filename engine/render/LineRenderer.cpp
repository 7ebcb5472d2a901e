#include "engine/render/LineRenderer.h"

#include "engine/Contract.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f("points", &LineRenderer::points);
    f("startWidth", &LineRenderer::startWidth);
    f("endWidth", &LineRenderer::endWidth);
    f("startColor", &LineRenderer::startColor);
    f("endColor", &LineRenderer::endColor);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    DescribeCommon(f);
}

void LineRenderer::setPositionCount(int count) {
    if (count < 0) Violation("a line cannot have " + std::to_string(count) + " points");
    points.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 position) { At(points, index, "line point") = position; }
Vec3 LineRenderer::GetPosition(int index) const { return At(points, index, "line point"); }

KESTRO_REGISTER(LineRenderer)

}  // namespace engine
