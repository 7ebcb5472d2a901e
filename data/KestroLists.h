#pragma once

/// Selector records that component settings use to pick a catalogue entry by position.
namespace KestroLists {

/// A position in the menu list of level identifications: 0 is the "Select a level" prompt,
/// then every real level in world order and level order.
struct ListOfLevels {
    int Index = 0;
};
/// A world number; 0 is the "Select a world" prompt.
struct ListOfWorlds {
    int Index = 0;
};
/// A position in PlayersManager::playerNames.
struct ListOfPlayers {
    int Index = 0;
};
/// A position in ScoreTypesManager::ScoresData.
struct ListOfScores {
    int Index = 0;
};
/// A weapon index (WeaponFactory::weaponsData and weaponNames).
struct ListOfWeapons {
    int Index = 0;
};
/// A control index (InputControlsManager::inputNames).
struct ListOfInputControls {
    int Index = 0;
};
/// A position in ClothingFactory::items.
struct ListOfClothingItems {
    int Index = 0;
};
/// A position in ClothingFactory::itemCategories.
struct ListOfClothingCategories {
    int Index = 0;
};

}  // namespace KestroLists
