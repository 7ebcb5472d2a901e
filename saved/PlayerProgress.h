#pragma once
#include "data/KestroEnumerations.h"

namespace KestroSavedData::Player {

/// Saved health and lives of the player.
struct PlayerStats {
    /// Lives and health a fresh game starts with; the player's life manager sets them at
    /// its start. 0 until then.
    static inline int _defaultTotalLives = 0;
    static inline float _defaultHealth = 0;
    /// The player is in immunity time after damage: a health of 0 or less is not written.
    static inline bool _immunityTimeActivated = false;

    static float GetHealth();
    /// Ignored when newHealth <= 0 during immunity time, unless ignoreImmunityTime.
    static void SetHealth(float newHealth, bool ignoreImmunityTime = false);
    static int GetTotalLives();
    static void SetTotalLives(int newValueOfLives);
    /// Adds (or with a negative change takes) lives; a corrupt saved count stops at the int range.
    static void AddTotalLives(float change);
    /// Makes room in the store for health and lives when a level starts, without writing them.
    static void PrepareKeys();

    static void ResetForTests();
};

/// Saved duration, duration upgrades and stock of uses of every power. A value outside
/// the seven powers reads 0 and writes nothing.
struct PowerStats {
    using PowersEnum = KestroEnumerations::PowersEnum;

    /// Seconds; defaults to the power's defaultTimeForPower.
    static float GetTimeOfPower(PowersEnum power);
    static void UpgradeTimeOfPower(PowersEnum power, float timeToIncrease);
    static int GetQuantityOfTimeUpgrades(PowersEnum power);
    /// Defaults to the power's defaultQuantityForPower.
    static int GetQuantityOfPower(PowersEnum power);
    /// quantityToAdd may be negative; the result is not clamped.
    static void AddQuantityOfPower(PowersEnum power, int quantityToAdd);
};

/// Unlocked characters and the character in play. The saved selection may be corrupt:
/// index the character list with checked access.
struct PlayerSelection {
    static void SetPlayerUnlocked(int playerID);
    static bool PlayerIsUnlocked(int playerID);
    static void SetPlayerSelected(int playerID);
    /// Defaults to PlayersManager::defaultPlayer.
    static int GetPlayerSelected();
};

}  // namespace KestroSavedData::Player
