#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Component;

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;
};
Rgba8 ToRgba8(Color c);

/// A corner of drawn geometry in screen pixels (origin top-left, y down) with its colour
/// and picture coordinates (0..1, v down). Laid out as the window front end's vertex.
struct DrawVertex {
    Vec2 position;
    Rgba8 color;
    Vec2 uv;
};

enum class DrawKind : uint8_t { Clear, Geometry, Text };

/// One step of drawing a frame.
struct DrawCommand {
    DrawKind kind = DrawKind::Geometry;
    int texture = -1;  ///< SpriteAssets texture, -1 for plain colour
    int firstIndex = 0;
    int indexCount = 0;
    Color color{};                      ///< Clear: the background; Text: the text colour
    Rect rect;                          ///< Text: its box in screen pixels (top-left origin)
    const std::string* text = nullptr;  ///< valid while the frame is drawn
    float fontSize = 14;
    bool bold = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    const Component* source = nullptr;  ///< the drawer or element that asked for it
};

/// Everything to draw for one frame, rebuilt every frame into the same buffers.
struct DrawList {
    int width = 0, height = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  ///< into vertices, three per triangle
    std::vector<DrawCommand> commands;

    void clear(int w, int h) {
        width = w;
        height = h;
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Starts a geometry command; vertices and indices added next belong to it.
    DrawCommand& beginGeometry(int texture, const Component* source);
    /// Adds a four-cornered piece (corners in order top-left, top-right, bottom-right, bottom-left).
    void addQuad(const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color);
    /// Closes the command begun last (drops it when it got no triangles).
    void endGeometry();
};

}  // namespace engine
