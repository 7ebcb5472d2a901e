// The shipped player and mount templates in small scenes: how they feel against walls and ground.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/physics/Body2D.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using namespace playertest;

namespace {
// Copies the real templates into the temporary content folder, so a change to the shipped Player
// or Mount file can change the results here.
class PlayerTemplateTest : public PlayerSceneTest {
  protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        // The files must be in place before a test calls Load, since the scenes refer to them by
        // template name.
        for (const char* name : {"Player", "Mount"})
            content_.WriteTemplate(name, *engine::ReadTextFile(std::string(KESTRO_SOURCE_DIR) +
                                                               "/content/templates/" + name + ".json"));
    }
    // Steps of 1/60 s, so Run(60) is one second of game time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame(1.f / 60);
    }
    engine::Body2D& Body() { return Get<engine::Body2D>("Player"); }
};

// Ground along y = 0 with a wall at x = 3 that rises to y = 10, made of two tiles.
const char* const kWallScene = R"({"objects": [
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Controls", "components": [{"type": "InputControls"}]},
    {"name": "Ground", "layer": "Ground", "components": [
        {"type": "ChainCollider2D", "points": [[-20, 0], [3, 0], [3, 10]]}]},
    {"name": "WallTile", "layer": "Ground", "position": [3.5, 3], "components": [
        {"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Player", "template": "Player", "position": [0, 0]}]})";
}  // namespace

// Right is pressed once and never released, so the player pushes into the wall during the climb
// and the whole fall. It comes to rest at x = 2.7, 0.3 short of the wall face at x = 3. Space
// stays down as well, so the final grounded check also needs a held key not to start another jump.
TEST_F(PlayerTemplateTest, PlayerSlidesDownAWallItPressesAgainst) {
    Load(kWallScene);
    Run(20);
    Input::KeyDown(Input::KeyCode("right"));
    Run(40);  // at the wall
    EXPECT_NEAR(Object("Player").transform().position().x, 2.7f, 0.05f);
    Input::KeyDown(Input::KeyCode("space"));
    Run(20);  // up the wall, still pressing against it
    const float high = Object("Player").transform().position().y;
    // Proves that the jump left the ground; otherwise the low position checked below would pass
    // without any fall.
    EXPECT_GT(high, 1.f);
    Run(60);
    EXPECT_LT(Object("Player").transform().position().y, 0.05f);  // fell all the way: no sticking
    EXPECT_TRUE(Flag(KestroEnumerations::PlayerStatesEnum::PlayerIsGrounded));
}

TEST_F(PlayerTemplateTest, PlayerStandsStillWithoutDrift) {
    Load(kWallScene);
    // Half a second to settle on the ground before the resting position is taken; the next 120
    // frames compare against it over two seconds.
    Run(30);
    const engine::Vec3 rest = Object("Player").transform().position();
    Run(120);
    const engine::Vec3 later = Object("Player").transform().position();
    EXPECT_NEAR(later.x, rest.x, 1e-4);
    EXPECT_NEAR(later.y, rest.y, 1e-4);
    // Compared exactly, so a creep too slow to show in the position tolerance still fails.
    EXPECT_EQ(Body().velocity().x, 0.f);
}

// The mount carries the same movement and jump components as the player and would obey the same
// controls, so they have to be disabled until someone rides it.
TEST_F(PlayerTemplateTest, MountWaitsForItsRider) {
    Load(R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Ground", "layer": "Ground", "components": [{"type": "ChainCollider2D", "points": [[-20, 0], [20, 0]]}]},
        {"name": "Player", "template": "Player", "position": [-5, 0]},
        {"name": "Mount", "template": "Mount", "position": [5, 0]}]})");
    Run(2);
    for (const char* part : {"PlayerHorizontalMovement", "PlayerJump", "MountLifeManager"})
        EXPECT_FALSE(Object("Mount").GetComponentByName(part)->enabled()) << part;
    Input::KeyDown(Input::KeyCode("right"));
    // Half a second of running. The two start 10 units apart, so the player would need 20 units
    // per second to reach the mount and push it.
    Run(30);  // the player runs; the mount does not
    EXPECT_NEAR(Object("Mount").transform().position().x, 5.f, 1e-3);
}
