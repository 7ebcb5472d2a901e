/*
 * Checks which object a sight zone picks as its target and how its list of seen objects fills and
 * empties. Some tests write objectsInTrigger by hand to examine the pick alone, while others move
 * colliders across the zone's edge and let the trigger events fill the list. The rider tests put a
 * player beneath a mount and check that the mount stands in for the rider's disabled collider.
 * Frames must run after each change before the list or the located target is read.
 */
#include <gtest/gtest.h>

#include "enemies/TargetDetector.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "tests/enemies/EnemyTestSupport.h"
#include "world/DismountOfPlayer.h"

using namespace enemytest;
using PlayerState = KestroEnumerations::PlayerStatesEnum;

namespace {

// A trigger circle of radius 6 at the origin. Tests that fill the list by hand pass a tag no
// object carries.
json Zone(json tags = {"Player"}) {
    return {{"name", "Zone"},
            {"position", {0, 0}},
            {"components",
             {{{"type", "CircleCollider2D"}, {"radius", 6}, {"isTrigger", true}},
              {{"type", "TargetDetector"}, {"tagsOfTargets", tags}}}}};
}

// Without a collider a marker cannot enter the zone, so it is in the list only when a test puts it
// there.
json Marker(const std::string& name, float x) { return {{"name", name}, {"position", {x, 0}}}; }

class TargetDetectorTest : public EnemySceneTest {
  protected:
    TargetDetector& Detector() { return Get<TargetDetector>("Zone"); }
    // Gives the target's name, or an empty string when there is no target.
    std::string Located() {
        engine::GameObject* o = Detector().locatedTarget.get();
        return o ? o->name() : "";
    }
};

// a, b and c are the distances of A, B and C from the zone's centre.
struct PickCase {
    float a, b, c;
    const char* expected;
};

// Each entry is compared with the one before it, not with the best so far.
TEST_F(TargetDetectorTest, PicksByComparingEachEntryWithItsPredecessor) {
    // In {3, 5, 4} B is not nearer than A, but C is nearer than B (4 < 5), so C wins although A is
    // nearest of all. In {5, 3, 4} C loses to B and B stays. Equal distances do not replace the
    // pick: {3, 3, 3} keeps A and {4, 2, 2} keeps B.
    const PickCase cases[] = {{5, 3, 4, "B"}, {5, 4, 3, "C"}, {3, 5, 4, "C"}, {3, 3, 3, "A"}, {4, 2, 2, "B"}};
    LoadObjects({Zone({"Nothing"}), Marker("A", 0), Marker("B", 0), Marker("C", 0)});
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // The three lie to the right, above and to the left, so a comparison of plain x values
        // instead of distances would give other picks.
        Object("A").transform().setPosition({c.a, 0, 0});
        Object("B").transform().setPosition({0, c.b, 0});
        Object("C").transform().setPosition({-c.c, 0, 0});
        Detector().objectsInTrigger = {Object("A").ref(), Object("B").ref(), Object("C").ref()};
        Run(1);
        EXPECT_EQ(Located(), c.expected);
    }
    // A single entry has no predecessor to be compared with and is picked as it is; an empty list
    // clears the target.
    Detector().objectsInTrigger = {Object("B").ref()};
    Run(1);
    EXPECT_EQ(Located(), "B");
    Detector().objectsInTrigger.clear();
    Run(1);
    EXPECT_EQ(Located(), "");
}

TEST_F(TargetDetectorTest, KeepsTaggedObjectsInOrderOfEntry) {
    LoadObjects({Zone({"Player", "Ally"}), Target(20, 0, "Hero"), Target(-20, 0, "Stranger")});
    // Target() tags both objects "Player"; the change makes the zone's second tag count as well.
    Object("Stranger").setTag("Ally");
    Run(1);
    EXPECT_TRUE(Detector().objectsInTrigger.empty());
    // Stranger enters a frame before Hero, which fixes the order checked below.
    Object("Stranger").transform().setPosition({-2, 0, 0});
    Run(1);
    Object("Hero").transform().setPosition({1, 0, 0});
    Run(1);
    ASSERT_EQ(Detector().objectsInTrigger.size(), 2u);
    EXPECT_EQ(Detector().objectsInTrigger[0].get(), &Object("Stranger"));
    Run(1);
    // Hero is second in the list but nearer, at 1 against 2, so it replaces Stranger.
    EXPECT_EQ(Located(), "Hero");
    Object("Hero").transform().setPosition({30, 0, 0});
    Run(2);
    EXPECT_EQ(Located(), "Stranger");
}

