/*
 * Runs the simulator on small fixture projects and checks its output lines, exit codes and error
 * texts. Most tests write an input script into a temporary folder, send a command line through
 * ParseCommandLine and Runner inside this process, and read back one JSON object per reported
 * frame, where frame 0 is the loaded scene before any update. Two components registered here turn
 * input, time and random numbers into fields that probes can read. The last two tests start the
 * built program through a shell instead, where these components do not exist.
 */
#include "tools/sim/Runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PointerEvents.h"
#include "tools/sim/JsonText.h"

using namespace engine;
using nlohmann::json;

namespace {

/// Walks right at `speed`, up with the X axis, counts presses of space and draws a random number every frame.
class SimTestMover : public Component {
    KESTRO_COMPONENT(SimTestMover)
  public:
    float speed = 0;
    int jumps = 0;
    // Frame of the first press of space, or -1 as long as there was none. Later presses leave it
    // unchanged.
    int pressedAtFrame = -1;
    // Nothing else in this component depends on the random generator, so this is the field through
    // which a seed becomes visible in the output.
    float noise = 0;
    int touches = 0;
    bool mouseHeld = false;
    static void Describe(Fields<SimTestMover>& f) {
        // Fields listed here can be set by a scene file and read by a "field:" probe. A probe for
        // a name that is not listed is refused before the run.
        f(KESTRO_FIELD(SimTestMover, speed))(KESTRO_FIELD(SimTestMover, jumps));
        f(KESTRO_FIELD(SimTestMover, pressedAtFrame))(KESTRO_FIELD(SimTestMover, noise));
        f(KESTRO_FIELD(SimTestMover, touches))(KESTRO_FIELD(SimTestMover, mouseHeld));
    }
    void onCreate() override {
        // The codes are looked up once, so that onUpdate can ask for the key and the axis by
        // number in each frame.
        space_ = Input::KeyCode("space");
        axis_ = Input::AxisCode("X axis");
    }
    void onUpdate() override {
        float dt = Time::deltaTime();
        // Scaled by the frame time, so the distance depends on simulated time: 30 frames of 1/60 s
        // at speed 1 move it by 0.5.
        transform().translate({speed * dt, Input::GetAxis(axis_) * dt, 0});
        noise = Random::Range(0.f, 1.f);
        touches = Input::touchCount();
        mouseHeld = Input::GetMouseButton(0);
        // True only in the frame in which the key goes down, so holding space counts as a single
        // jump and a second one needs a release first.
        if (!Input::GetKeyDown(space_)) return;
        ++jumps;
        if (pressedAtFrame < 0) pressedAtFrame = static_cast<int>(Time::frameCount());
        Log::Info("jump " + std::to_string(jumps));
        // Gives the store tests and the "saved:" probes a value that is written during play.
        ActiveStore().SetInt("SimTestJumps", jumps);
    }

