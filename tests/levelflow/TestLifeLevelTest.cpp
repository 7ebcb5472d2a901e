// Plays content/scenes/TestLifeLevel headlessly with its input script and checks what was saved.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/KestroCatalogues.h"
#include "engine/Resources.h"
#include "game/ProcessState.h"
#include "saved/KestroSavedData.h"
#include "tools/sim/Runner.h"

namespace {

using nlohmann::json;

const std::string kSource = KESTRO_SOURCE_DIR;
// The tests index frames 0 to 650, so the run has to yield 651 records.
constexpr int kFrames = 650;
// Has to match the frame of the click in the input script. The tests use it to split the run into
// the part before the continue and the part after it.
constexpr int kContinueClickFrame = 320;  // in the input script
constexpr const char* kLevel = "World 1 - Level 1";

// The shipped catalogues, with the test level as the first level of the first world.
const char* kLevelsCatalogue = R"({"world": [
    {"level": [{"startUnlocked": false, "sceneName": ""}]},
    {"level": [{"startUnlocked": false, "sceneName": ""}, {"startUnlocked": false, "sceneName": "TestLifeLevel"}]}]})";

// Each entry is passed to the runner as a --watch argument and is also the key under which the
// tests look the value up. A test that needs another value has to add its probe here, spelled the
// same way.
const std::vector<std::string> kWatches = {
    "pos:Player",
    "saved:float:Health",
    "saved:int:TotalLives",
    "saved:float:Accumulated-0",
    "saved:float:Accumulated-1",
    std::string("saved:float:BestScoreOfLevel-") + kLevel + "-0",
    std::string("saved:float:BestScoreOfLevel-") + kLevel + "-1",
    std::string("saved:int:") + kLevel,
    "saved:int:TestLifeLevelSavedPoint",
    "state:PlayerIsInImmunityTime",
    "state:PlayerLoseOneLive",
    "state:PlayerLoseLevel",
    "state:PlayerWinLevel",
    "active:ContinueWindow",
    "active:LevelFinishedWindow",
    "field:CountdownTimer.GameTimeDown.finishTime",
    "field:FinishLevelController.GameOverManager.finishLevel",
};

/// One run of the level, shared by every test below.
class TestLifeLevelTest : public ::testing::Test {
  protected:
    // Plays the level once and keeps one parsed JSON record per frame in frames_, which the tests
    // then only search. If an assertion stops this early, frames_ stays empty and the size check
    // in SetUp fails every test.
    static void SetUpTestSuite() {
        frames_.clear();  // a repeated run of the suite plays the level again
        // Process-wide state is reset before the run and again after it, so neither earlier tests
        // nor later ones share it with this level.
        Restart();
        // Only the levels catalogue is replaced, which makes TestLifeLevel a known level; any
        // other resource is read from the shipped content.
        engine::Resources::SetProvider([](std::string_view path) -> std::optional<std::string> {
            if (path == "Data/LevelsManager") return std::string(kLevelsCatalogue);
            return engine::ReadTextFile(kSource + "/content/resources/" + std::string(path) + ".json");
        });
        std::vector<std::string> args = {
            "--content", kSource + "/content",
            "--scene",   "TestLifeLevel",
            "--frames",  std::to_string(kFrames),
            "--input",   kSource + "/tests/levelflow/scripts/TestLifeLevel.input.json"};
        for (const std::string& w : kWatches) args.insert(args.end(), {"--watch", w});
        std::string error;
        auto options = sim::ParseCommandLine(args, error);
        ASSERT_TRUE(options) << error;
        std::ostringstream out;
        // The runner prints one JSON object per line. On a failure that same output is the
        // message.
        ASSERT_EQ(sim::Runner(*options).Run(out), 0) << out.str();
        engine::Resources::SetProvider({});
        Restart();
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) frames_.push_back(json::parse(line));
    }
    void SetUp() override { ASSERT_EQ(frames_.size(), static_cast<size_t>(kFrames + 1)); }
    static void Restart() { ResetProcessState(); }

    static const json& At(int frame, const std::string& probe) {
        // Looking up a probe that is not in the record gives null, the same as a value that was
        // never saved. A misspelled name therefore does not raise an error by itself.
        return frames_[static_cast<size_t>(frame)]["probes"][probe];
    }
    /// The first frame from `from` on at which `holds` is true, or -1.
    static int First(const std::function<bool(int)>& holds, int from = 0) {
        // The last frame is included. The -1 must not be used as an index, so the tests assert
        // that the result is positive, or later than another frame, before passing it on.
        for (int f = from; f <= kFrames; ++f)
            if (holds(f)) return f;
        return -1;
    }
    // Null compares unequal to true, so a missing value counts as false.
    static bool Is(int frame, const std::string& probe) { return At(frame, probe) == true; }
    static float Number(int frame, const std::string& probe) {
        const json& v = At(frame, probe);
        // A value that is not a number, such as the null of an unsaved key, reads as -1000, so it
        // cannot be mistaken for a saved 0.
        return v.is_number() ? v.get<float>() : -1000;
    }

    static inline std::vector<json> frames_;
};

