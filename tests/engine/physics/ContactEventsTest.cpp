/*
 * Checks which contact and trigger hooks reach the components on both sides of a pair, in what
 * order and at which moment. Tests attach ContactLog listeners, run Steps() and compare the
 * recorded changes: a pair begins once, reports a stay in each later step and ends once. Leaving
 * by disabling, deactivating, destroying or removing is reported at once, without waiting for a
 * step. Hooks may change the world themselves, which the later tests do on purpose, up to a random
 * run in which a component checks the order of events while altering its surroundings.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/GameObject.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physicstest;

namespace {

// The objects and logs belong to the engine; the fixture just keeps plain pointers for the tests.
// They stay null until CrateOnGround() runs.
class ContactEventsTest : public PhysicsScene {
  protected:
    /// A crate resting on the ground; both listen.
    void CrateOnGround() {
        ground = Box("Ground", {0, 0}, {10, 1});
        // The ground's top is at 0.5 and the crate's bottom at 0.49. The small overlap makes the
        // pair touch in the very first step, so the counts below need no time for falling.
        crate = Box("Crate", {0, 0.99f}, {1, 1}, BodyType::Dynamic);
        groundLog = Listen(ground);
        crateLog = Listen(crate);
    }
    GameObject* ground = nullptr;
    GameObject* crate = nullptr;
    ContactLog* groundLog = nullptr;
    ContactLog* crateLog = nullptr;
};

/// Counts one hook only; the other hooks keep the empty ones of Component.
class BeginCounter : public Component {
    KESTRO_COMPONENT(BeginCounter)
  public:
    int begins = 0;
    void onContactBegin(const Collision&) override { ++begins; }
};
KESTRO_REGISTER(BeginCounter)

class StayCounter : public Component {
    KESTRO_COMPONENT(StayCounter)
  public:
    int stays = 0;
    void onContactStay(const Collision&) override { ++stays; }
};
KESTRO_REGISTER(StayCounter)

TEST_F(ContactEventsTest, EachHookReachesTheComponentsThatHaveItWhileTheyAreSwitchedOn) {
    Box("Ground", {0, 0}, {10, 1});
    GameObject* crate = Box("Crate", {0, 0.99f}, {1, 1}, BodyType::Dynamic);
    auto* begins = crate->AddComponent<BeginCounter>();
    auto* stays = crate->AddComponent<StayCounter>();
    Steps(3);
    EXPECT_EQ(begins->begins, 1);
    // The first of the three steps reports the begin, and the other two report a stay.
    EXPECT_EQ(stays->stays, 2);
    stays->setEnabled(false);
    Steps(2);
    EXPECT_EQ(stays->stays, 2) << "switched off";
    stays->setEnabled(true);
    // Now the other component is off: a switched-off one must neither block its neighbour's hooks
    // nor receive any.
    begins->setEnabled(false);
    Steps(2);
    EXPECT_EQ(stays->stays, 4) << "switched on again, beside a switched-off neighbour";
    EXPECT_EQ(begins->begins, 1);
}

TEST_F(ContactEventsTest, RestingContactBeginsOnceStaysEveryStepAndEndsWhenApart) {
    CrateOnGround();
    Steps(5);
    // changes() lists begins and ends but leaves out the stays, which are counted apart below.
    EXPECT_EQ(groundLog->changes(), "begin Crate");
    EXPECT_EQ(crateLog->changes(), "begin Ground");
    // Five steps are one begin and four stays; the step of the begin sends no stay.
    EXPECT_EQ(groundLog->count("stay Crate"), 4);
    EXPECT_EQ(crateLog->count("stay Ground"), 4);

    // High enough that the crate is still clear of the ground after three steps of falling.
    crate->transform().setPosition({0, 5});
    Steps(3);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate");
    EXPECT_EQ(groundLog->count("stay Crate"), 4) << "no stay once apart";
    EXPECT_EQ(crateLog->changes(), "begin Ground, end Ground");
}

TEST_F(ContactEventsTest, EachSideHearsOfTheOtherWithTheNormalFromItselfToTheOther) {
    CrateOnGround();
    Steps(2);
    // These refer to entries held by the logs, so the test runs no further step while it uses
    // them.
    const Collision& onGround = groundLog->last.back();
    const Collision& onCrate = crateLog->last.back();
    EXPECT_EQ(onGround.gameObject, crate);
    EXPECT_EQ(onGround.collider, ColliderOf(crate));
    EXPECT_EQ(onGround.body, BodyOf(crate));
    EXPECT_EQ(onCrate.body, nullptr) << "the ground has no body of its own";
    // The same contact has opposite normals: up from the ground to the crate, and down from the
    // crate to the ground.
    EXPECT_NEAR(onGround.normal.y, 1, 1e-3);
    EXPECT_NEAR(onCrate.normal.y, -1, 1e-3);
    EXPECT_NEAR(onCrate.point.y, 0.5f, 0.05f);
}

struct Leaving {
    const char* name;
    // Takes the crate and makes its collider leave the world in one particular way.
    void (*leave)(GameObject& crate);
    const char* crateHears;  // what the crate's own log gets after leaving
};

// Combines the crate-and-ground fixture with a parameter, so that each way of leaving runs as a
// test of its own against the same expectations.
class ContactEndsAtOnce : public ContactEventsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ContactEndsAtOnce, WhenTheColliderLeaves) {
    CrateOnGround();
    Steps(3);
    // Drops the begin and stays heard so far, so that the comparison below sees just what leaving
    // itself causes.
    crateLog->clear();
    GetParam().leave(*crate);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate") << "at once, before another step";
    // A crate that is disabled or deactivated still hears the end. If it is destroyed or loses its
    // collider, its own log gets nothing, while the ground is told in all four cases.
    EXPECT_EQ(crateLog->changes(), GetParam().crateHears);
    // Taken after the leave and compared again three steps later: a pair left behind in the
    // bookkeeping would go on sending stays.
    const int stays = groundLog->count("stay Crate");
    Steps(3);
    EXPECT_EQ(groundLog->count("stay Crate"), stays);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate");
}

// The last lambda turns the name of a case into the suffix of its test name, so names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndsAtOnce,
    ::testing::Values(Leaving{"Disabled",
                              [](GameObject& c) { c.GetComponent<Collider2D>()->setEnabled(false); },
                              "end Ground"},
                      Leaving{"Deactivated", [](GameObject& c) { c.SetActive(false); }, "end Ground"},
                      Leaving{"ObjectDestroyed", [](GameObject& c) { c.engine().Destroy(&c); }, ""},
                      Leaving{"ColliderRemoved",
                              [](GameObject& c) { c.RemoveComponent(c.GetComponent<Collider2D>()); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The end that a destruction sends out may lead the other side to destroy the same object again.
TEST_F(ContactEventsTest, DestroyingTheObjectAgainFromTheEndItSendsKeepsHandlesSound) {
    CrateOnGround();
    // Runs inside the outer Destroy(crate), which sends the end at once, so the second Destroy of
    // the same object is nested in the first.
    groundLog->react = [](ContactLog& self, std::string_view what, const Collision& other) {
        if (what == "end") self.gameObject().engine().Destroy(other.gameObject);
    };
    Steps(2);
    // Has to be taken while the crate still exists; afterwards it shows whether a handle notices
    // the destruction.
    Ref<GameObject> gone = crate->ref();
    engine.Destroy(crate);
    EXPECT_FALSE(gone);
    // If the nested destruction had released the same slot twice, these two objects could be given
    // one slot, and one of the handles would then lead to the wrong object.
    GameObject* first = engine.CreateObject("First");
    GameObject* second = engine.CreateObject("Second");
    EXPECT_EQ(first->ref().get(), first);
    EXPECT_EQ(second->ref().get(), second);
    // Checked again after new objects exist, because a reused slot must not bring an old handle
    // back to life.
    EXPECT_FALSE(gone);
}

TEST_F(ContactEventsTest, AColliderSwitchedBackOnBeginsAgain) {
    CrateOnGround();
    Steps(2);
    ColliderOf(crate)->setEnabled(false);
    // No step runs between off and on, yet the contact is not carried over: the end was already
    // sent, so the next step begins a new one.
    ColliderOf(crate)->setEnabled(true);
    Steps(2);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate, begin Crate");
}

TEST_F(ContactEventsTest, SwitchingTheBodyToKinematicAndBackKeepsTheContactWithoutABreak) {
    NoGravity();
    GameObject* mover = Box("Mover", {0, 0}, {1, 1}, BodyType::Dynamic);
    // Both boxes are 1 m wide, so centres 0.99 m apart overlap by 0.01. The rock stays dynamic
    // throughout, so the pair has a dynamic side even while the mover is kinematic.
    GameObject* rock = Box("Rock", {0.99f, 0}, {1, 1}, BodyType::Dynamic);
    ContactLog* log = Listen(rock);
    Steps(2);
    BodyOf(mover)->setBodyType(BodyType::Kinematic);
    Steps(2);
    BodyOf(mover)->setBodyType(BodyType::Dynamic);
    Steps(2);
    // A single begin and no end: changing the body type must not drop the touching pair and start
    // it anew.
    EXPECT_EQ(log->changes(), "begin Mover");
}

TEST_F(ContactEventsTest, SolidKinematicAgainstStaticReportsNothing) {
    NoGravity();
    GameObject* wall = Box("Wall", {3, 0}, {1, 4});
    GameObject* lift = Box("Lift", {0, 0}, {1, 1}, BodyType::Kinematic);
    BodyOf(lift)->setVelocity({5, 0});
    ContactLog* log = Listen(wall);
    // 60 steps at 5 m/s are 6 m, which takes the lift right through the wall at x = 3.
    Steps(60);
    EXPECT_EQ(log->events.size(), 0u);
    EXPECT_GT(lift->transform().position().x, 5) << "kinematic bodies move by their velocity, through walls";
}

struct TriggerCase {
    const char* name;
    // Without a value the area is a collider with no body, which is a different case from having a
    // static body.
    std::optional<Body2D::BodyType> areaBody;  // the trigger's own body, if any
    Body2D::BodyType moverBody;
    bool moverIsTrigger;
};

// Runs one crossing for each mix of body types and expects the same reports whatever the mix.
class TriggerReports : public ContactEventsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerReports, EnterStayAndExitToBothSides) {
    NoGravity();
    const TriggerCase& tc = GetParam();
    GameObject* area = Box("Area", {3, 0}, {1, 1}, tc.areaBody, true);
    GameObject* mover = Circle("Mover", {0, 0}, 0.25f, tc.moverBody, tc.moverIsTrigger);
    BodyOf(mover)->setVelocity({5, 0});
    ContactLog* areaLog = Listen(area);
    ContactLog* moverLog = Listen(mover);
    Steps(60);  // 6 m: in at x = 2.25, out at x = 3.75
    EXPECT_EQ(areaLog->changes(), "enter Mover, exit Mover");
    EXPECT_EQ(moverLog->changes(), "enter Area, exit Area");
    // The mover travels 1.5 m while inside, at 0.1 m per step, which is about 15 steps; 10 leaves
    // a margin.
    EXPECT_GE(areaLog->count("inside Mover"), 10);
    EXPECT_EQ(areaLog->count("inside Mover"), moverLog->count("inside Area"));
}

// The mixes include pairs with no dynamic body on either side, which solid colliders would not
// report but triggers must.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerReports,
    ::testing::Values(TriggerCase{"StaticAreaDynamicMover", std::nullopt, Body2D::BodyType::Dynamic, false},
                      TriggerCase{"StaticAreaKinematicMover", std::nullopt, Body2D::BodyType::Kinematic,
                                  false},
                      TriggerCase{"StaticBodyAreaKinematicMover", Body2D::BodyType::Static,
                                  Body2D::BodyType::Kinematic, false},
                      TriggerCase{"KinematicAreaKinematicMover", Body2D::BodyType::Kinematic,
                                  Body2D::BodyType::Kinematic, false},
                      TriggerCase{"TwoTriggersDynamic", std::nullopt, Body2D::BodyType::Dynamic, true},
                      TriggerCase{"TwoTriggersKinematic", std::nullopt, Body2D::BodyType::Kinematic, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, AKinematicTriggerHearsStaticGround) {
    NoGravity();
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    // The circle reaches down to y = 0.4 and the ground's top is at 0.5, so the two overlap from
    // the start.
    GameObject* feet = Circle("Feet", {0, 0.6f}, 0.2f, BodyType::Kinematic, true);
    ContactLog* log = Listen(feet);
    Steps(2);
    BodyOf(feet)->setVelocity({0, 5});
    // Five steps at 5 m/s lift the circle by 0.5 m, so its lowest point rises to 0.9, clear of the
    // ground.
    Steps(5);
    EXPECT_EQ(log->changes(), "enter Ground, exit Ground");
    (void)ground;
}

TEST_F(ContactEventsTest, ATriggerSwitchedToKinematicInPlayKeepsHearingStaticGround) {
    NoGravity();
    Box("Ground", {0, 0}, {10, 1});
    GameObject* feet = Circle("Feet", {0, 0.6f}, 0.2f, BodyType::Dynamic, true);
    ContactLog* log = Listen(feet);
    Steps(2);
    BodyOf(feet)->setBodyType(BodyType::Kinematic);  // from here only our own overlap test sees it
    Steps(2);
    // The change of body type while touching must show neither an exit nor a second enter.
    EXPECT_EQ(log->changes(), "enter Ground");
    BodyOf(feet)->setVelocity({0, 5});
    Steps(5);
    EXPECT_EQ(log->changes(), "enter Ground, exit Ground");
}

// The two overlap fully but neither can move, so nothing is sent. An area with a static body does
// hear a kinematic mover, as the crossing cases above show.
TEST_F(ContactEventsTest, StaticTriggersDoNotHearStaticColliders) {
    GameObject* area = Box("Area", {0, 0}, {2, 2}, std::nullopt, true);
    Box("Wall", {0, 0}, {1, 1});
    ContactLog* log = Listen(area);
    Steps(3);
    EXPECT_EQ(log->events.size(), 0u);
}

struct Separation {
    const char* name;
    bool areaIsTrigger;
};

// Each test here runs with a solid and with a trigger floor, since separation has to hold for
// contacts and triggers alike.
class SeparatedPairs : public ContactEventsTest, public ::testing::WithParamInterface<Separation> {};

TEST_P(SeparatedPairs, AnIgnoredPairPassesThroughAndReportsNothing) {
    GameObject* floor = Box("Floor", {0, 0}, {10, 1}, std::nullopt, GetParam().areaIsTrigger);
    GameObject* ball = Circle("Ball", {0, 2}, 0.25f, BodyType::Dynamic);
    // Set before the first step, so the pair never gets a chance to begin.
    Physics2D::IgnoreCollision(ColliderOf(ball), ColliderOf(floor));
    // Asked with the arguments swapped: the ignored pair has no direction.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ColliderOf(floor), ColliderOf(ball)));
    ContactLog* floorLog = Listen(floor);
    ContactLog* ballLog = Listen(ball);
    Steps(60);
    // 60 steps of free fall are about 7 m, so from y = 2 the ball ends far below the floor.
    EXPECT_LT(ball->transform().position().y, -2);
    EXPECT_EQ(floorLog->events.size(), 0u);
    EXPECT_EQ(ballLog->events.size(), 0u);
}

TEST_P(SeparatedPairs, LayersThatDoNotCollideReportNothing) {
    const int water = engine.project().NameToLayer("Water");
    engine.project().SetLayersCollide(0, water, false);
    GameObject* floor = Box("Floor", {0, 0}, {10, 1}, std::nullopt, GetParam().areaIsTrigger);
    // The floor moves to the layer after its collider was created, so the filter has to follow the
    // change of layer. The ball keeps the layer it was made with.
    floor->setLayer(water);
    GameObject* ball = Circle("Ball", {0, 2}, 0.25f, BodyType::Dynamic);
    ContactLog* floorLog = Listen(floor);
    Steps(60);
    EXPECT_LT(ball->transform().position().y, -2);
    EXPECT_EQ(floorLog->events.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatedPairs,
                         ::testing::Values(Separation{"Solid", false}, Separation{"Trigger", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, IgnoringATouchingPairEndsItAndUnignoringBringsItBack) {
    CrateOnGround();
    Steps(2);
    Physics2D::IgnoreCollision(ColliderOf(crate), ColliderOf(ground));
    // In contrast to disabling a collider, the test lets one step pass before it expects the end.
    Steps(1);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate");
    Physics2D::IgnoreCollision(ColliderOf(crate), ColliderOf(ground), false);
    // In the single step it was ignored the crate sank by a few millimetres at most, so it still
    // overlaps the ground and begins again.
    Steps(1);
    EXPECT_EQ(groundLog->changes(), "begin Crate, end Crate, begin Crate");
}

struct SelfRemoval {
    const char* name;
    // Called from inside the hook of the listener it receives, so it takes away the collider or
    // object whose event is being delivered.
    void (*act)(ContactLog& self);
};

// Runs the row of coins once for each way a listener can remove itself.
class RemovalInOwnHook : public ContactEventsTest, public ::testing::WithParamInterface<SelfRemoval> {};

// Three coins in a row are all entered in the same step; each removes itself in its hook.
TEST_P(RemovalInOwnHook, IsSafeAndTheOtherSideHearsTheExitAtOnce) {
    NoGravity();
    std::vector<GameObject*> coins;
    for (int i = 0; i < 3; ++i) {
        coins.push_back(Circle("Coin" + std::to_string(i), {1.0f + 0.1f * static_cast<float>(i), 0}, 0.3f,
                               std::nullopt, true));
        // The function pointer is copied into the lambda, so the stored reaction needs nothing
        // from the test parameter later on.
        Listen(coins.back())->react = [act = GetParam().act](ContactLog& self, std::string_view what,
                                                             const Collision&) {
            // Reacts to the enter alone; the removal may send an exit to the same listener, which
            // must not start the removal again.
            if (what == "enter") act(self);
        };
    }
    GameObject* player = Box("Player", {0, 0}, {1, 1}, BodyType::Dynamic);
    BodyOf(player)->setVelocity({10, 0});
    ContactLog* playerLog = Listen(player);
    Steps(30);
    EXPECT_EQ(playerLog->count("enter Coin0"), 1);
    EXPECT_EQ(playerLog->count("exit Coin0"), 1);
    EXPECT_EQ(playerLog->count("exit Coin2"), 1);
    // The coin left during its enter, so no later step may report it as still inside.
    EXPECT_EQ(playerLog->count("inside Coin1"), 0);
    // Removing colliders while events are being sent must leave no pairs behind in the physics
    // world.
    EXPECT_EQ(engine.physics().touchingPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalInOwnHook,
    ::testing::Values(
        SelfRemoval{"DisablesItsCollider",
                    [](ContactLog& s) { s.gameObject().GetComponent<Collider2D>()->setEnabled(false); }},
        SelfRemoval{
            "RemovesItsCollider",
            [](ContactLog& s) { s.gameObject().RemoveComponent(s.gameObject().GetComponent<Collider2D>()); }},
        SelfRemoval{"DestroysItsObject",
                    [](ContactLog& s) { s.gameObject().engine().Destroy(&s.gameObject()); }},
        SelfRemoval{"DeactivatesItsObject", [](ContactLog& s) { s.gameObject().SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, AListenerMayRemoveItselfInItsOwnHook) {
    NoGravity();
    GameObject* coin = Circle("Coin", {1, 0}, 0.3f, std::nullopt, true);
    ContactLog* once = Listen(coin);
    // Removes the listener at its first event, whichever that is, while its own hook is still
    // running.
    once->react = [](ContactLog& self, std::string_view, const Collision&) {
        self.gameObject().RemoveComponent(&self);
    };
    // Added after the first listener, so it shows that removing a component in the middle of
    // delivery doesn't make its neighbour miss that event.
    ContactLog* coinLog = Listen(coin);  // a second listener on the same object still hears everything
    GameObject* player = Box("Player", {0, 0}, {1, 1}, BodyType::Dynamic);
    BodyOf(player)->setVelocity({5, 0});
    // 40 steps at 5 m/s are 4 m. The player starts 0.2 m before the coin and ends well beyond it.
    Steps(40);
    EXPECT_EQ(coin->GetComponents<ContactLog>().size(), 1u);
    EXPECT_EQ(coinLog->changes(), "enter Player, exit Player");
    EXPECT_GT(coinLog->count("inside Player"), 3);
}

TEST_F(ContactEventsTest, AVelocitySetInAContactHookAppliesFromTheNextStep) {
    GameObject* spring = Box("Spring", {0, 0}, {4, 1});
    // The ball's lowest point is at 0.5, exactly the top of the spring, so the contact begins in
    // the first step.
    GameObject* ball = Circle("Ball", {0, 0.75f}, 0.25f, BodyType::Dynamic);
    Listen(spring)->react = [](ContactLog&, std::string_view what, const Collision& other) {
        // Just the vertical speed is replaced. The ball has a body, so other.body is set here; for
        // a collider without one it would be null.
        if (what == "begin") other.body->setVelocity({other.body->velocity().x, 10});
    };
    Steps(1);
    // The hook ran within this step, and the value reads back unchanged, with no gravity or
    // contact response applied on top.
    ASSERT_FLOAT_EQ(BodyOf(ball)->velocity().y, 10);
    const float y = ball->transform().position().y;
    Steps(1);
    // At 10 m/s a step covers 0.2 m, less a few millimetres for gravity, so 0.15 is a safe lower
    // bound.
    EXPECT_GT(ball->transform().position().y, y + 0.15f);
}

}  // namespace

namespace {

/// Checks that each pair's events come as begin, stays, end, and changes the world at random
/// from inside the hooks: switches colliders and bodies, destroys, deactivates, teleports.
class Meddler : public Component {
    KESTRO_COMPONENT(Meddler)
  public:
    // Shared by all instances and by the test that builds the world, so a single seed drives both
    // the setup and the meddling.
    static inline std::mt19937 random;
    static inline int faults = 0;
    std::map<uint64_t, int> open;  // other collider handle -> 1 touching, 2 inside

    // The six hooks share one check: kind is 1 for contacts and 2 for triggers, and stage is 0 for
    // the begin, 1 for a stay and 2 for the end.
    void onContactBegin(const Collision& c) override { Note(c, 1, 0); }
    void onContactStay(const Collision& c) override { Note(c, 1, 1); }
    void onContactEnd(const Collision& c) override { Note(c, 1, 2); }
    void onTriggerEnter(const Collision& c) override { Note(c, 2, 0); }
    void onTriggerStay(const Collision& c) override { Note(c, 2, 1); }
    void onTriggerExit(const Collision& c) override { Note(c, 2, 2); }

  private:
    void Note(const Collision& c, int kind, int stage) {
        // Keyed by handle rather than by address, because colliders are destroyed during the run
        // and a new one could appear at an old address.
        const Ref<Collider2D> other = c.collider->ref<Collider2D>();
        // Packs the slot index into the upper 32 bits and the generation into the lower: slot 3,
        // generation 2 gives 0x300000002. An unseen collider starts with state 0, not touching.
        int& state = open[(uint64_t{other.slotIndex()} << 32) | other.generation()];
        // A begin is right only for a closed pair, and a stay or end only for one open with the
        // same kind. A trigger exit after a contact begin therefore counts as a fault.
        if ((stage == 0 && state != 0) || (stage > 0 && state != kind)) ++faults;
        // Must be stored before Meddle() runs, since changes made there can send an end at once
        // and come back into Note() for the same pair.
        state = stage == 2 ? 0 : kind;
        // Stays the last statement: the call may destroy this very component, so no member may be
        // used after it.
        Meddle(*c.gameObject);
    }
    void Meddle(GameObject& other) {
        Collider2D* own = gameObject().GetComponent<Collider2D>();
        Body2D* body = gameObject().GetComponent<Body2D>();
        // An earlier round of meddling may have removed the collider, and an event can still
        // arrive while the object is being taken apart.
        if (!own) return;
        // Draws one of 151 values, of which 0 to 12 change something. That is about one event in
        // twelve, so most pairs live long enough to have stays to check.
        switch (std::uniform_int_distribution<int>(0, 150)(random)) {
            case 0:
                own->setEnabled(!own->enabled());
                break;
            case 1:
                other.engine().Destroy(&other);
                break;
            case 2:
                other.SetActive(false);
                break;
            case 3:
                // Changes the kind of a pair that is open now, so it has to end under the old kind
                // before it begins under the new one.
                own->setTrigger(!own->isTrigger());
                break;
            case 4:
                Physics2D::IgnoreCollision(own, other.GetComponent<Collider2D>());
                break;
            case 5:
                transform().setPosition({5, 5});
                break;
            case 6:
                other.transform().setLocalScale({-1, 1, 1});
                break;
            case 7:
                gameObject().RemoveComponent(own);
                break;
            case 8:
                gameObject().engine().Destroy(&gameObject());
                break;
            case 9:
                // Objects made without a body reach this point too, and for them the three body
                // cases do nothing.
                if (body)
                    body->setBodyType(body->isKinematic() ? Body2D::BodyType::Dynamic
                                                          : Body2D::BodyType::Kinematic);
                break;
            case 10:
                if (body) body->setSimulated(!body->simulated());
                break;
            case 11:
                if (body) body->setEnabled(!body->enabled());
                break;
            default:
                break;
        }
    }
};
KESTRO_REGISTER(Meddler)

TEST_F(ContactEventsTest, EventsStayInOrderWhileHooksChangeTheWorld) {
    // A fixed seed makes a failing sequence repeatable with the same standard library.
    Meddler::random.seed(7);
    // Static members outlive a test, so the count is cleared before it is used.
    Meddler::faults = 0;
    // Returns a value from 0 to n - 1, so n must be at least 1.
    auto pick = [](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Meddler::random); };
    Box("Floor", {10, -1}, {40, 1});
    // Holds handles because hooks destroy objects at any moment; each use below first asks whether
    // the object is still there.
    std::vector<Ref<GameObject>> made;
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 12; ++i) {
            const std::optional<BodyType> types[] = {std::nullopt, BodyType::Dynamic, BodyType::Kinematic,
                                                     BodyType::Static};
            const std::optional<BodyType> type = types[pick(4)];
            const Vec2 at{static_cast<float>(pick(20)), static_cast<float>(pick(8))};
            GameObject* o = pick(2) ? Box("Box", at, {1, 1}, type, pick(3) == 0)
                                    : Circle("Ball", at, 0.5f, type, pick(3) == 0);
            // Kinematic bodies don't fall, so they are given a speed from -2 to 2 on each axis to
            // make them meet others.
            if (type == BodyType::Kinematic)
                BodyOf(o)->setVelocity({static_cast<float>(pick(5) - 2), static_cast<float>(pick(5) - 2)});
            o->AddComponent<Meddler>();
            // About one object in four becomes the child of an earlier one. The new object isn't
            // in the list yet and has no children, so it can't become its own ancestor.
            if (!made.empty() && pick(4) == 0)
                if (GameObject* parent = made[static_cast<size_t>(pick(static_cast<int>(made.size())))].get())
                    o->SetParent(parent);
            made.push_back(o->ref());
        }
        for (int s = 0; s < 10; ++s) {
            Steps(1);
            // Objects the hooks have deactivated come back with a chance of one in five per step;
            // otherwise the world would run out of active colliders.
            for (const Ref<GameObject>& r : made)
                if (GameObject* o = r.get(); o && !o->activeSelf() && pick(5) == 0) o->SetActive(true);
        }
        // Destroys about a tenth of the survivors from outside the hooks, between steps, before
        // the next twelve objects arrive.
        for (const Ref<GameObject>& r : made)
            if (GameObject* o = r.get(); o && pick(10) == 0) engine.Destroy(o);
    }
    EXPECT_EQ(Meddler::faults, 0);
}

}  // namespace
