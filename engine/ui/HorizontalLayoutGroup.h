#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

#include "engine/Math.h"

namespace engine {

class RectTransform;

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
    static void Describe(Fields<RectOffset>& f) {
        f(KESTRO_FIELD(RectOffset, left))(KESTRO_FIELD(RectOffset, right))(KESTRO_FIELD(RectOffset, top))(
            KESTRO_FIELD(RectOffset, bottom));
    }
};

/// Lays the active children that have a RectTransform out in a row, left to right in
/// sibling order, `spacing` apart inside the padding. The children are pinned to the
/// group's top-left corner. With childForceExpand each child gets an equal share of the
/// width (or the full height); with childControl a child is resized to its share, else it
/// keeps its own size and sits in its share by `childAlignment`. Layouts are applied at
/// frame start and after the after-frame hooks, or at once with LayoutNow.
class HorizontalLayoutGroup : public Component {
    KESTRO_COMPONENT(HorizontalLayoutGroup)
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Describe(Fields<HorizontalLayoutGroup>& f);
    void onEnable() override;
    void onDisable() override;
    void LayoutNow();
    /// Lays out unless nothing it reads or writes changed since its last layout.
    void LayoutIfChanged();

  private:
    /// What a layout reads and writes, to tell whether another would change anything.
    struct Placement {
        const RectTransform* element;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Placement&) const = default;
    };
    struct Settings {
        RectOffset padding;
        float spacing;
        TextAnchor childAlignment;
        bool childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight;
        Rect area;  // screen pixels
        float scale;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const;
    bool unchangedSinceLayout() const;
    void rememberLayout();

    bool laidOut_ = false;
    Settings laidOutSettings_{};
    std::vector<Placement> laidOutChildren_;
};

namespace ui {
/// Lays out every enabled layout group, outer groups before the groups inside them.
void ApplyLayouts();
}  // namespace ui

}  // namespace engine