// The first frame with health 2 is the first hit, by which time three coins are in both the total
// and the level's best. The gem's keys are still null there; another test finds them at 1 after
// the win.
TEST_F(TestLifeLevelTest, CoinsAreSavedAsCollectedAndTheGemWaitsForTheWin) {
    const int hurt = First([&](int f) { return Number(f, "saved:float:Health") == 2; });
    ASSERT_GT(hurt, 0);
    EXPECT_EQ(Number(hurt, "saved:float:Accumulated-0"), 3);
    EXPECT_EQ(Number(hurt, std::string("saved:float:BestScoreOfLevel-") + kLevel + "-0"), 3);
    EXPECT_TRUE(At(hurt, "saved:float:Accumulated-1").is_null());
    EXPECT_TRUE(At(hurt, std::string("saved:float:BestScoreOfLevel-") + kLevel + "-1").is_null());
}

// Health still reads 2 once the player has reached x 13, so the second spike took nothing. The
// immunity is over by then and cannot hide a later hit.
TEST_F(TestLifeLevelTest, TheSecondSpikeFallsIntoTheImmunityOfTheFirst) {
    const int hurt = First([&](int f) { return Number(f, "saved:float:Health") == 2; });
    ASSERT_GT(hurt, 0);
    EXPECT_TRUE(Is(hurt, "state:PlayerIsInImmunityTime"));
    // Past both spikes, before the damage area: one point lost in all.
    const int pastSpikes = First([&](int f) { return At(f, "pos:Player")[0].get<float>() >= 13; });
    ASSERT_GT(pastSpikes, hurt);
    EXPECT_EQ(Number(pastSpikes, "saved:float:Health"), 2);
    EXPECT_FALSE(Is(pastSpikes, "state:PlayerIsInImmunityTime"));
}

// Finds two moments in order: the stock drops to 1 life, and later the level is lost. In the frame
// of the loss, lives and health already read 2 and 3 again.
TEST_F(TestLifeLevelTest, TheDamageAreaCostsALifeThenTheLevelWithTheContinueOffered) {
    const int lifeLost = First([&](int f) { return Number(f, "saved:int:TotalLives") == 1; });
    const int lost = First([&](int f) { return Is(f, "state:PlayerLoseLevel"); });
    ASSERT_GT(lifeLost, 0);
    EXPECT_TRUE(Is(lifeLost, "state:PlayerLoseOneLive"));
    ASSERT_GT(lost, lifeLost);
    EXPECT_EQ(Number(lost, "saved:int:TotalLives"), 2);  // the stock is restored
    EXPECT_EQ(Number(lost, "saved:float:Health"), 3);
    // The 0 is the number of the first save point; when none is stored, the key reads null.
    EXPECT_EQ(Number(lost, "saved:int:TestLifeLevelSavedPoint"), 0);
    EXPECT_FALSE(Is(lost, "field:FinishLevelController.GameOverManager.finishLevel"));
    // The window opens some frames after the loss, so the search starts there. It must be up
    // before the scripted click, or the click would have nothing to press.
    const int offered = First([&](int f) { return Is(f, "active:ContinueWindow"); }, lost);
    ASSERT_GT(offered, lost);
    EXPECT_LT(offered, kContinueClickFrame);
    EXPECT_FALSE(Is(kContinueClickFrame - 1, "active:LevelFinishedWindow"));
    // Frozen: the health stays while the window is up.
    EXPECT_EQ(Number(kContinueClickFrame - 1, "saved:float:Health"), 3);
}

