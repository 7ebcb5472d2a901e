/*
 * Tests for the flag tables behind PlayerStates: one entry per player state, plus two tables
 * indexed by weapon category that are sized from the weapon catalogue. The tables are static and
 * outlive a test, so the fixture resets them, and a test then calls InicializeStates before it
 * relies on any entry. Reading a missing entry throws ContractViolation, while writing one creates
 * it, and several tests rest on that difference.
 */
#include "player/PlayerStates.h"

#include <gtest/gtest.h>

#include "engine/Contract.h"
#include "engine/Log.h"
#include "tests/data/CatalogueTestSupport.h"

using engine::ContractViolation;
using State = KestroEnumerations::PlayerStatesEnum;

namespace {
class PlayerStatesTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Without this, tables filled by an earlier test in the same process would still answer
        // reads, and the test that reads before InicializeStates would depend on the order of the
        // tests.
        PlayerStates::ResetForTests();
    }
};

// These two values belong to the enumeration but get no entry of their own when the tables are
// made, so reading them throws instead of returning false.
bool IsPseudoState(int s) { return s == 26 || s == 34; }
}  // namespace

TEST_F(PlayerStatesTest, NewTablesHoldEveryStateFalseButTheTwoCategoryPseudoStates) {
    PlayerStates::InicializeStates();
    for (int s = 0; s < PlayerStates::kStateCount; ++s) {
        SCOPED_TRACE(s);
        if (IsPseudoState(s))
            EXPECT_THROW(PlayerStates::GetPlayerStateValue(static_cast<State>(s)), ContractViolation);
        else
            EXPECT_FALSE(PlayerStates::GetPlayerStateValue(static_cast<State>(s)));
    }
    // The test weapon catalogue names two categories.
    EXPECT_EQ(PlayerStates::attackCategoryCount(), 2);
    EXPECT_EQ(PlayerStates::weaponCategoryInUseCount(), 2);
    // Two categories take indices 0 and 1, so 2 is the first index without an entry.
    EXPECT_THROW(PlayerStates::GetAttackCategoryStateValue(2), ContractViolation);
}

TEST_F(PlayerStatesTest, CategoryTablesAreEmptyWhenTheCatalogueHasNoCategory) {
    nlohmann::json weapons = Fixture("Data/WeaponFactory");
    weapons["weaponCategories"] = nlohmann::json::array();
    // Served before InicializeStates, because the category tables take their size from the
    // catalogue when they are made.
    Serve("Data/WeaponFactory", weapons);
    engine::LogCapture quiet;  // the weapons now name a category that does not exist
    PlayerStates::InicializeStates();
    EXPECT_EQ(PlayerStates::attackCategoryCount(), 0);
    EXPECT_EQ(PlayerStates::weaponCategoryInUseCount(), 0);
    EXPECT_THROW(PlayerStates::GetStateOfUseOfWeaponCategory(0), ContractViolation);
}

TEST_F(PlayerStatesTest, RemakingTheTablesForgetsEveryRaisedFlag) {
    PlayerStates::InicializeStates();
    PlayerStates::SetPlayerStateValue(State::PlayerWinLevel, true);
    PlayerStates::SetAttackCategoryStateValue(1, true);
    PlayerStates::SetPlayerStateValue(State::PlayerAttackWithWeapon, true);  // a write makes an entry
    EXPECT_TRUE(PlayerStates::GetPlayerStateValue(State::PlayerAttackWithWeapon));
    PlayerStates::InicializeStates();
    EXPECT_FALSE(PlayerStates::GetPlayerStateValue(State::PlayerWinLevel));
    EXPECT_FALSE(PlayerStates::GetAttackCategoryStateValue(1));
    // A throw, not false: remaking the tables removes the entry that the write above created, so
    // the pseudo state is absent again.
    EXPECT_THROW(PlayerStates::GetPlayerStateValue(State::PlayerAttackWithWeapon), ContractViolation);
}

TEST_F(PlayerStatesTest, ReadingBeforeAnyPlayerOrOutsideTheEnumerationIsAContractViolation) {
    EXPECT_THROW(PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded), ContractViolation);
    PlayerStates::InicializeStates();
    EXPECT_THROW(PlayerStates::GetPlayerStateValue(static_cast<State>(36)), ContractViolation);
    // Writes check the range too. Creating an entry on write is for states inside the enumeration
    // and does not extend to -1.
    EXPECT_THROW(PlayerStates::SetPlayerStateValue(static_cast<State>(-1), true), ContractViolation);
}

// A write with either value first clears the category now in use. In the third case 0 is marked,
// then false is written to 1: category 0 is cleared, 1 receives false, and none is left in use.
TEST_F(PlayerStatesTest, AtMostOneWeaponCategoryIsInUse) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> writes;
        std::vector<bool> expected;  // categories 0 and 1
    };
    const Case cases[] = {
        {"marking another category clears the first", {{0, true}, {1, true}}, {false, true}},
        {"marking the same category again keeps it", {{1, true}, {1, true}}, {false, true}},
        {"writing false clears the marked category, then writes false",
         {{0, true}, {1, false}},
         {false, false}},
        {"writing false with nothing marked changes nothing", {{0, false}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Remade for each case, so a category marked by the previous case cannot count as already
        // in use.
        PlayerStates::InicializeStates();
        for (auto [category, value] : c.writes) PlayerStates::SetStateOfUseOfWeaponCategory(category, value);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(PlayerStates::GetStateOfUseOfWeaponCategory(i), c.expected[i]) << i;
    }
}

// Both flags are raised first and the call is given true, so reading false afterwards can come
// neither from the starting values nor from the argument.
TEST_F(PlayerStatesTest, EndingAllAttacksWritesFalseWhateverItIsAsked) {
    PlayerStates::InicializeStates();
    PlayerStates::SetAttackCategoryStateValue(0, true);
    PlayerStates::SetAttackCategoryStateValue(1, true);
    PlayerStates::SetStateValueForAllAttackCategories(true);
    EXPECT_FALSE(PlayerStates::GetAttackCategoryStateValue(0));
    EXPECT_FALSE(PlayerStates::GetAttackCategoryStateValue(1));
}

// The table is keyed and may have gaps: with 0 and 1 from the catalogue, writing 5 makes three
// entries, not six, and 4 stays absent.
TEST_F(PlayerStatesTest, WritingAnAbsentCategoryGivesItAnEntry) {
    PlayerStates::InicializeStates();
    PlayerStates::SetAttackCategoryStateValue(5, true);
    EXPECT_TRUE(PlayerStates::GetAttackCategoryStateValue(5));
    EXPECT_THROW(PlayerStates::GetAttackCategoryStateValue(4), ContractViolation);
    EXPECT_EQ(PlayerStates::attackCategoryCount(), 3);
}