  private:
    int space_ = -1, axis_ = -1;
};
KESTRO_REGISTER(SimTestMover)

class SimTestClickCounter : public Component, public IPointerHandler {
    KESTRO_COMPONENT(SimTestClickCounter)
  public:
    // Rises when the event system delivers a click to this object, which is how a test tells that
    // a scripted click arrived.
    int clicks = 0;
    static void Describe(Fields<SimTestClickCounter>& f) { f(KESTRO_FIELD(SimTestClickCounter, clicks)); }
    void onPointerClick(const PointerEventData&) override { ++clicks; }
};
KESTRO_REGISTER(SimTestClickCounter)

const std::string kFixture = std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/sim";

// What one run produced. The code stays -1 when the command line was refused and no run took
// place, and `lines` holds the parsed JSON objects found in `output`.
struct SimResult {
    int code = -1;
    std::string output;
    std::vector<json> lines;
};

// Lines that do not begin with a brace, such as those of a store dump, are skipped. A line that
// does begin with one but is broken makes json::parse throw, which fails the test.
std::vector<json> SplitLines(const std::string& output) {
    std::vector<json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') lines.push_back(json::parse(line));
    return lines;
}

SimResult RunSim(std::vector<std::string> args) {
    std::string error;
    auto options = sim::ParseCommandLine(args, error);
    // An EXPECT followed by a return, because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(options) << error;
    if (!options) return {};
    std::ostringstream out;
    SimResult result;
    result.code = sim::Runner(*options).Run(out);
    result.output = out.str();
    result.lines = SplitLines(result.output);
    return result;
}

// The arguments of the tests' usual run, the scene "Walk" of the fixture. `more` is appended at
// the end, so a test adds just the options it is about.
std::vector<std::string> WalkArgs(int frames, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--content", kFixture,   "--scene",
                                     "Walk",      "--frames", std::to_string(frames)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The reference points into r.lines, so the result has to be kept in a variable that outlives it.
const json& LineOfFrame(const SimResult& r, int frame) {
    for (const json& line : r.lines)
        if (line.contains("frame") && line["frame"] == frame) return line;
    // Static, because a reference to a local value would dangle after the return.
    static const json none;
    ADD_FAILURE() << "no line for frame " << frame << " in:\n" << r.output;
    return none;
}

// Looks for a part of the text in the log entries of one line. A line without a log counts as
// having no match.
bool LogHas(const json& line, const std::string& fragment) {
    if (!line.contains("log")) return false;
    for (const json& entry : line["log"])
        if (entry["text"].get<std::string>().find(fragment) != std::string::npos) return true;
    return false;
}

class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kestro-sim-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed to a run. Writing the same name again replaces the earlier
        // text.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(RunnerTest, SameScriptAndSeedGiveByteIdenticalOutputAndTheSeedMatters) {
    // The release at frame 4 is what allows the press at frame 6 to count as a second jump. The
    // empty line in between has to be accepted.
    std::string script = WriteFile("input.jsonl",
                                   "{\"frame\": 2, \"key\": \"space\", \"down\": true}\n"
                                   "\n"
                                   "{\"frame\": 4, \"key\": \"space\", \"down\": false}\n"
                                   "{\"frame\": 5, \"axis\": \"X axis\", \"value\": -1}\n"
                                   "{\"frame\": 6, \"key\": \"space\", \"down\": true}\n");
    auto args = [&](const char* seed) {
        // The noise probe is what lets seeds 7 and 8 give different output, since position and
        // jumps follow from the script alone.
        return WalkArgs(20, {"--input", script, "--seed", seed, "--watch", "pos:Mover", "--watch",
                             "field:Mover.SimTestMover.noise", "--watch", "field:Mover.SimTestMover.jumps"});
    };
    SimResult first = RunSim(args("7")), second = RunSim(args("7")), otherSeed = RunSim(args("8"));
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    EXPECT_NE(first.output, otherSeed.output);
    ASSERT_EQ(first.lines.size(), 21u);  // frame 0 (the loaded scene) and every frame after it
    EXPECT_EQ(LineOfFrame(first, 20)["probes"]["field:Mover.SimTestMover.jumps"], 2);
    // The axis stays at -1 from frame 5 on. Sixteen frames of 1/60 s give about -0.27, so the
    // bound of -0.2 leaves some room.
    EXPECT_LT(LineOfFrame(first, 20)["probes"]["pos:Mover"][1].get<double>(), -0.2);
}

TEST_F(RunnerTest, AKeyPressInTheScriptIsSeenByComponentsInThatFrame) {
    // This script is a single JSON array, whereas most of the others hold one event per line. Both
    // forms are accepted.
    std::string script = WriteFile("input.json", R"([{"frame": 3, "key": "space", "down": true}])");
    SimResult r =
        RunSim(WalkArgs(5, {"--input", script, "--watch", "field:Mover.SimTestMover.pressedAtFrame"}));
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(LineOfFrame(r, 2)["probes"]["field:Mover.SimTestMover.pressedAtFrame"], -1);
    EXPECT_EQ(LineOfFrame(r, 3)["probes"]["field:Mover.SimTestMover.pressedAtFrame"], 3);
    EXPECT_FALSE(LogHas(LineOfFrame(r, 2), "jump"));
    EXPECT_TRUE(LogHas(LineOfFrame(r, 3), "jump 1"));
    // The script does not release the key, so frame 4 shows that a held key adds no jump and that
    // a log entry is printed with its own frame, not repeated.
    EXPECT_FALSE(LogHas(LineOfFrame(r, 4), "jump"));
}

TEST_F(RunnerTest, AControlEventPressesTheKeyboardKeyBoundToTheControl) {
    // The fixture's input catalogue binds "Jump" to space.
    std::string script = WriteFile("input.jsonl", "{\"frame\": 2, \"control\": \"Jump\", \"down\": true}\n");
    SimResult r =
        RunSim(WalkArgs(3, {"--input", script, "--watch", "field:Mover.SimTestMover.pressedAtFrame"}));
    ASSERT_EQ(r.code, 0) << r.output;
    // The component asks for the space key and knows nothing of controls, so a 2 here means that
    // the event was turned into a key press.
    EXPECT_EQ(LineOfFrame(r, 3)["probes"]["field:Mover.SimTestMover.pressedAtFrame"], 2);

    std::string unknown =
        WriteFile("unknown.jsonl", "{\"frame\": 2, \"control\": \"Fly\", \"down\": true}\n");
    SimResult refused = RunSim(WalkArgs(3, {"--input", unknown}));
    EXPECT_EQ(refused.code, 2);
    // A single line holding the error means that the run was refused before the loaded scene was
    // reported.
    ASSERT_EQ(refused.lines.size(), 1u) << refused.output;
    EXPECT_NE(refused.lines[0]["error"].get<std::string>().find("no control \"Fly\""), std::string::npos);
}

TEST_F(RunnerTest, AClickEventTapsTheNamedObjectThroughTheEventSystem) {
    std::string script = WriteFile("input.jsonl",
                                   "{\"frame\": 2, \"click\": \"PlayButton\"}\n"
                                   "{\"frame\": 3, \"click\": \"Nobody\"}\n");
    SimResult r = RunSim({"--content", kFixture, "--scene", "Menu", "--frames", "3", "--input", script,
                          "--watch", "field:PlayButton.SimTestClickCounter.clicks"});
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(LineOfFrame(r, 1)["probes"]["field:PlayButton.SimTestClickCounter.clicks"], 0);
    EXPECT_EQ(LineOfFrame(r, 2)["probes"]["field:PlayButton.SimTestClickCounter.clicks"], 1);
    // A click on an object that is not there is logged in its frame and the run still ends with
    // code 0. An unknown control, by contrast, stops the run before it starts.
    EXPECT_TRUE(LogHas(LineOfFrame(r, 3), "no active object \"Nobody\"")) << r.output;
}

TEST_F(RunnerTest, ProbesPrintTheirValuesWithAFixedNumberFormat) {
    std::string script = WriteFile("input.jsonl", "{\"frame\": 1, \"key\": \"space\", \"down\": true}\n");
    SimResult r = RunSim(WalkArgs(30, {"--input", script,
                                       "--watch", "pos:Mover",
                                       "--watch", "pos:Crate1",
                                       "--watch", "active:Hidden",
                                       "--watch", "active:Mover",
                                       "--watch", "pos:Nobody",
                                       "--watch", "scene",
                                       "--watch", "saved:int:SimTestJumps",
                                       "--watch", "saved:string:SimTestJumps",
                                       "--watch", "field:Mover.SimTestMover.speed",
                                       "--watch", "vel:Faller",
                                       "--watch", "vel:Mover"}));
    ASSERT_EQ(r.code, 0) << r.output;
    // Compared as raw text from the last frame's line onwards, because parsing would turn 0.5000
    // into 0.5 and hide the fixed number of decimals.
    const std::string last = r.output.substr(r.output.rfind("{\"frame\":30"));
    EXPECT_NE(last.find(R"("pos:Mover":[0.5000,0.0000])"), std::string::npos) << last;
    EXPECT_NE(last.find(R"("pos:Crate1":[2.0000,1.0000])"), std::string::npos) << last;
    // One fragment spans four probes, so it also pins their order to that of the command line. An
    // inactive object gives false, a missing one null.
    EXPECT_NE(last.find(R"("active:Hidden":false,"active:Mover":true,"pos:Nobody":null,"scene":"Walk")"),
              std::string::npos)
        << last;
    // The value was saved as a whole number, so asking for it as a string gives null and not a
    // converted text.
    EXPECT_NE(last.find(R"("saved:int:SimTestJumps":1,"saved:string:SimTestJumps":null)"), std::string::npos)
        << last;
    EXPECT_NE(last.find(R"("field:Mover.SimTestMover.speed":1.0000)"), std::string::npos) << last;
    // Half a second of falling from rest under the default gravity.
    const json& velocity = LineOfFrame(r, 30)["probes"]["vel:Faller"];
    EXPECT_EQ(velocity[0], 0.0);
    EXPECT_LT(velocity[1].get<double>(), -4.0);
    // An object with no velocity to report gives null, which keeps it apart from one that is
    // standing still.
    EXPECT_TRUE(LineOfFrame(r, 30)["probes"]["vel:Mover"].is_null());
}

TEST_F(RunnerTest, ReportsEveryKthFrameAndTheLastWithTheLogOfTheFramesInBetween) {
    std::string script = WriteFile("input.jsonl", "{\"frame\": 3, \"key\": \"space\", \"down\": true}\n");
    SimResult r = RunSim(WalkArgs(10, {"--input", script, "--every", "4"}));
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<int> frames;
    for (const json& line : r.lines) frames.push_back(line["frame"].get<int>());
    // Multiples of 4 starting with the loaded scene, and then frame 10, which is no multiple but
    // is the last.
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 8, 10}));
    // The jump happened in frame 3, which has no line of its own, so its log entry is carried over
    // to the next reported frame.
    EXPECT_TRUE(LogHas(LineOfFrame(r, 4), "jump 1"));
}

