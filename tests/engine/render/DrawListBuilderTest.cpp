/*
 * Checks the draw list made from cameras, sprites, lines and meshes: which commands it holds, in
 * what order, and where their corners land on a 1280 by 720 screen. A test fills the scene, calls
 * Build, then finds a drawer's command by its source component and follows the command's index
 * range to the vertices. Positions are in pixels with y pointing down, so expected values come
 * from world units times 72. The last test goes through the engine's RenderSystem with a scene
 * file instead of the fixture's own builder.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

struct Box {
    // Starts inside out so that the first corner sets all four sides; a command without indices
    // leaves it that way.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

Box BoxOf(const DrawList& list, const DrawCommand& c) {
    Box b;
    for (int i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        // Goes through the index list, so just the corners the command really draws count towards
        // the box.
        Vec2 p = list.vertices[list.indices[i]].position;
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

class DrawListTest : public DrawingContentTest {
  protected:
    Camera* AddCamera(Vec3 at = {0, 0, -10}, float size = 5, float depth = 0) {
        GameObject* o = engine().CreateObject("Camera", at);
        Camera* c = o->AddComponent<Camera>();
        // This is half the view height: the default 5 shows 10 units.
        c->orthographicSize = size;
        c->depth = depth;
        return c;
    }
    SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite, Vec3 at = {}) {
        SpriteRenderer* r = engine().CreateObject(name, at)->AddComponent<SpriteRenderer>();
        r->setSprite(sprite);
        return r;
    }
    // Refills the one list of the fixture, so commands and vertices referred to from an earlier
    // Build must not be used after the next one.
    const DrawList& Build() {
        builder_.Build(1280, 720, list_);
        return list_;
    }
    std::vector<const Component*> GeometrySources() {
        std::vector<const Component*> out;
        for (const auto& c : list_.commands)
            if (c.kind == DrawKind::Geometry) out.push_back(c.source);
        return out;
    }
    // Gives the first geometry command of the drawer, or null when it was left out of the list.
    // The pointer goes into the list and lasts until the next Build.
    const DrawCommand* CommandOf(const Component* source) {
        for (const auto& c : list_.commands)
            if (c.source == source && c.kind == DrawKind::Geometry) return &c;
        return nullptr;
    }
    DrawListBuilder builder_;
    DrawList list_;
};

TEST_F(DrawListTest, SpriteIsPlacedAtItsPositionWithItsPixelsPerUnitSize) {
    AddCamera();
    SpriteRenderer* s = AddSprite("Block", "halves", {2, 1, 0});  // 1 world unit square
    Build();
    const DrawCommand* c = CommandOf(s);
    ASSERT_NE(c, nullptr);
    // 720 pixels show 10 units: 72 pixels per unit, origin in the middle, y down.
    Box b = BoxOf(list_, *c);
    // The centre lands at 640 + 144 = 784 across and 360 - 72 = 288 down. Half a unit is 36
    // pixels, so the quad covers 748 to 820 and 252 to 324.
    EXPECT_NEAR(b.left, 640 + 2 * 72 - 36, 0.01);
    EXPECT_NEAR(b.right, 640 + 2 * 72 + 36, 0.01);
    EXPECT_NEAR(b.top, 360 - 72 - 36, 0.01);
    EXPECT_NEAR(b.bottom, 360 - 72 + 36, 0.01);
    EXPECT_EQ(c->texture, SpriteAssets::Get(s->spriteId()).texture);
}

TEST_F(DrawListTest, ExplicitSizeScaleAndPivotShapeTheQuad) {
    AddCamera();
    SpriteRenderer* sized = AddSprite("Sized", "halves");
    sized->size = {2, 1};
    SpriteRenderer* scaled = AddSprite("Scaled", "halves");
    scaled->transform().setLocalScale({3, 1, 1});
    SpriteRenderer* footed = AddSprite("Footed", "hero#run");  // pivot at the bottom middle
    Build();
    Box a = BoxOf(list_, *CommandOf(sized)), b = BoxOf(list_, *CommandOf(scaled)),
        f = BoxOf(list_, *CommandOf(footed));
    // An explicit size of 2 by 1 gives 144 by 72 pixels, and a scale of 3 stretches one unit to
    // 216.
    EXPECT_NEAR(a.right - a.left, 144, 0.01);
    EXPECT_NEAR(a.bottom - a.top, 72, 0.01);
    EXPECT_NEAR(b.right - b.left, 216, 0.01);
    EXPECT_NEAR(f.bottom, 360, 0.01) << "the feet stand on the object's position";
    EXPECT_NEAR(f.top, 360 - 72, 0.01);
}

TEST_F(DrawListTest, FlipAndTintReachTheCorners) {
    AddCamera();
    SpriteRenderer* s = AddSprite("Block", "halves");
    s->color = {1, 0, 0, 0.5f};
    Build();
    // Copied by value, because the second Build rewrites the vertices.
    const DrawVertex first = list_.vertices[list_.indices[CommandOf(s)->firstIndex]];
    s->flipX = true;
    Build();
    const DrawVertex flipped = list_.vertices[list_.indices[CommandOf(s)->firstIndex]];
    // An alpha of 0.5 is 127.5 out of 255 and rounds up to 128.
    EXPECT_EQ(first.color, (Rgba8{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(first.uv.x, 0);
    EXPECT_FLOAT_EQ(flipped.uv.x, 1);
    // Flipping swaps the texture coordinates and leaves the corners where they were.
    EXPECT_EQ(first.position, flipped.position);
}

TEST_F(DrawListTest, DrawOrderIsLayerThenOrderThenRenderQueueThenSceneOrder) {
    AddCamera();
    // The sprites are made in a mixed order so that each rule has to overturn the scene order.
    // Back has order 100 yet draws first, because the layer counts before the order; HighOrder
    // follows LateQueue, because the order counts before the queue. The two plain sprites tie on
    // all three and keep their scene order.
    SpriteRenderer* front = AddSprite("Front", "red");
    front->setSortingLayerName("Foreground");
    SpriteRenderer* high = AddSprite("HighOrder", "red");
    high->sortingOrder = 5;
    SpriteRenderer* lateQueue = AddSprite("LateQueue", "red");
    lateQueue->material().renderQueue = 4000;
    SpriteRenderer* first = AddSprite("FirstInScene", "red");
    SpriteRenderer* second = AddSprite("SecondInScene", "red");
    SpriteRenderer* back = AddSprite("Back", "red");
    back->setSortingLayerName("Background");
    back->sortingOrder = 100;
    Build();
    std::vector<const Component*> expected = {back, first, second, lateQueue, high, front};
    EXPECT_EQ(GeometrySources(), expected);
}

TEST_F(DrawListTest, CamerasDrawByDepthEachClearingToItsBackground) {
    // Created first but with the higher depth, so its clear must come second. It looks at x = 0,
    // far from the block at 100, and so adds nothing but that clear.
    Camera* top = AddCamera({0, 0, -10}, 5, 1);
    top->backgroundColor = {0, 0, 1, 1};
    Camera* bottom = AddCamera({100, 0, -10}, 5, -1);
    bottom->backgroundColor = {1, 0, 0, 1};
    SpriteRenderer* s = AddSprite("Block", "red", {100, 0, 0});  // seen by the lower camera only
    Build();
    ASSERT_GE(list_.commands.size(), 3u);
    EXPECT_EQ(list_.commands[0].kind, DrawKind::Clear);
    EXPECT_EQ(list_.commands[0].color, bottom->backgroundColor);
    EXPECT_EQ(list_.commands[1].source, s);
    EXPECT_EQ(list_.commands[2].kind, DrawKind::Clear);
    EXPECT_EQ(list_.commands[2].color, top->backgroundColor);
    EXPECT_EQ(list_.commands.size(), 3u) << "the upper camera does not see the block";
}

TEST_F(DrawListTest, MainCameraIsTheTaggedOneElseTheLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = AddCamera({0, 0, -10}, 5, 2);
    Camera* b = AddCamera({0, 0, -10}, 5, 1);
    // Without a tag the lower depth wins, 1 against 2. The tag then outranks depth, but a disabled
    // camera is passed over even when tagged.
    EXPECT_EQ(Camera::main(), b);
    a->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
}

TEST_F(DrawListTest, DisabledOrDestroyedDrawersAreNotDrawn) {
    AddCamera();
    SpriteRenderer* hidden = AddSprite("Hidden", "red");
    SpriteRenderer* gone = AddSprite("Gone", "red");
    SpriteRenderer* inactive = AddSprite("Inactive", "red");
    SpriteRenderer* shown = AddSprite("Shown", "red");
    hidden->setEnabled(false);
    // No step follows, so the object must already be missing from a list built in the same frame.
    engine().Destroy(&gone->gameObject());
    inactive->gameObject().SetActive(false);
    Build();
    EXPECT_EQ(GeometrySources(), std::vector<const Component*>{shown});
}

TEST_F(DrawListTest, TextureOffsetOfOneDrawerLeavesTheOthersSharingItsMaterial) {
    AddCamera();
    auto shared = Material::Load("scroll");
    ASSERT_NE(shared, nullptr);
    SpriteRenderer* scrolled = AddSprite("Scrolled", "halves", {-2, 0, 0});
    SpriteRenderer* still = AddSprite("Still", "halves", {2, 0, 0});
    scrolled->setSharedMaterial(shared);
    still->setSharedMaterial(shared);
    // Writing through material() must give this drawer its own values: the shared material keeps
    // offset 0 and the other sprite stays in one piece.
    scrolled->material().mainTextureOffset = {0.5f, 0};
    Build();
    EXPECT_EQ(shared->mainTextureOffset, (Vec2{0, 0}));
    EXPECT_EQ(CommandOf(still)->indexCount, 6) << "one piece";
    const DrawCommand* c = CommandOf(scrolled);
    ASSERT_EQ(c->indexCount, 12) << "the repeating picture is cut where it wraps";
    // First piece: left half of the quad shows the picture from u = 0.5 to 1, then 0 to 0.5.
    const DrawVertex& a = list_.vertices[list_.indices[c->firstIndex]];
    // A piece is a quad of 6 indices, so this is the first corner of the second piece, half of 72
    // pixels further right.
    const DrawVertex& b = list_.vertices[list_.indices[c->firstIndex + 6]];
    EXPECT_FLOAT_EQ(a.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(b.uv.x, 0);
    EXPECT_NEAR(b.position.x - a.position.x, 36, 0.01);
}

TEST_F(DrawListTest, EveryPieceOfAScrolledPictureStaysInsideThePicture) {
    AddCamera();
    SpriteRenderer* hills = AddSprite("Hills", "red");
    hills->material().mainTextureOffset = {-0.445f, 0};  // where a piece's end rounds past 1
    hills->material().mainTextureScale = {8, 1};
    Build();
    const DrawCommand* c = CommandOf(hills);
    ASSERT_NE(c, nullptr);
    // The picture runs from u = -0.445 to 7.555 and is cut at the eight whole numbers 0 to 7,
    // which makes nine pieces.
    EXPECT_EQ(c->indexCount, 9 * 6);
    for (int k = 0; k < c->indexCount; ++k) {
        const Vec2 uv = list_.vertices[list_.indices[c->firstIndex + k]].uv;
        EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << ", " << uv.y;
    }
}

TEST_F(DrawListTest, LineIsAStripOfItsWidthWithItsColours) {
    AddCamera();
    LineRenderer* line = engine().CreateObject("Line", {0, 0, 0})->AddComponent<LineRenderer>();
    line->points = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    Build();
    const DrawCommand* c = CommandOf(line);
    ASSERT_NE(c, nullptr);
    // Three points make two segments of one quad each.
    EXPECT_EQ(c->indexCount, 12);
    EXPECT_EQ(c->texture, -1);
    Box b = BoxOf(list_, *c);
    EXPECT_NEAR(b.left, 640 - 72, 0.01);
    EXPECT_NEAR(b.right, 640 + 72, 0.01);
    EXPECT_NEAR(b.bottom - b.top, 36, 0.01);
    EXPECT_EQ(list_.vertices[list_.indices[c->firstIndex]].color, (Rgba8{255, 0, 0, 255}));
    // The second segment begins at the middle point, halfway along the line, where red and blue
    // mix to 127.5 each and round to 128.
    EXPECT_EQ(list_.vertices[list_.indices[c->firstIndex + 6]].color, (Rgba8{128, 0, 128, 255}));
}

TEST_F(DrawListTest, LocalSpaceLineMovesWithItsObject) {
    AddCamera();
    LineRenderer* line = engine().CreateObject("Line", {2, 0, 0})->AddComponent<LineRenderer>();
    line->points = {{0, 0, 0}, {1, 0, 0}};
    line->useWorldSpace = false;
    Build();
    // The point at 0 is moved by the object's x of 2, giving 144 pixels; taken as a world position
    // it would stay at 640.
    EXPECT_NEAR(BoxOf(list_, *CommandOf(line)).left, 640 + 144, 0.01);
}

TEST_F(DrawListTest, MeshDrawsItsTrianglesAndSkipsBrokenOnesWithOneError) {
    AddCamera();
    GameObject* o = engine().CreateObject("Water", {0, 0, 0});
    auto* filter = o->AddComponent<MeshFilter>();
    filter->mesh = std::make_shared<Mesh>();
    filter->mesh->vertices = {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}};
    filter->mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // The last triangle names corner 9 of a mesh with four corners, so it is dropped and the other
    // two leave 6 indices.
    filter->mesh->triangles = {0, 1, 3, 3, 2, 0, 0, 1, 9};
    auto* drawer = o->AddComponent<MeshRenderer>();
    drawer->setSharedMaterial(Material::Load("solid"));
    LogCapture log;
    Build();
    // Built a second time to show that the broken triangle is not reported again.
    Build();
    const DrawCommand* c = CommandOf(drawer);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->indexCount, 6);
    EXPECT_EQ(c->texture, -1) << "Unlit/Color draws the material colour only";
    EXPECT_EQ(list_.vertices[list_.indices[c->firstIndex]].color, (Rgba8{0, 255, 0, 255}));
    Box b = BoxOf(list_, *c);
    EXPECT_NEAR(b.left, 640, 0.01);
    EXPECT_NEAR(b.top, 360 - 72, 0.01);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("object \"Water\": MeshRenderer"));
    // Game code rewrites the corners each physics step; the next list follows.
    filter->mesh->vertices[0] = {0, 2, 0};
    // The old command pointer is stale after this, so the command is looked up again. Corner 0 now
    // stands at y = 2, which is 144 pixels above the middle.
    Build();
    EXPECT_NEAR(BoxOf(list_, *CommandOf(drawer)).top, 360 - 144, 0.01);
}

TEST_F(DrawListTest, ContentMistakesAreReportedWithObjectAndFieldAndDrawingGoesOn) {
    AddCamera();
    // Set up before the sprites, so a report is caught whether it comes from setting the name or
    // from building the list.
    LogCapture log;
    SpriteRenderer* missing = AddSprite("Ghost", "nothing");
    SpriteRenderer* lost = AddSprite("Lost", "red");
    lost->setSortingLayerName("Sky");
    Build();
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "object \"Ghost\": SpriteRenderer: field \"sprite\": no picture"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "object \"Lost\": SpriteRenderer: sorting layer \"Sky\""));
    EXPECT_EQ(CommandOf(missing), nullptr);
    EXPECT_NE(CommandOf(lost), nullptr);
    // An unknown layer falls back to "Default" and the sprite is still drawn, while a sprite
    // without a picture gets no command.
    EXPECT_EQ(lost->sortingLayerIndex(), SortingLayers::IndexOf("Default"));
}

TEST_F(DrawListTest, SpritesOutsideTheViewAreLeftOut) {
    AddCamera();
    SpriteRenderer* far = AddSprite("Far", "halves", {20, 0, 0});
    // The half width is 5 * 1280 / 720, about 8.89. This sprite's centre is outside, but its left
    // side at 8.8 is still in view, so the whole extent must be tested and not the centre.
    SpriteRenderer* edge = AddSprite("Edge", "halves", {9.3f, 0, 0});  // half width is 8.9 units
    Build();
    EXPECT_EQ(CommandOf(far), nullptr);
    EXPECT_NE(CommandOf(edge), nullptr);
}

TEST_F(DrawListTest, SceneFileDrawsBackdropHeroAndRopeInLayerOrder) {
    ASSERT_TRUE(engine().LoadSceneNow("Drawing"));
    Step(1);
    auto* system = engine().FindSystem<RenderSystem>();
    ASSERT_NE(system, nullptr);
    // The size passed here must also reach Screen, as the last check expects.
    const DrawList& list = system->BuildNow(1280, 720);
    std::vector<std::string> names;
    for (const auto& c : list.commands)
        if (c.kind == DrawKind::Geometry) names.push_back(c.source->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Hero", "Rope"}));
    EXPECT_EQ(list.commands.front().kind, DrawKind::Clear);
    EXPECT_EQ(Screen::width(), 1280);
}

}  // namespace
