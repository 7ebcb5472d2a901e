/*
 * Places the children of each enabled group in a row, and skips groups where nothing has changed.
 * Enabled groups sit in one shared list, which ApplyLayouts sorts by depth when needed, so that an
 * outer group has sized an inner one before the inner one divides its space. For each group,
 * LayoutIfChanged compares the current settings and children with a snapshot; on a difference it
 * calls LayoutNow and takes a new snapshot. LayoutNow called directly leaves the snapshot alone.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

KESTRO_REGISTER(HorizontalLayoutGroup)

namespace {
std::vector<HorizontalLayoutGroup*>& Groups() {
    static std::vector<HorizontalLayoutGroup*> groups;
    return groups;
}
bool gGroupsInOrder = true;  // false after a group joined or left the list

int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// Counting, placing and the snapshot all choose children through this one test, so they agree on
// which children take part.
RectTransform* LaidOutChild(const GameObject& child) {
    return child.activeInHierarchy() ? child.GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& f) {
    f(KESTRO_FIELD(HorizontalLayoutGroup, padding))(KESTRO_FIELD(HorizontalLayoutGroup, spacing))(
        KESTRO_FIELD(HorizontalLayoutGroup, childAlignment))(KESTRO_FIELD(
        HorizontalLayoutGroup, childControlWidth))(KESTRO_FIELD(HorizontalLayoutGroup, childControlHeight))(
        KESTRO_FIELD(HorizontalLayoutGroup, childForceExpandWidth))(
        KESTRO_FIELD(HorizontalLayoutGroup, childForceExpandHeight));
}

void HorizontalLayoutGroup::onEnable() {
    Groups().push_back(this);
    gGroupsInOrder = false;
    // Places the children at once but takes no snapshot, so the next ApplyLayouts lays this group
    // out again.
    LayoutNow();
}

void HorizontalLayoutGroup::onDisable() {
    std::erase(Groups(), this);
    // Drops the snapshot, so a group enabled again is laid out whatever it held before.
    laidOut_ = false;
}

HorizontalLayoutGroup::Settings HorizontalLayoutGroup::settings() const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    return {padding,
            spacing,
            childAlignment,
            childControlWidth,
            childControlHeight,
            childForceExpandWidth,
            childForceExpandHeight,
            own ? own->screenRect() : Rect{},
            own ? own->scaleFactor() : 0.f};
}

bool HorizontalLayoutGroup::unchangedSinceLayout() const {
    // The settings include the group's own screen rectangle and scale, so moving or resizing the
    // group also counts as a change.
    if (!laidOut_ || !(settings() == laidOutSettings_)) return false;
    size_t k = 0;
    for (GameObject* c : gameObject().children()) {
        const RectTransform* rt = LaidOutChild(*c);
        if (!rt) continue;
        // More children take part than in the snapshot.
        if (k == laidOutChildren_.size()) return false;
        const Placement now{rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
        // Compared position by position, so swapping two siblings is a change too.
        if (!(now == laidOutChildren_[k++])) return false;
    }
    // A smaller k means that a child has left or become inactive.
    return k == laidOutChildren_.size();
}

void HorizontalLayoutGroup::rememberLayout() {
    laidOut_ = true;
    laidOutSettings_ = settings();
    laidOutChildren_.clear();
    for (GameObject* c : gameObject().children())
        if (const RectTransform* rt = LaidOutChild(*c))
            laidOutChildren_.push_back(
                {rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta});
}

void HorizontalLayoutGroup::LayoutIfChanged() {
    {
        ui::StillElementsPass still;  // the test only reads
        if (unchangedSinceLayout()) return;
    }
    LayoutNow();
    ui::StillElementsPass still;
    // Taken after placing, so the snapshot holds the values just written; an earlier one would
    // make the next test see the layout's own writes as a change.
    rememberLayout();
}

void HorizontalLayoutGroup::LayoutNow() {
    // The group's own rectangle is worked out once; each child is read before it is placed.
    ui::StillElementsPass still;
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const auto& children = gameObject().children();
    int count = 0;
    float ownWidths = 0;
    for (GameObject* c : children)
        if (RectTransform* rt = LaidOutChild(*c)) ++count, ownWidths += rt->rect().width;
    // Nothing to place, and the share below divides by count.
    if (count == 0) return;

    const Rect area = own->rect();
    const float innerWidth = area.width - static_cast<float>(padding.left + padding.right);
    const float innerHeight = area.height - static_cast<float>(padding.top + padding.bottom);
    const float gaps = spacing * static_cast<float>(count - 1);
    // A width of 340 with 10 padding on each side leaves 320; three children 10 apart use 20 for
    // gaps, so each share is 100.
    const float share = (innerWidth - gaps) / static_cast<float>(count);
    const float fx = HorizontalFraction(childAlignment), fy = VerticalFractionFromTop(childAlignment);
    // Without expansion the row keeps its natural width and the alignment places it as a whole.
    float x = static_cast<float>(padding.left);
    // With the same 320 and three children 50 wide, 320 - 150 - 20 = 150 is left over; an fx of
    // 0.5 shifts the row by 75.
    if (!childForceExpandWidth) x += (innerWidth - ownWidths - gaps) * fx;

    for (GameObject* c : children) {
        RectTransform* rt = LaidOutChild(*c);
        if (!rt) continue;
        const Rect natural = rt->rect();
        const float slot = childForceExpandWidth ? share : natural.width;
        const float w = childControlWidth ? slot : natural.width;
        // The height is stretched only when both flags are set; otherwise the child keeps its own.
        const float h = childControlHeight && childForceExpandHeight ? innerHeight : natural.height;
        const float left = x + (slot - w) * fx;
        const float top = static_cast<float>(padding.top) + (innerHeight - h) * fy;
        // With both anchors on one point, sizeDelta is the size itself.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = {w, h};
        // The position is that of the pivot, with y pointing up from the top edge. Left 10, width
        // 100 and pivot 0.5 give x 60; top 5, height 40 and pivot 0.5 give y -25.
        rt->anchoredPosition = {left + w * rt->pivot.x, -(top + h * (1 - rt->pivot.y))};
        // Advances by the slot, not by the child's width, so a child narrower than its share does
        // not pull the next one closer.
        x += slot + spacing;
    }
}

namespace ui {
void ApplyLayouts() {
    auto& groups = Groups();
    if (groups.empty()) return;
    if (!gGroupsInOrder)
        std::sort(groups.begin(), groups.end(),
                  [](const HorizontalLayoutGroup* a, const HorizontalLayoutGroup* b) {
                      const int da = Depth(a->gameObject()), db = Depth(b->gameObject());
                      // Groups at equal depth are ordered by their objects' sequence numbers, not
                      // by when they were enabled.
                      return da != db ? da < db : a->gameObject().sequence() < b->gameObject().sequence();
                  });
    gGroupsInOrder = true;
    for (size_t i = 0; i < groups.size(); ++i) groups[i]->LayoutIfChanged();
}
}  // namespace ui

}  // namespace engine
