/*
 * Checks how a level ends: a loss that may be continued from a save point, a final loss, and a win
 * that records scores. LoadLevel builds a scene with the manager, a player, two save points, a
 * countdown, the two windows and their buttons. A test then stores a save point, calls
 * FinishTheGame and steps time past the window delays. Results are read from player state flags,
 * the stored scores and save points, the log and the objects themselves. Stored data outlives a
 * level, so the tests that loop over cases call FreshDevice before loading again.
 */
#include "levelflow/GameOverManager.h"

#include "data/ScoreTypesManager.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "levelflow/ButtonFinishTheGame.h"
#include "levelflow/ButtonToReappearPlayerInSavePoint.h"
#include "levelflow/GameTimeDown.h"
#include "levelflow/SavePoint.h"
#include "life/PlayerLifeManager.h"
#include "saved/Levels.h"
#include "saved/SavePoints.h"
#include "saved/Scores.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Levels;
using KestroSavedData::SavePoints;
using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using nlohmann::json;

constexpr const char* kLevel = "World 1 - Level 1";

class GameOverManagerTest : public LevelFixture {
  protected:
    /// A level with two save points (at x 10 and 20), both windows hidden, a countdown and a
    /// player that is frozen at the level end: movement by name, the body made kinematic.
    void LoadLevel(json controller = json::object(), json countdown = json::object()) {
        // Defaults for the manager. "Nonexistent" names no component of the player, so freezing
        // has to cope with a name it cannot find.
        json fields = {{"uIOfLevelFinished", "Finished"},
                       {"delayToShowLevelFinished", 0.5},
                       {"enableSavePoints", true},
                       {"uIConfirmContinue", "Continue"},
                       {"delayToShowContinueWindow", 0.3},
                       {"componentsOfPlayerToDisable", {"PlayerLifeManager", "Nonexistent"}},
                       {"disableRigidbody2DOfPlayer", true}};
        // Overrides are merged key by key, so a test passes just what differs; an empty argument
        // leaves the defaults alone.
        for (auto& [key, value] : controller.items()) fields[key] = value;
        json timer = {{"type", "GameTimeDown"},
                      {"timeOfCounter", 30},
                      {"eventToStartTimer", 33},
                      {"restartTime", true}};
        for (auto& [key, value] : countdown.items()) timer[key] = value;
        // The tests find objects by these names. The order of Check1 and Check2 matters as well,
        // since they are expected to be numbered 0 and 1.
        Load(json::array(
            {Controller(fields),
             PlayerObject(),
             {{"name", "Check1"}, {"position", {10, 2, 0}}, {"components", {{{"type", "SavePoint"}}}}},
             {{"name", "Check2"}, {"position", {20, 3, 0}}, {"components", {{{"type", "SavePoint"}}}}},
             {{"name", "Timer"}, {"components", {timer}}},
             {{"name", "Finished"}, {"active", false}},
             {{"name", "Continue"},
              {"active", false},
              {"components", {{{"type", "Button"}}, {{"type", "ButtonToReappearPlayerInSavePoint"}}}}},
             {{"name", "GiveUp"},
              {"components", {{{"type", "Button"}}, {{"type", "ButtonFinishTheGame"}}}}}}));
    }
    GameOverManager& Level() { return Get<GameOverManager>("FinishLevelController"); }
    bool Shown(const char* name) { return Object(name).activeSelf(); }
    engine::Body2D& Body() { return Get<engine::Body2D>("Player"); }
    // Both halves are needed: the named component is switched off and the body is made kinematic.
    // A continue has to undo both.
    bool PlayerFrozen() { return !Get<PlayerLifeManager>("Player").enabled() && Body().isKinematic(); }
};

TEST_F(GameOverManagerTest, CreationNumbersTheSavePointsAndEmptiesTheLevelScores) {
    // Stored before the level exists, so the zero below shows that creating the level empties it.
    Score::SetScoreOfLevel(0, 12);
    LoadLevel();
    EXPECT_EQ(Score::GetScoreOfLevel(0), 0);
    EXPECT_EQ(Get<SavePoint>("Check1").savePointNumber, 0);
    EXPECT_EQ(Get<SavePoint>("Check2").savePointNumber, 1);
    EXPECT_EQ(Level().savePoints.size(), 2u);
}

