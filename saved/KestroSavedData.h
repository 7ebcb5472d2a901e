#pragma once
// Every saved-progress service.
#include "saved/ClothingInventory.h"
#include "saved/Levels.h"
#include "saved/ObjectsInGame.h"
#include "saved/PlayerProgress.h"
#include "saved/SavePoints.h"
#include "saved/Scores.h"
#include "saved/WeaponInventory.h"

namespace KestroSavedData {

/// Restores the process-wide values that are not saved (level scores, default health
/// and lives, immunity flag) to their state at program start.
inline void ResetProcessValuesForTests() {
    Scores::Score::ResetForTests();
    Player::PlayerStats::ResetForTests();
    Levels::ResetForTests();
}

}  // namespace KestroSavedData
