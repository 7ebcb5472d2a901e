/*
 * Simulates a water surface as a row of nodes and draws it as a line and a row of meshes. onStart
 * builds everything through SpawnWater, which fills the node arrays before the parts that read
 * them. Each physics step then applies the springs, spreads the waves to neighbouring nodes and
 * rewrites the meshes. Splash changes one node's speed, which the next step turns into height. The
 * node arrays share one length, one more than the number of segments.
 */
#include "world/Water2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "world/WaterDetector.h"

KESTRO_REGISTER(Water2D)

namespace {
// A height change reaches one node further per pass, so 8 nodes per physics step: about 1.6 units
// with nodes 0.2 apart.
constexpr int kSpreadPasses = 8;
constexpr float kLineWidth = 0.1f;
constexpr int kLineRenderQueue = 1000;
}  // namespace

void Water2D::Describe(engine::Fields<Water2D>& f) {
    f(KESTRO_FIELD(Water2D, materialOfTheTop))(KESTRO_FIELD(Water2D, watermesh));
    f(KESTRO_FIELD(Water2D, leftX))(KESTRO_FIELD(Water2D, widthX));
    f(KESTRO_FIELD(Water2D, topY))(KESTRO_FIELD(Water2D, bottomY));
}

int Water2D::SegmentCount(float width) {
    // NaN and infinity must be stopped before the cast below, which is undefined for them.
    if (!std::isfinite(width) || width > kWidestWater) return 0;
    // A width of 5 gives 25 segments. 2.5 rounds to 2 and gives 10, each 0.25 wide, while 0.4
    // rounds to 0 and gives none.
    return std::max(0, static_cast<int>(std::nearbyint(width))) * kSegmentsPerUnit;
}

// Node coordinates are offsets from the object's position relative to its parent; z is the world z.
engine::Vec3 Water2D::Origin() const {
    const engine::Vec3 local = transform().localPosition();
    return {local.x, local.y, transform().position().z};
}

void Water2D::onStart() {
    SpawnWater(leftX, widthX, topY, bottomY);
    // Body is still empty if SpawnWater refused the numbers.
    if (engine::LineRenderer* line = Body.get())
        if (const engine::Shader* shader = engine::Shader::Find("Sprites/Default"))
            line->material().shader = shader;
}

bool Water2D::CanBuild(float Left, float Width, float Top, float Bottom) const {
    const bool finite = std::isfinite(Left) && std::isfinite(Top) && std::isfinite(Bottom);
    // Width needs no finite test of its own, as SegmentCount returns 0 for NaN and infinity.
    if (finite && SegmentCount(Width) >= 1) return true;
    engine::Log::Warning("object \"" + gameObject().name() + "\": Water2D: a width of " +
                         std::to_string(Width) + " with left " + std::to_string(Left) + ", top " +
                         std::to_string(Top) + " and bottom " + std::to_string(Bottom) +
                         " makes no surface; the water is not built");
    return false;
}

void Water2D::SpawnWater(float Left, float Width, float Top, float Bottom) {
    // Leaves before any array is filled: empty node arrays are how onPhysicsStep and Splash know
    // that no water was built.
    if (!CanBuild(Left, Width, Top, Bottom)) return;
    const int segments = SegmentCount(Width);
    const int nodes = segments + 1;
    const engine::Vec3 origin = Origin();
    baseheight = Top;
    bottom = Bottom;
    xpositions.assign(static_cast<size_t>(nodes), 0);
    // Every node starts at the rest height with no speed, so the surface stays flat until a
    // splash.
    ypositions.assign(static_cast<size_t>(nodes), Top);
    velocities.assign(static_cast<size_t>(nodes), 0);
    accelerations.assign(static_cast<size_t>(nodes), 0);
    leftDeltas_.assign(static_cast<size_t>(nodes), 0);
    rightDeltas_.assign(static_cast<size_t>(nodes), 0);
    for (int i = 0; i < nodes; ++i)
        xpositions[static_cast<size_t>(i)] = (static_cast<float>(i) * Width) / segments + Left;
    // The line has to exist before the loops below: the first places its points, and MakeSegment
    // sets its sorting from segment 0.
    MakeSurfaceLine(nodes);
    for (int i = 0; i < nodes; ++i)
        Body->SetPosition(i, {origin.x + xpositions[static_cast<size_t>(i)], origin.y + Top, origin.z});
    // Sized up front because MakeSegment and MakeStrip write by index. An entry of meshobjects
    // stays empty when its segment can't be created.
    meshobjects.assign(static_cast<size_t>(segments), {});
    colliders.assign(static_cast<size_t>(segments), {});
    meshes.assign(static_cast<size_t>(segments), {});
    for (int i = 0; i < segments; ++i) {
        MakeSegment(i, origin);
        MakeStrip(i, segments, origin, Left, Width, Top);
    }
}

