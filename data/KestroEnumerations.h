/*
 * Defines the numbered states, directions and powers, with a name table beside each enumeration. A
 * name's position in its table equals the enumerator's value, which lets CatalogueReader's
 * ReadEnum turn a name into a value. kStateOfPower links two of the enumerations and is indexed by
 * the power's number. A new enumerator therefore goes at the end, together with its table entries
 * and the array size.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

/// Enumerations shared across the game. Level designers store these numbers in component
/// settings, so existing values must never be renumbered.
namespace KestroEnumerations {

// The power states are not one block: they take 0 to 5 and then 25 for the jetpack, so a range
// test on the first six would miss it.
enum class PlayerStatesEnum : std::int32_t {
    UsingPowerToFly = 0,
    UsingPowerObjectMagnet = 1,
    UsingPowerScoreDuplicator = 2,
    UsingPowerTrapsConverter = 3,
    UsingPowerProtectorShield = 4,
    UsingPowerKillerShield = 5,
    PlayerIsGrounded = 6,
    PlayerIsMovingInXAxis = 7,
    IsTheSecondJump = 8,
    IsUnderWater = 9,
    PlayerWinLevel = 10,
    PlayerStartedToMove = 11,
    PlayerLoseHealthPoint = 12,
    PlayerLoseOneLive = 13,
    PlayerLoseAllLives = 14,
    PlayerDirectionIsLeft = 15,
    PlayerDirectionIsRight = 16,
    PlayerIsInImmunityTime = 17,
    PlayerIsInConstantReductionOfLife = 18,
    PlayerIsCrouchedDown = 19,
    PlayerIsRidingAMount = 20,
    PlayerInLadder = 21,
    PlayerMovesInLadder = 22,
    PlayerVelocityYPositive = 23,
    PlayerVelocityYNegative = 24,
    UsingPowerJetpack = 25,
    PlayerAttackWithWeapon = 26,
    PlayerMovesInLadderToLeft = 27,
    PlayerMovesInLadderToRight = 28,
    PlayerMovesInLadderToDown = 29,
    PlayerMovesInLadderToUp = 30,
    PlayerLoseLevel = 31,
    PlayerReappearInSavePoint = 32,
    LevelStart = 33,
    PlayerIsUsingSpecificWeaponCategory = 34,
    PlayerIsInParkourWall = 35,
};

/// Names in value order, for content files that name a state.
inline constexpr std::array<std::string_view, 36> kPlayerStatesEnumNames = {
    "UsingPowerToFly",
    "UsingPowerObjectMagnet",
    "UsingPowerScoreDuplicator",
    "UsingPowerTrapsConverter",
    "UsingPowerProtectorShield",
    "UsingPowerKillerShield",
    "PlayerIsGrounded",
    "PlayerIsMovingInXAxis",
    "IsTheSecondJump",
    "IsUnderWater",
    "PlayerWinLevel",
    "PlayerStartedToMove",
    "PlayerLoseHealthPoint",
    "PlayerLoseOneLive",
    "PlayerLoseAllLives",
    "PlayerDirectionIsLeft",
    "PlayerDirectionIsRight",
    "PlayerIsInImmunityTime",
    "PlayerIsInConstantReductionOfLife",
    "PlayerIsCrouchedDown",
    "PlayerIsRidingAMount",
    "PlayerInLadder",
    "PlayerMovesInLadder",
    "PlayerVelocityYPositive",
    "PlayerVelocityYNegative",
    "UsingPowerJetpack",
    "PlayerAttackWithWeapon",
    "PlayerMovesInLadderToLeft",
    "PlayerMovesInLadderToRight",
    "PlayerMovesInLadderToDown",
    "PlayerMovesInLadderToUp",
    "PlayerLoseLevel",
    "PlayerReappearInSavePoint",
    "LevelStart",
    "PlayerIsUsingSpecificWeaponCategory",
    "PlayerIsInParkourWall",
};

// Left is 0 here, and the player states also put left before right (15, 16), but the enemy states
// have right first (4, 5); convert by name, not by adding an offset.
enum class DirectionsXAxisEnum : std::int32_t { Left = 0, Right = 1 };
inline constexpr std::array<std::string_view, 2> kDirectionsXAxisEnumNames = {"Left", "Right"};

/// Truth value picked from a list in component settings; note that True is 0.
enum class BooleanType : std::int32_t { True = 0, False = 1 };
// Through ReadEnum, "True" gives 0 and "False" gives 1, while a bare JSON true is reported as a
// mistake. Compare with the enumerator, since a cast to bool would turn True into false.
inline constexpr std::array<std::string_view, 2> kBooleanTypeNames = {"True", "False"};

// The value is also the position in kStateOfPower: Jetpack is 6, and entry 6 there is state 25.
enum class PowersEnum : std::int32_t {
    FlyingPower = 0,
    ObjectMagnet = 1,
    ScoreDuplicator = 2,
    ProtectorShield = 3,
    TrapsConverter = 4,
    KillerShield = 5,
    Jetpack = 6,
};
// If the array size grows without a new name, the code still compiles and the last entry is an
// empty string; too many names for the size is a compile error.
inline constexpr std::array<std::string_view, 7> kPowersEnumNames = {
    "FlyingPower",    "ObjectMagnet", "ScoreDuplicator", "ProtectorShield",
    "TrapsConverter", "KillerShield", "Jetpack",
};

/// The player state each power raises while it is on. ProtectorShield (power 3) raises
/// state 4 and TrapsConverter (power 4) raises state 3.
inline constexpr std::array<PlayerStatesEnum, 7> kStateOfPower = {
    PlayerStatesEnum::UsingPowerToFly,           PlayerStatesEnum::UsingPowerObjectMagnet,
    PlayerStatesEnum::UsingPowerScoreDuplicator, PlayerStatesEnum::UsingPowerProtectorShield,
    PlayerStatesEnum::UsingPowerTrapsConverter,  PlayerStatesEnum::UsingPowerKillerShield,
    PlayerStatesEnum::UsingPowerJetpack,
};

// These numbers overlap the player states, so a stored number has meaning only with its
// enumeration: 3 is EnemyDie here but UsingPowerTrapsConverter for the player.
enum class EnemyStatesEnum : std::int32_t {
    EnemyIsGrounded = 0,
    EnemyIsMoving = 1,
    EnemyLoseHealthPoint = 2,
    EnemyDie = 3,
    EnemyDirectionIsRight = 4,
    EnemyDirectionIsLeft = 5,
    EnemyAttack = 6,
};
inline constexpr std::array<std::string_view, 7> kEnemyStatesEnumNames = {
    "EnemyIsGrounded",       "EnemyIsMoving",        "EnemyLoseHealthPoint", "EnemyDie",
    "EnemyDirectionIsRight", "EnemyDirectionIsLeft", "EnemyAttack",
};

}  // namespace KestroEnumerations
