/*
 * Checks how an enemy's state flags reach the parameters of its Animator. The copy is made at
 * intervals of game time, not when a flag changes, so the tests set flags between counted frames
 * of 0.02 s and look on both sides of a refresh.
 */
#include <gtest/gtest.h>

#include "enemies/AnimatorManagerOfEnemy.h"
#include "engine/render/Animator.h"
#include "tests/enemies/EnemyTestSupport.h"

using namespace enemytest;

namespace {

class AnimatorManagerOfEnemyTest : public EnemySceneTest {
  protected:
    void SetUp() override {
        EnemySceneTest::SetUp();
        // The controller file is written before the objects are loaded, because the Animator
        // refers to it by name.
        content_.Write("animations/Monster.json", R"({
            "parameters": {"walking": false, "hurt": false, "dead": false},
            "states": {"Idle": {"frames": []}, "Walk": {"frames": []}},
            "transitions": [{"from": "Idle", "to": "Walk", "when": {"walking": true}}]})");
        // The two lists are matched by position: state 1 (moving) drives "walking", 2 (losing
        // health) "hurt" and 3 (dying) "dead".
        LoadObjects({{{"name", "Monster"},
                      {"components",
                       {{{"type", "SpriteRenderer"}},
                        {{"type", "Animator"}, {"controller", "Monster"}},
                        {{"type", "Enemy"}},
                        {{"type", "AnimatorManagerOfEnemy"},
                         {"enemyStates", {1, 2, 3}},
                         {"parameterNames", {"walking", "hurt", "dead"}}}}}}});
    }
    bool Param(const char* name) { return Get<engine::Animator>("Monster").GetBool(name); }
};

// The flags reach the parameters at each refresh, every 0.075 s of game time.
TEST_F(AnimatorManagerOfEnemyTest, CopiesTheFlagsEvery75Milliseconds) {
    Get<Enemy>("Monster").SetStateValue(EnemyState::EnemyIsMoving, true);
    Get<Enemy>("Monster").SetStateValue(EnemyState::EnemyDie, true);
    Run(3, 0.02f);  // 0.06 s
    EXPECT_FALSE(Param("walking"));
    Run(1, 0.02f);  // 0.08 s
    EXPECT_TRUE(Param("walking"));
    EXPECT_TRUE(Param("dead"));
    EXPECT_FALSE(Param("hurt"));
}

// The flag is raised at 0.08 s and cleared at 0.10 s, entirely between two refreshes.
TEST_F(AnimatorManagerOfEnemyTest, AShortFlagMayNeverReachTheAnimation) {
    Run(4, 0.02f);  // a refresh at 0.075 s
    Get<Enemy>("Monster").SetStateValue(EnemyState::EnemyLoseHealthPoint, true);
    Run(1, 0.02f);
    Get<Enemy>("Monster").SetStateValue(EnemyState::EnemyLoseHealthPoint, false);
    Run(3, 0.02f);  // the next refresh at 0.15 s
    EXPECT_FALSE(Param("hurt"));
}

TEST_F(AnimatorManagerOfEnemyTest, SwitchingOffRefreshesOnceMore) {
    // At 0.02 s no timed refresh is due, so the value can only arrive through setEnabled(false).
    Run(1, 0.02f);
    Get<Enemy>("Monster").SetStateValue(EnemyState::EnemyLoseHealthPoint, true);
    Get<AnimatorManagerOfEnemy>("Monster").setEnabled(false);
    EXPECT_TRUE(Param("hurt"));
}

}  // namespace
