/*
 * Covers the rules that turn exhausted health into a lost life, a restored stock of lives or a
 * lost level, and the displays that follow them. Most tests load a player, write health or lives
 * straight into PlayerStats and call RefreshLife, which applies the rules and redraws at once;
 * only the immunity test runs frames. The store and the player states outlive a scene, so the
 * loops that load one scene per case call FreshDevice first.
 */
#include "life/PlayerLifeManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelflow/GameOverManager.h"
#include "saved/Levels.h"
#include "saved/SavePoints.h"
#include "tests/life/LevelFixture.h"
#include "world/DismountOfPlayer.h"

namespace {

using KestroSavedData::Levels;
using KestroSavedData::SavePoints;
using KestroSavedData::Player::PlayerStats;
using nlohmann::json;

class PlayerLifeManagerTest : public LevelFixture {
  protected:
    PlayerLifeManager& Life() { return Get<PlayerLifeManager>("Player"); }
    /// "health0" un-clears the levels of the current world, "lives0" deletes the save point:
    /// both leave a trace in the store.
    void LoadWithTracedActions(json life) {
        life["deleteAllLevelsClearedOfCurrentWorldWhenHealth0"] = true;
        life["deleteSavePointsOfCurrentLevelWhenLives0"] = true;
        Load(json::array({PlayerObject(life)}));
        // The level and the save point are marked after the load, so that what the start hooks do
        // cannot be mistaken for the work of RefreshLife.
        Levels::SetLevelCleared("World 1 - Level 1", true);
        SavePoints::SetSavePoint(0);
    }
    // Both checks look for a missing mark, so they mean something only after
    // LoadWithTracedActions: on an empty store they would report true although no action ran.
    static bool Health0Ran() { return !Levels::IsLevelCleared("World 1 - Level 1"); }
    static bool Lives0Ran() { return !SavePoints::ExistSavePoint(); }
};

TEST_F(PlayerLifeManagerTest, ExhaustedHealthAndLivesFollowTheCountingRules) {
    struct Case {
        const char* name;
        bool countHealth0, countLive0;
        int livesBefore;
        float healthAfterHit;
        float health;
        int lives;
        bool loseOneLive, loseAllLives, health0, lives0;
    };
    // With no counting of zero, health 0 costs a life: 3 lives become 2, health returns to 3 and
    // the health0 action runs. When the last life goes (1 to 0), the lives0 action runs in place
    // of health0 and the stock returns to 3. countLive0 moves that end one life further: 1 to 0 is
    // an ordinary loss, and only 0 to -1 empties the stock.
    const Case cases[] = {
        {"health 0 is exhausted", false, false, 3, 0, 3, 2, true, false, true, false},
        {"health 0 counts as alive", true, false, 3, 0, 0, 3, false, false, false, false},
        {"health -1 is exhausted with countHealth0", true, false, 3, -1, 3, 2, true, false, true, false},
        {"the last life restores the stock", false, false, 1, 0, 3, 3, true, true, false, true},
        {"0 lives still alive with countLive0", false, true, 1, 0, 3, 0, true, false, true, false},
        {"-1 lives exhausted with countLive0", false, true, 0, 0, 3, 3, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadWithTracedActions({{"countHealth0", c.countHealth0}, {"countLive0", c.countLive0}});
        PlayerStats::SetTotalLives(c.livesBefore);
        PlayerStats::SetHealth(c.healthAfterHit);
        Life().RefreshLife();
        EXPECT_EQ(Health(), c.health);
        EXPECT_EQ(Lives(), c.lives);
        EXPECT_EQ(Flag(State::PlayerLoseOneLive), c.loseOneLive);
        EXPECT_EQ(Flag(State::PlayerLoseAllLives), c.loseAllLives);
        EXPECT_EQ(Health0Ran(), c.health0);
        EXPECT_EQ(Lives0Ran(), c.lives0);
    }
}

TEST_F(PlayerLifeManagerTest, ImmunityEndsWhenItsTimeIsReachedAtLeast) {
    struct Case {
        float immunityTime, dt;
        int framesStillImmune;
    };
    // 0.25 and 0.125 are exact in binary, so the timer lands on 0.5 exactly after 2 or 4 frames.
    // The last frame before that is still immune, the one that reaches the limit is not. A time of
    // 0 ends in the first frame.
    const Case cases[] = {{0.5f, 0.25f, 1}, {0.5f, 0.125f, 3}, {0, 0.02f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.immunityTime);
        FreshDevice();
        Load(json::array({PlayerObject({{"immunityTime", c.immunityTime}})}));
        // Only the static flag is set by hand; the manager's frame update has to raise the
        // matching player state and count the time.
        PlayerStats::_immunityTimeActivated = true;
        for (int frame = 1; frame <= c.framesStillImmune; ++frame) {
            Step(1, c.dt);
            EXPECT_TRUE(PlayerStats::_immunityTimeActivated) << "frame " << frame;
            EXPECT_TRUE(Flag(State::PlayerIsInImmunityTime));
        }
        Step(1, c.dt);
        EXPECT_FALSE(PlayerStats::_immunityTimeActivated);
        EXPECT_FALSE(Flag(State::PlayerIsInImmunityTime));
        // The timer must return to 0, or the next immunity would be shorter by what is left in it.
        EXPECT_EQ(Life().timerOfImmunity, 0);
    }
}

TEST_F(PlayerLifeManagerTest, StartSetsTheDefaultsAndFillsHealthWhenAsked) {
    // Health 1 is stored before the load, so the 4 found later can come only from the filling and
    // not from a default for an empty store.
    PlayerStats::SetHealth(1);
    Load(json::array(
        {PlayerObject({{"defaultHealth", 4}, {"defaultTotalLives", 2}, {"fillLenghtOfLife", true}})}));
    EXPECT_EQ(PlayerStats::_defaultHealth, 4);
    EXPECT_EQ(PlayerStats::_defaultTotalLives, 2);
    EXPECT_EQ(Health(), 4);
    EXPECT_EQ(Lives(), 2);  // nothing stored: the default
}

TEST_F(PlayerLifeManagerTest, NoLivesWithoutCountingZeroIsReportedAtStart) {
    // The capture has to begin before the load, because the start hooks write the report.
    engine::LogCapture log;
    Load(json::array({PlayerObject({{"defaultTotalLives", 0}})}));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error,
                     "Error: The player should have at less one live point or should count the live 0"));
}

