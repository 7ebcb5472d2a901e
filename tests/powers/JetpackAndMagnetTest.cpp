/*
 * Drives the jetpack and the object magnet through small JSON scenes and checks their effect after
 * a few frames. The jetpack tests put the component on bare bodies, hold Up and read the vertical
 * velocity, with tags and player states deciding who is lifted. The magnet tests build a hero with
 * a magnet child, switch the power through the hero's PlayerPowers, run frames, then look at which
 * coins are left, what was scored and what the magnet still lists. Player states, scores and the
 * attracted tags are reached through static calls, so they do not belong to one scene object.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Body2D.h"
#include "powers/JetpackPower.h"
#include "powers/ObjectMangnetPower.h"
#include "saved/Scores.h"
#include "tests/powers/PowersSceneTest.h"

using namespace powerstest;
using KestroSavedData::Scores::Score;

namespace {

// ---- jetpack ----

/// A body without gravity high above the ground, carrying a jetpack fired with Up.
std::string Rocket(const std::string& name, const std::string& tag, float x) {
    // Gravity is off so that a change in vertical velocity can only come from the jetpack. The
    // maximum and the thrust are left out of the JSON, so the tests run on the component's own
    // defaults.
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 8], "components": [{"type": "Body2D", "gravityScale": 0, "freezeRotation": true},
            {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "JetpackPower", "inputControlJetpack": {"Index": 2}}]})";
}

class JetpackTest : public PowersSceneTest {
  protected:
    float Rise(const std::string& name) { return Get<engine::Body2D>(name).velocity().y; }
};

TEST_F(JetpackTest, HeldItPushesUpUntilTheBodyRisesFasterThanItsMaximum) {
    Start(PowersScene(Rocket("Rocket", "Player", 20)));
    Press("up");
    // The maximum is 5, but it is compared before the push and does not clamp the result: at 4.5
    // the body still gets its 1.5 and reaches 6, where the pushing stops.
    const float expected[] = {1.5f, 3, 4.5f, 6, 6, 6};  // 0.75 × 0.02 s × 100 per frame at 50 fps
    for (float v : expected) {
        Frame(0.02f);
        EXPECT_NEAR(Rise("Rocket"), v, 1e-4f);
    }
    // At exactly 5 the push still happens, so the limit is inclusive: 5 + 1.5 = 6.5. The sideways
    // 2 is there to show that the jetpack leaves x alone.
    Get<engine::Body2D>("Rocket").setVelocity({2, 5});  // falls back to the maximum: pushes again
    Frame(0.02f);
    EXPECT_NEAR(Rise("Rocket"), 6.5f, 1e-4f);
    EXPECT_EQ(Get<engine::Body2D>("Rocket").velocity().x, 2);
    Release("up");
    Get<engine::Body2D>("Rocket").setVelocity({0, 0});
    Frame(0.02f);
    EXPECT_EQ(Rise("Rocket"), 0);
}

TEST_F(JetpackTest, ItLiftsThePlayerOnFootOrTheMountBeingRiddenOnly) {
    // The bodies stand 4 units apart with a radius of 0.3, so none can push another and each
    // velocity tells about its own jetpack.
    Start(PowersScene(Rocket("Rider", "Player", 20) + "," + Rocket("Horse", "Mount", 24) + "," +
                      Rocket("Balloon", "Untagged", 28) + "," + Rocket("OtherHorse", "Mount", 32)));
    Press("up");
    Frame(0.02f);
    EXPECT_GT(Rise("Rider"), 0);
    EXPECT_EQ(Rise("Horse"), 0);  // nobody rides it
    EXPECT_EQ(Rise("Balloon"), 0);
    // Riding the horse: the horse rises, the rider's own jetpack (its body is on the seat) does not.
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    DismountOfPlayer::currentMount = Object("Horse").ref();
    // Clears the speed gained in the first frame; without gravity it would stay and hide whether
    // the second frame pushed the rider. Up is still held from before.
    Get<engine::Body2D>("Rider").setVelocity({0, 0});
    Frame(0.02f);
    EXPECT_EQ(Rise("Rider"), 0);
    EXPECT_GT(Rise("Horse"), 0);
    EXPECT_EQ(Rise("OtherHorse"), 0);
}

// ---- object magnet ----

/// The hero with a magnet child at the middle of its body, 3 units around.
std::string MagnetHero() {
    // Powers() begins with its own comma, which is why it follows the last component directly. The
    // magnet child has no position of its own, so its centre is the hero's, at (0, 0.9), and it
    // moves with the hero.
    return R"({"name": "Hero", "tag": "Player", "layer": "Player", "position": [0, 0.9], "components": [
            {"type": "Body2D", "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0},
            {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "velocity": 5},
            {"type": "PlayerJump", "groundChecker": "HeroFeet", "radiusOfGroundChecker": 0.2, "jumpForce": 8,
             "inputControl": 4})" +
           Powers() + R"(],
         "children": [{"id": "HeroFeet", "name": "HeroFeet", "position": [0, -0.9]},
                      {"name": "Magnet", "components": [{"type": "CircleCollider2D", "radius": 3, "isTrigger": true},
                                                        {"type": "ObjectMangnetPower"}]}]})";
}

// Names are the prefix plus the index from 0, which is what Left() counts on. Each coin adds 1 to
// score 0 and goes when obtained, so a coin that is gone with the score unchanged was removed by
// something other than a pick-up.
std::string Coins(const std::vector<engine::Vec2>& at, const std::string& prefix = "Coin") {
    std::string out;
    for (size_t i = 0; i < at.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"name": ")") + prefix + std::to_string(i) +
               R"(", "tag": "Coin", "position": [)" + std::to_string(at[i].x) + ", " +
               std::to_string(at[i].y) +
               R"(], "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
                 {"type": "ScoreIncreaser_OnTrigger", "indexOfScoreSelected": 0, "valueToIncrease": 1,
                  "canEnterOnlyOneTime": true, "destroyWhenItIsObtained": true}]})";
    return out;
}

std::string MagnetScene(const std::string& coins) {
    // The shield and the clock are there because the hero's powers refer to them by id. The comma
    // is added only when there are coins, as an empty entry would break the JSON.
    return worldtest::Scene(R"({"id": "Shield", "name": "Shield", "active": false},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"id": "DuplicatorClock", "name": "DuplicatorClock", "components": [
                    {"type": "RectTransform"}, {"type": "Image"}]}]})" +
                                (coins.empty() ? "" : "," + coins),
                            MagnetHero());
}

class ObjectMagnetTest : public PowersSceneTest {
  protected:
    void StartWithCoins(const std::string& coins) { Start(MagnetScene(coins)); }
    ObjectMangnetPower& Magnet() { return Get<ObjectMangnetPower>("Magnet"); }
    // Probes the names prefix0 to prefix(count - 1) and adds 1 for each one found, so count must
    // match the number of coins given to Coins().
    int Left(const std::string& prefix, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i) n += FindObject(prefix + std::to_string(i)) != nullptr;
        return n;
    }
    // Returns a pointer that may be null, for objects that are expected to be gone; Object() gives
    // a reference and suits those that must exist.
    engine::GameObject* FindObject(const std::string& name) { return engine().FindObjectByName(name, true); }
};

TEST_F(ObjectMagnetTest, EveryPulledCoinScoresAtThirtyFramesASecond) {
    // The coins lie around the centre (0, 0.9) at distances up to about 2.84, within the radius of
    // 3, so all are caught without the hero moving.
    StartWithCoins(Coins({{2.5f, 0.9f}, {-2, 2}, {1, 3}, {-2.8f, 0.5f}, {0.5f, 3.7f}, {2, 2.5f}}));
    Call(PowersEnum::ObjectMagnet, true);
    Run(90, 1.f / 30);
    EXPECT_EQ(Left("Coin", 6), 0);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 6);
    EXPECT_TRUE(Magnet().attracted().empty());
}

TEST_F(ObjectMagnetTest, CaughtObjectsStillArriveAfterThePowerEndsButNoNewOnesAreCaught) {
    StartWithCoins(Coins({{2.8f, 0.9f}, {-2.8f, 1}, {0, 3.7f}}) + "," + Coins({{12, 0.9f}}, "Late"));
    Call(PowersEnum::ObjectMagnet, true);
    Run(2);
    // Must hold before the power is switched off: a coin not yet on the list would not be pulled
    // afterwards, and the test would fail for the wrong reason.
    ASSERT_EQ(Magnet().attracted().size(), 3u);
    Call(PowersEnum::ObjectMagnet, false);
    // 1.5 from the centre is well inside the magnet but clear of the hero, whose half width of 0.4
    // plus the coin's 0.3 reaches only 0.7. The coin can therefore vanish only by being pulled.
    Object("Late0").transform().setPosition({1.5f, 0.9f, 0});  // enters after the power ended
    Run(60);
    EXPECT_EQ(Left("Coin", 3), 0);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 3);
    EXPECT_NE(FindObject("Late0"), nullptr);
}

TEST_F(ObjectMagnetTest, AnObjectGoneOnItsWayIsDroppedFromTheList) {
    StartWithCoins(Coins({{2.8f, 0.9f}, {-2.8f, 1}}));
    Call(PowersEnum::ObjectMagnet, true);
    Run(2);
    ASSERT_EQ(Magnet().attracted().size(), 2u);
    engine().Destroy(&Object("Coin0"));
    Run(1);
    // An assertion rather than an expectation, because the next line indexes the list and needs an
    // entry there.
    ASSERT_EQ(Magnet().attracted().size(), 1u);
    EXPECT_EQ(Magnet().attracted()[0].get(), FindObject("Coin1"));
}

TEST_F(ObjectMagnetTest, AnObjectReachingTheCentreWithoutTouchingThePlayerIsRemovedUnscored) {
    // As designed: the magnet removes what reaches its centre, so its centre sits inside the player.
    StartWithCoins(Coins({{2.8f, 0.9f}}));
    Object("Hero").GetComponent<engine::Collider2D>()->setEnabled(false);
    // Without its collider the hero would fall through the ground and carry the magnet child away
    // from the coin.
    Get<engine::Body2D>("Hero").setGravityScale(0);
    Call(PowersEnum::ObjectMagnet, true);
    Run(60);
    EXPECT_EQ(FindObject("Coin0"), nullptr);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 0);
}

TEST_F(ObjectMagnetTest, TheAttractedTagsAreTakenOnceForTheRunAndOutliveTheirScene) {
    StartWithCoins("");
    // The next level's player asks for other tags; the magnets keep those of the first one.
    Load(MagnetScene(Coins({{2.8f, 0.9f}})));
    // Changed before the first frame of the new scene. A magnet that took its tags afresh would
    // now look for "Gem" and leave the coin where it is, 2.8 units away and out of the hero's
    // reach.
    Powers().tagsToAttract = {"Gem"};
    Frame(0.02f);
    ASSERT_EQ(ObjectMangnetPower::attractedTags().size(), 1u);
    EXPECT_EQ(ObjectMangnetPower::attractedTags()[0], "Coin");
    Call(PowersEnum::ObjectMagnet, true);
    Run(60);
    EXPECT_EQ(FindObject("Coin0"), nullptr);
}

// A one-time coin pulled in by the magnet counts as taken: it scores, and when the level is
// played again it is gone while the ordinary coins are back.
TEST_F(ObjectMagnetTest, AOneTimeCoinPulledInIsTakenForGoodAndOrdinaryCoinsComeBack) {
    // Remembered before the score takes the coin away: the engine destroys at once.
    std::string once = Coins({{2.6f, 1.5f}}, "Once");
    // The text searched for must match what Coins() writes, spaces included: if it is not found,
    // insert() gets npos and throws.
    once.insert(once.find("{\"type\": \"ScoreIncreaser_OnTrigger\""),
                R"({"type": "DestroyIfWasObtainedBefore"}, )");
    const std::string level = MagnetScene(Coins({{-2.6f, 1.5f}}) + "," + once);
    StartWithCoins(Coins({{-2.6f, 1.5f}}) + "," + once);
    Call(PowersEnum::ObjectMagnet, true);
    Run(60);
    EXPECT_EQ(FindObject("Coin0"), nullptr);
    EXPECT_EQ(FindObject("Once0"), nullptr);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 2);

    // Loads the same text again as a replay. Only what was remembered outside the scene can make
    // the two coins differ now.
    Start(level);
    EXPECT_NE(FindObject("Coin0"), nullptr);
    EXPECT_EQ(FindObject("Once0"), nullptr) << "taken for good";
}

}  // namespace
