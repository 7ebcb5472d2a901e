/*
 * Drives the engine with small scenes and with objects made in code, and checks the order of
 * hooks, loading, handles, game time, routines and transforms. Much of the evidence runs through
 * one shared trace: the hooks of TraceProbe append "label.hook" to it, a test calls the engine,
 * and Take hands over the entries and empties the trace. An expectation on Take therefore covers
 * what happened since the previous Take, which is why some tests call it just to drop the entries
 * of their preparation. Scene and template files must be written before the engine is asked for
 * them.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {
// The list is built at its first use, so a hook cannot meet it before it is constructed.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class TraceProbe : public Component {
    KESTRO_COMPONENT(TraceProbe)
  public:
    // The value that the creation and enable hooks see when a probe is added in code, because
    // AddComponent runs them before it returns.
    std::string label = "?";
    int counter = 0;
    Ref<GameObject> target;
    static void Describe(Fields<TraceProbe>& f) {
        f(KESTRO_FIELD(TraceProbe, label))(KESTRO_FIELD(TraceProbe, counter))(
            KESTRO_FIELD(TraceProbe, target));
    }
    void onCreate() override { Trace().push_back(label + ".create"); }
    void onEnable() override { Trace().push_back(label + ".enable"); }
    void onDisable() override { Trace().push_back(label + ".disable"); }
    void onStart() override { Trace().push_back(label + ".start"); }
    void onUpdate() override { Trace().push_back(label + ".update"); }
    void onPhysicsStep() override { Trace().push_back(label + ".step"); }
    void onAfterFrame() override { Trace().push_back(label + ".after"); }
    void onDestroy() override { Trace().push_back(label + ".destroy"); }
};
KESTRO_REGISTER(TraceProbe)

/// Violates a contract in every hook it has.
class Faulty : public Component {
    KESTRO_COMPONENT(Faulty)
  public:
    std::vector<int> list;
    // The list stays empty, so position 3 is out of range each time the hook runs.
    void onUpdate() override { (void)At(list, 3); }
};
KESTRO_REGISTER(Faulty)

class Waiter : public Component {
    KESTRO_COMPONENT(Waiter)
  public:
    // Holds the game time of each waking, so its size tells how far the routine has come.
    std::vector<double> wokeAt;
    float wait = 0.5f;
    // Waits twice so that a test can tell a routine that was ended between its waits from one that
    // ran to its end.
    Routine WaitTwice() {
        co_await WaitSeconds{wait};
        wokeAt.push_back(Time::time());
        co_await WaitSeconds{wait};
        wokeAt.push_back(Time::time());
    }
};
KESTRO_REGISTER(Waiter)

std::vector<std::string> Take() { return std::exchange(Trace(), {}); }

class EngineTest : public ::testing::Test {
  protected:
    // The trace outlives a test, so what an earlier one left in it has to go first.
    void SetUp() override { Trace().clear(); }
    testsupport::TempContent content;
};

// On an active object the label is set too late for the create and enable entries, which read "?";
// later hooks use the given label.
TraceProbe* AddProbe(GameObject& o, const std::string& label) {
    auto* p = o.AddComponent<TraceProbe>();
    p->label = label;
    return p;
}
}  // namespace

TEST_F(EngineTest, SceneLoadRunsAllCreationsThenEnablesThenStartsBeforeTheFirstStep) {
    content.WriteScene("Hooks", R"({"objects": [
        {"name": "A", "components": [{"type": "TraceProbe", "label": "a"}]},
        {"name": "B", "components": [{"type": "TraceProbe", "label": "b"}],
         "children": [{"name": "C", "active": false, "components": [{"type": "TraceProbe", "label": "c"}]}]},
        {"name": "D", "components": [{"type": "TraceProbe", "label": "d", "enabled": false}]}]})");
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Hooks"));
    // The entry for "c" is missing because its object is inactive. "d" is created, since its
    // object is active, but gets no enable entry because the component itself is off.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.create", "b.create", "d.create", "a.enable", "b.enable"}));
    engine.Frame(0.02f);
    // A frame of 0.02 s is exactly one physics step, so each probe has one step entry. A kind of
    // hook runs through both probes before the next kind begins.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "b.start", "a.step", "b.step", "a.update",
                                                "b.update", "a.after", "b.after"}));
    // An object authored inactive wakes inside the activate call; a disabled component starts at its first
    // enabling.
    engine.FindObjectByName("C", true)->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.create", "c.enable"}));
    // Object D is active and just its component is off, so the search needs no flag for inactive
    // objects. Creation already ran at load and is not repeated.
    engine.FindObjectByName("D")->GetComponent<TraceProbe>()->setEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"d.enable"}));
    engine.Frame(0.02f);
    auto frame = Take();
    // Both probes woken since the last frame get their start before any other hook of this frame;
    // the entries after these two are not compared.
    EXPECT_EQ(std::vector<std::string>(frame.begin(), frame.begin() + 2),
              (std::vector<std::string>{"c.start", "d.start"}));
}

TEST_F(EngineTest, CreatingAtRunTimeRunsCreationAndEnableInsideTheCallAndUpdatesNextFrame) {
    Engine engine;
    GameObject* first = engine.CreateObject("First");
    AddProbe(*first, "first");
    engine.Frame(0.02f);
    Take();
    // Creation and enable run inside the add call (before the caller sets the label), start before the next
    // step.
    GameObject* late = engine.CreateObject("Late");
    AddProbe(*late, "late");
    EXPECT_EQ(Take(), (std::vector<std::string>{"?.create", "?.enable"}));
    engine.Frame(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"late.start", "first.step", "late.step", "first.update",
                                                "late.update", "first.after", "late.after"}));
}

TEST_F(EngineTest, TimeScaleZeroRunsNoPhysicsStepButStillUpdates) {
    Engine engine;
    AddProbe(*engine.CreateObject("A"), "a");
    engine.Frame(0.02f);
    Take();
    Time::setTimeScale(0);
    engine.Frame(0.02f);
    // Without game time there is no physics step, but the update and after-frame hooks still run
    // once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.update", "a.after"}));
    EXPECT_EQ(Time::deltaTime(), 0.f);
    Time::setTimeScale(1);
    engine.Frame(0.05f);  // 2.5 steps of 0.02 s: two steps now, the rest carries over
    auto t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.step"), 2);
}

TEST_F(EngineTest, LongFrameIsClampedSoPhysicsCannotSpiral) {
    Engine engine;
    AddProbe(*engine.CreateObject("A"), "a");
    engine.Frame(10.f);
    auto t = Take();
    // Unclamped, 10 s would be 500 steps of 0.02 s. The limit of 0.25 s leaves 12.5, of which the
    // 12 whole steps run.
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.step"), 12);  // 0.25 s at most
}

TEST_F(EngineTest, DestroyedObjectReadsEmptyAtOnceAndGetsNoFurtherHook) {
    Engine engine;
    GameObject* o = engine.CreateObject("Doomed");
    auto* probe = AddProbe(*o, "x");
    // The handles are taken before the destruction because they, unlike the plain pointers, can
    // still be asked afterwards whether the object lives.
    Ref<GameObject> ref = o->ref();
    Ref<TraceProbe> cref = probe->ref<TraceProbe>();
    engine.Frame(0.02f);
    Take();
    engine.Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    // Both hooks run inside the Destroy call, before any further frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"x.disable", "x.destroy"}));
    EXPECT_EQ(engine.FindObjectByName("Doomed"), nullptr);
    engine.Frame(0.02f);
    EXPECT_TRUE(Take().empty());
    // The slot may be reused; the old handle stays empty.
    GameObject* reborn = engine.CreateObject("Reborn");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(reborn->ref());
}

TEST_F(EngineTest, DelayedDestroyWaitsGameTimeAndTheFirstDelayWins) {
    Engine engine;
    GameObject* o = engine.CreateObject("Later");
    Ref<GameObject> ref = o->ref();
    // The delay that runs out first decides, not the one asked for first. Four frames make 0.08 s
    // and the object still lives; six make 0.12 s, which is past the 0.1 s of the second call and
    // far short of the 0.5 s of the first.
    engine.Destroy(o, 0.5f);
    engine.Destroy(o, 0.1f);
    engine.Destroy(o, 2.f);
    for (int i = 0; i < 4; ++i) engine.Frame(0.02f);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) engine.Frame(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, ContractViolationInAHookIsLoggedWithObjectComponentAndHookAndTheFrameGoesOn) {
    Engine engine;
    GameObject* o = engine.CreateObject("Broken");
    o->AddComponent<Faulty>();
    // Added after the faulty component on the same object, so its update entry shows that one
    // failing hook does not stop its neighbours.
    AddProbe(*o, "after");
    LogCapture log;
    engine.Frame(0.02f);
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "object \"Broken\": Faulty frame: list position 3 is outside a list of 0"));
    auto t = Take();
    EXPECT_NE(std::find(t.begin(), t.end(), "after.update"), t.end());
}

TEST_F(EngineTest, RoutinesWaitGameTimeAndEndWhenTheirObjectIsDeactivated) {
    Engine engine;
    GameObject* o = engine.CreateObject("W");
    auto* w = o->AddComponent<Waiter>();
    w->wait = 0.1f;
    w->StartRoutine(w->WaitTwice());
    // Five frames make 0.125 s: enough for the first wait, which ends at 0.1 s, and too little for
    // the second, which would end at about 0.2 s.
    for (int i = 0; i < 5; ++i) engine.Frame(0.025f);
    ASSERT_EQ(w->wokeAt.size(), 1u);
    EXPECT_NEAR(w->wokeAt[0], 0.1, 1e-6);
    o->SetActive(false);
    // Deactivating the object ends the routine instead of suspending it, so the count of running
    // routines drops at once.
    EXPECT_EQ(engine.routines().running(), 0u);
    o->SetActive(true);
    // Another 0.25 s would finish the second wait if switching the object back on had revived the
    // routine.
    for (int i = 0; i < 10; ++i) engine.Frame(0.025f);
    EXPECT_EQ(w->wokeAt.size(), 1u);
}

TEST_F(EngineTest, WaitOfZeroResumesInTheNextFrameAndAPausedGameHoldsGameTimeWaits) {
    Engine engine;
    auto* w = engine.CreateObject("W")->AddComponent<Waiter>();
    w->wait = 0;
    w->StartRoutine(w->WaitTwice());
    EXPECT_TRUE(w->wokeAt.empty());
    engine.Frame(0.02f);
    // Two waits of zero take two frames: the routine resumes once here and then waits again, so
    // there is one entry and not two.
    EXPECT_EQ(w->wokeAt.size(), 1u);
    auto* slow = engine.CreateObject("S")->AddComponent<Waiter>();
    slow->wait = 0.05f;
    slow->StartRoutine(slow->WaitTwice());
    // Ten frames of 0.02 s would be four times the wait of 0.05 s, but at scale zero no game time
    // passes.
    Time::setTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    EXPECT_TRUE(slow->wokeAt.empty());
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacementIncludingAMirroredScale) {
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent", {10, 2, 0});
    // The negative x mirrors whatever is placed under the parent. Its x and y scales are equal in
    // size, so the child's turn about z can be kept without any shear.
    parent->transform().setLocalScale({-2, 2, 1});
    parent->transform().setEulerAngles({0, 0, 90});
    GameObject* child = engine.CreateObject("Child", {3, 4, 0});
    child->transform().setEulerAngles({0, 0, 30});
    // Keeping the child in place means that its new local values must undo the parent's offset,
    // its turn of 90 degrees and its mirrored scale. The checks that follow compare world values,
    // which must be those from before the call.
    child->SetParent(parent);
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-4);
    EXPECT_NEAR(child->transform().eulerAngles().z, 30, 1e-3);
    // Leaving the parent turns the world values back into local ones, so x is 3 and the scale 1
    // again, neither halved nor mirrored.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition().x, 3, 1e-4);
    EXPECT_NEAR(child->transform().localScale().x, 1, 1e-4);
}

TEST_F(EngineTest, EulerAnglesReadBackNormalisedAndRightAxisIgnoresMirroring) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    for (const Case& c : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 450}, {0, 0, 90}},
                          Case{{0, 180, 0}, {0, 180, 0}}, Case{{30, 0, 0}, {30, 0, 0}}}) {
        // The angles pass through a quaternion, which does not remember how they were written: -90
        // comes back as 270 and 450 as 90. An axis left at 0 has to come back near 0, not just
        // below 360.
        Vec3 e = Quat::FromEuler(c.in).euler();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x;
        EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in.y;
        EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in.z;
    }
    Engine engine;
    GameObject* o = engine.CreateObject("O");
    o->transform().setLocalScale({-1, 1, 1});
    // The right axis follows the rotation alone; a scale of -1 on x does not turn it round.
    EXPECT_NEAR(o->transform().right().x, 1, 1e-5);
}

TEST_F(EngineTest, SearchesSkipDestroyedAndInactiveObjectsInSceneOrder) {
    content.WriteScene("Search", R"({"objects": [
        {"name": "Point", "tag": "Save", "components": [{"type": "TraceProbe", "label": "1"}]},
        {"name": "Point", "tag": "Save", "active": false, "components": [{"type": "TraceProbe", "label": "2"}]},
        {"name": "Point", "tag": "Save", "components": [{"type": "TraceProbe", "label": "3"}]}]})");
    Engine engine;
    engine.LoadSceneNow("Search");
    // Joins the labels in the order of the result, so one comparison checks both which probes were
    // found and their order.
    auto labels = [](const std::vector<TraceProbe*>& ps) {
        std::string s;
        for (auto* p : ps) s += p->label;
        return s;
    };
    EXPECT_EQ(labels(engine.FindObjectsOfType<TraceProbe>()), "13");
    EXPECT_EQ(labels(engine.FindObjectsOfType<TraceProbe>(true)), "123");
    EXPECT_EQ(engine.FindObjectsByName("Point").size(), 2u);
    EXPECT_EQ(engine.FindObjectsWithTag("Save", true).size(), 3u);
    // The first match in scene order is the object with label 1. With that one gone and label 2
    // inactive, label 3 is left.
    engine.Destroy(engine.FindObjectsByName("Point")[0]);
    EXPECT_EQ(labels(engine.FindObjectsOfType<TraceProbe>()), "3");
}

TEST_F(EngineTest, LoaderReportsFileObjectComponentAndFieldAndLoadsTheRest) {
    // The objects carry different mistakes, so each expected message can be traced to one entry of
    // the file.
    content.WriteScene("Bad", R"({"objects": [
        {"name": "Good", "components": [{"type": "TraceProbe", "label": "ok", "target": "Other"}]},
        {"name": "Other", "components": [{"type": "NoSuchThing"}, {"type": "TraceProbe", "counter": "five", "colour": 1}]},
        {"name": "Copy", "template": "Missing"},
        {"name": "Dangling", "components": [{"type": "TraceProbe", "target": "Nobody"}]}]})");
    Engine engine;
    LogCapture log;
    // Mistakes in the content are logged and do not make the load fail.
    ASSERT_TRUE(engine.LoadSceneNow("Bad"));
    EXPECT_TRUE(log.contains("scenes/Bad.json: object \"Other\": unknown component \"NoSuchThing\""));
    EXPECT_TRUE(
        log.contains("scenes/Bad.json: object \"Other\": component \"TraceProbe\": field \"counter\": "
                     "expected a whole number"));
    EXPECT_TRUE(log.contains(
        "scenes/Bad.json: object \"Other\": component \"TraceProbe\": unknown field \"colour\""));
    EXPECT_TRUE(log.contains("scenes/Bad.json: object \"Copy\": missing template \"Missing\""));
    EXPECT_TRUE(log.contains(
        "object \"Dangling\": component \"TraceProbe\": field \"target\": missing reference \"Nobody\""));
    // "Good" refers to an object that comes after it in the file, so the reference can be filled
    // in only once the later objects exist. "Other" itself is kept in spite of its faulty
    // components.
    auto* good = engine.FindObjectByName("Good")->GetComponent<TraceProbe>();
    EXPECT_EQ(good->target.get(), engine.FindObjectByName("Other"));
}

TEST_F(EngineTest, SceneNamesResolveOnlyThroughThePackagedList) {
    content.WriteScene("Menu", R"({"objects": []})");
    // Written as a plain file and not through WriteScene, so it lies in the scenes folder without
    // being a scene that can be loaded by name.
    content.Write("scenes/Secret.json", R"({"objects": []})");
    Engine engine;
    LogCapture log;
    // One of these names leads to an existing scene file by way of a path, and it is refused as
    // well: names are looked up, not used as paths.
    for (const char* name : {"Secret", "../scenes/Menu", "/etc/passwd", "Menu/../Menu", ""})
        EXPECT_FALSE(engine.LoadSceneNow(name)) << name;
    EXPECT_TRUE(engine.LoadSceneNow("Menu"));
    EXPECT_EQ(engine.activeSceneName(), "Menu");
}

TEST_F(EngineTest, TemplatesAreCopiedWithFieldsAndLocalReferences) {
    content.WriteTemplate(
        "Coin",
        R"({"name": "Coin", "tag": "Pickup", "components": [{"type": "TraceProbe", "label": "coin", "target": "Shine"}],
        "children": [{"name": "Shine"}]})");
    Engine engine;
    // Two copies are made so that a reference still bound to the first one would show up in the
    // second.
    GameObject* a = engine.Instantiate(TemplateRef{"Coin"}, {1, 2, 0});
    GameObject* b = engine.Instantiate(TemplateRef{"Coin"}, {5, 2, 0});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Coin");
    EXPECT_EQ(a->tag(), "Pickup");
    EXPECT_EQ(a->GetComponent<TraceProbe>()->target.get(), a->FindChild("Shine"));
    EXPECT_EQ(b->GetComponent<TraceProbe>()->target.get(), b->FindChild("Shine"));
    // The child has no position of its own, so it stands where its parent was placed.
    EXPECT_NEAR(b->FindChild("Shine")->transform().position().x, 5, 1e-5);
}

TEST_F(EngineTest, SceneChangeNotifiesAfterEnableAndBeforeStartAndKeepsKeptObjects) {
    content.WriteScene(
        "One", R"({"objects": [{"name": "Keeper", "components": [{"type": "TraceProbe", "label": "k"}]}]})");
    content.WriteScene(
        "Two", R"({"objects": [{"name": "New", "components": [{"type": "TraceProbe", "label": "n"}]}]})");
    Engine engine;
    engine.LoadSceneNow("One");
    engine.DontDestroyOnLoad(engine.FindObjectByName("Keeper"));
    engine.Frame(0.02f);
    Take();
    std::string seen;
    int id = engine.SubscribeActiveSceneChanged([&](const std::string& prev, const std::string& next) {
        seen = prev + ">" + next;
        Trace().push_back("changed");
    });
    ASSERT_TRUE(engine.LoadScene("Two"));
    engine.Frame(0.02f);
    auto t = Take();
    auto changed = std::find(t.begin(), t.end(), "changed");
    ASSERT_NE(changed, t.end());
    // Searches only the entries before "changed", so an enable that came after the notification
    // would not be found.
    EXPECT_NE(std::find(t.begin(), changed, "n.enable"), changed);
    EXPECT_EQ(seen, "One>Two");
    EXPECT_NE(engine.FindObjectByName("Keeper"), nullptr);
    engine.Frame(0.02f);
    // New's start is the first entry of the frame after the change, so it did not run in the frame
    // that brought the change.
    EXPECT_EQ(Take().front(), "n.start");
    // The callback refers to `seen`, which is declared after the engine and so destroyed before
    // it; the subscription has to end first.
    engine.UnsubscribeActiveSceneChanged(id);
}

TEST_F(EngineTest, AsyncLoadReportsProgressOverFramesAndFailsForUnknownNames) {
    std::string objects;
    for (int i = 0; i < 40; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + "\"}";
    content.WriteScene("Big", R"({"objects": [)" + objects + "]}");
    Engine engine;
    {
        LogCapture log;
        // An unknown name is reported as failed in the returned progress at once, without a frame
        // being run.
        EXPECT_TRUE(engine.LoadSceneAsync("Nope").failed);
    }
    // Kept as a reference, since the frames below change the progress that it shows.
    const SceneLoadProgress& load = engine.LoadSceneAsync("Big");
    std::vector<float> progress;
    // The limit of 20 frames turns a load that does not finish into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 20 && !load.isDone; ++i) {
        engine.Frame(0.02f);
        progress.push_back(load.progress);
    }
    ASSERT_TRUE(load.isDone);
    // Loading 40 objects has to be spread over more than three frames; a load done in one go would
    // fail here.
    EXPECT_GT(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(engine.activeSceneName(), "Big");
    EXPECT_EQ(engine.FindObjectsByName("O39").size(), 1u);
}

TEST_F(EngineTest, ContractsOnTimeAndRandom) {
    Engine engine;
    EXPECT_THROW(Time::setTimeScale(-1), ContractViolation);
    EXPECT_THROW(Time::setFixedDeltaTime(0), ContractViolation);
    // Equal ends are refused rather than answered with 3.
    EXPECT_THROW(Random::Range(3, 3), ContractViolation);
    Random::Seed(7);
    int a = Random::Range(0, 100);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 100), a);
}

namespace {
/// Switches its partner back on from its own disable hook.
class Reviver : public Component {
    KESTRO_COMPONENT(Reviver)
  public:
    // Set by the test to a component on the same object; null means that the hook does nothing.
    Component* partner = nullptr;
    void onDisable() override {
        if (partner) partner->setEnabled(true);
    }
};
KESTRO_REGISTER(Reviver)
}  // namespace

TEST_F(EngineTest, ADisableHookCannotWakeAComponentOfAnObjectBeingDestroyed) {
    Engine engine;
    GameObject* o = engine.CreateObject("Dying");
    auto* reviver = o->AddComponent<Reviver>();
    auto* probe = AddProbe(*o, "p");
    // The probe is switched off beforehand, so the hook's attempt to enable it would be a real
    // change and would leave an entry in the trace.
    probe->setEnabled(false);
    reviver->partner = probe;
    Take();
    engine.Destroy(o);
    // There is no enable entry, because the hook's attempt had no effect, and no disable entry,
    // because the probe was already off.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.destroy"}));
    EXPECT_FALSE(Ref<TraceProbe>(probe)) << "a handle taken from a destroyed component is empty";
}
