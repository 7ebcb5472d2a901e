/*
 * Plays the shipped endless run from the level selection to its end window. An autopilot drives
 * the player frame by frame, and a fixed random seed makes the generated course repeatable. The
 * tests compare what the components report, such as the whole metres of DistanceDisplay, with the
 * texts on screen and with the saved progress and best score.
 */
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "levelflow/DistanceDisplay.h"
#include "levelflow/GameOverManager.h"
#include "levelflow/LevelGenerator.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/Scores.h"
#include "tests/support/ShippedContentTest.h"
#include "tools/sim/Autopilot.h"

namespace {

using KestroSavedData::Levels;

constexpr int kDistance = 3;  // the score type of the run's distance
constexpr const char* kEndless = "World 3 - Level 1";

class ShippedEndlessTest : public ShippedContentTest {
  protected:
    /// Plays the run with the scripted runner for `frames` frames.
    void Play(int frames) {
        // The pilot has to act before each frame so that the frame runs with its decision.
        for (int i = 0; i < frames; ++i) {
            pilot_.BeforeFrame(*engine_);
            Frame();
        }
    }
    int ObjectsInPlay() const {
        int count = 0;
        // Destroyed objects can still be in the engine's list, so they are left out; each
        // condition that holds adds 1.
        for (const engine::GameObject* o : engine_->objects()) count += o->inPlay() && !o->destroyed();
        return count;
    }

    sim::Autopilot pilot_;
};

// Takes the same path through the menus twice, with only the saved progress changed in between.
// The Start scene is loaded again so that the boxes are set up from the new progress.
TEST_F(ShippedEndlessTest, TheRunIsABonusOfTheLevelSelectionOnceTheFirstLevelIsCleared) {
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "World1-Level1");
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    ASSERT_TRUE(Click("World1"));
    Run(0.05f);
    EXPECT_TRUE(Shown("EndlessBoxLocked"));
    EXPECT_FALSE(Shown("EndlessBoxOpen"));

    Levels::SetLevelCleared("World 1 - Level 1", true);
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    ASSERT_TRUE(Click("World1"));
    Run(0.05f);
    ASSERT_TRUE(Shown("EndlessBoxOpen"));
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "World1-Level2") << "a regular level stays the next one";
    ASSERT_TRUE(Click("EndlessBoxOpen"));
    EXPECT_TRUE(RunUntilScene("Endless"));
}

TEST_F(ShippedEndlessTest, TheRunGoesOnWhileThePlayerSurvivesWithAFlatNumberOfObjects) {
    engine::Random::Seed(1);
    Start("Endless");
    Play(20 * 60);
    // The baseline is taken 20 seconds in, when the run is already under way. A minute later the
    // count may be at most 39 higher, which would not hold if passed pieces piled up.
    const int early = ObjectsInPlay();
    const float earlyX = PlayerX();
    Play(60 * 60);
    EXPECT_FALSE(PlayerStates::GetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerLoseLevel));
    EXPECT_GT(PlayerX() - earlyX, 250) << "a minute of running";
    EXPECT_LT(ObjectsInPlay(), early + 40) << "pieces left behind are removed";
    EXPECT_LE(engine_->FindObjectOfType<LevelGenerator>()->PiecesInPlay(), 6);
    const auto* distance = engine_->FindObjectOfType<DistanceDisplay>();
    EXPECT_EQ(Object("DistanceText").GetComponent<engine::Text>()->text,
              std::to_string(distance->WholeMetres()) + " m");
    EXPECT_NEAR(distance->WholeMetres(), PlayerX(), 1.5f);
}

// The distance is read just before the loss and must reappear unchanged as the saved best and in
// three texts. Asking for more than 30 metres first keeps an unmoved player from passing with 0.
TEST_F(ShippedEndlessTest, ALostRunKeepsItsDistanceAsTheBestInItsOwnEndWindow) {
    engine::Random::Seed(1);
    Start("Endless");
    Play(10 * 60);
    const int metres = engine_->FindObjectOfType<DistanceDisplay>()->WholeMetres();
    ASSERT_GT(metres, 30);
    // Checked before the loss as well, so the cleared state at the end must come from finishing
    // the run.
    EXPECT_FALSE(Levels::IsLevelCleared(kEndless));
    engine_->FindObjectOfType<GameOverManager>()->FinishTheGame("lose", true);
    Run(1.5f);
    EXPECT_EQ(KestroSavedData::Scores::Score::GetBestScoreOfLevel(kDistance, kEndless), metres);
    EXPECT_TRUE(Shown("RunOverWindow")) << "no save point: no continue";
    EXPECT_FALSE(Shown("LevelFinishedWindow")) << "the run is never won, so it offers no next level";
    EXPECT_EQ(Object("RunDistance").GetComponent<engine::Text>()->text, std::to_string(metres) + " m");
    EXPECT_EQ(Object("RunBest").GetComponent<engine::Text>()->text, "Best " + std::to_string(metres) + " m");
    EXPECT_EQ(Object("BestDistance").GetComponent<engine::Text>()->text,
              "Best " + std::to_string(metres) + " m")
        << "the best on screen during the run follows";
    EXPECT_TRUE(Levels::IsLevelCleared(kEndless))
        << "a run played to its end counts among the cleared levels";
}

}  // namespace
