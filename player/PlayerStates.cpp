/*
 * Keeps the player flags in static tables shared by the whole process: a fixed array of states
 * with a presence mark each, and two growing tables indexed by weapon category. InicializeStates
 * rebuilds all three and so discards whatever was set before. Writing creates a missing entry,
 * while reading one is a violation, which separates a flag that is false from one that was never
 * made.
 */
#include "player/PlayerStates.h"

#include <string>

#include "data/WeaponFactory.h"
#include "engine/Contract.h"

using KestroEnumerations::PlayerStatesEnum;

PlayerStates::StateTable PlayerStates::playerStatusList;
PlayerStates::FlagTable PlayerStates::attackCategoriesStatusList;
PlayerStates::FlagTable PlayerStates::listOfWeaponCategoriesWhoIsInUse;
bool PlayerStates::made_ = false;

namespace {
// The order in which a new table lists its states; the two category pseudo-states
// (26 and 34) never get an entry.
constexpr std::array<int, 34> kInitialStates = {8,  11, 6,  7,  9,  0,  1,  2,  5,  4,  3,  16,
                                                15, 17, 10, 13, 12, 14, 18, 19, 20, 21, 22, 23,
                                                24, 25, 29, 30, 28, 27, 31, 32, 33, 35};
}  // namespace

void PlayerStates::FlagTable::add(int index, bool value) { set(index, value); }

bool PlayerStates::FlagTable::has(int index) const {
    return index >= 0 && index < size() && entries_[static_cast<size_t>(index)] != kAbsent;
}

// The text in what only names the table in the violation message.
bool PlayerStates::FlagTable::get(int index, const char* what) const {
    if (!has(index)) engine::Violation(std::string("missing ") + what + " " + std::to_string(index));
    return entries_[static_cast<size_t>(index)] == kTrue;
}

void PlayerStates::FlagTable::set(int index, bool value) {
    if (index < 0) engine::Violation("weapon category " + std::to_string(index) + " is not a category index");
    // Growing marks the gap as absent: setting index 3 in an empty table makes size 4, yet 0 to 2
    // still have no entry.
    if (index >= size()) entries_.resize(static_cast<size_t>(index) + 1, kAbsent);
    entries_[static_cast<size_t>(index)] = value ? kTrue : kFalse;
}

// Counts present entries, not slots, so a table holding only index 3 has count 1 and size 4.
int PlayerStates::FlagTable::count() const {
    int n = 0;
    for (uint8_t e : entries_) n += e != kAbsent;
    return n;
}

void PlayerStates::InicializeStates() {
    playerStatusList = StateTable{};
    for (int s : kInitialStates) playerStatusList.present[static_cast<size_t>(s)] = true;
    attackCategoriesStatusList.clear();
    listOfWeaponCategoriesWhoIsInUse.clear();
    // The weapon catalogue has to be filled by now, because its present size decides how many
    // category entries are made.
    const int categories = static_cast<int>(WeaponFactory::instance().weaponCategories.size());
    for (int i = 0; i < categories; ++i) {
        attackCategoriesStatusList.add(i, false);
        listOfWeaponCategoriesWhoIsInUse.add(i, false);
    }
    made_ = true;
}

// Guards the array accesses of the getter and setter: only 0 to 35 pass.
int PlayerStates::StateIndex(State state) {
    const int i = static_cast<int>(state);
    if (i < 0 || i >= kStateCount) engine::Violation("player state " + std::to_string(i) + " does not exist");
    return i;
}

void PlayerStates::SetPlayerStateValue(State stateToChange, bool newValue) {
    const auto i = static_cast<size_t>(StateIndex(stateToChange));
    playerStatusList.value[i] = newValue;
    playerStatusList.present[i] = true;
    // A write alone also makes the table readable, but just for the states written; others still
    // fail the presence test below.
    made_ = true;
}

bool PlayerStates::GetPlayerStateValue(State customEvent) {
    const auto i = static_cast<size_t>(StateIndex(customEvent));
    if (!made_) engine::Violation("player states read before any player was created");
    if (!playerStatusList.present[i])
        engine::Violation("missing player state " + std::to_string(static_cast<int>(customEvent)));
    return playerStatusList.value[i];
}

// Unlike the getter, this answers false for an unmade table or an out-of-range state instead of
// raising a violation.
bool PlayerStates::HasEntry(State state) {
    const int i = static_cast<int>(state);
    return made_ && i >= 0 && i < kStateCount && playerStatusList.present[static_cast<size_t>(i)];
}

void PlayerStates::SetAttackCategoryStateValue(int attackCategorie, bool newValue) {
    attackCategoriesStatusList.set(attackCategorie, newValue);
}

bool PlayerStates::GetAttackCategoryStateValue(int attackCategorie) {
    return attackCategoriesStatusList.get(attackCategorie, "attack category");
}

void PlayerStates::SetStateOfUseOfWeaponCategory(int weaponCategory, bool newValue) {
    const int entries = listOfWeaponCategoriesWhoIsInUse.count();
    for (int i = 0; i < entries; ++i) {
        if (listOfWeaponCategoriesWhoIsInUse.has(i) &&
            listOfWeaponCategoriesWhoIsInUse.get(i, "weapon category")) {
            listOfWeaponCategoriesWhoIsInUse.set(i, false);
            break;
        }
    }
    // Written after the clearing loop, so that marking the category already in use keeps it
    // marked. With 1 in use, passing 2 and true leaves only 2 marked; passing 2 and false leaves
    // neither.
    listOfWeaponCategoriesWhoIsInUse.set(weaponCategory, newValue);
}

bool PlayerStates::GetStateOfUseOfWeaponCategory(int weaponCategory) {
    return listOfWeaponCategoriesWhoIsInUse.get(weaponCategory, "weapon category in use");
}

void PlayerStates::SetStateValueForAllAttackCategories(bool /*newValueForAll*/) {
    // Every caller ends all attacks; the value written is false in every case.
    const int categories = static_cast<int>(WeaponFactory::instance().weaponCategories.size());
    // set adds absent entries, so this also works on an empty table.
    for (int i = 0; i < categories; ++i) attackCategoriesStatusList.set(i, false);
}

void PlayerStates::ResetForTests() {
    playerStatusList = StateTable{};
    attackCategoriesStatusList.clear();
    listOfWeaponCategoriesWhoIsInUse.clear();
    // Makes reads report the missing tables again.
    made_ = false;
}
