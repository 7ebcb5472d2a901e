/*
 * Passes a reset to each catalogue in turn; references taken earlier from
 * ClothingFactory::instance() or InputControlsManager::instance() dangle afterwards.
 */
#include "data/KestroCatalogues.h"

#include "data/ClothingFactory.h"
#include "data/InputControlsManager.h"
#include "data/LevelsManager.h"
#include "data/OptionsOfPowers.h"
#include "data/PlayersManager.h"
#include "data/ScoreTypesManager.h"
#include "data/WeaponFactory.h"

void KestroCatalogues::ResetAll() {
    LevelsManager::ResetForTests();
    PlayersManager::ResetForTests();
    ScoreTypesManager::ResetForTests();
    WeaponFactory::ResetForTests();
    ClothingFactory::ResetForTests();
    OptionsOfPowers::ResetForTests();
    InputControlsManager::ResetForTests();
}
