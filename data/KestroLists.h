#pragma once
#include "engine/Fields.h"

/// Selector records that component settings use to pick a catalogue entry by position.
/// In scene data a selector is written {"Index": n}.
namespace KestroLists {

/// A position in the menu list of level identifications: 0 is the "Select a level" prompt,
/// then every real level in world order and level order.
struct ListOfLevels {
    int Index = 0;
    static void Describe(engine::Fields<ListOfLevels>& f) { f(KESTRO_FIELD(ListOfLevels, Index)); }
};
/// A world number; 0 is the "Select a world" prompt.
struct ListOfWorlds {
    int Index = 0;
    static void Describe(engine::Fields<ListOfWorlds>& f) { f(KESTRO_FIELD(ListOfWorlds, Index)); }
};
/// A position in PlayersManager::playerNames.
struct ListOfPlayers {
    int Index = 0;
    static void Describe(engine::Fields<ListOfPlayers>& f) { f(KESTRO_FIELD(ListOfPlayers, Index)); }
};
/// A position in ScoreTypesManager::ScoresData.
struct ListOfScores {
    int Index = 0;
    static void Describe(engine::Fields<ListOfScores>& f) { f(KESTRO_FIELD(ListOfScores, Index)); }
};
/// A weapon index (WeaponFactory::weaponsData and weaponNames).
struct ListOfWeapons {
    int Index = 0;
    static void Describe(engine::Fields<ListOfWeapons>& f) { f(KESTRO_FIELD(ListOfWeapons, Index)); }
};
/// A control index (InputControlsManager::inputNames).
struct ListOfInputControls {
    int Index = 0;
    static void Describe(engine::Fields<ListOfInputControls>& f) {
        f(KESTRO_FIELD(ListOfInputControls, Index));
    }
};
/// A position in ClothingFactory::items.
struct ListOfClothingItems {
    int Index = 0;
    static void Describe(engine::Fields<ListOfClothingItems>& f) {
        f(KESTRO_FIELD(ListOfClothingItems, Index));
    }
};
/// A position in ClothingFactory::itemCategories.
struct ListOfClothingCategories {
    int Index = 0;
    static void Describe(engine::Fields<ListOfClothingCategories>& f) {
        f(KESTRO_FIELD(ListOfClothingCategories, Index));
    }
};

}  // namespace KestroLists
