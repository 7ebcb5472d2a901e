// Plays content/scenes/WeaponShowcase headlessly with a scripted run: the sword, a pistol picked
// up, bullets, a grenade launcher, an armed beetle that shoots back and an armed mount.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {
constexpr int kFrames = 1450;

class WeaponShowcaseScenario : public ::testing::Test, public testsupport::ScenarioRun {
  protected:
    static std::string Play() {
        return ScenarioRun::Play(
            "WeaponShowcase", kFrames, "tests/weapons/scripts/WeaponShowcase.input.json",
            {"weapon:Player", "weapon:ArmedMount", "state:PlayerIsRidingAMount",
             "state:PlayerLoseHealthPoint", "state:PlayerLoseLevel",
             "field:SwordTarget.EnemyLifeManager.currentLife", "field:GunTarget.EnemyLifeManager.currentLife",
             "field:GrenadeTarget.EnemyLifeManager.currentLife",
             "field:ArmedWalker.EnemyLifeManager.currentLife",
             "field:MountTarget.EnemyLifeManager.currentLife"});
    }
    void Parse(const std::string& output) { ScenarioRun::Parse(output, kFrames); }
    const nlohmann::json& Hand(int frame) const { return At(frame, "weapon:Player"); }
    /// The first frame in which `target` is gone (killed and removed), or -1.
    int Gone(const std::string& target) const {
        for (int f = 0; f <= kFrames; ++f)
            if (At(f, "field:" + target + ".EnemyLifeManager.currentLife").is_null()) return f;
        return -1;
    }
    int HitsTaken() const {
        int hits = 0;
        for (int f = 1; f <= kFrames; ++f)
            hits += State(f, "PlayerLoseHealthPoint") && !State(f - 1, "PlayerLoseHealthPoint");
        return hits;
    }
};
}  // namespace

TEST_F(WeaponShowcaseScenario, PlaysTheSameEveryTimeWithoutErrors) {
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    Parse(first);
    ExpectNoErrors();
}

TEST_F(WeaponShowcaseScenario, StrikesShootsLobsGrenadesAndFiresFromTheMount) {
    Parse(Play());
    // The sword in hand strikes the first beetle twice: it dies before the walk on.
    EXPECT_EQ(Hand(60)["object"], "Sword");
    EXPECT_EQ(At(90, "field:SwordTarget.EnemyLifeManager.currentLife"), 1.0);
    EXPECT_GT(Gone("SwordTarget"), 100);
    EXPECT_LT(Gone("SwordTarget"), 140);

    // The pistol picked up on the way goes into the hand with its bullets; held, it fires.
    EXPECT_EQ(Hand(200)["object"], "Pistol");
    EXPECT_EQ(Hand(200)["bullets"], 30);
    EXPECT_LT(Gone("GunTarget"), 320);
    const int afterShots = Hand(300)["bullets"].get<int>();
    EXPECT_LT(afterShots, 30);
    EXPECT_EQ(Hand(400)["bullets"], afterShots + 10) << "the bullet pick-up goes to the gun in use";

    // The grenade launcher stops the player while it fires; its blasts end the boar.
    EXPECT_EQ(Hand(420)["object"], "GrenadeLauncher");
    EXPECT_EQ(Hand(480)["stopped"], true);
    EXPECT_LT(Gone("GrenadeTarget"), 700);

    // The armed beetle shoots back before a grenade ends it; the player survives it.
    EXPECT_LT(Gone("ArmedWalker"), 1010);
    EXPECT_GE(HitsTaken(), 1);
    EXPECT_FALSE(State(kFrames, "PlayerLoseLevel"));

    // Riding the mount, the attack control fires its cannon, not the rider's launcher.
    EXPECT_TRUE(State(1200, "PlayerIsRidingAMount"));
    EXPECT_EQ(At(1200, "weapon:ArmedMount")["object"], "MountCannon");
    EXPECT_EQ(Hand(1450)["bullets"], Hand(1200)["bullets"]);
    EXPECT_LT(Gone("MountTarget"), 1400);
}

// Enemies' bullets and the player's pass through each other and hurt only the other side; an
// enemy still hit while it dies raises its hurt flag once and its kill scores once.
TEST_F(WeaponShowcaseScenario, BulletsHurtOnlyTheOtherSideAndEachKillScoresOnce) {
    Parse(ScenarioRun::Play(
        "WeaponShowcase", kFrames, "tests/weapons/scripts/WeaponShowcase.input.json",
        {"state:PlayerLoseHealthPoint", "enemy:GunTarget.EnemyLoseHealthPoint", "enemy:GunTarget.EnemyDie",
         "field:GunTarget.EnemyLifeManager.currentLife", "field:MountTarget.EnemyLifeManager.currentLife",
         "field:ArmedWalker.EnemyLifeManager.currentLife", "saved:float:Accumulated-0"}));
    auto rises = [&](const std::string& probe, int from, int to) {
        int count = 0;
        for (int f = std::max(from, 1); f <= to; ++f)
            count += At(f, probe) == true && At(f - 1, probe) != true;
        return count;
    };
    const int gunTargetGone = Gone("GunTarget");
    ASSERT_GT(gunTargetGone, 0);
    EXPECT_EQ(rises("state:PlayerLoseHealthPoint", 0, gunTargetGone), 0) << "the player's own bullets";
    EXPECT_EQ(rises("enemy:GunTarget.EnemyLoseHealthPoint", 0, gunTargetGone), 1);
    EXPECT_EQ(rises("enemy:GunTarget.EnemyDie", 0, gunTargetGone), 1);

    // The armed beetle's blaster hurts the player but never the beetle waiting farther on.
    EXPECT_GE(rises("state:PlayerLoseHealthPoint", gunTargetGone, kFrames), 1);
    const int mountTargetGone = Gone("MountTarget");
    ASSERT_GT(mountTargetGone, 0);
    for (int f = 0; f < Gone("ArmedWalker"); ++f)
        ASSERT_EQ(At(f, "field:MountTarget.EnemyLifeManager.currentLife"), 2.0) << "frame " << f;

    // Five enemies fall, five coins each, never more however often a dying one is hit.
    auto coinsAt = [&](int f) {
        const nlohmann::json& v = At(f, "saved:float:Accumulated-0");
        return v.is_number() ? v.get<float>() : 0.f;
    };
    float coins = 0;
    int kills = 0;
    for (int f = 1; f <= kFrames; ++f)
        if (coinsAt(f) != coinsAt(f - 1)) ++kills, coins += coinsAt(f) - coinsAt(f - 1);
    EXPECT_EQ(kills, 5);
    EXPECT_FLOAT_EQ(coins, 25);
}