TEST_F(GameOverManagerTest, ALossIsRoutedByTheStoredSavePoint) {
    struct Case {
        const char* name;
        bool showContinue;
        int storedSavePoint;  // -2: none stored
        bool continueWindow, finished, finishLevel, warning;
    };
    // The continue window needs both permission and a stored number that belongs to a save point.
    // Here 0 and 1 exist, so 7 gives a warning and the loss becomes final. While a continue is on
    // offer finishLevel stays false, yet the player is frozen in all four cases.
    const Case cases[] = {
        {"continue offered", true, 1, true, false, false, false},
        {"continue not allowed", false, 1, false, true, true, false},
        {"no save point stored", true, -2, false, true, true, false},
        {"stored number is no save point", true, 7, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadLevel();
        if (c.storedSavePoint != -2) SavePoints::SetSavePoint(c.storedSavePoint);
        engine::LogCapture log;
        Level().FinishTheGame("lose", c.showContinue);
        // Both delays are over by then (0.3 s and 0.5 s), so a window still hidden was not merely
        // late.
        Step(30, 0.02f);  // 0.6 s: after both delays
        EXPECT_TRUE(Flag(State::PlayerLoseLevel));
        EXPECT_EQ(Shown("Continue"), c.continueWindow);
        EXPECT_EQ(Shown("Finished"), c.finished);
        EXPECT_EQ(Level().finishLevel, c.finishLevel);
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "\"Forest-1\""), c.warning);
        EXPECT_EQ(log.contains(engine::LogLevel::Info, "LevelFiishLevel"), c.finished);
        EXPECT_TRUE(PlayerFrozen());
    }
}

TEST_F(GameOverManagerTest, TheWindowsWaitForTheirDelays) {
    LoadLevel();
    SavePoints::SetSavePoint(0);
    Level().FinishTheGame("lose", true);
    // 14 steps of 0.02 s are 0.28 s, just short of the 0.3 s delay; two more make 0.32 s.
    Step(14, 0.02f);
    EXPECT_FALSE(Shown("Continue"));
    Step(2, 0.02f);
    EXPECT_TRUE(Shown("Continue"));
}

TEST_F(GameOverManagerTest, AContinueBringsThePlayerBackAtTheSavePoint) {
    LoadLevel();
    // Differs from the save point at (10, 2, 0) on all axes, which shows that x and y are taken
    // from it while the player's own z of 5 is kept.
    Object("Player").transform().setPosition({30, 1, 5});
    Get<GameTimeDown>("Timer").timeOfCounter = 4;
    SavePoints::SetSavePoint(0);
    Level().FinishTheGame("lose", true);
    // 0.4 s, so the Continue window is open when its button is clicked.
    Step(20, 0.02f);
    Get<ButtonToReappearPlayerInSavePoint>("Continue").OnClicked();
    EXPECT_FALSE(Flag(State::PlayerLoseLevel));
    EXPECT_TRUE(Flag(State::PlayerReappearInSavePoint));
    EXPECT_FALSE(Shown("Continue"));
    engine::Vec3 at = Object("Player").transform().position();
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 2);
    EXPECT_EQ(at.z, 5);
    EXPECT_TRUE(Get<PlayerLifeManager>("Player").enabled());
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_EQ(Get<GameTimeDown>("Timer").timeOfCounter, 30);  // restartTime
    EXPECT_FALSE(Get<GameTimeDown>("Timer").finishTime);
}

TEST_F(GameOverManagerTest, AContinueWorksAfterTheSavePointDestroyedItself) {
    LoadLevel();
    // The continue must still put the player at (20, 3), so the manager cannot depend on finding
    // the save point object in the scene.
    engine().Destroy(&Object("Check2"));
    SavePoints::SetSavePoint(1);
    Level().FinishTheGame("lose", true);
    // Called without stepping time: a continue is possible from the loss onwards, not just once
    // the window has appeared.
    Level().ContinueAgainGame();
    EXPECT_EQ(Object("Player").transform().position().x, 20);
    EXPECT_EQ(Object("Player").transform().position().y, 3);
}