void Water2D::MakeSurfaceLine(int nodes) {
    auto* line = gameObject().AddComponent<engine::LineRenderer>();
    Body = engine::Ref<engine::LineRenderer>(line);
    if (materialOfTheTop) line->setSharedMaterial(materialOfTheTop);
    line->material().renderQueue = kLineRenderQueue;
    line->setPositionCount(nodes);
    line->startWidth = line->endWidth = kLineWidth;
}

void Water2D::MakeSegment(int i, engine::Vec3 origin) {
    const auto at = static_cast<size_t>(i);
    auto mesh = std::make_shared<engine::Mesh>();
    // Corner order is top left, top right, bottom left, bottom right; UpdateMeshes writes the same
    // indices.
    mesh->vertices = {{xpositions[at], ypositions[at], origin.z},
                      {xpositions[at + 1], ypositions[at + 1], origin.z},
                      {xpositions[at], bottom, origin.z},
                      {xpositions[at + 1], bottom, origin.z}};
    mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // Two triangles share the diagonal from corner 0 to corner 3, and both run clockwise with y
    // up, so they face the same way.
    mesh->triangles = {0, 1, 3, 3, 2, 0};
    meshes[at] = mesh;
    engine::Engine& engine = gameObject().engine();
    if (watermesh.empty() || !engine.TemplateExists(watermesh.name)) {
        // One report covers the whole water; a width of 5 would otherwise log the same error 25
        // times.
        if (!reportedTemplate_)
            engine::Log::Error("object \"" + gameObject().name() + "\": Water2D: watermesh: no template \"" +
                               watermesh.name + "\"; the water body is not drawn");
        reportedTemplate_ = true;
        return;
    }
    // The vertices already carry the depth, so the object is placed at z 0; origin.z here would
    // count it twice.
    engine::GameObject* segment = engine.Instantiate(watermesh, {origin.x, origin.y, 0});
    if (!segment) return;
    // The filter shares the mesh kept in `meshes`, so UpdateMeshes can move the drawn corners
    // without assigning it again.
    if (auto* filter = segment->GetComponent<engine::MeshFilter>()) {
        filter->mesh = mesh;
    } else if (!reportedTemplate_) {
        engine::Log::Error("object \"" + gameObject().name() + "\": Water2D: watermesh: template \"" +
                           watermesh.name + "\" has no MeshFilter; the water body is not drawn");
        reportedTemplate_ = true;
    }
    segment->SetParent(&gameObject(), true);
    meshobjects[at] = segment->ref();
    // The surface line is drawn just over the water body it edges.
    if (i == 0)
        if (auto* drawer = segment->GetComponent<engine::MeshRenderer>()) {
            Body->setSortingLayerName(drawer->sortingLayerName);
            Body->sortingOrder = drawer->sortingOrder + 1;
        }
}

// One segment wide and one unit high, its top edge on the still surface.
void Water2D::MakeStrip(int i, int segments, engine::Vec3 origin, float Left, float Width, float Top) {
    // The half step centres the strip on its segment: with left 0, width 5 and 25 segments, strip
    // 0 sits at 0.1 and strip 24 at 4.9 from the origin.
    const float x = ((static_cast<float>(i) + 0.5f) * Width) / segments + (origin.x + Left);
    // The strip must be a child of the water, because its detector looks for Water2D on the
    // parent. With a top of 3 the centre is at 2.5, so the box spans 2 to 3.
    engine::GameObject* strip =
        gameObject().engine().CreateObject("Trigger", {x, (origin.y + Top) - 0.5f, origin.z}, &gameObject());
    strip->transform().setLocalScale({Width / segments, 1, 1});
    auto* box = strip->AddComponent<engine::BoxCollider2D>();
    box->setTrigger(true);
    strip->AddComponent<WaterDetector>();
    colliders[static_cast<size_t>(i)] = strip->ref();
}

