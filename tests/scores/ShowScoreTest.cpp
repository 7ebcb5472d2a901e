/*
 * Checks the texts that show scores: ShowScore for currency, level score or best score, and
 * ShowTotalScoreOfWorld for a world's sum. Displays fill their text when the scene loads and again
 * after ShowScore::refreshScores is raised, a static flag that all of them share. Changing a score
 * doesn't raise it here, so a test that changes one after the load must raise the flag and step
 * the engine. ShowScore can also switch on reward objects at given values.
 */
#include "scores/ShowScore.h"

#include "engine/ui/Text.h"
#include "saved/Scores.h"
#include "scores/ShowTotalScoreOfWorld.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using nlohmann::json;

/// Raises the score refresh flag in a chosen phase of the frame, as other game code may.
class RefreshRaiser : public engine::Component {
    KESTRO_COMPONENT(RefreshRaiser)
  public:
    int phase = -1;  ///< 0 per frame, 1 after the frame; -1 never
    void onUpdate() override { Raise(0); }
    void onAfterFrame() override { Raise(1); }
    // Disarms itself before raising the flag, so each armed phase gives a single request. A second
    // one could hide that the first was lost.
    void Raise(int in) {
        if (phase != in) return;
        phase = -1;
        ShowScore::refreshScores = true;
    }
};
// The registration lets the test scene create the component by its type name, like those of the
// game.
KESTRO_REGISTER(RefreshRaiser)

class ShowScoreTest : public LevelFixture {
  protected:
    // The Text goes on the same object as the ShowScore that fills it, so a test can read the
    // result by the object's name.
    static json Display(const char* name, json fields) {
        fields["type"] = "ShowScore";
        return {{"name", name}, {"components", {{{"type", "Text"}}, fields}}};
    }
    std::string Text(const char* name) { return Get<engine::Text>(name).text; }
};

TEST_F(ShowScoreTest, EachKindShowsItsValueInThePattern) {
    Accumulated::SetAccumulated(1, 40);
    Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 12);
    Score::SetBestScoreOfLevel(0, "World 1 - Level 2", 3.5f);
    // Scores are saved before the load, as the first texts are written during it. OtherBest turns
    // off showScoreOfThisLevel to read the 3.5 of level 2 instead of the 12 of the level being
    // played.
    Load(json::array({Display("Currency", {{"whatToShowSelected", 0}, {"indexOfScoreselected", 1}}),
                      Display("Level", {{"whatToShowSelected", 1}, {"format", "000"}}),
                      Display("Best", {{"whatToShowSelected", 2}}),
                      Display("OtherBest", {{"whatToShowSelected", 2},
                                            {"showScoreOfThisLevel", false},
                                            {"levelToShowScore", 2},
                                            {"format", "0.0"}}),
                      Display("Nothing", {{"whatToShowSelected", 5}})}));
    EXPECT_EQ(Text("Currency"), "40");
    // Nothing has been collected, so the level score is 0 and the pattern pads it to three digits.
    EXPECT_EQ(Text("Level"), "000");
    EXPECT_EQ(Text("Best"), "12");
    EXPECT_EQ(Text("OtherBest"), "3.5");
    // 5 is none of the kinds, so the text stays empty instead of showing a 0.
    EXPECT_EQ(Text("Nothing"), "");
}

TEST_F(ShowScoreTest, RewardsSwitchOnAtTheirThresholdsAndStayOn) {
    Accumulated::SetAccumulated(0, 30);
    Load(json::array({Display("Currency", {{"activateObjects", true},
                                           {"valuesToActivate", {10, 50}},
                                           {"objectsToActivate", {"Bronze", "Gold"}}}),
                      {{"name", "Bronze"}, {"active", false}},
                      {{"name", "Gold"}, {"active", false}}}));
    // 30 has reached the threshold of 10 but not that of 50, so only the first reward is on.
    EXPECT_TRUE(Object("Bronze").activeSelf());
    EXPECT_FALSE(Object("Gold").activeSelf());
    // The currency falls below 10 again. The text follows to 5, but a reward once given isn't
    // taken back.
    Accumulated::SetAccumulated(0, 5);
    ShowScore::refreshScores = true;
    Step(1);
    EXPECT_TRUE(Object("Bronze").activeSelf());
    EXPECT_EQ(Text("Currency"), "5");
}

TEST_F(ShowScoreTest, AMissingRewardOfTheLevelScoreIsReported) {
    engine::LogCapture log;
    // Both thresholds are 0, so both rewards are due at the starting score. The null one comes
    // first to show that the loop reports it and still goes on to the star.
    Load(json::array({Display("Level", {{"whatToShowSelected", 1},
                                        {"activateObjects", true},
                                        {"valuesToActivate", {0, 0}},
                                        {"objectsToActivate", {nullptr, "Star"}}}),
                      {{"name", "Star"}, {"active", false}}}));
    // The message has to name the component and the object, so that a broken reward can be found
    // in a scene.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ShowScore"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Level"));
    EXPECT_TRUE(Object("Star").activeSelf());
}

TEST_F(ShowScoreTest, ARaiseIsNeverLostWhateverPhaseItComesIn) {
    for (int phase : {0, 1}) {
        SCOPED_TRACE(phase);
        FreshDevice();
        // The raiser runs after the displays in every phase.
        Load(json::array(
            {Display("First", {{"whatToShowSelected", 1}}),
             Display("Second", {{"whatToShowSelected", 1}}),
             {{"name", "World"}, {"components", {{{"type", "Text"}}, {{"type", "ShowTotalScoreOfWorld"}}}}},
             {{"name", "Raiser"}, {"components", {{{"type", "RefreshRaiser"}}}}}}));
        // Lets the displays draw and use up earlier requests, so that only the raise armed below
        // can bring in the new scores.
        Step(2);
        Score::SetScoreOfLevel(0, 4);
        Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 4);
        Get<RefreshRaiser>("Raiser").phase = phase;
        // The raise comes after the displays have run in that phase, so they can only see it
        // later. All three must still redraw: the first to read the flag may not use it up for the
        // others.
        Step(3);
        EXPECT_EQ(Text("First"), "4");
        EXPECT_EQ(Text("Second"), "4");
        EXPECT_EQ(Text("World"), "4");
    }
}

TEST_F(ShowScoreTest, TheWorldTotalSumsTheBestScoresOfItsLevels) {
    Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 4);
    Score::SetBestScoreOfLevel(0, "World 1 - Level 3", 6);
    Score::SetBestScoreOfLevel(0, "World 2 - Level 1", 100);
    Load(json::array(
        {{{"name", "World"},
          {"components", {{{"type", "Text"}}, {{"type", "ShowTotalScoreOfWorld"}, {"format", "0.0"}}}}}}));
    // 4 + 6 = 10 for World 1. The 100 belongs to World 2 and stays out.
    EXPECT_EQ(Text("World"), "10.0");
}

}  // namespace
