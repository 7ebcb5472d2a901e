/*
 * Fires single bullets and grenades straight from their templates, with no gun involved, and
 * checks when they end and what they leave behind. Fire places the object, gives it its velocity
 * and hands it its data; the tests then step the engine frame by frame. A Ref tells whether the
 * shot still exists, and counting objects named Hit or Boom tells which effect it made.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyLifeManager.h"
#include "tests/weapons/WeaponTestSupport.h"
#include "weapons/BulletOfWeapon.h"

using namespace weapontest;
using Direction = KestroEnumerations::DirectionsXAxisEnum;
using Type = BulletData::Type;
using Mode = BulletData::ActivationMode;

namespace {

class BulletOfWeaponTest : public WeaponSceneTest {
  protected:
    /// A bullet of template `name` at (x, y) flying at `vx`, with its data set as a gun sets it.
    engine::GameObject& Fire(const std::string& name, float x, float y, float vx, float maxDistance,
                             Type type = Type::NormalBullet, Mode mode = Mode::WhenCollides, float fuse = 1) {
        // Only a negative speed counts as left, so a shot at speed 0 faces right.
        const float angle = vx < 0 ? 180.f : 0.f;
        engine::GameObject* shot = engine().Instantiate({name}, {x, y, 0}, engine::Quat::FromAngleZ(angle));
        shot->GetComponent<engine::Body2D>()->setVelocity({vx, 0});
        shot->GetComponent<BulletOfWeapon>()->SetBulletData(
            {"Hit"}, vx < 0 ? Direction::Left : Direction::Right, maxDistance, type, fuse, mode, {"Boom"});
        return *shot;
    }
};

TEST_F(BulletOfWeaponTest, ABulletIsRemovedInTheFirstFrameItHasFlownItsMaximumDistance) {
    Start({});
    engine::Ref<engine::GameObject> shot = Fire("Bullet", 0, 3, 10, 10).ref();
    float lastX = 0;
    while (shot) {
        // Read before the frame is stepped, so after the loop it holds the position at the start
        // of the frame that removed the bullet. At 10 units per second a frame covers 0.2, which
        // puts it near 9.8.
        lastX = shot->transform().position().x;
        Frame(0.02f);
        ASSERT_LT(engine::Time::frameCount(), 100u);
    }
    EXPECT_LT(lastX, 10.f) << "still there at every x below 10";
    EXPECT_GE(lastX, 9.7f) << "gone in the frame that reached 10";
    EXPECT_EQ(Count("Hit"), 0) << "no effect at the distance limit";
}

TEST_F(BulletOfWeaponTest, ABulletWithoutItsDataGoesInItsFirstFrame) {
    Start({});
    engine::Ref<engine::GameObject> shot = engine().Instantiate({"Bullet"}, {0, 3, 0})->ref();
    Frame(0.02f);
    EXPECT_FALSE(shot);
}

TEST_F(BulletOfWeaponTest, ATouchOfAnUnlistedTagLeavesNoEffectAndTheBulletFliesOn) {
    json crate = Dummy(3, "Crate");
    crate["tag"] = "Untagged";
    Start({crate});
    engine::Ref<engine::GameObject> shot = Fire("Bullet", 0, 0.5f, 10, 8).ref();
    // The 8 units take 0.8 s at speed 10, so the wait outlasts the flight.
    Wait(1);
    EXPECT_FALSE(shot) << "ended by its distance";
    EXPECT_EQ(Count("Hit"), 0);
}

// The effect of a left-flying bullet is the mirror image of a right-flying one's: flipped in x,
// the right way up (not turned over by the bullet's half turn).
TEST_F(BulletOfWeaponTest, ABulletFlyingLeftLeavesAHitEffectMirroredLeftRight) {
    Start({Dummy(-3)});
    Fire("Bullet", 0, 0.5f, -10, 8);
    for (int i = 0; i < 40 && Count("Hit") == 0; ++i) Frame(0.02f);
    engine::GameObject* hit = engine().FindObjectByName("Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->transform().localScale().x, -1);
    // A half turn about z would bring this vector to y = -1; a mirrored but upright effect keeps
    // it at 1.
    const engine::Vec3 up = hit->transform().rotation().rotate({0, 1, 0});
    EXPECT_NEAR(up.y, 1, 1e-4);
}

TEST_F(BulletOfWeaponTest, TwoDestroyingTouchesMakeTwoEffectsAndTheFirstRemovalEnds) {
    Start({});
    engine::GameObject& shot = Fire("Bullet", 0, 3, 0, 100);
    auto* bullet = shot.GetComponent<BulletOfWeapon>();
    // The first touch asks for removal after 0.1 s, the second after 0.5 s. Six frames make 0.12
    // s, so the bullet is gone by then only if the later call does not postpone the earlier
    // removal.
    bullet->delayToDestroy = 0.1f;
    bullet->ActionsWhenCollides(true);
    bullet->delayToDestroy = 0.5f;
    bullet->ActionsWhenCollides(true);
    engine::Ref<engine::GameObject> ref = shot.ref();
    EXPECT_EQ(Count("Hit"), 2);
    for (int i = 0; i < 6; ++i) Frame(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(BulletOfWeaponTest, AGrenadeExplodesAfterItsFuseFromItsFirstTouchOrFromItsFiring) {
    struct Case {
        const char* what;
        Mode mode;
        float dropFrom;       // height above the ground
        // For the first case, the centre falls 2 units, from 2.15 to 0.15, in about 0.64 s, and
        // the fuse of 1 s that Fire uses by default starts there: 1.64 s. Armed at firing, the
        // fall does not matter.
        float explodesAfter;  // seconds after the firing, within a frame
    };
    // Falling from 2.15 under gravity 9.81 the grenade (radius 0.15) lands after about 0.64 s.
    const Case cases[] = {
        {"armed by touching the ground", Mode::WhenCollides, 2.15f, 1.64f},
        {"armed when fired", Mode::WhenItIsInstantiated, 2.15f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({});
        engine::Ref<engine::GameObject> grenade =
            Fire("Grenade", 0, c.dropFrom, 0, 30, Type::Grenade, c.mode).ref();
        float t = 0;
        while (grenade && t < 5) {
            Frame(0.02f);
            t += 0.02f;
        }
        EXPECT_NEAR(t, c.explodesAfter, 0.08f);
        engine::GameObject* boom = engine().FindObjectByName("Boom");
        ASSERT_NE(boom, nullptr);
        EXPECT_NEAR(boom->transform().position().y, c.mode == Mode::WhenCollides ? 0.15f : 0.15f, 0.1f)
            << "where it lies";
        FreshDevice();
    }
}

TEST_F(BulletOfWeaponTest, AGrenadeEndedEarlierByItsDistanceNeverExplodes) {
    Start({});
    // At speed 20 the limit of 2 units is reached after 0.1 s, well before the 0.5 s fuse. The 50
    // frames run for 1 s, so a fuse that outlived the grenade would show.
    Fire("Grenade", 0, 3, 20, 2, Type::Grenade, Mode::WhenItIsInstantiated, 0.5f);
    for (int i = 0; i < 50; ++i) Frame(0.02f);
    EXPECT_EQ(Count("Boom"), 0);
}

}  // namespace
