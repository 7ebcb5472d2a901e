/*
 * Checks how icy platforms and water treat an enemy, and that each leaves alone what it is not
 * meant for. Both tests load the same scene, then hand the platform or the water its contact and
 * trigger events directly, so the enemy never has to walk there. The effect is read back from the
 * enemy's movement component, its body or the water's nodes, and frames are run only where a timer
 * has to pass.
 */
#include <gtest/gtest.h>

#include "enemies/AIEnemyMovement.h"
#include "enemies/SlipperyPlatformForEnemies.h"
#include "player/PlayerHorizontalMovement.h"
#include "tests/world/WorldSceneTest.h"
#include "world/InsideWaterEffect.h"
#include "world/SlipperyPlatformForPlayer.h"
#include "world/Water2D.h"
#include "world/WaterDetector.h"

using namespace worldtest;

namespace {

// A beetle that eases into its walk and fades out of it, beside two icy platforms.
std::string EnemyScene() {
    // The beetle starts at x = -20, away from both platforms and the water, so they meet it only
    // through the events a test hands over. BeetleFeet lies 0.3 below the centre, at the lower
    // edge of the 0.6 high collider, and groundChecker refers to it by the child's id.
    return Scene(
        R"({"name": "Beetle", "tag": "Enemy", "layer": "Enemies", "position": [-20, 0.4], "components": [
            {"type": "Body2D", "freezeRotation": true, "mass": 2},
            {"type": "BoxCollider2D", "size": [0.8, 0.6], "friction": 0},
            {"type": "Enemy"},
            {"type": "AIEnemyMovement", "movementSpeed": 2, "groundChecker": "BeetleFeet",
             "constantReductionOfVelocity": true, "speedToReduceVelocity": 6,
             "gradualVelocity": true, "speedToIncreaseVelocity": 3}],
         "children": [{"id": "BeetleFeet", "name": "BeetleFeet", "position": [0, -0.3]}]},
        {"name": "EnemyIce", "position": [40, -0.2], "components": [{"type": "BoxCollider2D", "size": [4, 0.4]},
            {"type": "SlipperyPlatformForEnemies", "speedToRecoverVelocities": 20}]},
        {"name": "PlayerIce", "position": [50, -0.2], "components": [{"type": "BoxCollider2D", "size": [4, 0.4]},
            {"type": "SlipperyPlatformForPlayer"}]},
        {"name": "Lake", "position": [60, 1], "components": [
            {"type": "BoxCollider2D", "size": [10, 4], "isTrigger": true}, {"type": "InsideWaterEffect"}]},
        {"name": "Pool", "position": [70, -1], "components": [
            {"type": "Water2D", "leftX": 0, "widthX": 2.5, "topY": 2, "bottomY": -1}]})");
}

class EnemiesInTheWorldTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        // The clock is static and outlives a scene, so time left on it by an earlier test would
        // upset the wait measured below.
        SlipperyPlatformForEnemies::timerForWaitToRecoverVelocities = 0;
    }
    AIEnemyMovement& Beetle() { return Get<AIEnemyMovement>("Beetle"); }
};

TEST_F(EnemiesInTheWorldTest, EnemyIceTakesOnlyEnemiesWithItsOwnRatesAndGivesThemBack) {
    Start(EnemyScene());
    auto& ice = Get<SlipperyPlatformForEnemies>("EnemyIce");
    EXPECT_FLOAT_EQ(ice.speedToIncreaseVelocity, 5);  // the enemy kind's own default
    ice.onContactBegin(Touch("Beetle"));
    ice.onContactStay(Touch("Beetle"));
    EXPECT_EQ(ice.enemyMovement.get(), &Beetle());
    EXPECT_FLOAT_EQ(Beetle().speedToReduceVelocity, 0.1f);
    EXPECT_FLOAT_EQ(Beetle().speedToIncreaseVelocity, 5);
    ice.onContactStay(Touch("Hero"));  // the player is no enemy
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Hero").speedToIncreaseVelocity, 0);
    Get<SlipperyPlatformForPlayer>("PlayerIce").onContactStay(Touch("Beetle"));  // nor is it a player
    EXPECT_FLOAT_EQ(Beetle().speedToIncreaseVelocity, 5);

    ice.onContactEnd(Touch("Beetle"));
    // 24 frames of 0.02 s make 0.48 s, just short of the wait, so the icy rate must still hold.
    Run(24);  // the wait: 0.5 s
    EXPECT_FLOAT_EQ(Beetle().speedToReduceVelocity, 0.1f);
    Run(60);
    // Compared exactly: the recovery has to end on the scene's 6 and 3, not close to them.
    EXPECT_EQ(Beetle().speedToReduceVelocity, 6);
    EXPECT_EQ(Beetle().speedToIncreaseVelocity, 3);
    EXPECT_FALSE(ice.startToRecoverOriginalVelocities);
    // The player's kind of ice keeps its own clock.
    EXPECT_FLOAT_EQ(SlipperyPlatformForPlayer::timerForWaitToRecoverVelocities, 0);
}

TEST_F(EnemiesInTheWorldTest, AnEnemyFallingInSplashesButDoesNotSwim) {
    Start(EnemyScene());
    auto& body = Get<engine::Body2D>("Beetle");
    body.setVelocity({0, -8});
    Water2D& pool = Get<Water2D>("Pool");
    pool.colliders[4]->GetComponent<WaterDetector>()->onTriggerEnter(Touch("Beetle"));
    // Speed times mass over 40 gives -8 * 2 / 40 = -0.4. The 2 is the beetle's mass in the scene,
    // so a change there changes this value.
    EXPECT_FLOAT_EQ(pool.velocities[4], -8 * 2 / 40.f);  // strip 4 is centred halfway to node 5: node 4
    auto& lake = Get<InsideWaterEffect>("Lake");
    lake.onTriggerEnter(Touch("Beetle"));
    lake.onTriggerStay(Touch("Beetle"));
    EXPECT_FLOAT_EQ(body.gravityScale(), 1);
    EXPECT_FLOAT_EQ(body.linearDrag(), 0);
    EXPECT_FLOAT_EQ(Beetle().movementSpeed, 2);
}

}  // namespace