TEST_F(RunnerTest, BadContentIsReportedInTheFirstLineAndTheSceneStillRuns) {
    SimResult r =
        RunSim({"--content", kFixture, "--scene", "Mistakes", "--frames", "6", "--watch", "pos:Mover",
                "--watch", "field:Mover.SimTestMover.pressedAtFrame", "--watch", "active:Middle"});
    ASSERT_EQ(r.code, sim::Runner::kExitLoadedWithErrors) << r.output;
    const json& loaded = LineOfFrame(r, 0);
    // The common start of the messages: file, object, component and field, so that a mistake can
    // be found in the content.
    const std::string field = "scenes/Mistakes.json: object \"Mover\": component \"SimTestMover\": field ";
    EXPECT_TRUE(LogHas(loaded, field + "\"jumps\": expected a whole number")) << r.output;
    EXPECT_TRUE(
        LogHas(loaded, field + "\"pressedAtFrame\": expected a whole number from -2147483648 to 2147483647"))
        << r.output;
    // A template holding a copy of itself is cut at the copy instead of growing without end.
    EXPECT_TRUE(
        LogHas(loaded, "templates/Loop.json: object \"Loop\": template \"Loop\" contains a copy of itself"))
        << r.output;
    // Six frames of 1/60 s at speed 1, so the sound fields of the component are still applied. The
    // exact comparison holds because the value is read from text with four decimals.
    EXPECT_EQ(LineOfFrame(r, 6)["probes"]["pos:Mover"][0].get<double>(), 0.1);
    // The value that did not fit was not stored, and the field kept its default.
    EXPECT_EQ(LineOfFrame(r, 6)["probes"]["field:Mover.SimTestMover.pressedAtFrame"], -1);
    EXPECT_EQ(LineOfFrame(r, 6)["probes"]["active:Middle"], true);
}

