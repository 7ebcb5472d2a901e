// Every level of World 2 won headlessly from its keyboard replay, from a fresh start and without
// a warning or an error logged on the way, switching on the powers met on the way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {

struct World2Run {
    const char* scene;
    int frames;                       ///< enough for the replay to reach the goal and the win to settle
    std::vector<std::string> powers;  ///< picked up and on at some frame of the replay
};

const World2Run kRuns[] = {
    {"World2-Level1", 1100, {"ScoreDuplicator"}},
    {"World2-Level2", 1200, {"KillerShield", "FlyingPower"}},
    {"World2-Level3", 1350, {"ProtectorShield"}},
    {"World2-Level4", 1400, {"Jetpack", "ObjectMagnet"}},
    {"World2-Level5", 1500, {"ProtectorShield", "TrapsConverter"}},
};

class World2LevelScenario : public ::testing::TestWithParam<World2Run>, public testsupport::ScenarioRun {};

}  // namespace

TEST_P(World2LevelScenario, TheReplayWinsTheLevelWithoutAWarning) {
    const World2Run& run = GetParam();
    const std::string script = std::string("tests/world2/scripts/") + run.scene + ".input.json";
    std::vector<std::string> watches = {"pos:Player", "state:PlayerWinLevel", "state:PlayerLoseLevel",
                                        "state:PlayerLoseOneLive"};
    for (const std::string& power : run.powers) watches.push_back("power:" + power);
    Parse(Play(run.scene, run.frames, script, watches), run.frames);
    ExpectNoErrors();
    for (const nlohmann::json& f : frames())
        for (const nlohmann::json& entry : f["log"])
            EXPECT_NE(entry["level"], "warning") << "frame " << f["frame"] << ": " << entry["text"];
    EXPECT_TRUE(State(run.frames, "PlayerWinLevel"));
    for (int f = 0; f <= run.frames; ++f) {
        ASSERT_FALSE(State(f, "PlayerLoseLevel")) << "lost at frame " << f;
        ASSERT_FALSE(State(f, "PlayerLoseOneLive")) << "a life lost at frame " << f;
    }
    for (const std::string& power : run.powers) {
        bool on = false;
        for (int f = 0; f <= run.frames && !on; ++f) on = At(f, "power:" + power)["on"] == true;
        EXPECT_TRUE(on) << power << " never switched on";
    }
}

INSTANTIATE_TEST_SUITE_P(World2, World2LevelScenario, ::testing::ValuesIn(kRuns), [](const auto& info) {
    std::string name = info.param.scene;
    name.erase(name.find('-'), 1);
    return name;
});
