/*
 * Checks that the debug overlay adds its drawing to the end of a draw list, and only while it is
 * visible. The same scene is built twice, hidden and then shown, so the commands past the first
 * count are the overlay's own.
 */
#include "engine/render/DebugOverlay.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class DebugOverlayTest : public DrawingContentTest {
  protected:
    void TearDown() override {
        // The overlay's settings are static and would otherwise stay visible for the next test.
        DebugOverlay::Reset();
        DrawingContentTest::TearDown();
    }
    DrawListBuilder builder;
    DrawList list;
};

TEST_F(DebugOverlayTest, ShowsColliderOutlinesAndFrameTimeOnlyWhileVisible) {
    engine().CreateObject("Camera", {0, 0, -10})->AddComponent<Camera>();
    engine().CreateObject("Crate", {1, 0, 0})->AddComponent<BoxCollider2D>()->setSize({2, 2});
    Step(1);
    builder.Build(1280, 720, list);
    const size_t hidden = list.commands.size();
    DebugOverlay::SetVisible(true);
    DebugOverlay::ReportFrameTime(0.02f);
    builder.Build(1280, 720, list);
    ASSERT_EQ(list.commands.size(), hidden + 2);
    const DrawCommand& outline = list.commands[hidden];
    EXPECT_EQ(outline.indexCount, 4 * 6) << "four edges of the box";
    float left = 1e9f, right = -1e9f;
    for (int i = outline.firstIndex; i < outline.firstIndex + outline.indexCount; ++i) {
        left = std::min(left, list.vertices[list.indices[i]].position.x);
        right = std::max(right, list.vertices[list.indices[i]].position.x);
    }
    // The crate spans x 0 to 2, which is 144 pixels at 72 per unit. The tolerance leaves room for
    // the edges, which are thin quads with a width of their own.
    EXPECT_NEAR(left, 640, 1.5);
    EXPECT_NEAR(right, 640 + 144, 1.5);
    const DrawCommand& label = list.commands.back();
    EXPECT_EQ(label.kind, DrawKind::Text);
    EXPECT_EQ(*label.text, "20.00 ms  (50 fps)");
}

}  // namespace