TEST_F(RunnerTest, RefusesNamesThatAreNotScenesOfTheProject) {
    // A scene is accepted by its name in the project and not by where a path leads. "Walk/../Walk"
    // is refused although "Walk" itself is a scene of the fixture.
    for (std::string name :
         {"../x", "Nope", "scenes/Walk", "/etc/passwd", "Walk/../Walk", "../sim/scenes/Walk"}) {
        SimResult r = RunSim({"--content", kFixture, "--scene", name, "--frames", "2"});
        // Code 1 stands for a run that failed on its content. Mistakes in probes and scripts give
        // 2 in the tests below.
        EXPECT_EQ(r.code, 1) << name;
        ASSERT_EQ(r.lines.size(), 1u) << r.output;
        EXPECT_NE(r.lines[0]["error"].get<std::string>().find("could not be loaded"), std::string::npos);
        EXPECT_TRUE(LogHas(r.lines[0], "is not a scene of the game")) << r.output;
    }
}

TEST_F(RunnerTest, BadProbesAndScriptEventsStopTheRunBeforeTheFirstFrame) {
    struct Case {
        std::vector<std::string> extra;
        std::string script;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--watch", "nope:x"}, "", "unknown probe \"nope:x\""},
        {{"--watch", "pos:"}, "", "needs an object name"},
        {{"--watch", "field:Mover.NoSuchType.speed"}, "", "unknown component \"NoSuchType\""},
        {{"--watch", "field:Mover.SimTestMover.nope"}, "", "has no field \"nope\""},
        {{"--watch", "saved:long:K"}, "", "unknown saved type \"long\""},
        {{"--watch", "state:NoSuchState"}, "", "probe \"state:NoSuchState\": "},
        {{}, "{\"frame\": 1, \"key\": \"nokey\", \"down\": true}", "line 1: unknown key \"nokey\""},
        {{},
         "\n{\"frame\": 0, \"key\": \"space\", \"down\": true}",
         "line 2: \"frame\" must be a whole number"},
        {{}, "{\"frame\": 1, \"key\": \"space\"}", "needs \"down\""},
        {{}, "{\"frame\": 1, \"axis\": \"W axis\", \"value\": 1}", "unknown axis"},
        {{}, "{\"frame\": 1, \"touch\": 0, \"phase\": \"held\", \"x\": 1, \"y\": 1}", "\"phase\" must be"},
        {{}, "{\"frame\": 1, \"key\": \"space\", \"down\": true, \"mouse\": 0}", "has both"},
        {{}, "{\"frame\": 1, \"key\": \"space\", \"down\": true, \"dwn\": 1}", "unknown field \"dwn\""},
        {{}, "[{\"frame\": 1, \"click\": 3}]", "event 0: \"click\" must be a string"},
        {{}, "{\"frame\": 1,", "line 1: not valid JSON"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> extra = c.extra;
        if (!c.script.empty()) extra.insert(extra.end(), {"--input", WriteFile("bad.jsonl", c.script)});
        SimResult r = RunSim(WalkArgs(3, extra));
        EXPECT_EQ(r.code, 2) << c.expected;
        ASSERT_FALSE(r.lines.empty()) << c.expected;
        // The error has to be in the very first line, ahead of other output.
        EXPECT_NE(r.lines[0]["error"].get<std::string>().find(c.expected), std::string::npos) << r.output;
        // No frame may have been reported. An error text that mentions the field "frame" does not
        // match, because inside a JSON string its closing quote is preceded by a backslash.
        EXPECT_EQ(r.output.find("\"frame\""), std::string::npos) << r.output;
    }
}

