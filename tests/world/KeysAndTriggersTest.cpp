/*
 * Tests what a control press, a touch or a timer sets off in the world: spawning, moving,
 * switching, teleporting, collecting, showing text and slowing time. A test joins its scene from
 * small JSON strings and starts it, then moves the hero into an area or calls a component's
 * handler directly, and runs frames of one fixed length before it counts objects or reads fields.
 * The delays in the scenes are multiples of that frame length, so expected counts can be worked
 * out by hand. The slow motion tests build on the same fixture but check global time values,
 * mostly without running frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TimeControl.h"
#include "engine/ui/Text.h"
#include "menus/PauseButton.h"
#include "saved/ObjectsInGame.h"
#include "tests/world/WorldSceneTest.h"
#include "world/DestroyIfWasObtainedBefore.h"
#include "world/InstantiateWithKey.h"
#include "world/MoveObjectWithKey_OnTrigger.h"
#include "world/ObjectInstantiator.h"
#include "world/Portal.h"
#include "world/ShowMessage.h"
#include "world/SwitchOfComponent.h"
#include "world/SwitchOfObjectWithKey_OnTrigger.h"
#include "world/TeleportWithKey_OnTrigger.h"
#include "world/TimeScaleEffect.h"

using engine::Vec3;
using namespace worldtest;

namespace {

constexpr float kStep = 0.0625f;  // a binary fraction: timers compare exactly

/// An area 2 × 2 around (x, 1) holding `component` (the hero stands at x = 0).
std::string Area(const std::string& name, float x, const std::string& component,
                 const std::string& more = "") {
    // The component goes in as raw JSON behind the trigger collider. Whatever is passed as more
    // lands after the closing bracket of the component list, so it must begin with a comma.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 1], "components": [
        {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, )" +
           component + "]" + more + "}";
}
std::string Mark(const std::string& name, float x, float y) {
    // An object with a position and nothing else, used as the destination that other components
    // refer to by name.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           "]}";
}

class KeysAndTriggersTest : public WorldSceneTest {
  protected:
    // The templates are what the spawners copy. Box carries a turn of 30 degrees so that a test
    // can tell whether a copy keeps its template's rotation.
    void SetUp() override {
        WorldSceneTest::SetUp();
        content_.Write("templates/Ball.json", R"({"name": "Ball"})");
        content_.Write("templates/Box.json", R"({"name": "Box", "rotation": 30})");
    }
    // Copies are found under their template's name, so a scene that counts them must not place an
    // object of that name itself.
    int Count(const std::string& name) { return static_cast<int>(engine().FindObjectsByName(name).size()); }
    void Steps(int frames) { Run(frames, kStep); }
    // The press and the release each get a frame of their own, so that both are seen. A tap
    // therefore costs two frames, 0.125 s, which counts in any movement or timer running
    // meanwhile.
    void Tap(const char* key) {
        Press(key);
        Frame(kStep);
        Release(key);
        Frame(kStep);
    }
    // Sets the hero down at x without walking; the two frames let physics notice the new overlap
    // and raise the enter and exit events.
    void MoveHero(float x) {
        Object("Hero").transform().setPosition({x, 0.9f, 0});
        Steps(2);
    }
};

// ---------------------------------------------------------------- key spawners

TEST_F(KeysAndTriggersTest, HoldingTheControlMakesACopyAtThePressAndOneAfterEachFurtherPeriod) {
    // The period of 0.3125 s is five frames. The 16 frames run below hold three full periods, so
    // there is one copy at the press and three after it: four.
    Start(
        Scene(Mark("Spout", 3, 2) + "," + R"({"name": "Spawner", "components": [{"type": "InstantiateWithKey",
        "positionToInstantiate": "Spout", "gameObjectToInstantiate": "Ball", "inputControl": 2,
        "instantiateWhilePress": true, "timeToReinstantiate": 0.3125, "destroyObjectWhenKeyIsRaised": true}]})"));
    Press("up");
    Steps(16);  // one second
    EXPECT_EQ(Count("Ball"), 4);
    EXPECT_EQ(Object("Ball").transform().position(), (Vec3{3, 2, 0}));
    // Kept only to show that there was a newest copy. The release destroys that object, so the
    // pointer may be compared afterwards but not followed.
    engine::GameObject* newest = Get<InstantiateWithKey>("Spawner").lastInstantiatedObject.get();
    Release("up");
    Steps(1);
    EXPECT_EQ(Count("Ball"), 3) << "only the newest copy goes";
    EXPECT_EQ(Get<InstantiateWithKey>("Spawner").lastInstantiatedObject.get(), nullptr);
    EXPECT_NE(newest, nullptr);
    // Ten frames are two more periods; the count stays at 3 because the release also ended the
    // timer.
    Steps(10);
    EXPECT_EQ(Count("Ball"), 3);
}

TEST_F(KeysAndTriggersTest, TheAreaSpawnersListenOnlyWhileTheirTagIsThereAndLeavingLetsGoOfTheControl) {
    for (const char* type : {"InstantiateWithKey_OnTrigger", "InstantiateWithKey_OnCollision"}) {
        SCOPED_TRACE(type);
        const bool trigger = std::string(type).ends_with("Trigger");
        Start(Scene(
            Area("Spawner", 20, std::string(R"({"type": ")") + type + R"(", "tagThatActivates": "Player",
            "gameObjectToInstantiate": "Ball", "inputControl": 2, "instantiateWhilePress": true,
            "timeToReinstantiate": 0.25, "destroyObjectWhenKeyIsRaised": true})")));
        // Both component types are reached through their common base, which lets one body test the
        // two. The cast is unchecked, so a type added to the loop must derive from that base as
        // well.
        auto& spawner = *static_cast<InstantiateWithKeyInArea*>(Object("Spawner").GetComponentByName(type));
        Tap("up");
        EXPECT_EQ(Count("Ball"), 0) << "nobody is there";
        // The area's collider is a trigger, which raises trigger events but no contacts. The
        // trigger variant can thus be tested by moving the hero, while the collision variant needs
        // its handlers called by hand.
        if (trigger)
            MoveHero(20);
        else
            spawner.onContactBegin(Touch("Hero"));
        ASSERT_TRUE(spawner.isInCollider);
        Press("up");
        Steps(8);
        // Eight frames are 0.5 s, two periods of 0.25 s: one copy at the press and two after it.
        EXPECT_EQ(Count("Ball"), 3);
        if (trigger)
            MoveHero(0);
        else
            spawner.onContactEnd(Touch("Hero"));
        EXPECT_FALSE(spawner.isInCollider);
        EXPECT_FALSE(spawner.startTimer);
        EXPECT_EQ(Count("Ball"), 2) << "walking away is a release";
        // The control is still held down here, so it is the empty area that stops the copies, not
        // a released key.
        Steps(8);
        EXPECT_EQ(Count("Ball"), 2) << "no copies without anybody there";
        Release("up");
    }
}

// ---------------------------------------------------------------- lifts, levers, teleports

TEST_F(KeysAndTriggersTest, AKeyLiftGoesToTheFarPositionAndWithAReturnEachPressTurnsItRound) {
    // The door travels 2 * 0.0625 = 0.125 a frame. From 2 up to 6 takes 32 frames, which the tap
    // and the 40 frames after it cover.
    Start(Scene(
        Mark("Top", 0, 6) + "," + R"({"name": "Door", "position": [0, 2]},)" +
        Area("Switch", 0, R"({"type": "MoveObjectWithKey_OnTrigger", "inputControl": 2, "velocityToMove": 2,
                    "newPosition": "Top", "objectToMove": "Door", "canReturnToPos1": true})")));
    auto& lift = Get<MoveObjectWithKey_OnTrigger>("Switch");
    ASSERT_TRUE(lift.canPressKey);
    Tap("up");
    Steps(40);
    EXPECT_NEAR(At("Door").y, 6, 0.05f);
    EXPECT_FALSE(lift.startMovement);
    Tap("up");
    // The tap's own two frames count too: ten frames down make 1.25, and 6 - 1.25 = 4.75.
    Steps(8);  // an eighth of a unit a frame, down
    EXPECT_NEAR(At("Door").y, 4.75f, 1e-3);
    Tap("up");  // reversed during the movement
    // True means heading for newPosition, here Top: the door is found at 6 again further down.
    EXPECT_TRUE(lift.goingToPos1);
    Steps(40);
    EXPECT_NEAR(At("Door").y, 6, 0.05f);
    MoveHero(10);
    Tap("up");
    EXPECT_FALSE(lift.startMovement) << "out of the area the control does nothing";
}

TEST_F(KeysAndTriggersTest, ALeverShowsHidesOrTogglesItsObject) {
    struct Case {
        const char* fields;
        bool startsActive;
        bool afterOne, afterTwo;
    };
    // Only canReSwitch undoes the first tap with the second; a single flag gives the same result
    // however often the lever is used. With both flags set turnOn wins, so the bridge appears and
    // stays.
    const Case cases[] = {{R"("canReSwitch": true)", false, true, false},
                          {R"("turnOn": true)", false, true, true},
                          {R"("turnOff": true)", true, false, false},
                          {R"("turnOn": true, "turnOff": true)", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Start(Scene(std::string(R"({"name": "Bridge", "active": )") + (c.startsActive ? "true" : "false") +
                    "}," +
                    Area("Lever", 0,
                         std::string(R"({"type": "SwitchOfObjectWithKey_OnTrigger", "inputControl": 2,
                        "objectToSwith": "Bridge", )") +
                             c.fields + "}")));
        Tap("up");
        EXPECT_EQ(Object("Bridge").activeSelf(), c.afterOne);
        Tap("up");
        EXPECT_EQ(Object("Bridge").activeSelf(), c.afterTwo);
    }
}

TEST_F(KeysAndTriggersTest, TheTeleporterMovesTheObjectCarryingTheBodyNotTheColliderAlone) {
    // The rider's collider sits on a child: the whole rider must go.
    const std::string rider = R"({"name": "Rider", "position": [30, 1.5, 0], "components": [
        {"type": "Body2D", "freezeRotation": true, "gravityScale": 0}],
        "children": [{"name": "RiderBody", "tag": "Player", "components": [
            {"type": "BoxCollider2D", "size": [0.8, 0.8]}]}]})";
    Start(Scene(
        Mark("Exit", 12, 5) + "," + rider + "," +
        Area("Pad", 30,
             R"({"type": "TeleportWithKey_OnTrigger", "inputControl": 2, "positionToTeleport": "Exit"})")));
    // The exit has no depth of its own in the scene, so a rider at depth 2 shows whether the
    // teleport overwrites z. The overlap with the pad is two-dimensional and does not mind.
    Object("Rider").transform().setPosition({30, 1.5f, 2});
    Steps(2);
    ASSERT_TRUE(Get<TeleportWithKey_OnTrigger>("Pad").playerIsInTrigger);
    Tap("up");
    EXPECT_NEAR(At("Rider").x, 12, 1e-4);
    EXPECT_NEAR(At("Rider").y, 5, 1e-4);
    EXPECT_EQ(At("Rider").z, 2) << "depth kept";
    // The child has not moved relative to its parent, so the collider was carried along and not
    // sent off by itself.
    EXPECT_EQ(Object("RiderBody").transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(KeysAndTriggersTest, APortalPairSendsTheHeroAcrossOnceAndAgainOnlyAfterItLeft) {
    // Left open on purpose: each use adds the name of the destination and closes the string and
    // the object.
    const std::string portal =
        R"({"type": "Portal", "tagsThatUsePortal": ["Player"], "positionToReapear": ")";
    Start(Scene(Mark("ToB", 30, 0.9f) + "," + Mark("ToA", 20, 0.9f) + "," +
                Area("A", 20, portal + R"(ToB"})") + "," + Area("B", 30, portal + R"(ToA"})")));
    MoveHero(20);
    // The hero arrives inside B, whose own exit leads back to A. In these 20 frames B must ignore
    // it, or the hero would bounce between the two.
    Steps(20);
    EXPECT_NEAR(At("Hero").x, 30, 0.01f) << "through A, and B lets the arrival be";
    // B covers x from 29 to 31, so 36 is clearly outside. Only this exit makes B ready to send the
    // hero back.
    MoveHero(36);
    MoveHero(30);
    Steps(10);
    EXPECT_NEAR(At("Hero").x, 20, 0.01f) << "back through B after leaving it";
}

TEST_F(KeysAndTriggersTest, APortalKeepsTheAxesItIsAskedToKeep) {
    Start(Scene(
        Mark("Far", 40, 6) + "," +
        Area("Gate", 20, R"({"type": "Portal", "tagsThatUsePortal": ["Player"], "positionToReapear": "Far",
                     "keepPositionY": true})")));
    // Far lies at height 6, so a hero still near its old height proves that only x was taken from
    // it.
    const float y = At("Hero").y;
    MoveHero(20);
    EXPECT_NEAR(At("Hero").x, 40, 0.01f);
    EXPECT_NEAR(At("Hero").y, y, 0.2f);
}

// ---------------------------------------------------------------- timed switches and spawners

TEST_F(KeysAndTriggersTest, EachTriggerOfADelayedSwitchActsOnItsOwnCollidedObject) {
    // The delay of 2 s is 32 frames. A is touched first, B and C eight frames later, so their
    // delays overlap and each must remember its own object. After 8 + 25 = 33 frames A is due,
    // while B has waited only 25 and needs the last eight.
    Start(Scene(R"({"name": "A"}, {"name": "B"}, {"name": "C"},
        {"name": "Switch", "components": [{"type": "SwitchOfComponent", "actionToDo": 1, "anyTag": true,
         "typeOfComponent": 6, "secondsToActivateAction": 2}]})"));
    auto& sw = Get<SwitchOfComponent>("Switch");
    // Only gameObject is filled in, which is enough to tell the switch what it collided with.
    auto touch = [&](const char* name) {
        engine::Collision c;
        c.gameObject = &Object(name);
        sw.onTriggerEnter(c);
    };
    touch("A");
    Steps(8);  // half a second
    touch("B");
    touch("C");
    // C goes away while its action is pending. That action comes due together with B's and must
    // get past the missing object without spoiling B's turn.
    engine().Destroy(&Object("C"));
    Steps(25);  // just over 2 s after A
    EXPECT_FALSE(Object("A").activeSelf());
    EXPECT_TRUE(Object("B").activeSelf());
    Steps(8);
    EXPECT_FALSE(Object("B").activeSelf()) << "acted twice, on the object of each trigger";
}

TEST_F(KeysAndTriggersTest, ASwitchOfComponentEnablesDisablesOrDestroysItsTarget) {
    Load(Scene(R"({"name": "Target", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
        {"name": "Switch", "components": [
            {"type": "SwitchOfComponent", "activatorOfAction": 2, "actionToDo": 1, "typeOfComponent": 1,
             "behaviourComponent": "Target:BoxCollider2D"},
            {"type": "SwitchOfComponent", "activatorOfAction": 2, "actionToDo": 0, "typeOfComponent": 5,
             "component": "Target:BoxCollider2D"},
            {"type": "SwitchOfComponent", "activatorOfAction": 1, "actionToDo": 2, "typeOfComponent": 3,
             "gameObjectComp": "Target", "tagsThatActivate": ["Player"]}]})"));
    // Capturing starts after the load and before the first frame, since the first two switches
    // act, and the second one warns, during that frame.
    engine::LogCapture log;
    Steps(1);
    EXPECT_FALSE(Object("Target").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "You cannot disable or enable the component attached"));
    // The list follows the order in the scene, so index 2 is the switch that waits for the
    // player's contact.
    auto switches = Object("Switch").GetComponents<SwitchOfComponent>();
    switches[2]->onContactBegin(Touch("Hero"));
    Steps(1);
    EXPECT_EQ(FindObject("Target"), nullptr);
}

TEST_F(KeysAndTriggersTest, TheGroupSpawnerMakesItsGroupsAndStops) {
    // A maximum of 0 means no groups at all, not groups without limit.
    for (int groups : {0, 1, 2}) {
        SCOPED_TRACE(groups);
        Start(Scene(Mark("Chute", 5, 5) +
                    R"(, {"name": "Spawner", "components": [{"type": "ObjectInstantiator",
            "instantiateWhenGameStart": true, "whereInstantiate": "Chute", "objToInstantiate": ["Ball", "Box"],
            "timeToInstantiate": 0.25, "timeToNextGroup": 0.5, "maxGroups": )" +
                    std::to_string(groups) + "}]}"));
        // 40 frames are 2.5 s. Even two groups need at most four gaps of 0.25 s and two pauses of
        // 0.5 s, 2 s together, so the spawner has had time to go past its limit if it were going
        // to.
        Steps(40);
        EXPECT_EQ(Count("Ball") + Count("Box"), 2 * groups);
        EXPECT_EQ(Get<ObjectInstantiator>("Spawner").groupsInstantiated, groups);
        if (groups) {
            EXPECT_EQ(Object("Box").transform().position(), (Vec3{5, 5, 0}));
            EXPECT_NEAR(Object("Box").transform().eulerAngles().z, 30, 1e-3) << "the template's own turn";
        }
    }
}

TEST_F(KeysAndTriggersTest, AGroupSpawnerWaitsForItsTagAndTimesEachObject) {
    Start(Scene(
        R"({"name": "Spawner", "components": [{"type": "ObjectInstantiator", "tagsToActivate": ["Player"],
        "objToInstantiate": ["Ball", "Ball", "Ball"], "timeToInstantiate": 0.25, "timeToNextGroup": 1,
        "maxGroups": 1}]})"));
    auto& spawner = Get<ObjectInstantiator>("Spawner");
    Steps(8);
    EXPECT_EQ(Count("Ball"), 0);
    // The spawner has no collider in this scene, so the event can only come from this call.
    spawner.onTriggerEnter(Touch("Hero"));
    // One object is due every four frames: one ball after 4 frames, all three after 12. The pause
    // that follows lasts 16 frames, and the 20 run at the end go beyond it to show that no second
    // group starts.
    Steps(4);
    EXPECT_EQ(Count("Ball"), 1);
    Steps(8);
    EXPECT_EQ(Count("Ball"), 3);
    // The pause runs after the last group too, so this flag does not promise that another group
    // will come.
    EXPECT_TRUE(spawner.inTimerToNextGroup);
    Steps(20);
    EXPECT_EQ(spawner.groupsInstantiated, 1);
    EXPECT_EQ(Count("Ball"), 3);
}

// ---------------------------------------------------------------- one-time collectibles

TEST_F(KeysAndTriggersTest, ACollectedTokenStaysCollectedWhereTheLevelPutIt) {
    const std::string level = Scene(R"({"name": "Token", "position": [3.5, 0.25], "components": [
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
        {"type": "DestroyIfWasObtainedBefore"}]})");
    Start(level);
    auto& token = Get<DestroyIfWasObtainedBefore>("Token");
    // The code is made of scene name, x, y and object name. It is the key for the saved data, and
    // it has to stay the same after the token moves, or the collected token would not be
    // recognised at its place in the level.
    EXPECT_EQ(token.objectCode(), "Test-3.5-0.25-Token");
    Object("Token").transform().setPosition({9, 9, 0});  // a magnet pulls it
    token.onContactBegin(Touch("Hero"));
    EXPECT_FALSE(KestroSavedData::ObjectsInGame::IsThisObjectObtainedBefore(token.objectCode()))
        << "taken by entering, not by touching";
    token.onTriggerEnter(Touch("Hero"));
    EXPECT_TRUE(KestroSavedData::ObjectsInGame::IsThisObjectObtainedBefore("Test-3.5-0.25-Token"));
    // What was saved survives a new start of the scene; the token finds its own code there and
    // removes itself.
    Start(level);
    EXPECT_EQ(FindObject("Token"), nullptr) << "gone when the level is played again";
    Start(Scene(
        R"({"name": "Token", "position": [4.5, 0.25], "components": [{"type": "DestroyIfWasObtainedBefore"}]})"));
    EXPECT_NE(FindObject("Token"), nullptr) << "in another place it is another token";
}

TEST_F(KeysAndTriggersTest, TheObjectCodeWritesNumbersTheSameWayEverywhere) {
    using Code = DestroyIfWasObtainedBefore;
    // Numbers keep up to seven significant digits: 1234567 is written out, ten million turns into
    // 1e+07 and 0.333333343 is cut to 0.3333333. A minus sign follows the separator, hence the
    // double dash, and negative zero keeps its sign. Another format would give other codes, and
    // tokens already saved would no longer match.
    EXPECT_EQ(Code::ObjectCode("L", -12, 0.1f, "Gem"), "L--12-0.1-Gem");
    EXPECT_EQ(Code::ObjectCode("L", 1234567.f, 1e7f, "Gem"), "L-1234567-1e+07-Gem");
    EXPECT_EQ(Code::ObjectCode("L", 0.333333343f, -0.f, "Gem"), "L-0.3333333--0-Gem");
}

// ---------------------------------------------------------------- message boards

TEST_F(KeysAndTriggersTest, AMessageShowsAndHidesOnTheEventsOfItsMode) {
    using Mode = ShowMessage::ActivatorOfAction;
    struct Case {
        Mode mode;
        bool shownAfterArrival, shownAfterLeaving;
        bool trigger;
    };
    // Begin, enter and stay modes show the message on arrival and hide it on leaving; end and exit
    // modes do the reverse. The last two rows send a mode the other family of events, which must
    // change nothing.
    const Case cases[] = {
        {Mode::ContactBegin, true, false, false},  {Mode::ContactStay, true, false, false},
        {Mode::ContactEnd, false, true, false},    {Mode::TriggerEnter, true, false, true},
        {Mode::TriggerStay, true, false, true},    {Mode::TriggerExit, false, true, true},
        {Mode::TriggerEnter, false, false, false}, {Mode::ContactBegin, false, false, true},
    };
    for (const Case& c : cases) {
        // The last digit tells whether trigger events were sent, the digits before it are the
        // mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.trigger);
        Start(Scene(R"({"name": "Box", "active": false, "components": [{"type": "Text"}]},
            {"name": "Sign", "components": [{"type": "ShowMessage", "objectToEnable": "Box", "textToChange": "Box",
             "textToShow": "Press up to climb", "howToShowMessage": )" +
                    std::to_string(static_cast<int>(c.mode)) + "}]}"));
        auto& sign = Get<ShowMessage>("Sign");
        c.trigger ? sign.onTriggerEnter(Touch("Hero")) : sign.onContactBegin(Touch("Hero"));
        EXPECT_EQ(Object("Box").activeSelf(), c.shownAfterArrival);
        c.trigger ? sign.onTriggerExit(Touch("Hero")) : sign.onContactEnd(Touch("Hero"));
        EXPECT_EQ(Object("Box").activeSelf(), c.shownAfterLeaving);
        if (c.shownAfterArrival || c.shownAfterLeaving) {
            EXPECT_EQ(Get<engine::Text>("Box").text, "Press up to climb");
        }
    }
}

TEST_F(KeysAndTriggersTest, AMessageForAMomentStaysOnLeavingAndHidesAfterItsTime) {
    Start(Scene(R"({"name": "Box", "active": false}, {"name": "Sign", "components": [{"type": "ShowMessage",
        "objectToEnable": "Box", "howToShowMessage": 6, "showForAMoment": true, "timeToDisable": 0.5}]})"));
    // Active without any event, so this mode shows the message by itself once the scene starts.
    EXPECT_TRUE(Object("Box").activeSelf());
    Get<ShowMessage>("Sign").onContactEnd(Touch("Hero"));
    EXPECT_TRUE(Object("Box").activeSelf());
    // Six frames are 0.375 s, still short of the 0.5 s; the next two reach it exactly.
    Steps(6);
    EXPECT_TRUE(Object("Box").activeSelf());
    Steps(2);
    EXPECT_FALSE(Object("Box").activeSelf());
}

// ---------------------------------------------------------------- slow motion

class TimeScaleEffectTest : public KeysAndTriggersTest {
  protected:
    void StartSlowArea(float velocity) {
        Start(Scene(
            Area("Slow", 20,
                 R"({"type": "TimeScaleEffect", "newTimeVelocity": )" + std::to_string(velocity) + "}")));
    }
    // Calling the handlers directly keeps entering and leaving independent of physics, so a test
    // can leave the area while time stands still.
    void Enter() { Get<TimeScaleEffect>("Slow").onTriggerEnter(Touch("Hero")); }
    void Leave() { Get<TimeScaleEffect>("Slow").onTriggerExit(Touch("Hero")); }
    // The physics step shrinks with the scale from its normal 0.02: half speed gives 0.01, a
    // quarter 0.005.
    void ExpectTime(float scale, float step) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
    }
};

TEST_F(TimeScaleEffectTest, TheAreaSlowsTimeAndThePhysicsStepAndLeavingRestoresThem) {
    StartSlowArea(0.5f);
    MoveHero(20);
    ExpectTime(0.5f, 0.01f);
    MoveHero(0);
    ExpectTime(1, 0.02f);
}

TEST_F(TimeScaleEffectTest, ANegativeSpeedStopsTimeButNotThePhysicsStep) {
    StartSlowArea(-2);
    Enter();
    // The -2 is raised to 0. The step is not scaled along with it, since 0 * 0.02 would leave a
    // step of no length.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    Leave();
    ExpectTime(1, 0.02f);
}

TEST_F(TimeScaleEffectTest, LeavingWhilePausedKeepsThePauseAndResumingGivesNormalTime) {
    StartSlowArea(0.5f);
    Enter();
    engine::TimeControl::Pause();
    Leave();
    // Leaving restores the step at once but not the scale, which belongs to the pause until it
    // ends.
    ExpectTime(0, 0.02f);
    EXPECT_TRUE(PauseButton::isPaused);
    engine::TimeControl::Resume();
    ExpectTime(1, 0.02f);
}

TEST_F(TimeScaleEffectTest, ResumingInsideTheAreaReturnsToTheAreasSpeed) {
    StartSlowArea(0.25f);
    Enter();
    engine::TimeControl::Pause();
    // The pause changes only the scale; the step keeps the area's 0.25 * 0.02 = 0.005, ready for
    // resuming.
    ExpectTime(0, 0.005f);
    engine::TimeControl::Resume();
    ExpectTime(0.25f, 0.005f);
}

TEST_F(TimeScaleEffectTest, AnAreaThatGoesAwayWithThePlayerInsideGivesNormalTimeBack) {
    for (bool destroy : {false, true}) {
        StartSlowArea(0.5f);
        Enter();
        if (destroy)
            engine().Destroy(&Object("Slow"));
        else
            Object("Slow").SetActive(false);
        // No frame is run before this check, so normal time has to return within the call that
        // switches off or destroys the area.
        ExpectTime(1, 0.02f);
    }
    // Another area the player was never in changes nothing when it goes.
    StartSlowArea(0.5f);
    // Slowed by something other than the area. An area that nobody entered must not reset a speed
    // it did not set.
    engine::TimeControl::SetSpeed(0.5f);
    Object("Slow").SetActive(false);
    ExpectTime(0.5f, 0.01f);
}

TEST_F(TimeScaleEffectTest, ASceneLoadResetsTheTimeScaleThePhysicsStepAndThePause) {
    StartSlowArea(0.5f);
    Enter();
    engine::TimeControl::Pause();
    ASSERT_TRUE(PauseButton::isPaused);
    ASSERT_TRUE(engine().LoadSceneNow("Test"));
    ExpectTime(1, 0.02f);
    EXPECT_FALSE(PauseButton::isPaused);
}

}  // namespace
