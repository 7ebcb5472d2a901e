/*
 * Describes a line's fields to the component system and gives checked access to its points;
 * DrawListBuilder::emitLine turns them into quads.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Contract.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f(KESTRO_FIELD(LineRenderer, points));
    f(KESTRO_FIELD(LineRenderer, startWidth));
    f(KESTRO_FIELD(LineRenderer, endWidth));
    f(KESTRO_FIELD(LineRenderer, startColor));
    f(KESTRO_FIELD(LineRenderer, endColor));
    f(KESTRO_FIELD(LineRenderer, useWorldSpace));
    DescribeCommon(f);
}

// Growing keeps the points already set and shrinking drops them from the end. A negative count is
// reported ahead of the cast, where -1 would become a huge size.
void LineRenderer::setPositionCount(int count) {
    if (count < 0) Violation("a line cannot have " + std::to_string(count) + " points");
    points.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vec3 position) { At(points, index, "line point") = position; }
Vec3 LineRenderer::GetPosition(int index) const { return At(points, index, "line point"); }

KESTRO_REGISTER(LineRenderer)

}  // namespace engine
