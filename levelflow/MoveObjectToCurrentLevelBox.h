#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

class LevelBox;

enum class WhatToLookFor { FindCurrentLevel = 0, FindCurrentWorld = 1 };

/// Puts a marker on the box of the level played next, or scrolls a container so that box
/// (or the first box of the current world) comes into view. A menu with a page per world gives
/// each page its own mover over its own boxes: positions are local, so a box of another page
/// would put the marker at a meaningless place.
class MoveObjectToCurrentLevelBox : public engine::Component {
    KESTRO_COMPONENT(MoveObjectToCurrentLevelBox)
  public:
    WhatToLookFor whatToLookFor = WhatToLookFor::FindCurrentLevel;
    std::vector<engine::Ref<LevelBox>> levelBoxes;
    engine::Ref<engine::GameObject> objectToMove;
    bool moveToExactPosition = false;
    bool dontCopyYPos = false;
    bool dontCopyXPos = false;
    /// only the boxes under this object count (one world's page); empty: every box of the scene
    engine::Ref<engine::GameObject> levelBoxesParent;
    /// hide the object when no box matches (the page's world is all cleared or not open yet)
    bool hideWhenNoBox = false;

    static void Describe(engine::Fields<MoveObjectToCurrentLevelBox>& f);
    void onCreate() override;
    void onStart() override;

  private:
    LevelBox* FindBox() const;
};