// Gone entries are removed in one walk that moves on after a removal: of two neighbours, the
// second waits for the next frame, and so does the pick.
TEST_F(TargetDetectorTest, DropsVanishedEntriesOverTwoFrames) {
    LoadObjects({Zone({"Nothing"}), Marker("A", 1), Marker("B", 2), Marker("C", 3)});
    Detector().objectsInTrigger = {Object("A").ref(), Object("B").ref(), Object("C").ref()};
    Run(1);
    EXPECT_EQ(Located(), "A");
    engine().Destroy(&Object("A"));
    engine().Destroy(&Object("B"));
    Run(1);
    // Removing A moves B into slot 0 while the walk goes on to slot 1, now C. B is therefore
    // skipped and two entries remain until the next frame.
    EXPECT_EQ(Detector().objectsInTrigger.size(), 2u);
    EXPECT_FALSE(Detector().locatedTarget);  // its object went; the pick waits
    Run(1);
    EXPECT_EQ(Detector().objectsInTrigger.size(), 1u);
    EXPECT_EQ(Located(), "C");
}

// --- riders ---

json Mount(float x, bool withRider) {
    // The rider sits two levels down, under Horse and Seat. The horse's own tag is not one the
    // zone looks for, so only the rider can become a target.
    json seatChildren = json::array();
    if (withRider)
        seatChildren.push_back({{"name", "Rider"},
                                {"tag", "Player"},
                                {"components",
                                 {{{"type", "Body2D"}, {"bodyType", 1}},
                                  {{"type", "BoxCollider2D"}, {"size", {0.5, 1}}},
                                  {{"type", "Player"}}}}});
    return {{"name", "Horse"},
            {"tag", "Mount"},
            {"position", {x, 0}},
            {"components",
             {{{"type", "Body2D"}, {"bodyType", 1}}, {{"type", "BoxCollider2D"}, {"size", {2, 1}}}}},
            {"children", {{{"name", "Seat"}, {"position", {0, 1}}, {"children", seatChildren}}}}};
}

class RiderTest : public TargetDetectorTest {
  protected:
    // Call it after the scene is loaded, since it looks up Horse. It sets both things that mark a
    // ride: the riding flag and the current mount.
    void Ride() {
        PlayerStates::InicializeStates();
        PlayerStates::SetPlayerStateValue(PlayerState::PlayerIsRidingAMount, true);
        DismountOfPlayer::currentMount = Object("Horse").ref();
        // The rider's own colliders are off during a ride.
        if (engine::GameObject* rider = engine().FindObjectByName("Rider", true))
            rider->GetComponent<engine::Collider2D>()->setEnabled(false);
    }
};

TEST_F(RiderTest, ARiddenMountBringsItsRiderIntoSight) {
    LoadObjects({Zone(), Mount(20, true)});
    Run(1);
    Ride();
    Object("Horse").transform().setPosition({2, 0, 0});
    Run(2);
    EXPECT_EQ(Located(), "Rider");
    // When the mount leaves, the rider it brought must go too, though the rider's own collider is
    // off.
    Object("Horse").transform().setPosition({30, 0, 0});
    Run(2);
    EXPECT_EQ(Located(), "");
}

TEST_F(RiderTest, AMountWithoutARiderBringsNothing) {
    LoadObjects({Zone(), Mount(20, false)});
    Run(1);
    Ride();
    Object("Horse").transform().setPosition({2, 0, 0});
    Run(2);
    EXPECT_TRUE(Detector().objectsInTrigger.empty());
}

// Mounting inside the zone switches the rider's colliders off: the zone hears the player
// leave, and the mount, already inside, never enters again. Its stay brings the rider back.
TEST_F(RiderTest, MountingInsideTheZoneKeepsThePlayerInSight) {
    LoadObjects({Zone(), Mount(2, true)});
    Run(2);
    // Here the rider is seen through its own collider, which is still on; Ride() then takes that
    // away.
    EXPECT_EQ(Located(), "Rider");
    Ride();
    Run(2);
    EXPECT_EQ(Located(), "Rider");
}

TEST_F(RiderTest, AMountThatIsNotRiddenNowBringsNothing) {
    LoadObjects({Zone(), Mount(20, true)});
    Run(1);
    Ride();
    // Only the flag is lowered. The current mount still points to Horse and the rider's collider
    // stays off, so the flag alone decides the result.
    PlayerStates::SetPlayerStateValue(PlayerState::PlayerIsRidingAMount, false);
    Object("Horse").transform().setPosition({2, 0, 0});
    Run(2);
    EXPECT_TRUE(Detector().objectsInTrigger.empty());
}

}  // namespace
