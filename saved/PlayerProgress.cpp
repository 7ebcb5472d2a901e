/*
 * Reads and writes the player's saved health, lives, power durations and uses, and character
 * choice directly through ProgressStore, keeping no copy of the saved values. A value absent from
 * the store falls back to a default: process-wide fields for health and lives, the options
 * catalogue for powers, the players catalogue for the selection. Power methods first turn the enum
 * into a row of one key table, and integer additions stop at the int limits.
 */
#include "saved/PlayerProgress.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "data/OptionsOfPowers.h"
#include "data/PlayersManager.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData::Player {
namespace {

/// Keys and catalogue defaults of one power, in PowersEnum order.
struct PowerKeys {
    const char* time;
    const char* timeUpgrades;
    const char* uses;
    float DefaultTimeForPower::*defaultTime;
    int DefaultQuantityForPower::*defaultQuantity;
};

// Rows are picked by the enum's numeric value, so their order must match PowersEnum. Changing a
// key string would cut off progress already saved under it.
constexpr std::array<PowerKeys, 7> kPowerKeys = {{
    {"PowerToFlyTime", "PowerToFlyTimeUpgrades", "AmountOfUsesOfFly", &DefaultTimeForPower::powerToFly,
     &DefaultQuantityForPower::powerToFly},
    {"PowerCoinMagnetTime", "PowerCoinMagnetTimeUpgrades", "AmountOfUsesOfCoinMagnet",
     &DefaultTimeForPower::coinMagnet, &DefaultQuantityForPower::coinMagnet},
    {"CoinsDuplicatorTime", "CoinsDuplicatorTimeUpgrades", "AmountOfUsesOfCoinsDuplicator",
     &DefaultTimeForPower::coinsDuplicator, &DefaultQuantityForPower::coinsDuplicator},
    {"ProtectorShieldTime", "ProtectorShieldTimeUpgrades", "AmountOfUsesOfProtectorShield",
     &DefaultTimeForPower::protectorShield, &DefaultQuantityForPower::protectorShield},
    {"TrapsConverterTime", "TrapsConverterTimeUpgrades", "AmountOfUsesOfTrapsConverter",
     &DefaultTimeForPower::trapsConverter, &DefaultQuantityForPower::trapsConverter},
    {"KillerShieldTime", "KillerShieldTimeUpgrades", "AmountOfUsesOfKillerShield",
     &DefaultTimeForPower::killerShield, &DefaultQuantityForPower::killerShield},
    {"JetpackTime", "JetpackTimeUpgrades", "AmountOfUsesOfJetpack", &DefaultTimeForPower::jetpack,
     &DefaultQuantityForPower::jetpack},
}};

// A value outside 0 to 6 gives null, which the callers answer with 0 or by doing nothing.
const PowerKeys* KeysOf(KestroEnumerations::PowersEnum power) {
    auto index = static_cast<int>(power);
    if (index < 0 || index >= static_cast<int>(kPowerKeys.size())) return nullptr;
    return &kPowerKeys[static_cast<size_t>(index)];
}

// Saved counts may be corrupt; a sum past the int range stops at the limit.
int SaturatingAdd(int value, int increase) {
    // Widened before adding, so the sum itself cannot overflow: with a 32-bit int, INT_MAX plus 1
    // becomes 2147483648 and is then clamped back to INT_MAX.
    long long sum = static_cast<long long>(value) + increase;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

float PlayerStats::GetHealth() { return ProgressStore::GetFloat("Health", _defaultHealth); }

void PlayerStats::SetHealth(float newHealth, bool ignoreImmunityTime) {
    // Immunity holds back only values of zero or less: while it is active, 5 is stored, but 0 is
    // dropped unless ignoreImmunityTime is set.
    if (newHealth <= 0 && _immunityTimeActivated && !ignoreImmunityTime) return;
    ProgressStore::SetFloat("Health", newHealth);
}

int PlayerStats::GetTotalLives() { return ProgressStore::GetInt("TotalLives", _defaultTotalLives); }

void PlayerStats::SetTotalLives(int newValueOfLives) { ProgressStore::SetInt("TotalLives", newValueOfLives); }

void PlayerStats::PrepareKeys() {
    ProgressStore::PrepareKey("Health");
    ProgressStore::PrepareKey("TotalLives");
}

void PlayerStats::AddTotalLives(float change) {
    // Whole lives, toward zero; a gain beyond the int range (or not a number) is cut there.
    const float whole = std::isnan(change) ? 0.f : std::trunc(change);
    // The range is tested before the cast, because converting a float that does not fit an int is
    // undefined. A change of 2.7 gives a step of 2, and -2.7 gives -2.
    const int step = whole >= static_cast<float>(INT_MAX)   ? INT_MAX
                     : whole <= static_cast<float>(INT_MIN) ? INT_MIN
                                                            : static_cast<int>(whole);
    SetTotalLives(SaturatingAdd(GetTotalLives(), step));
}

void PlayerStats::ResetForTests() {
    _defaultTotalLives = 0;
    _defaultHealth = 0;
    _immunityTimeActivated = false;
}

float PowerStats::GetTimeOfPower(PowersEnum power) {
    const PowerKeys* keys = KeysOf(power);
    if (!keys) return 0;
    return ProgressStore::GetFloat(keys->time,
                                   OptionsOfPowers::instance().defaultTimeForPower.*keys->defaultTime);
}

void PowerStats::UpgradeTimeOfPower(PowersEnum power, float timeToIncrease) {
    const PowerKeys* keys = KeysOf(power);
    if (!keys) return;
    // Saves the new total, not the increase: a catalogue default of 10 upgraded by 5 stores 15,
    // and from then on the default no longer matters for this power.
    ProgressStore::SetFloat(keys->time, GetTimeOfPower(power) + timeToIncrease);
    ProgressStore::SetInt(keys->timeUpgrades, SaturatingAdd(GetQuantityOfTimeUpgrades(power), 1));
}

int PowerStats::GetQuantityOfTimeUpgrades(PowersEnum power) {
    const PowerKeys* keys = KeysOf(power);
    return keys ? ProgressStore::GetInt(keys->timeUpgrades, 0) : 0;
}

int PowerStats::GetQuantityOfPower(PowersEnum power) {
    const PowerKeys* keys = KeysOf(power);
    if (!keys) return 0;
    return ProgressStore::GetInt(keys->uses,
                                 OptionsOfPowers::instance().defaultQuantityForPower.*keys->defaultQuantity);
}

void PowerStats::AddQuantityOfPower(PowersEnum power, int quantityToAdd) {
    const PowerKeys* keys = KeysOf(power);
    if (!keys) return;
    // With no saved count the sum starts from the catalogue default, so 3 default uses plus 2
    // stores 5.
    ProgressStore::SetInt(keys->uses, SaturatingAdd(GetQuantityOfPower(power), quantityToAdd));
}

void PlayerSelection::SetPlayerUnlocked(int playerID) {
    ProgressStore::SetInt("PlayerUnlocked-" + std::to_string(playerID), 1);
}

bool PlayerSelection::PlayerIsUnlocked(int playerID) {
    // Only the key's presence is tested, so its value plays no part.
    return ProgressStore::HasKey("PlayerUnlocked-" + std::to_string(playerID));
}

void PlayerSelection::SetPlayerSelected(int playerID) { ProgressStore::SetInt("PlayerSelected", playerID); }

int PlayerSelection::GetPlayerSelected() {
    return ProgressStore::GetInt("PlayerSelected", PlayersManager::instance().defaultPlayer);
}

}  // namespace KestroSavedData::Player
