/*
 * Checks the saved progress of the player: health and lives in PlayerStats, and the time, upgrades
 * and uses of each power in PowerStats. A getter answers with the saved value or else with a
 * default, which comes from static fields for health and lives and from the catalogue for powers.
 * Changes add to that answer and save the sum. The later tests feed in limits, NaN and values
 * outside the enumeration, because saved data can hold any number.
 */
#include <climits>
#include <cmath>

#include "saved/PlayerProgress.h"
#include "saved/ProgressStore.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using KestroEnumerations::PowersEnum;
using KestroSavedData::Player::PlayerStats;
using KestroSavedData::Player::PowerStats;

class PlayerProgressTest : public CatalogueTest {};

TEST_F(PlayerProgressTest, HealthAndLivesDefaultToTheLifeManagersValues) {
    // The defaults are static fields, so they are set here rather than read from the catalogue,
    // and nothing is saved before the getters run.
    PlayerStats::_defaultHealth = 3;
    PlayerStats::_defaultTotalLives = 2;
    EXPECT_EQ(PlayerStats::GetHealth(), 3.0f);
    EXPECT_EQ(PlayerStats::GetTotalLives(), 2);
}

TEST_F(PlayerProgressTest, ImmunityTimeRefusesOnlyDeadlyHealthWrites) {
    PlayerStats::SetHealth(3);
    PlayerStats::_immunityTimeActivated = true;
    // During immunity a write of zero or less is dropped and the old health stays. The write of 2
    // below passes, so damage that leaves the player alive still counts.
    PlayerStats::SetHealth(0);
    EXPECT_EQ(PlayerStats::GetHealth(), 3.0f);
    PlayerStats::SetHealth(-1);
    EXPECT_EQ(PlayerStats::GetHealth(), 3.0f);
    PlayerStats::SetHealth(2);
    EXPECT_EQ(PlayerStats::GetHealth(), 2.0f);
    // The second argument overrides immunity and lets the deadly write through.
    PlayerStats::SetHealth(0, true);
    EXPECT_EQ(PlayerStats::GetHealth(), 0.0f);

    PlayerStats::SetHealth(3);
    PlayerStats::_immunityTimeActivated = false;
    PlayerStats::SetHealth(0);
    EXPECT_EQ(PlayerStats::GetHealth(), 0.0f);
}

TEST_F(PlayerProgressTest, PowersDefaultToTheirOwnCatalogueFields) {
    // Fixture times are 1..6 in power order except the jetpack's 10; uses 11..16, jetpack 0.
    const float times[] = {1, 2, 3, 4, 5, 6, 10};
    const int uses[] = {11, 12, 13, 14, 15, 16, 0};
    // The arrays are indexed by the enumerator's value, so reordering PowersEnum breaks these
    // checks. Upgrade counts have no catalogue default and start at 0.
    for (int p = 0; p < 7; ++p) {
        auto power = static_cast<PowersEnum>(p);
        EXPECT_EQ(PowerStats::GetTimeOfPower(power), times[p]) << p;
        EXPECT_EQ(PowerStats::GetQuantityOfPower(power), uses[p]) << p;
        EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(power), 0) << p;
    }
}

TEST_F(PlayerProgressTest, UpgradesAddTimeAndCountThemselves) {
    // The first upgrade adds to the catalogue's 10 and the second to the saved 12.5, giving 15.
    // The flying power still reads its own default of 1.
    PowerStats::UpgradeTimeOfPower(PowersEnum::Jetpack, 2.5f);
    PowerStats::UpgradeTimeOfPower(PowersEnum::Jetpack, 2.5f);
    EXPECT_EQ(ProgressStore::GetFloat("JetpackTime"), 15.0f);
    EXPECT_EQ(ProgressStore::GetInt("JetpackTimeUpgrades"), 2);
    EXPECT_EQ(PowerStats::GetTimeOfPower(PowersEnum::FlyingPower), 1.0f);
}

TEST_F(PlayerProgressTest, UsesAreAddedWithoutClamping) {
    PowerStats::AddQuantityOfPower(PowersEnum::Jetpack, -1);
    // The jetpack starts with 0 uses, so -1 is saved as it is. The default of 99 shows that the
    // value was really written. The flying power goes from 11 to 15.
    EXPECT_EQ(ProgressStore::GetInt("AmountOfUsesOfJetpack", 99), -1);
    PowerStats::AddQuantityOfPower(PowersEnum::FlyingPower, 4);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::FlyingPower), 15);
}

TEST_F(PlayerProgressTest, CorruptCountsStopAtTheIntLimitsInsteadOfOverflowing) {
    // Adding 1 to INT_MAX is undefined behaviour in C++, so both counters have to stop at the
    // limit.
    ProgressStore::SetInt("AmountOfUsesOfFly", INT_MAX);
    PowerStats::AddQuantityOfPower(PowersEnum::FlyingPower, 1);
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::FlyingPower), INT_MAX);
    ProgressStore::SetInt("PowerToFlyTimeUpgrades", INT_MAX);
    PowerStats::UpgradeTimeOfPower(PowersEnum::FlyingPower, 1);
    EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(PowersEnum::FlyingPower), INT_MAX);
}

TEST_F(PlayerProgressTest, LivesArithmeticStopsAtTheIntLimits) {
    struct Case {
        int saved;
        float change;
        int lives;
    };
    // The fraction of a change is dropped, so 2 with 1.9 gives 3. A change too large for an int is
    // limited before it is added: 5 with -1e30 becomes 5 + INT_MIN, not INT_MIN. NaN counts as no
    // change. Casting such floats straight to int would be undefined behaviour.
    const Case cases[] = {{INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN},   {2, 1.9f, 3},         {2, -1, 1},
                          {0, 1e30f, INT_MAX},   {5, -1e30f, INT_MIN + 5}, {4, std::nanf(""), 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved << " + " << c.change);
        PlayerStats::SetTotalLives(c.saved);
        PlayerStats::AddTotalLives(c.change);
        EXPECT_EQ(PlayerStats::GetTotalLives(), c.lives);
    }
}

TEST_F(PlayerProgressTest, ValuesOutsideTheSevenPowersReadZeroAndWriteNothing) {
    // The valid values are 0 to 6, so -1 and 7 are the nearest ones outside.
    for (int p : {-1, 7, 100}) {
        auto power = static_cast<PowersEnum>(p);
        EXPECT_EQ(PowerStats::GetTimeOfPower(power), 0.0f);
        EXPECT_EQ(PowerStats::GetQuantityOfPower(power), 0);
        EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(power), 0);
        PowerStats::UpgradeTimeOfPower(power, 5);
        PowerStats::AddQuantityOfPower(power, 5);
    }
    // Makes sure that the refused upgrades weren't counted for one of the real powers instead.
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(static_cast<PowersEnum>(p)), 0);
}

}  // namespace
