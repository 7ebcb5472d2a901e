/*
 * Moves an object once, at start, to a place worked out from the level box that matches the
 * player's progress. Creation collects the candidate boxes, and the start step picks the first
 * match, shows or hides the object if asked, and copies the box's local position or its negative.
 * The two helpers at the top let the same arithmetic serve both on-screen rectangles and plain
 * transforms.
 */
#include "levelflow/MoveObjectToCurrentLevelBox.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "levelflow/LevelBox.h"
#include "saved/Levels.h"

using KestroSavedData::Levels;

namespace {

// On-screen elements are placed by their rectangle, everything else by its transform.
engine::Vec3 LocalPosition(const engine::GameObject& o) {
    // The depth comes from the transform even for a rectangle, because anchoredPosition has only x
    // and y.
    if (auto* rect = o.GetComponent<engine::RectTransform>())
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, o.transform().localPosition().z};
    return o.transform().localPosition();
}

// For a rectangle the z of p is dropped, so its depth is left alone.
void SetLocalPosition(engine::GameObject& o, engine::Vec3 p) {
    if (auto* rect = o.GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {p.x, p.y};
    else
        o.transform().setLocalPosition(p);
}

}  // namespace

void MoveObjectToCurrentLevelBox::Describe(engine::Fields<MoveObjectToCurrentLevelBox>& f) {
    f(KESTRO_FIELD(MoveObjectToCurrentLevelBox, whatToLookFor))(
        KESTRO_FIELD(MoveObjectToCurrentLevelBox, objectToMove))(
        KESTRO_FIELD(MoveObjectToCurrentLevelBox, moveToExactPosition))(KESTRO_FIELD(
        MoveObjectToCurrentLevelBox, dontCopyYPos))(KESTRO_FIELD(MoveObjectToCurrentLevelBox, dontCopyXPos));
    f(KESTRO_FIELD(MoveObjectToCurrentLevelBox, levelBoxesParent))(
        KESTRO_FIELD(MoveObjectToCurrentLevelBox, hideWhenNoBox));
}

void MoveObjectToCurrentLevelBox::onCreate() {
    // The list is rebuilt from the scene, so entries it already held do not survive creation.
    levelBoxes.clear();
    const std::vector<LevelBox*> found = levelBoxesParent
                                             ? levelBoxesParent->GetComponentsInChildren<LevelBox>(false)
                                             : gameObject().engine().FindObjectsOfType<LevelBox>();
    for (LevelBox* box : found) levelBoxes.push_back(box->ref<LevelBox>());
}

// Compares each box's level identification with the next level, or the world number taken from it
// with the current world. The first match in list order wins, and null means that no box fits. In
// world mode several boxes can match, so the order of levelBoxes decides which one is used.
LevelBox* MoveObjectToCurrentLevelBox::FindBox() const {
    const bool byLevel = whatToLookFor == WhatToLookFor::FindCurrentLevel;
    // The value for the mode in use is read once before the loop; the other gets a placeholder
    // that the comparison below does not read.
    const std::string nextLevel = byLevel ? Levels::GetLevelIdentificationOfNextLevel() : std::string();
    const int currentWorld = byLevel ? 0 : Levels::GetCurrentWorldNumber();
    for (const auto& ref : levelBoxes) {
        LevelBox* box = ref.get();
        // A box may have been destroyed since onCreate collected it, so empty references are
        // skipped.
        if (!box) continue;
        const std::string id = box->LevelIdentification();
        if (byLevel ? id == nextLevel : Levels::LevelIdentificationToWorldNumber(id) == currentWorld)
            return box;
    }
    return nullptr;
}

void MoveObjectToCurrentLevelBox::onStart() {
    LevelBox* box = FindBox();
    // This comes before the early return so that the object is also hidden when no box was found,
    // and shown again when one was.
    if (hideWhenNoBox && objectToMove) objectToMove->SetActive(box != nullptr);
    if (!box) return;
    engine::GameObject& moved = *objectToMove;
    const engine::Vec3 own = LocalPosition(moved);
    const engine::Vec3 target = LocalPosition(box->gameObject());
    // A marker takes the box's own position, while a container moves the opposite way to cancel
    // the box's offset: for a box at x 300, the marker goes to 300 and the container to -300.
    const float sign = moveToExactPosition ? 1.f : -1.f;
    // An axis that is not copied keeps the object's own value without the sign change, and the
    // depth is kept in both modes.
    SetLocalPosition(moved,
                     {dontCopyXPos ? own.x : sign * target.x, dontCopyYPos ? own.y : sign * target.y, own.z});
}

KESTRO_REGISTER(MoveObjectToCurrentLevelBox)
