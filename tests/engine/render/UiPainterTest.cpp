/*
 * Checks the draw list built for canvases: which commands appear, in what order, and with which
 * corners, texture coordinates and text. Each test puts elements on a canvas, calls Build for a
 * 1280 x 720 screen and looks up the command by the component it came from. A command refers to
 * its corners through a run of indices into a vertex array shared by the whole list. Offsets count
 * y upwards from the screen centre (640, 360), while the resulting positions count y downwards
 * from the top.
 */
#include <algorithm>

#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// The builder and its list live as long as the test, so a second Build works with whatever the
// first one left in them.
class UiPainterTest : public DrawingContentTest {
  protected:
    GameObject* AddCanvas(int sortOrder) {
        GameObject* o = engine().CreateObject("Canvas");
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortOrder = sortOrder;
        return o;
    }
    /// An element of `size` canvas units whose centre sits `offset` from the screen centre.
    template <typename T>
    T* AddElement(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
        GameObject* o = engine().CreateObject(name, {}, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = offset;
        rt->sizeDelta = size;
        return o->AddComponent<T>();
    }
    // The result points into the list, so it must be looked up again after another Build. It is
    // null when the component drew nothing, which the tests assert before reading it.
    const DrawCommand* CommandOf(const Component* source) {
        for (const auto& c : list_.commands)
            if (c.source == source) return &c;
        return nullptr;
    }
    void Build() { builder_.Build(1280, 720, list_); }
    DrawListBuilder builder_;
    DrawList list_;
};

TEST_F(UiPainterTest, ImageFillsItsScreenRectangleWithItsSpriteOrColour) {
    GameObject* canvas = AddCanvas(0);
    auto* panel = AddElement<Image>(canvas, "Panel", {0, 0}, {200, 100});
    panel->color = {0, 0, 1, 1};
    auto* icon = AddElement<Image>(canvas, "Icon", {300, 200}, {64, 64});
    icon->sprite = "hero#run";
    Build();
    const DrawCommand* p = CommandOf(panel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->texture, -1);
    // Corners are reached through the index array. The first index of a quad is its top left
    // corner: for a 200 x 100 panel at the centre, (640 - 100, 360 - 50) = (540, 310).
    const DrawVertex& topLeft = list_.vertices[list_.indices[p->firstIndex]];
    EXPECT_EQ(topLeft.position, (Vec2{540, 310}));
    EXPECT_EQ(topLeft.color, (Rgba8{0, 0, 255, 255}));
    const DrawCommand* i = CommandOf(icon);
    ASSERT_NE(i, nullptr);
    const DrawVertex& iconTopLeft = list_.vertices[list_.indices[i->firstIndex]];
    // The offset of 200 upwards is subtracted from y, and half the size of 64 leads from the
    // centre to the corner, giving (908, 128).
    EXPECT_EQ(iconTopLeft.position, (Vec2{640 + 300 - 32, 360 - 200 - 32}));
    EXPECT_FLOAT_EQ(iconTopLeft.uv.x, 0.5f) << "the frame is the right half of the sheet";
}

TEST_F(UiPainterTest, AnImageLooksItsSpriteUpAgainAfterTheContentChanged) {
    GameObject* canvas = AddCanvas(0);
    auto* icon = AddElement<Image>(canvas, "Icon", {0, 0}, {64, 64});
    icon->sprite = "hero#run";
    Build();
    // The image has already resolved its sprite in the first Build, so a number it kept from then
    // would no longer fit the tables filled by the second.
    ClearCaches();  // as a change of the content root does: every sprite number is void
    Build();
    const DrawCommand* i = CommandOf(icon);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->texture, SpriteAssets::Get(SpriteAssets::Find("hero#run")).texture);
}

TEST_F(UiPainterTest, FillAmountCutsTheDrawnPart) {
    GameObject* canvas = AddCanvas(0);
    auto* bar = AddElement<Image>(canvas, "Bar", {0, 0}, {200, 20});
    bar->sprite = "halves";
    bar->setFillAmount(0.5f);
    Build();
    const DrawCommand* c = CommandOf(bar);
    ASSERT_NE(c, nullptr);
    // The second index is the top right corner. The full bar spans x 540 to 740, so at half fill
    // it ends at 640; the texture is cut at 0.5 as well, so the picture is cropped and not
    // squeezed.
    const DrawVertex& topRight = list_.vertices[list_.indices[c->firstIndex + 1]];
    EXPECT_FLOAT_EQ(topRight.position.x, 640);
    EXPECT_FLOAT_EQ(topRight.uv.x, 0.5f);
}