TEST_F(RunnerTest, ScriptedTouchesAndMouseButtonsReachTheInput) {
    // Frame 4 carries two events for the same button: the one without "down" moves the held
    // pointer, and the next releases it. Events of one frame may also mix touch and mouse, as in
    // frame 3.
    std::string script =
        WriteFile("input.jsonl",
                  "{\"frame\": 1, \"touch\": 0, \"phase\": \"began\", \"x\": 100, \"y\": 200}\n"
                  "{\"frame\": 2, \"touch\": 0, \"phase\": \"moved\", \"x\": 120, \"y\": 200}\n"
                  "{\"frame\": 3, \"touch\": 0, \"phase\": \"ended\", \"x\": 120, \"y\": 200}\n"
                  "{\"frame\": 3, \"mouse\": 0, \"down\": true, \"x\": 5, \"y\": 6}\n"
                  "{\"frame\": 4, \"mouse\": 0, \"x\": 7, \"y\": 8}\n"
                  "{\"frame\": 4, \"mouse\": 0, \"down\": false, \"x\": 7, \"y\": 8}\n");
    SimResult r = RunSim(WalkArgs(5, {"--input", script, "--watch", "field:Mover.SimTestMover.touches",
                                      "--watch", "field:Mover.SimTestMover.mouseHeld"}));
    ASSERT_EQ(r.code, 0) << r.output;
    auto probe = [&](int frame, const char* field) {
        return LineOfFrame(r, frame)["probes"][std::string("field:Mover.SimTestMover.") + field];
    };
    EXPECT_EQ(probe(1, "touches"), 1);
    EXPECT_EQ(probe(2, "touches"), 1);
    EXPECT_EQ(probe(5, "touches"), 0);
    // A finger is down in this frame, yet the mouse button does not count as held.
    EXPECT_EQ(probe(2, "mouseHeld"), false);
    EXPECT_EQ(probe(3, "mouseHeld"), true);
    EXPECT_EQ(probe(5, "mouseHeld"), false);
    // An empty log in each line means that no event was complained about and that no key press
    // slipped in.
    for (const json& line : r.lines) EXPECT_TRUE(line["log"].empty()) << line.dump();
}

