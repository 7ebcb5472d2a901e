/*
 * Checks the distance counter of a run: the text it shows, the level score it stores and the best
 * score it leaves behind. The fixture serves its own level and score tables, and Run loads a scene
 * with a hero at (2, 5) and one display. MoveTo then places the hero and steps one frame, after
 * which the text and the scores can be read. Loading again or destroying the engine ends a run
 * just as a loss does.
 */
#include "levelflow/DistanceDisplay.h"

#include "engine/ui/Text.h"
#include "player/PlayerStates.h"
#include "saved/Scores.h"
#include "tests/player/PlayerTestSupport.h"

namespace {

using KestroSavedData::Scores::Score;

/// A run in the scene "Test" (World 1 - Level 1): score type 0 keeps its best at any end of
/// a level, score type 1 only when the level is won.
class DistanceDisplayTest : public playertest::PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // Positions count from zero: "Test" is the second level of the second world, which makes
        // it "World 1 - Level 1", the name the best scores are read under.
        Serve("Data/LevelsManager",
              std::string(R"({"world": [{"level": [{"startUnlocked": false, "sceneName": ""}]},
            {"level": [{"startUnlocked": false, "sceneName": ""}, {"startUnlocked": false, "sceneName": "Test"}]}]})"));
        // The two score types differ just in saveBestOnlyIfWin, and their order in the table is
        // the index passed to Run.
        auto type = [](bool onlyIfWin) {
            return std::string(
                       R"({"scoreName": "Distance", "accumulative": false, "accumulateOnlyIfWin": false,
                "saveBestByLevel": true, "defaultValue": 0, "saveBestOnlyIfWin": )") +
                   (onlyIfWin ? "true" : "false") + "}";
        };
        Serve("Data/ScoreTypesManager", R"({"ScoresData": [)" + type(false) + ", " + type(true) + "]}");
    }
    // The direction is pasted into the JSON as a bare number: "0" measures to the right and "2"
    // upwards.
    DistanceDisplay& Run(int scoreType, const char* direction = "0") {
        Load(std::string(R"({"objects": [{"name": "Hero", "position": [2, 5, 0], "components": [
            {"type": "Body2D", "bodyType": 1}, {"type": "Player"}]},
            {"name": "Distance", "components": [{"type": "Text"}, {"type": "DistanceDisplay", "format": "0 m",
             "ScoreType": {"Index": )") +
             std::to_string(scoreType) + R"(}, "direction": )" + direction + "}]}]}");
        Frame(1.f / 60);
        return Get<DistanceDisplay>("Distance");
    }
    // The default y is the hero's starting height, so a move with x alone is purely sideways.
    void MoveTo(float x, float y = 5) {
        Object("Hero").transform().setPosition({x, y, 0});
        Frame(1.f / 60);
    }
    std::string Shown() { return Get<engine::Text>("Distance").text; }
};

TEST_F(DistanceDisplayTest, ShowsTheFarthestWholeMetresAlongTheRunAndKeepsThemAsTheLevelScore) {
    Run(0);
    EXPECT_EQ(Shown(), "0 m");
    MoveTo(5.7f);
    // From x 2 to 5.7 is 3.7 metres, cut down to 3 and not rounded.
    EXPECT_EQ(Shown(), "3 m");
    EXPECT_EQ(Score::GetScoreOfLevel(0), 3);
    MoveTo(1, 9);  // back, and up: neither counts
    EXPECT_EQ(Shown(), "3 m");

    Run(0, "2");  // upwards
    MoveTo(2, 9.5f);
    // Measured from the starting height: 9.5 - 5 = 4.5, shown as 4.
    EXPECT_EQ(Shown(), "4 m");
}

TEST_F(DistanceDisplayTest, TheEndOfARunKeepsItsDistanceAsTheBestWhenItBeatsIt) {
    Run(0);
    MoveTo(12);
    PlayerStates::SetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerLoseLevel, true);
    // The loss is just a flag until a frame runs; the display then records 12 - 2 = 10.
    Frame(1.f / 60);
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), 10);

    Run(0);
    MoveTo(6);
    // Loading ends the run before it at 6 - 2 = 4 metres, which does not beat 10.
    Run(0);  // the shorter run is left through the menu: the best stays
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), 10);
    MoveTo(30);
    // Destroying the engine ends the run too, and 30 - 2 = 28 replaces the best of 10.
    engine_.reset();  // left again, farther
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), 28);
}

TEST_F(DistanceDisplayTest, AScoreTypeKeptOnlyForWinsIsNotRecordedByALostRun) {
    Run(1);
    MoveTo(12);
    PlayerStates::SetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerLoseLevel, true);
    Frame(1.f / 60);
    // The same 10 metres as in the test above, but score type 1 asks for a win, so the best stays
    // at 0.
    EXPECT_EQ(Score::GetBestScoreOfLevel(1, "World 1 - Level 1"), 0);
}

}  // namespace
