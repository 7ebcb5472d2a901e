/*
 * Builds small scenes in code, renders each to a 320 x 180 surface and compares single pixels with
 * the colours expected there. The fixture supplies a camera on a black background and owns the
 * latest picture, so a test sets up its objects first, calls Render, and only then reads pixels.
 * Expected positions follow from the scale of 18 pixels per world unit, with world y pointing up
 * and picture rows counting down. Sprites, lines, meshes, interface elements and text are covered
 * this way, and the last test writes a PNG and loads it back.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

struct Pixel {
    int r, g, b;
};

/// One picture of 320 x 180 pixels: 18 pixels per world unit, the world origin at (160, 90).
class OffscreenTest : public DrawingContentTest {
  protected:
    void SetUp() override {
        DrawingContentTest::SetUp();
        SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
        Camera* camera = engine().CreateObject("Camera", {0, 0, -10})->AddComponent<Camera>();
        // Black keeps undrawn pixels at a sum of 0, so the brightness count and the kBlack checks
        // see only what was drawn.
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        // The fixture owns the surface. Tests must not free it themselves.
        if (surface_) SDL_FreeSurface(surface_);
        SdlDrawer::SetFontDirectory("");
        DrawingContentTest::TearDown();
    }
    void Render() {
        // Rendering again replaces the earlier picture, which has to be freed first.
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = RenderSceneToSurface(engine(), 320, 180);
        ASSERT_NE(surface_, nullptr);
    }
    /// x, y from the top-left corner of the picture.
    Pixel At(int x, int y) const {
        // Rows are stepped by the pitch, in bytes, because a surface may pad its rows. Each pixel
        // takes 4 bytes.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // A tolerance of 30 per channel absorbs blending and filtering, yet the test colours stay far
    // apart, as they differ by 255 in at least one channel.
    static bool Near(Pixel a, Pixel b) {
        return std::abs(a.r - b.r) <= 30 && std::abs(a.g - b.g) <= 30 && std::abs(a.b - b.b) <= 30;
    }
    int LitPixelsIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        // A pixel is lit when its channels add up to more than 200 of 765, so faint edges of
        // letters do not count.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y).r + At(x, y).g + At(x, y).b > 200;
        return n;
    }
    GameObject* AddCanvas() {
        GameObject* o = engine().CreateObject("Canvas");
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>();
        return o;
    }
    template <typename T>
    T* AddElement(GameObject* canvas, Vec2 size) {
        GameObject* o = engine().CreateObject("Element", {}, canvas);
        // The RectTransform is added and sized before the element itself. With its other values
        // left at their defaults, the tests find the element in the middle of the picture.
        o->AddComponent<RectTransform>()->sizeDelta = size;
        return o->AddComponent<T>();
    }
    static constexpr Pixel kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0},
        kYellow{255, 255, 0};
    SDL_Surface* surface_ = nullptr;
};

TEST_F(OffscreenTest, SpriteShowsItsPictureAtItsPlace) {
    SpriteRenderer* s = engine().CreateObject("Block", {0, 0, 0})->AddComponent<SpriteRenderer>();
    s->setSprite("halves");  // left half red, right half blue
    s->size = {4, 4};        // 72 pixels square in the middle
    Render();
    EXPECT_TRUE(Near(At(160 - 18, 90), kRed));
    EXPECT_TRUE(Near(At(160 + 18, 90), kBlue));
    // The sprite reaches 36 pixels from the centre, covering columns 124 to 196 and rows 54 to
    // 126, so (130, 60) lies just inside its top-left corner and column 205 below lies outside.
    EXPECT_TRUE(Near(At(160 - 30, 90 - 30), kRed));
    EXPECT_TRUE(Near(At(5, 5), kBlack));
    EXPECT_TRUE(Near(At(160 + 45, 90), kBlack)) << "nothing drawn beyond the sprite";
}

TEST_F(OffscreenTest, ScrolledTextureWrapsAround) {
    SpriteRenderer* s = engine().CreateObject("Block", {0, 0, 0})->AddComponent<SpriteRenderer>();
    s->setSprite("halves");
    s->size = {4, 4};
    // Half a texture of offset makes the left half of the sprite start at u 0.5, which is blue,
    // while the right half runs from 1 to 1.5 and has to wrap round to red.
    s->material().mainTextureOffset = {0.5f, 0};
    Render();
    EXPECT_TRUE(Near(At(160 - 18, 90), kBlue));
    EXPECT_TRUE(Near(At(160 + 18, 90), kRed));
}

TEST_F(OffscreenTest, LineIsDrawnAlongItsPoints) {
    LineRenderer* line = engine().CreateObject("Rope")->AddComponent<LineRenderer>();
    line->points = {{-4, -2, 0}, {4, -2, 0}};
    line->startWidth = line->endWidth = 1;
    line->setColor({1, 1, 0, 1});
    Render();
    // World y -2 is 36 pixels below the centre, at row 126. A width of 1 unit covers rows 117 to
    // 135, so row 140 is already clear, and the line ends at column 232, short of column 250.
    EXPECT_TRUE(Near(At(160, 90 + 36), kYellow));
    EXPECT_TRUE(Near(At(160 - 60, 90 + 36), kYellow));
    EXPECT_TRUE(Near(At(160, 90 + 36 + 14), kBlack));
    EXPECT_TRUE(Near(At(160 + 90, 90 + 36), kBlack));
}

TEST_F(OffscreenTest, GeneratedMeshIsFilled) {
    GameObject* o = engine().CreateObject("Water");
    auto* filter = o->AddComponent<MeshFilter>();
    filter->mesh = std::make_shared<Mesh>();
    filter->mesh->vertices = {{0, 2, 0}, {2, 2, 0}, {0, 0, 0}, {2, 0, 0}};
    filter->mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // Two triangles sharing the edge from vertex 0 to vertex 3 make up the square.
    filter->mesh->triangles = {0, 1, 3, 3, 2, 0};
    o->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Load("solid"));
    Render();
    // This is the middle of the square, right on the shared edge, so a gap between the triangles
    // would show here.
    EXPECT_TRUE(Near(At(160 + 18, 90 - 18), kGreen));
    EXPECT_TRUE(Near(At(160 - 18, 90 - 18), kBlack));
}

TEST_F(OffscreenTest, UserInterfaceImageCoversTheWorld) {
    SpriteRenderer* s = engine().CreateObject("Block", {0, 0, 0})->AddComponent<SpriteRenderer>();
    s->setSprite("halves");
    s->size = {4, 4};
    Image* panel = AddElement<Image>(AddCanvas(), {40, 20});
    panel->color = {0, 1, 0, 1};
    Render();
    // The panel covers columns 140 to 180. Column 170 must therefore be green, while column 190
    // still shows the blue half of the sprite.
    EXPECT_TRUE(Near(At(160 + 10, 90), kGreen)) << "drawn over the sprite";
    EXPECT_TRUE(Near(At(160 + 30, 90), kBlue));
}

TEST_F(OffscreenTest, TextIsWrittenInsideItsBox) {
    Text* label = AddElement<Text>(AddCanvas(), {200, 40});
    label->text = "KESTRO";
    label->fontSize = 24;
    label->color = {1, 1, 1, 1};
    label->alignment = TextAnchor::MiddleCenter;
    Render();
    // These bounds are exactly the 200 x 40 box centred in the picture. The two checks after it
    // leave ten rows of margin above and below.
    EXPECT_GT(LitPixelsIn(60, 70, 260, 110), 150);
    EXPECT_EQ(LitPixelsIn(0, 0, 320, 60), 0);
    EXPECT_EQ(LitPixelsIn(0, 120, 320, 180), 0);
}

TEST_F(OffscreenTest, ScreenshotIsWrittenAsPng) {
    const std::string file = testing::TempDir() + "kestro_offscreen_test.png";
    ASSERT_TRUE(RenderSceneToPng(engine(), file, 64, 36));
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 36);
    SDL_FreeSurface(back);
    std::remove(file.c_str());
    // A file that cannot be written is reported by the return value.
    EXPECT_FALSE(RenderSceneToPng(engine(), "/nonexistent-folder/x.png", 8, 8));
}

}  // namespace
