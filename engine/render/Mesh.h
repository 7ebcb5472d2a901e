#pragma once
#include <memory>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Geometry made by game code: corners in the object's own space, texture coordinates
/// (0,0 bottom-left of the picture) and triangles as triples of corner positions.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
};

/// Holds the mesh that the MeshRenderer of the same object draws.
class MeshFilter : public Component {
    KESTRO_COMPONENT(MeshFilter)
  public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of the MeshFilter on its object with its material's picture and colour.
/// Triangles naming a corner that does not exist are skipped (with one error).
class MeshRenderer : public Renderer {
    KESTRO_COMPONENT(MeshRenderer)
  public:
    Color color{};  ///< tint of every corner

    static void Describe(Fields<MeshRenderer>& f);
    DrawableKind drawableKind() const override { return DrawableKind::Mesh; }
    void onEnable() override;
    /// The mesh holder of the object (looked up again while there is none).
    MeshFilter* filter();
    /// Reports a bad mesh once per drawer.
    void reportBadMesh(const char* problem);

  private:
    Ref<MeshFilter> filter_;
    bool reported_ = false;
};

}  // namespace engine