TEST_F(GameOverManagerTest, AContinueResumesTheCountdownFromTheSavedTime) {
    // With restartTime off the countdown takes the time stored with the save point, 12.5, instead
    // of its authored 30.
    LoadLevel({}, {{"restartTime", false}, {"continueWithLastSavedTime", true}});
    SavePoints::SetCurrentTimeOfSavePoint(12.5f);
    SavePoints::SetSavePoint(0);
    Level().FinishTheGame("lose", true);
    Level().ContinueAgainGame();
    EXPECT_EQ(Get<GameTimeDown>("Timer").timeOfCounter, 12.5f);
}

TEST_F(GameOverManagerTest, ContinuingIsOnlyPossibleFromALossWithTheContinueWindow) {
    struct Case {
        const char* name;
        void (*setUp)(GameOverManager&);
    };
    const Case cases[] = {
        {"while playing", [](GameOverManager&) {}},
        {"after a final loss", [](GameOverManager& c) { c.FinishTheGame("lose", false); }},
        {"after a win", [](GameOverManager& c) { c.FinishTheGame("win", false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDevice();
        LoadLevel();
        Object("Player").transform().setPosition({30, 1, 5});
        // A save point is stored before the case is set up, so a refusal while playing or after
        // the final loss cannot be blamed on a missing one.
        SavePoints::SetSavePoint(0);
        c.setUp(Level());
        // Remembered because the cases differ: the final loss has raised the flag already, and a
        // refused continue must neither raise nor clear it.
        const bool lost = Flag(State::PlayerLoseLevel);
        // Starts after the case is set up, so the count below covers just the three refused calls,
        // one warning for each.
        engine::LogCapture log;
        Level().ContinueAgainGame();
        Level().reapearPlayerInSavePoint();
        Get<ButtonToReappearPlayerInSavePoint>("Continue").OnClicked();
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
        EXPECT_EQ(Object("Player").transform().position().x, 30);
        EXPECT_EQ(Flag(State::PlayerLoseLevel), lost);
        EXPECT_FALSE(Flag(State::PlayerReappearInSavePoint));
    }
}

TEST_F(GameOverManagerTest, AWinRecordsTheDeferredScoresOnceAndClearsTheLevel) {
    LoadLevel();
    SavePoints::SetSavePoint(1);
    Score::SetScoreOfLevel(0, 4);
    Score::SetScoreOfLevel(1, 6);
    Level().FinishTheGame("win", false);
    // The repeated call must add nothing: Gems start at 25 and end at 31, not 37.
    Level().FinishTheGame("win", false);
    EXPECT_TRUE(Flag(State::PlayerWinLevel));
    EXPECT_TRUE(Levels::IsLevelCleared(kLevel));
    // A win also forgets the stored save point, so the next attempt starts from the beginning.
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    EXPECT_EQ(Accumulated::GetAccumulated(1), 25 + 6);  // Gems wait for the win, once
    EXPECT_EQ(Score::GetBestScoreOfLevel(1, kLevel), 6);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 0);  // Coins were saved as collected, not here
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, kLevel), 0);
    EXPECT_TRUE(PlayerFrozen());
}

