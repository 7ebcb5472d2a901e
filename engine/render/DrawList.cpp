/*
 * Appends coloured, textured quads to the frame's shared vertex and index buffers. beginGeometry
 * notes where the index buffer stands and endGeometry takes the difference, so whatever was pushed
 * in between belongs to that command.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

Rgba8 ToRgba8(Color c) {
    // Clamped before the cast, so 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to
    // 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

DrawCommand& DrawList::beginGeometry(int texture, const Component* source) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawKind::Geometry;
    c.texture = texture;
    c.firstIndex = static_cast<int>(indices.size());
    c.source = source;
    return c;
}

void DrawList::addQuad(const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

// Closes whichever command is last, so no other command may be added between beginGeometry and
// this.
void DrawList::endGeometry() {
    DrawCommand& c = commands.back();
    c.indexCount = static_cast<int>(indices.size()) - c.firstIndex;
    if (c.indexCount == 0) commands.pop_back();
}

}  // namespace engine
