/*
 * Checks how a player state creates and removes an object made from a template. Start loads a
 * scene with a single rule, whose remaining fields each test supplies; the tests then flip the
 * immunity state, run frames and count the objects named Sparks.
 */
#include "player/InstantiateObjects_PlayerState.h"

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "tests/player/PlayerTestSupport.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
constexpr float kFrame = 0.02f;

class InstantiateObjectsTest : public PlayerSceneTest {
  protected:
    // Writes the template before loading the scene that names it. The rule text completes the
    // component's JSON, with one entry per array to match the single state.
    void Start(const std::string& rule) {
        content_.WriteTemplate("Sparks", R"({"name": "Sparks"})");
        PlayerStates::InicializeStates();
        Load(R"({"objects": [
            {"id": "Spot", "name": "Spot", "position": [3, 2, 0]},
            {"name": "Rules", "components": [{"type": "InstantiateObjects_PlayerState", "stateRequired": [17],
             "objectToInstantiate": ["Sparks"], "positionToInstantiate": ["Spot"], )" +
             rule + "}]}]}");
        Frame(kFrame);
    }
    std::vector<engine::GameObject*> Sparks() { return engine().FindObjectsByName("Sparks"); }
    void Immune(bool value) { PlayerStates::SetPlayerStateValue(State::PlayerIsInImmunityTime, value); }
};
}  // namespace

TEST_F(InstantiateObjectsTest, KeepsOneInstanceAtTheNodeWhileTheStateHolds) {
    Start(R"("instantiateWhileStateTrue": [true], "destroyWhenStateFalse": [true],
             "instantiateByFixedTime": [false], "timeToKeepInstantiated": [0])");
    EXPECT_TRUE(Sparks().empty());
    Immune(true);
    // Five frames with the state on must still leave one instance, not one per frame.
    for (int i = 0; i < 5; ++i) Frame(kFrame);
    ASSERT_EQ(Sparks().size(), 1u);
    EXPECT_FLOAT_EQ(Sparks()[0]->transform().position().x, 3);
    EXPECT_FLOAT_EQ(Sparks()[0]->transform().position().y, 2);
    // The instance takes over the node's position without becoming its child.
    EXPECT_EQ(Sparks()[0]->transform().parent(), nullptr);
    Immune(false);
    Frame(kFrame);
    EXPECT_TRUE(Sparks().empty());
}

TEST_F(InstantiateObjectsTest, FixedTimeInstanceIsRemovedAfterItsTimeAndMadeAgainOnTheNextRise) {
    Start(R"("instantiateWhileStateTrue": [false], "destroyWhenStateFalse": [false],
             "instantiateByFixedTime": [true], "timeToKeepInstantiated": [0.1])");
    Immune(true);
    Frame(kFrame);
    EXPECT_EQ(Sparks().size(), 1u);
    // Runs 0.2 s, twice the time to keep. The state still holds, so the removal is due to time
    // alone, and no replacement may appear before the next rise.
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_TRUE(Sparks().empty());
    Immune(false);
    Frame(kFrame);
    Immune(true);
    Frame(kFrame);
    EXPECT_EQ(Sparks().size(), 1u);
}
