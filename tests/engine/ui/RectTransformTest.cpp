/*
 * Checks where UI elements land on a 1280 by 720 screen and how screen points map back into them.
 * The fixture makes one canvas, and Element hangs objects under it, or under one another, from a
 * Placement. Rectangles are then read straight from the transform with no frame run in between, so
 * the layout test has to ask for its layout itself. Screen coordinates start at the bottom left
 * and y grows upward. The screen size is static state of EventSystem, so the fixture sets it
 * before a test and puts it back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {

struct Placement {
    // The tests fill this by position with nested braces, so the order of the fields is part of
    // its use: swapping two of them would still compile and place elements wrongly.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

class RectTransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EventSystem::SetScreenSize(1280, 720);
        canvasObject = engine.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override { EventSystem::SetScreenSize(1280, 720); }
    // A null parent gives an element outside the canvas, which the "Loose" case below relies on.
    RectTransform* Element(const std::string& name, GameObject* parent, const Placement& p) {
        GameObject* o = engine.CreateObject(name, {}, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->anchoredPosition = p.anchoredPosition;
        rt->sizeDelta = p.sizeDelta;
        return rt;
    }
    // Declared before the engine, so it is constructed first and destroyed after the engine is
    // gone.
    testsupport::TempContent content;
    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheElementOnA1280By720Screen) {
    struct Case {
        const char* what;
        Placement placement;
        Rect screen;
    };
    // An edge is the anchor point plus anchoredPosition minus pivot times size. For "pivot off
    // centre" x is 640 + 100 - 0.25 * 40 = 730 and y is 360 - 0.75 * 80 = 300. Where the anchors
    // differ, sizeDelta is added to the span between them: "stretched with margins" is 1280 - 20 =
    // 1260 wide.
    const Case cases[] = {
        {"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}}, {590, 310, 100, 100}},
        {"bottom left", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20, 100, 50}},
        {"top right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}}, {1070, 610, 200, 100}},
        {"stretched with margins", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}}, {10, 20, 1260, 680}},
        {"bottom bar", {{0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 60}}, {0, 5, 1280, 60}},
        {"pivot off centre", {{.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {100, 0}, {40, 80}}, {730, 300, 40, 80}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Element(c.what, canvasObject, c.placement);
        ExpectRect(rt->screenRect(), c.screen, c.what);
        EXPECT_NEAR(rt->width(), c.screen.width, 1e-3) << c.what;
    }
}

TEST_F(RectTransformTest, ChildIsPlacedInItsParentsRectangle) {
    RectTransform* panel = Element("Panel", canvasObject, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    GameObject* plain =
        engine.CreateObject("Group", {}, &panel->gameObject());  // no RectTransform: passes through
    RectTransform* corner = Element("Corner", plain, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}});
    // The panel's top right corner is at (110, 70); a pivot of (1, 1) puts the 20 by 10 box to the
    // left of and below it, at (90, 60).
    ExpectRect(corner->screenRect(), {90, 60, 20, 10}, "corner");
    EXPECT_EQ(corner->canvas(), canvas);
}

TEST_F(RectTransformTest, ScaleWithScreenSizeScalesUnitsToPixels) {
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {640, 360};
    RectTransform* rt =
        Element("Box", canvasObject, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 0}, {100, 50}});
    // Both ratios are 2 (1280 / 640 and 720 / 360), so offset and size double: the centre is at
    // 640 + 10 * 2 = 660 and the left edge at 660 - 100 = 560.
    ExpectRect(rt->screenRect(), {560, 310, 200, 100}, "scaled");
    // The local rectangle stays in canvas units and is measured from the pivot, so neither the
    // scale nor the anchored position shows in it.
    ExpectRect(rt->rect(), {-50, -25, 100, 50}, "local");

    canvas->referenceResolution = {1280, 360};  // width ratio 1, height ratio 2
    // The two ratios are blended geometrically, not linearly: halfway between 1 and 2 is the
    // square root of 2, about 1.414, and not 1.5.
    for (auto [match, scale] : {std::pair{0.f, 1.f}, {1.f, 2.f}, {.5f, std::sqrt(2.f)}}) {
        canvas->matchWidthOrHeight = match;
        EXPECT_NEAR(canvas->currentScaleFactor(), scale, 1e-4) << match;
    }
}

TEST_F(RectTransformTest, ScreenPointToLocalPointIsRelativeToThePivotInCanvasUnits) {
    RectTransform* rt = Element("Pad", canvasObject, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    Vec2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rt, {60, 45}, local));
    EXPECT_EQ(local, (Vec2{50, 25}));
    // Pivot and position change together, so the rectangle still spans (10, 20) to (110, 70); just
    // the origin of local points moves to its centre.
    rt->pivot = {.5f, .5f};
    rt->anchoredPosition = {60, 45};
    ASSERT_TRUE(
        ScreenPointToLocalPointInRectangle(*rt, {0, 0}, local));  // outside the rectangle still converts
    EXPECT_EQ(local, (Vec2{-60, -45}));

    canvas->scaleFactor = 2;
    // At scale 2 the pivot is at pixel (120, 90), so a point 20 pixels to its right is 10 canvas
    // units away.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rt, {140, 90}, local));
    EXPECT_EQ(local, (Vec2{10, 0}));

    // A marker value: both failures below, a point that is not a number and an element without a
    // canvas, must leave the output untouched.
    local = {7, 7};
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*rt, {std::nanf(""), 0}, local));
    RectTransform* loose = Element("Loose", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}});
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*loose, {1, 1}, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
}

TEST_F(RectTransformTest, ContainsScreenPointIncludesTheEdges) {
    // The rectangle ends at x 110 and y 70, and the points on its corners count as inside.
    RectTransform* rt = Element("Pad", canvasObject, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    for (auto [point, inside] : {std::pair{Vec2{10, 20}, true},
                                 {Vec2{110, 70}, true},
                                 {Vec2{60, 45}, true},
                                 {Vec2{9.9f, 45}, false},
                                 {Vec2{60, 70.1f}, false}})
        EXPECT_EQ(RectangleContainsScreenPoint(*rt, point), inside) << point.x << "," << point.y;
}

TEST_F(RectTransformTest, SiblingIndexMovesAmongTheParentsChildren) {
    RectTransform* a = Element("A", canvasObject, {});
    RectTransform* b = Element("B", canvasObject, {});
    RectTransform* c = Element("C", canvasObject, {});
    auto order = [&] {
        std::string s;
        for (GameObject* o : canvasObject->children()) s += o->name();
        return s;
    };
    a->SetAsLastSibling();
    EXPECT_EQ(order(), "BCA");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "CBA");
    // An index past the end is clamped to the last place.
    b->SetSiblingIndex(99);
    EXPECT_EQ(order(), "CAB");
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST_F(RectTransformTest, HorizontalLayoutGroupPlacesActiveChildrenInARow) {
    struct Case {
        const char* what;
        bool control, expand;
        TextAnchor alignment;
        std::vector<Rect> screen;
    };
    // Padding leaves 300 of 320 units across and 90 of 100 up. Equal shares are (300 - 2 * 15) / 3
    // = 90 wide. Own sizes take 40 + 60 + 20 + 30 = 150, so the centred row starts at 10 + 75 = 85
    // and the right-aligned one at 310 - 150 = 160.
    const Case cases[] = {
        {"equal shares",
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 5, 90, 90}, {115, 5, 90, 90}, {220, 5, 90, 90}}},
        {"own sizes centred",
         false,
         false,
         TextAnchor::MiddleCenter,
         {{85, 35, 40, 30}, {140, 35, 60, 30}, {215, 35, 20, 30}}},
        {"own sizes at the lower right",
         false,
         false,
         TextAnchor::LowerRight,
         {{160, 5, 40, 30}, {215, 5, 60, 30}, {290, 5, 20, 30}}},
    };
    for (const Case& c : cases) {
        RectTransform* row = Element("Row", canvasObject, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {320, 100}});
        auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 5, 5};
        group->spacing = 15;
        group->childAlignment = c.alignment;
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
        std::vector<RectTransform*> children;
        for (float w : {40.f, 60.f, 20.f}) {
            children.push_back(
                Element("Child", &row->gameObject(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {w, 30}}));
            // The inactive child sits between the second and the third, where a slot or an extra
            // gap given to it would shift the last rectangle.
            if (w == 60.f) Element("Hidden", &row->gameObject(), {})->gameObject().SetActive(false);
        }
        group->LayoutNow();
        for (size_t i = 0; i < children.size(); ++i)
            ExpectRect(children[i]->screenRect(), c.screen[i],
                       std::string(c.what) + " child " + std::to_string(i));
        engine.Destroy(&row->gameObject());
    }
}