TEST_F(GameOverManagerTest, TheWinRecordingFollowsTheScoreTypeFlags) {
    // accumulateOnlyIfWin, saveBestByLevel, saveBestOnlyIfWin per score type.
    json types = json::array();
    // One row per score type, in index order. At a win the first flag decides whether the level
    // score is added to the total. The best is touched only when the second and third are both
    // set, so types 0 and 1 may update it while types 2 and 3 keep what is stored.
    const bool flags[][3] = {
        {true, true, true}, {false, true, true}, {true, true, false}, {false, false, true}};
    for (const auto& f : flags)
        types.push_back({{"scoreName", "S"},
                         {"accumulative", true},
                         {"accumulateOnlyIfWin", f[0]},
                         {"saveBestByLevel", f[1]},
                         {"saveBestOnlyIfWin", f[2]},
                         {"defaultValue", 0}});
    Serve("Data/ScoreTypesManager", json{{"ScoresData", types}});
    ScoreTypesManager::ResetForTests();
    struct Case {
        float levelScore, storedBest;
        float accumulated[4], best[4];
    };
    // With a level score of 5 and a stored best of 3, types 0 and 2 gain 5 in total, and types 0
    // and 1 raise their best to 5. A score of 3 or 2 does not beat the stored 3, so the bests
    // stay, but the totals still grow.
    const Case cases[] = {
        {5, 3, {5, 0, 5, 0}, {5, 5, 3, 3}},
        {3, 3, {3, 0, 3, 0}, {3, 3, 3, 3}},
        {2, 3, {2, 0, 2, 0}, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelScore);
        // A new store for each pass, as totals carried over from the previous one would add to the
        // expected numbers.
        engine::InstallStore(engine::MakeMemoryStore());
        FreshDevice();
        LoadLevel();
        for (int i = 0; i < 4; ++i) {
            // Set after loading, because creating the level empties the level scores.
            Score::SetScoreOfLevel(i, c.levelScore);
            Score::SetBestScoreOfLevel(i, kLevel, c.storedBest);
        }
        Level().FinishTheGame("win", false);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Accumulated::GetAccumulated(i), c.accumulated[i]) << "type " << i;
            EXPECT_EQ(Score::GetBestScoreOfLevel(i, kLevel), c.best[i]) << "type " << i;
        }
    }
}

TEST_F(GameOverManagerTest, AfterTheLevelHasEndedACallOnlyFreezesThePlayer) {
    LoadLevel();
    Level().FinishTheGame("lose", false);
    Step(30, 0.02f);
    // Window and player are put back by hand, so that anything the later calls do to them becomes
    // visible.
    Object("Finished").SetActive(false);
    Get<PlayerLifeManager>("Player").setEnabled(true);
    Score::SetScoreOfLevel(1, 6);
    // Starts after the real end of the level, whose own message would otherwise be found here.
    engine::LogCapture log;
    Level().FinishTheGame("win", false);
    Level().FinishTheGame("lose", false);
    // Long enough for a window that had wrongly been scheduled again to appear.
    Step(30, 0.02f);
    EXPECT_FALSE(Flag(State::PlayerWinLevel));
    EXPECT_FALSE(Levels::IsLevelCleared(kLevel));
    EXPECT_EQ(Accumulated::GetAccumulated(1), 25);
    EXPECT_FALSE(Shown("Finished"));
    EXPECT_FALSE(log.contains("LevelFiishLevel"));
    EXPECT_TRUE(PlayerFrozen());
}

TEST_F(GameOverManagerTest, TheGiveUpButtonEndsTheLevelAtOnce) {
    LoadLevel();
    SavePoints::SetSavePoint(0);
    Level().FinishTheGame("lose", true);
    Step(20, 0.02f);
    // The clock is stopped as under a pause; the button has to set it going again.
    engine::Time::setTimeScale(0);
    Get<ButtonFinishTheGame>("GiveUp").OnClicked();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown("Continue"));
    EXPECT_TRUE(Level().finishLevel);
    // One step of 0.02 s is enough: giving up shows the finished window without waiting out its
    // 0.5 s delay.
    Step(1, 0.02f);
    EXPECT_TRUE(Shown("Finished"));
}

TEST_F(GameOverManagerTest, MissingWindowsAreReportedAndTheLevelStillEnds) {
    for (const char* result : {"lose", "win"}) {
        SCOPED_TRACE(result);
        FreshDevice();
        // The null replaces the default window name, leaving the manager nothing to show. The
        // level must be marked finished all the same, and right away, as no time is stepped here.
        LoadLevel({{"uIOfLevelFinished", nullptr}});
        engine::LogCapture log;
        Level().FinishTheGame(result, false);
        EXPECT_TRUE(Level().finishLevel);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                                 "don't have anything to show when the level is finished."));
    }
}

}  // namespace