TEST_F(PlayerLifeManagerTest, LivesTextIsASpaceAndThePattern) {
    // The pattern "00" pads 3 lives to "03", while an empty pattern leaves nothing but the space
    // in front.
    for (const char* format : {"00", ""}) {
        SCOPED_TRACE(format);
        FreshDevice();
        Load(json::array(
            {PlayerObject(
                 {{"showTotalLives", true}, {"totalLivesText", "Lives"}, {"formatTotalLives", format}}),
             {{"name", "Lives"}, {"components", {{{"type", "Text"}}}}}}));
        Life().RefreshLife();
        EXPECT_EQ(Get<engine::Text>("Lives").text, std::string(format).empty() ? " " : " 03");
    }
}

class HealthIconsTest : public PlayerLifeManagerTest {
  protected:
    void SetUp() override {
        PlayerLifeManagerTest::SetUp();
        // The template must exist before the load, since the start hooks already build icons from
        // it. countHealth0 in the scene lets the row be empty: otherwise health 0 would cost a
        // life and bring back three icons.
        content_.WriteTemplate("HeartIcon", R"({"name": "Heart"})");
        Load(json::array({PlayerObject({{"useHealthCounter", true},
                                        {"countHealth0", true},
                                        {"healthCounterParent", "Row"},
                                        {"healthIconForLifeCounter", "HeartIcon"},
                                        {"showTotalLives", true},
                                        {"totalLivesText", "Lives"},
                                        {"formatTotalLives", "0"}}),
                          {{"name", "Row"}},
                          {{"name", "Lives"}, {"components", {{{"type", "Text"}}}}}}));
    }
    // Counts only what hangs under the row; spare icons kept ready elsewhere are not included.
    size_t Icons() { return Object("Row").children().size(); }
};

