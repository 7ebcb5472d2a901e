#pragma once
#include <string>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

/// A text with the number of cleared levels of one world, or of all worlds; redrawn each
/// time it is enabled. "{total}" in `textFormat` becomes the number of levels counted.
class ShowNumberOfLevelsCleared : public engine::Component {
    KESTRO_COMPONENT(ShowNumberOfLevelsCleared)
  public:
    bool showTotalOfLevelsCleared = false;
    KestroLists::ListOfWorlds worldNumber;
    std::string textFormat = "0";
    engine::Ref<engine::Text> thisText;

    static void Describe(engine::Fields<ShowNumberOfLevelsCleared>& f);
    void onEnable() override;
};