TEST_F(UiPainterTest, ATextureRectangleBeyondThePictureRepeatsItInsideThePicture) {
    GameObject* canvas = AddCanvas(0);
    auto* strip = AddElement<Image>(canvas, "Strip", {0, 0}, {200, 20});
    strip->sprite = "red";
    strip->uvRect = {-0.445f, 0, 8, 1};  // scrolled: 8 pictures across, starting inside one
    Build();
    const DrawCommand* c = CommandOf(strip);
    ASSERT_NE(c, nullptr);
    // The texture runs from -0.445 to 7.555 and crosses the eight whole numbers 0 to 7. That cuts
    // the strip into nine pieces, each a quad of two triangles with six indices, 54 in all.
    EXPECT_EQ(c->indexCount, 9 * 6) << "a quad for each picture it crosses";
    // The limits start far outside the screen so that the first vertex replaces both. Together the
    // pieces must still cover the element's full width, 540 to 740.
    float left = 1e9f, right = -1e9f;
    for (int k = 0; k < c->indexCount; ++k) {
        const DrawVertex& v = list_.vertices[list_.indices[c->firstIndex + k]];
        // The window refuses a whole batch with a coordinate outside the picture.
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
        EXPECT_GE(v.uv.y, 0);
        EXPECT_LE(v.uv.y, 1);
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    EXPECT_FLOAT_EQ(left, 540);
    EXPECT_FLOAT_EQ(right, 740);
}

TEST_F(UiPainterTest, TextKeepsItsBoxColourSizeAndAlignment) {
    GameObject* canvas = AddCanvas(0);
    auto* label = AddElement<Text>(canvas, "Score", {0, 300}, {400, 60});
    label->text = "Coins: 12";
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    label->font = "DejaVuSans-Bold";
    Build();
    const DrawCommand* c = CommandOf(label);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawKind::Text);
    EXPECT_EQ(*c->text, "Coins: 12");
    // The box starts at 640 - 200 = 440 across and 360 - 300 - 30 = 30 down, half its size from
    // its centre.
    EXPECT_EQ(c->rect, (Rect{440, 360 - 300 - 30, 400, 60}));
    EXPECT_FLOAT_EQ(c->fontSize, 30);
    EXPECT_TRUE(c->bold);
    EXPECT_EQ(c->anchor, TextAnchor::MiddleCenter);
}

TEST_F(UiPainterTest, CanvasesDrawBySortOrderAndElementsInHierarchyOrderOverTheCameras) {
    // The canvas with the higher order is made first, so drawing in order of creation would fail
    // here.
    GameObject* top = AddCanvas(5);
    GameObject* bottom = AddCanvas(-1);
    auto* popup = AddElement<Image>(top, "Popup", {}, {10, 10});
    auto* back = AddElement<Image>(bottom, "Back", {}, {10, 10});
    auto* front = AddElement<Image>(bottom, "Front", {}, {10, 10});
    auto* child = AddElement<Image>(&back->gameObject(), "BackChild", {}, {10, 10});
    Build();
    std::vector<const Component*> order;
    for (const auto& c : list_.commands) order.push_back(c.source);
    // Later commands cover earlier ones. A child follows its parent directly, before the parent's
    // next sibling, and comparing the whole list also shows that nothing else was drawn.
    EXPECT_EQ(order, (std::vector<const Component*>{back, child, front, popup}));
    // Moving an element among its siblings takes its children along, but does not lift it out of
    // its canvas: "Popup" stays on top.
    back->gameObject().GetComponent<RectTransform>()->SetAsLastSibling();
    Build();
    order.clear();
    for (const auto& c : list_.commands) order.push_back(c.source);
    EXPECT_EQ(order, (std::vector<const Component*>{front, back, child, popup}));
}

}  // namespace