TEST_F(RunnerTest, AStoreFileKeepsTheRunsWritesAndCanBeDumpedAfterwards) {
    std::string store = (dir_ / "progress.db").string();
    std::string script = WriteFile("input.jsonl", "{\"frame\": 2, \"key\": \"space\", \"down\": true}\n");
    SimResult r = RunSim(WalkArgs(3, {"--input", script, "--store", store, "--dump-store", store}));
    ASSERT_EQ(r.code, 0) << r.output;
    // The dump writes key, type and value separated by tabs. The line break in front ties the
    // match to the start of a line.
    EXPECT_NE(r.output.find("\nSimTestJumps\tint\t1\n"), std::string::npos) << r.output;

    SimResult again = RunSim(WalkArgs(1, {"--store", store, "--watch", "saved:int:SimTestJumps"}));
    // Read at frame 0 and without an input script, so the 1 can only come from the file that the
    // first run left behind.
    EXPECT_EQ(LineOfFrame(again, 0)["probes"]["saved:int:SimTestJumps"], 1);
}

TEST_F(RunnerTest, ProgressThatCannotBeSavedAtTheEndFailsTheRun) {
    // The press makes the mover save "SimTestJumps", so there is progress to lose when the run
    // ends.
    const std::string script =
        WriteFile("input.jsonl", "{\"frame\": 2, \"key\": \"space\", \"down\": true}\n");
    const std::string store = (dir_ / "progress.db").string();
    struct Case {
        const char* name;
        std::string path;
        bool holdTheFile;  // another running copy saves to it
        const char* said;
    } cases[] = {
        {"folder missing", (dir_ / "gone" / "progress.db").string(), false, "could not be opened"},
        {"second copy", store, true, "another running copy of the game is using it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the condition so that the store stays open, and the file in use, until
        // the end of the case.
        std::unique_ptr<KeyValueStore> first;
        if (c.holdTheFile) first = OpenSqliteStore(c.path).store;
        SimResult r = RunSim(WalkArgs(3, {"--input", script, "--store", c.path}));
        EXPECT_EQ(r.code, 1) << r.output;
        ASSERT_FALSE(r.lines.empty());
        // The store's problem is already logged in the first line, but the run goes on. The
        // failure itself comes with the last line and the exit code.
        EXPECT_TRUE(LogHas(r.lines.front(), c.said)) << r.output;
        EXPECT_NE(r.lines.back()["error"].get<std::string>().find("could not be written"), std::string::npos)
            << r.output;
        if (first) {
            // The store that holds the file must not contain anything written by the refused run.
            EXPECT_FALSE(first->HasKey("SimTestJumps"));
        }
    }
}

TEST_F(RunnerTest, SceneFilesThatCannotBeReadAndUnreadableScriptsFailTheRun) {
    const std::string content = (dir_ / "content").string();
    std::filesystem::create_directories(content + "/scenes");
    // "Gone" is listed but has no file and "Broken" has one that is not JSON, so both pass the
    // check of the name and fail at reading.
    std::ofstream(content + "/project.json") << R"({"scenes": ["Gone", "Broken"]})";
    std::ofstream(content + "/scenes/Broken.json") << "{\"objects\": [}";
    for (const char* scene : {"Gone", "Broken"}) {
        SimResult r = RunSim({"--content", content, "--scene", scene, "--frames", "2"});
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_EQ(r.output.find("\"frame\""), std::string::npos) << r.output;
    }
    SimResult broken = RunSim({"--content", content, "--scene", "Broken", "--frames", "2"});
    ASSERT_FALSE(broken.lines.empty());
    // In the text {"objects": [} the opening bracket is character 13, and the brace that cannot
    // follow it is character 14.
    EXPECT_TRUE(LogHas(broken.lines[0], "scenes/Broken.json: line 1, column 14: not valid JSON"))
        << broken.output;

    // A folder given as the input script exists but cannot be read as a file, which counts as a
    // script mistake with code 2.
    SimResult folder = RunSim(WalkArgs(2, {"--input", dir_.string()}));
    EXPECT_EQ(folder.code, 2) << folder.output;
}

TEST(SimJsonText, TextThatIsNotUtf8IsReplacedSoEveryLineStaysValidJson) {
    // Bytes outside a valid sequence are replaced one by one, not once per broken sequence: the
    // two bytes of the cut character give two replacements, the three of the surrogate give three.
    // Valid characters of two, three and four bytes pass unchanged.
    struct Case {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain \xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "\"plain \xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82\""},
        {"bad \xff end", "\"bad \\ufffd end\""},
        {"cut \xe2\x82", "\"cut \\ufffd\\ufffd\""},
        {"overlong \xc0\xaf", "\"overlong \\ufffd\\ufffd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
    };
    for (const Case& c : cases) {
        std::string out;
        sim::AppendQuoted(out, c.text);
        EXPECT_EQ(out, c.quoted);
        EXPECT_TRUE(json::accept(out)) << out;
    }
}

TEST_F(RunnerTest, CommandLineMistakesAreExplained) {
    // The parser is called directly, since RunSim treats a refused command line as a test failure.
    // The screenshot case with frame 4 is refused because the run ends at frame 3.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--content", kFixture, "--frames", "3"}, "--scene is required"},
        {{"--scene", "Walk", "--frames", "3"}, "--content is required"},
        {WalkArgs(3, {"--store", "a.db", "--memory-store"}), "exclude each other"},
        {WalkArgs(3, {"--screenshot", "a.png"}), "go together"},
        {WalkArgs(3, {"--screenshot", "a.png", "--at-frame", "4"}), "after the last frame"},
        {WalkArgs(3, {"--every", "0"}), "--every"},
        {WalkArgs(3, {"--dt", "0"}), "--dt"},
        {WalkArgs(3, {"--frames", "x"}), "--frames"},
        {WalkArgs(3, {"--seed"}), "--seed needs a value"},
        {WalkArgs(3, {"--fast"}), "unknown option \"--fast\""},
    };
    for (const auto& [args, expected] : cases) {
        std::string error;
        EXPECT_FALSE(sim::ParseCommandLine(args, error)) << expected;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST_F(RunnerTest, ScreenshotsWithoutTheWindowBuildAreRefused) {
    // Frame 2 lies within the run and both options are given, so the command line itself is
    // accepted and the refusal comes from the Runner.
    SimResult r = RunSim(WalkArgs(3, {"--screenshot", (dir_ / "a.png").string(), "--at-frame", "2"}));
    EXPECT_EQ(r.code, 2);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0]["error"], "screenshots need the window build");
}

