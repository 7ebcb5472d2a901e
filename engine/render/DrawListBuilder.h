#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;
class LineRenderer;
class MeshRenderer;

/// Splits [start, start + length) of a repeating texture coordinate into pieces that each stay
/// inside one repetition; each piece is (fraction of the span where it begins, where it ends,
/// where it begins inside its repetition). Returns the count, at most `maxPieces`.
int WrapPieces(float start, float length, float (*out)[3], int maxPieces);

/// Turns the scene's cameras and drawers into a draw list for a screen of a given size.
/// Pure logic: the window front end only replays the list. Order: cameras by depth; inside
/// a camera, sorting layer, sorting order, render queue, then scene order.
class DrawListBuilder {
  public:
    /// Something drawn over the cameras' pictures (the user interface, a debug overlay).
    using OverlayPainter = void (*)(DrawList& out);
    static bool RegisterOverlayPainter(OverlayPainter painter, int order);

    /// The whole frame: every camera, then the overlays.
    void Build(int width, int height, DrawList& out);
    /// One camera's picture, appended to `out` (which must be cleared to the screen size).
    void BuildCamera(const Camera& camera, DrawList& out);

  private:
    struct Item {
        int layer;
        int order;
        int queue;
        uint64_t sceneOrder;
        uint64_t drawSequence;
        Renderer* renderer;
    };
    struct View {
        Vec2 eye;
        float pixelsPerUnit;
        float halfWidth, halfHeight;  // screen pixels
        Vec2 toScreen(Vec2 world) const {
            return {(world.x - eye.x) * pixelsPerUnit + halfWidth,
                    halfHeight - (world.y - eye.y) * pixelsPerUnit};
        }
    };
    /// Fills `items_` in drawing order.
    void sortItems();
    void emitSprite(SpriteRenderer& r, const View& view, DrawList& out);
    void emitLine(LineRenderer& r, const View& view, DrawList& out);
    void emitMesh(MeshRenderer& r, const View& view, DrawList& out);

    std::vector<Item> items_;
    uint64_t itemsOfLiveChange_ = 0;  // the Renderer::LiveChanges() that items_ holds the renderers of
    std::vector<Camera*> cameras_;
};

}  // namespace engine
