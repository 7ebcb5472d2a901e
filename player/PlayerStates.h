#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/KestroEnumerations.h"

/// The process-wide player state flags, and two flag tables per weapon category. Made by
/// every new player (InicializeStates); reads and writes are constant time and allocate nothing.
class PlayerStates {
  public:
    using State = KestroEnumerations::PlayerStatesEnum;
    static constexpr int kStateCount = 36;

    /// Makes the three tables anew: 34 states false (every value except the two category
    /// pseudo-states) and one false entry per weapon category of the weapon catalogue.
    static void InicializeStates();

    /// Writes the flag; a state without an entry gets one.
    static void SetPlayerStateValue(State stateToChange, bool newValue);
    /// A state without an entry (or no table yet) is a contract violation.
    static bool GetPlayerStateValue(State customEvent);
    static bool HasEntry(State state);

    static void SetAttackCategoryStateValue(int attackCategorie, bool newValue);
    static bool GetAttackCategoryStateValue(int attackCategorie);
    /// Clears the first category marked in use, then writes `newValue` for `weaponCategory`.
    static void SetStateOfUseOfWeaponCategory(int weaponCategory, bool newValue);
    static bool GetStateOfUseOfWeaponCategory(int weaponCategory);
    /// Every caller passes false: the attack flag of every catalogue category becomes false.
    static void SetStateValueForAllAttackCategories(bool newValueForAll);

    static int attackCategoryCount() { return attackCategoriesStatusList.count(); }
    static int weaponCategoryInUseCount() { return listOfWeaponCategoriesWhoIsInUse.count(); }
    static bool tablesMade() { return made_; }
    /// Forgets the tables, as before the first player of the process (tests).
    static void ResetForTests();

    /// A table of flags indexed by a whole number, each entry present or absent.
    class FlagTable {
      public:
        void clear() { entries_.clear(); }
        void add(int index, bool value);
        bool has(int index) const;
        bool get(int index, const char* what) const;
        void set(int index, bool value);  ///< adds the entry when absent
        int count() const;
        int size() const { return static_cast<int>(entries_.size()); }

      private:
        enum : uint8_t { kAbsent = 0, kFalse = 1, kTrue = 2 };
        std::vector<uint8_t> entries_;
    };

    static FlagTable attackCategoriesStatusList;
    static FlagTable listOfWeaponCategoriesWhoIsInUse;

  private:
    struct StateTable {
        std::array<bool, kStateCount> value{};
        std::array<bool, kStateCount> present{};
    };
    static int StateIndex(State state);
    static StateTable playerStatusList;
    static bool made_;
};
