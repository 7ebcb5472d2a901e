/*
 * Covers healing by a pick-up, which acts on one chosen event, and by an area, which acts on every
 * stay event. One scene holds the player, both healers, a mount and a plain object. Each test
 * writes the stored health after loading, then calls the healer's hooks with a made-up contact, so
 * no bodies have to meet.
 */
#include "life/PlayerLifeIncrease_OnEnter.h"
#include "life/PlayerLifeIncrease_OnStay.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Player::PlayerStats;
using nlohmann::json;

class PlayerLifeIncreaseTest : public LevelFixture {
  protected:
    void LoadPickUp(json pickUp) {
        pickUp["type"] = "PlayerLifeIncrease_OnEnter";
        Load(json::array({PlayerObject(),
                          {{"name", "Heart"}, {"components", {pickUp}}},
                          {{"name", "Area"},
                           {"components", {{{"type", "PlayerLifeIncrease_OnStay"}, {"howManyIncrease", 2}}}}},
                          {{"name", "Horse"}, {"tag", "Mount"}},
                          {{"name", "Rock"}}}));
    }
    PlayerLifeIncrease_OnEnter& Heart() { return Get<PlayerLifeIncrease_OnEnter>("Heart"); }
};

TEST_F(PlayerLifeIncreaseTest, PickUpsAddHealthOnlyBelowTheDefaultAndWholeLives) {
    struct Case {
        const char* name;
        json pickUp;
        float healthBefore;
        const char* touchedBy;
        float health;
        int lives;
    };
    // 2.5 is below the default of 3, so the whole 1 is added and gives 3.5; at exactly 3 nothing
    // is added. A gain of 1.9 lives counts as 1, so 3 becomes 4.
    const Case cases[] = {
        {"a gain is not cut at the default", {{"howManyIncrease", 1}}, 2.5f, "Player", 3.5f, 3},
        {"no gain at the default", {{"howManyIncrease", 1}}, 3, "Player", 3, 3},
        {"lives are whole", {{"whatIncrease", 1}, {"howManyIncrease", 1.9}}, 2, "Player", 2, 4},
        {"any mount counts", {{"howManyIncrease", 1}}, 1, "Horse", 2, 3},
        {"others do not", {{"howManyIncrease", 1}}, 1, "Rock", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadPickUp(c.pickUp);
        PlayerStats::SetHealth(c.healthBefore);
        Heart().onTriggerEnter(Touch(c.touchedBy));
        EXPECT_EQ(Health(), c.health);
        EXPECT_EQ(Lives(), c.lives);
    }
}

TEST_F(PlayerLifeIncreaseTest, OnlyTheChosenEventHeals) {
    LoadPickUp({{"actionToIncrease", 1}, {"howManyIncrease", 1}});
    PlayerStats::SetHealth(1);
    Heart().onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Health(), 1);
    Heart().onContactBegin(Touch("Player"));
    EXPECT_EQ(Health(), 2);
}

TEST_F(PlayerLifeIncreaseTest, ATakenPickUpHealsAgainUntilItsDelayedDestruction) {
    LoadPickUp({{"howManyIncrease", 0.5}, {"destroyItWhenGetIt", true}, {"delayToDestroy", 0.5}});
    PlayerStats::SetHealth(1);
    Heart().onTriggerEnter(Touch("Player"));
    Step(10, 0.02f);
    Heart().onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Health(), 2);
    // That makes 0.6 s since the first touch but only 0.4 s since the second, so the 0.5 s delay
    // runs from the first and is not restarted.
    Step(20, 0.02f);
    EXPECT_EQ(engine().FindObjectByName("Heart", true), nullptr);
}

TEST_F(PlayerLifeIncreaseTest, AHealingAreaHealsPerPhysicsStepUpToTheDefault) {
    LoadPickUp({{"howManyIncrease", 1}});
    PlayerStats::SetHealth(2);
    auto& area = Get<PlayerLifeIncrease_OnStay>("Area");
    // Each call heals 2 * 0.02 = 0.04, so 20 calls add 0.8 to 2.
    for (int step = 0; step < 20; ++step) area.onTriggerStay(Touch("Horse"));  // 0.4 s of 0.02 s steps
    EXPECT_NEAR(Health(), 2.8f, 1e-4);
    for (int step = 0; step < 20; ++step) area.onTriggerStay(Touch("Player"));
    // About five calls close the gap of 0.2; rounding may let one more through, hence the
    // tolerance of one step.
    EXPECT_NEAR(Health(), 3.0f, 0.04f + 1e-4);  // stops at the first step that is not below 3
    EXPECT_GE(Health(), 3.0f);
    PlayerStats::SetHealth(1);
    area.onContactStay(Touch("Player"));  // not its event
    EXPECT_EQ(Health(), 1);
}

}  // namespace
