#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

/// Shows the chosen bird in a picture of the menus or the HUD (the main menu's portrait, the
/// lives icon): the sprite at the selected character's position in `pictures`, taken each time
/// the picture is enabled. The list is data, so a new bird only needs its picture added.
class SelectedCharacterPicture : public engine::Component {
    KESTRO_COMPONENT(SelectedCharacterPicture)
  public:
    /// sprite names, one per character, in the order of the characters catalogue
    std::vector<std::string> pictures;
    /// where the picture is drawn; empty: the Image on this object
    engine::Ref<engine::Image> image;

    static void Describe(engine::Fields<SelectedCharacterPicture>& f);
    void onEnable() override;
};