void Water2D::onPhysicsStep() {
    if (xpositions.empty()) return;
    const engine::Vec3 origin = Origin();
    // The meshes come last so that they show the heights left by both the springs and the
    // spreading.
    MoveNodes(origin);
    SpreadWaves();
    UpdateMeshes();
}

void Water2D::MoveNodes(engine::Vec3 origin) {
    const int n = nodeCount();
    engine::LineRenderer* line = Body.get();
    // The loop writes points by index, so a line with a different point count is left alone.
    if (line && line->positionCount() != n) line = nullptr;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<size_t>(i);
        // The pull grows with the distance from rest, and damping works against the speed. One
        // unit above rest at speed 0 gives -0.02: the height stays 1 in this step, as it moves by
        // the old speed, and drops to 0.98 in the next, spreading aside. No step length enters, so
        // the physics rate sets the pace of the waves.
        accelerations[at] = -(damping * velocities[at] + springconstant * (ypositions[at] - baseheight));
        ypositions[at] += velocities[at];
        velocities[at] += accelerations[at];
        if (line) line->points[at] = {origin.x + xpositions[at], origin.y + ypositions[at], origin.z};
    }
}

// Each pass hands a share of every height difference to the neighbours' speeds, then lifts
// the neighbours by the same shares.
void Water2D::SpreadWaves() {
    const size_t n = xpositions.size();
    float* y = ypositions.data();
    float* v = velocities.data();
    float* left = leftDeltas_.data();
    float* right = rightDeltas_.data();
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        // Heights stay fixed during this loop, so every share comes from the same state whatever
        // the node order. Heights 0, 1, 0 change the speeds by 0.05, -0.1 and 0.05.
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) {
                left[i] = spread * (y[i] - y[i - 1]);
                v[i - 1] += left[i];
            }
            if (i + 1 < n) {
                right[i] = spread * (y[i] - y[i + 1]);
                v[i + 1] += right[i];
            }
        }
        // The same shares now move the heights: 0, 1, 0 becomes 0.05, 0.9, 0.05, with the sum
        // unchanged. The end nodes have one neighbour, hence the two index checks.
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) y[i - 1] += left[i];
            if (i + 1 < n) y[i + 1] += right[i];
        }
    }
}

void Water2D::UpdateMeshes() {
    const float z = transform().position().z;
    for (size_t i = 0; i < meshes.size(); ++i) {
        engine::Mesh* mesh = meshes[i].get();
        if (!mesh || mesh->vertices.size() < 4) continue;
        mesh->vertices[0] = {xpositions[i], ypositions[i], z};
        // Index i + 1 exists for each mesh, as there is one node more than there are segments.
        mesh->vertices[1] = {xpositions[i + 1], ypositions[i + 1], z};
        mesh->vertices[2] = {xpositions[i], bottom, z};
        mesh->vertices[3] = {xpositions[i + 1], bottom, z};
    }
}

void Water2D::Splash(float xpos, float velocity) {
    const int n = nodeCount();
    // At least two nodes are needed, or the division by last - first below would have no span.
    if (n < 2 || !std::isfinite(xpos) || !std::isfinite(velocity)) return;
    const float first = xpositions.front();
    const float last = xpositions.back();
    // A position beyond either end is ignored, not moved to the end node.
    if (xpos < first || xpos > last) return;
    // Maps the position to a node index: with nodes from 0 to 5 and n = 26, xpos 1.27 gives 6.35,
    // so node 6.
    const float at = std::nearbyint(((xpos - first) / (last - first)) * static_cast<float>(n - 1));
    const int index = std::clamp(static_cast<int>(at), 0, n - 1);
    // Added, not assigned, so several splashes on one node before the next step add up.
    velocities[static_cast<size_t>(index)] += velocity;
}