// The effect is checked in the very frame of the click: the lost state is cleared, the window is
// closed and the player stands at x 3. The frame before shows that the countdown had not run out
// yet.
TEST_F(TestLifeLevelTest, TheContinueButtonPutsThePlayerAtTheSavePoint) {
    const int f = kContinueClickFrame;
    EXPECT_FALSE(Is(f, "state:PlayerLoseLevel"));
    EXPECT_FALSE(Is(f, "active:ContinueWindow"));
    EXPECT_NEAR(At(f, "pos:Player")[0].get<float>(), 3, 1e-3);
    EXPECT_FALSE(Is(f - 1, "field:CountdownTimer.GameTimeDown.finishTime"));
}

// Compares the frame in which the time runs out with the one before it: health goes from 3 to 2
// while the 2 lives stay.
TEST_F(TestLifeLevelTest, TheCountdownStartedByTheContinueTakesAHealthPointWhenItRunsOut) {
    const int ranOut = First([&](int f) { return Is(f, "field:CountdownTimer.GameTimeDown.finishTime"); },
                             kContinueClickFrame);
    ASSERT_GT(ranOut, kContinueClickFrame);
    EXPECT_EQ(Number(ranOut - 1, "saved:float:Health"), 3);
    EXPECT_EQ(Number(ranOut, "saved:float:Health"), 2);
    EXPECT_EQ(Number(ranOut, "saved:int:TotalLives"), 2);
}

// The gem total is read in the frame of the win and again in the last frame. Both must be 1, so
// the frames that follow the win do not add it a second time.
TEST_F(TestLifeLevelTest, TheGoalWinsRecordsOnceAndForgetsTheSavePoint) {
    const int won = First([&](int f) { return Is(f, "state:PlayerWinLevel"); });
    ASSERT_GT(won, kContinueClickFrame);
    EXPECT_TRUE(Is(kFrames, "field:FinishLevelController.GameOverManager.finishLevel"));
    EXPECT_EQ(Number(kFrames, std::string("saved:int:") + kLevel), 1);
    EXPECT_EQ(Number(won, "saved:float:Accumulated-1"), 1);
    EXPECT_EQ(Number(kFrames, "saved:float:Accumulated-1"), 1);
    EXPECT_EQ(Number(kFrames, std::string("saved:float:BestScoreOfLevel-") + kLevel + "-1"), 1);
    EXPECT_EQ(Number(kFrames, "saved:float:Accumulated-0"), 3);
    // Null means that the key is gone, unlike the 0 it held when the level was lost.
    EXPECT_TRUE(At(kFrames, "saved:int:TestLifeLevelSavedPoint").is_null());
    EXPECT_TRUE(Is(kFrames, "active:LevelFinishedWindow"));
    EXPECT_FALSE(Is(won - 1, "active:LevelFinishedWindow"));
}

TEST_F(TestLifeLevelTest, TheLevelPlaysWithoutErrorsOrWarnings) {
    // Goes through the log of every recorded frame, so one line above info anywhere in the run
    // fails the test and names its frame.
    for (const json& frame : frames_)
        for (const json& line : frame["log"])
            EXPECT_EQ(line["level"], "info") << "frame " << frame["frame"] << ": " << line["text"];
}

}  // namespace
