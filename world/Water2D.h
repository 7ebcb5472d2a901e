#pragma once
#include <memory>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/render/Material.h"

namespace engine {
class LineRenderer;
struct Mesh;
}  // namespace engine

/// The visible surface of a body of water: a row of nodes joined by springs, drawn as a line
/// along the top and a row of mesh segments down to the bottom, with one trigger strip per
/// segment that lets a falling body push the surface. Place it at the top level of the scene.
class Water2D : public engine::Component {
    KESTRO_COMPONENT(Water2D)
  public:
    static constexpr float springconstant = 0.02f;
    static constexpr float damping = 0.04f;
    static constexpr float spread = 0.05f;
    static constexpr int kSegmentsPerUnit = 5;
    /// Wider water is refused: a number this large is a typing mistake, not a lake.
    static constexpr float kWidestWater = 2000;

    engine::Ref<engine::LineRenderer> Body;
    std::vector<float> xpositions;     ///< node x, relative to the water object
    std::vector<float> ypositions;     ///< node height, relative to the water object
    std::vector<float> velocities;     ///< units per physics step
    std::vector<float> accelerations;  ///< units per physics step, per step
    std::vector<engine::Ref<engine::GameObject>> meshobjects;
    std::vector<engine::Ref<engine::GameObject>> colliders;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<engine::Material> materialOfTheTop;
    engine::TemplateRef watermesh;
    float baseheight = 0;
    float bottom = 0;
    float leftX = 0;
    float widthX = 5;
    float topY = 3;
    float bottomY = 0;

    static void Describe(engine::Fields<Water2D>& f);

    /// Segments for a width: the width rounded to the nearest whole number (halves to the
    /// even one) times five; 0 for a width that cannot be built.
    static int SegmentCount(float width);

    void SpawnWater(float Left, float Width, float Top, float Bottom);
    /// Adds `velocity` to the node nearest to `xpos` (relative to the water object).
    void Splash(float xpos, float velocity);
    void UpdateMeshes();
    int nodeCount() const { return static_cast<int>(xpositions.size()); }

    void onStart() override;
    void onPhysicsStep() override;

  private:
    bool CanBuild(float Left, float Width, float Top, float Bottom) const;
    void MakeSurfaceLine(int nodes);
    void MakeSegment(int i, engine::Vec3 origin);
    void MakeStrip(int i, int segments, engine::Vec3 origin, float Left, float Width, float Top);
    void MoveNodes(engine::Vec3 origin);
    void SpreadWaves();
    engine::Vec3 Origin() const;
    std::vector<float> leftDeltas_;
    std::vector<float> rightDeltas_;
    bool reportedTemplate_ = false;
};