namespace {
/// Runs the real kestro-sim program; returns its exit code and output.
int RunTool(const std::string& scene, std::string& output) {
    // The shell splits this command, so the quotes keep a content path with spaces in one piece.
    // Error output is merged in, which makes it part of the failure message.
    std::string command = std::string(KESTRO_SIM_PATH) + " --content '" + kFixture + "' --scene " + scene +
                          " --frames 3 --watch pos:Crate1 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    // Reads until the program closes its output. Stopping earlier could leave it blocked on a full
    // pipe while pclose waits for it.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose returns a wait status and not the exit code, so it has to be unpacked. A program
    // ended by a signal gives -1, as does a pipe that could not be opened.
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST_F(RunnerTest, TheToolRunsTheFixtureAndExitsCleanly) {
    std::string output;
    EXPECT_EQ(RunTool("Crates", output), 0) << output;
    std::vector<json> lines = SplitLines(output);
    // Three frames and the loaded scene as frame 0. The loop below relies on this count when it
    // indexes the lines.
    ASSERT_EQ(lines.size(), 4u) << output;
    for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(lines[frame]["frame"], frame);
    EXPECT_EQ(lines[3]["probes"]["pos:Crate1"], json::array({2.0, 1.0}));
}

TEST_F(RunnerTest, ASceneLoadedWithErrorsStillPlaysAndExitsWithItsOwnCode) {
    std::string output;
    // The real tool has no test components: the scene's SimTestMover is a load error.
    EXPECT_EQ(RunTool("Walk", output), sim::Runner::kExitLoadedWithErrors) << output;
    std::vector<json> lines = SplitLines(output);
    ASSERT_EQ(lines.size(), 4u) << output;
    // The message has to be the first log entry of the first line, while the four lines above show
    // that the scene was still played to its end.
    EXPECT_NE(lines[0]["log"][0]["text"].get<std::string>().find("unknown component \"SimTestMover\""),
              std::string::npos);
}