TEST_F(HealthIconsTest, TheRowHoldsTheHealthRoundedUpAndIsBuiltAnew) {
    struct Case {
        float health;
        size_t icons;
    };
    // Part of a point takes a whole icon, so 2.5 shows 3 and 0.2 shows 1. Health -0.5 still counts
    // as alive under countHealth0; if it cost a life, the restored health would show 3 icons. The
    // row is limited to 100, which keeps 1e30 from creating objects without end.
    const Case cases[] = {{3, 3}, {2.5f, 3}, {0.2f, 1}, {0, 0}, {-0.5f, 0}, {4, 4}, {1e30f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        PlayerStats::SetHealth(c.health);
        Life().RefreshLife();
        EXPECT_EQ(Icons(), c.icons);
        for (engine::GameObject* icon : Object("Row").children()) EXPECT_EQ(icon->name(), "Heart");
    }
}

TEST_F(HealthIconsTest, DisplaysShowTheValuesTheRulesRestored) {
    // -1 is exhausted even with countHealth0. The displays must be drawn after the rules have run,
    // or they would show the values from before the restoration.
    PlayerStats::SetHealth(-1);
    Life().RefreshLife();
    EXPECT_EQ(Icons(), 3u);  // a life was lost and health restored to 3
    EXPECT_EQ(Get<engine::Text>("Lives").text, " 2");
}

TEST_F(HealthIconsTest, IconsForTheMostHealthAHealGivesAreMadeAtStartAndShownWhenNeeded) {
    // This load replaces the scene made by SetUp. The healing object is inactive, yet its gain of
    // 2.5 still counts when the icons are prepared.
    Load(json::array(
        {PlayerObject({{"useHealthCounter", true},
                       {"healthCounterParent", "Row"},
                       {"healthIconForLifeCounter", "HeartIcon"}}),
         {{"name", "Row"}},
         {{"name", "Heal"},
          {"active", false},
          {"components", {{{"type", "PlayerLifeIncrease_OnEnter"}, {"howManyIncrease", 2.5f}}}}}}));
    // Searches the whole scene, so hearts outside the row are found too.
    auto hearts = [this] { return engine().FindObjectsByName("Heart", true).size(); };
    EXPECT_EQ(Icons(), 3u);
    EXPECT_EQ(hearts(), 6u);  // 3 shown and room for 3 + 2.5 rounded up
    PlayerStats::SetHealth(5.5f);
    Life().RefreshLife();
    // Health 5.5 needs 6 icons. The total stays at 6, so the refresh takes the prepared ones and
    // creates none.
    EXPECT_EQ(Icons(), 6u);
    EXPECT_EQ(hearts(), 6u);
}

class HealthBarTest : public PlayerLifeManagerTest {
  protected:
    float Fill() { return Get<engine::Image>("Bar").fillAmount(); }
    // countHealth0 lets a test start with health 0 without losing a life, which would refill the
    // health before the bar is measured.
    void LoadBar(float defaultHealth) {
        Load(json::array({PlayerObject({{"defaultHealth", defaultHealth},
                                        {"countHealth0", true},
                                        {"useHealthFilling", true},
                                        {"healthFillerImage", "Bar"}}),
                          {{"name", "Bar"}, {"components", {{{"type", "Image"}}}}}}));
    }
};

TEST_F(HealthBarTest, TheBarIsMeasuredAgainstTheHealthAtStartAndStaysInRange) {
    // Stored before the load, so the full bar stands for 2 and not for the default of 4: health 1
    // gives 1 / 2 = 0.5, and health 3 would give 1.5 but is held at 1.
    PlayerStats::SetHealth(2);
    LoadBar(4);
    EXPECT_EQ(Life().initialLife, 2);
    EXPECT_EQ(Fill(), 1);
    PlayerStats::SetHealth(1);
    Life().RefreshLife();
    EXPECT_EQ(Fill(), 0.5f);
    PlayerStats::SetHealth(3);  // healed beyond the health at start
    Life().RefreshLife();
    EXPECT_EQ(Fill(), 1);
}

TEST_F(HealthBarTest, AStartWithoutHealthNeverDividesByZero) {
    PlayerStats::SetHealth(0);
    LoadBar(4);  // countHealth0: health 0 is alive, the bar is measured against the default
    EXPECT_EQ(Fill(), 0);
    // The scale is the default of 4, so 2 / 4 fills half.
    PlayerStats::SetHealth(2);
    Life().RefreshLife();
    EXPECT_EQ(Fill(), 0.5f);

    FreshDevice();
    PlayerStats::SetHealth(0);
    // Here the start health and the default are both 0, so nothing is left to measure against and
    // the bar stays empty even at health 0.5.
    LoadBar(0);
    PlayerStats::SetHealth(0.5f);
    Life().RefreshLife();
    EXPECT_EQ(Fill(), 0);
}

TEST_F(PlayerLifeManagerTest, KillWithoutLevelEndControllerIsReportedAndTheOtherActionsRun) {
    Load(json::array({PlayerObject(
        {{"killPlayerWhenHealth0", true}, {"deleteSavePointsOfCurrentLevelWhenHealth0", true}})}));
    SavePoints::SetSavePoint(1);
    // The capture begins after the load, so the errors found below come from RefreshLife. They
    // must name the object and the component it lacks, and the deletion and the lost life must
    // still go through.
    engine::LogCapture log;
    PlayerStats::SetHealth(0);
    Life().RefreshLife();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"Player\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GameOverManager"));
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    EXPECT_EQ(Lives(), 2);
}

