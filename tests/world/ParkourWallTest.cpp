#include <gtest/gtest.h>

#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "tests/world/WorldSceneTest.h"
#include "world/ParkourWall.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace worldtest;
using playertest::Flag;

namespace {

// A wall whose left face is at x = 2.5; the hero hangs in the air beside it.
std::string WallScene() {
    return Scene(R"({"name": "Wall", "position": [3, 5], "components": [
        {"type": "BoxCollider2D", "size": [1, 10], "friction": 0},
        {"type": "ParkourWall", "forceToAddInX": -4, "forceToAddInY": 9, "inputControlOfJump": {"Index": 4},
         "velocityToSlideDown": 1}]})",
                 Hero(2.05f, 4));
}

class ParkourWallTest : public WorldSceneTest {
  protected:
    ParkourWall& Wall() { return Get<ParkourWall>("Wall"); }
    PlayerHorizontalMovement& Movement() { return Get<PlayerHorizontalMovement>("Hero"); }
    void Jump() {
        Press("space");
        Frame(0.02f);
        Release("space");
    }
};

TEST_F(ParkourWallTest, OnTheWallTheHeroSlidesAndJumpsOffWithTheWallVelocity) {
    Start(WallScene());
    Press("right");
    Run(3);
    ASSERT_TRUE(Flag(State::PlayerIsInParkourWall));
    Run(10);
    EXPECT_FLOAT_EQ(HeroBody().velocity().y, -1);     // the slide
    EXPECT_TRUE(Get<PlayerJump>("Hero").isGrounded);  // the jump works on the wall too
    Release("right");
    HeroBody().setVelocity({3, -7});
    Jump();
    // Exactly the wall's velocity, whatever came before; the hero's own jump ran first.
    EXPECT_EQ(HeroBody().velocity(), (engine::Vec2{-4, 9}));
    EXPECT_FALSE(Movement().enabled());
    Run(3);
    EXPECT_FALSE(Movement().enabled());
    Run(3);
    EXPECT_TRUE(Movement().enabled());  // after 0.1 s
    Run(10);
    EXPECT_LT(At("Hero").x, 1.6f);
    EXPECT_FALSE(Flag(State::PlayerIsInParkourWall));
}

TEST_F(ParkourWallTest, AUsedWallJumpComesBackOnlyAfterMoreThanHalfASecond) {
    Start(WallScene());
    Wall().onContactBegin(Touch("Hero"));
    Run(22);  // 0.44 s on the wall: the re-arm clock has run all that time
    Jump();
    ASSERT_FLOAT_EQ(HeroBody().velocity().x, -4);
    struct Case {
        int frames;  // frames after the previous press
        bool jumps;
    };
    for (const Case& c : {Case{5, false}, Case{15, false}, Case{4, false}, Case{3, true}}) {
        Run(c.frames - 1);
        HeroBody().setVelocity({0, 0});
        Jump();
        EXPECT_EQ(HeroBody().velocity().x == -4, c.jumps) << c.frames;
    }
}

TEST_F(ParkourWallTest, AHeroWithoutAJumpComponentStillJumpsOffTheWall) {
    Start(WallScene());
    Object("Hero").RemoveComponent(&Get<PlayerJump>("Hero"));
    Wall().onContactBegin(Touch("Hero"));
    EXPECT_FALSE(Wall().playerJump);
    Run(5);
    Jump();
    EXPECT_EQ(HeroBody().velocity(), (engine::Vec2{-4, 9}));
}

TEST_F(ParkourWallTest, SwitchingTheWallOffInTheRunBlockGivesTheRunningBack) {
    Start(WallScene());
    Wall().onContactBegin(Touch("Hero"));
    Run(2);
    Jump();
    ASSERT_FALSE(Movement().enabled());
    Object("Wall").SetActive(false);
    EXPECT_TRUE(Movement().enabled());
}

}  // namespace