TEST_F(PlayerLifeManagerTest, AKillWithTheSavePointDeletedOffersNoContinue) {
    Load(json::array(
        {PlayerObject({{"killPlayerWhenLives0", true}, {"deleteSavePointsOfCurrentLevelWhenLives0", true}}),
         Controller({{"uIOfLevelFinished", "Finished"}}),
         {{"name", "Finished"}, {"active", false}}}));
    // A save point exists when the last life goes, and the same refresh deletes it. The level must
    // end as finished, so the controller may not count on the save point that was there before.
    SavePoints::SetSavePoint(0);
    PlayerStats::SetTotalLives(1);
    PlayerStats::SetHealth(0);
    Life().RefreshLife();
    EXPECT_TRUE(Flag(State::PlayerLoseLevel));
    EXPECT_TRUE(Get<GameOverManager>("FinishLevelController").finishLevel);  // lost for good
    EXPECT_FALSE(SavePoints::ExistSavePoint());
}

TEST_F(PlayerLifeManagerTest, ALostLifeWhileRidingDismounts) {
    Load(json::array({PlayerObject({}, json::array({{{"type", "DismountOfPlayer"}}})),
                      {{"name", "Horse"}, {"tag", "Mount"}}}));
    // A ride consists of the static reference and the player state; the lost life has to clear
    // both.
    DismountOfPlayer::currentMount = Object("Horse").ref();
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    PlayerStats::SetHealth(0);
    Life().RefreshLife();
    EXPECT_FALSE(Flag(State::PlayerIsRidingAMount));
    EXPECT_FALSE(DismountOfPlayer::currentMount);
}

TEST_F(PlayerLifeManagerTest, AParentObjectAloneIsNotARide) {
    Load(json::array(
        {{{"name", "Platform"},
          {"children", json::array({PlayerObject({}, json::array({{{"type", "DismountOfPlayer"}}}))})}}}));
    // The reference alone does not make a ride. A dismount here would detach the player from the
    // platform, so the parent is checked, along with the life that is still lost (3 to 2).
    DismountOfPlayer::currentMount = Object("Platform").ref();  // left over, but no ride is flagged
    PlayerStats::SetHealth(0);
    Life().RefreshLife();
    EXPECT_EQ(Object("Player").parent(), &Object("Platform"));
    EXPECT_EQ(Lives(), 2);
}

}  // namespace
