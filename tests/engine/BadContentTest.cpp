// Content however wrong (numbers beyond the float range, values nested without end) is
// reported with its file, object, component and field, and the game carries on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Material.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {

// Wraps `inner` in `depth` lists: Nested(2) gives [[0]].
std::string Nested(int depth, const std::string& inner = "0") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

class BadContentTest : public ::testing::Test {
  protected:
    /// Loads a scene holding one object "Rock" with `components` and steps it.
    void PlayRock(const std::string& components) {
        // The text is pasted between the list's brackets as it is, so a case may hold several
        // components parted by commas, as the "mass" case does.
        content.WriteScene("Bad", R"({"objects": [{"name": "Rock", "components": [)" + components + "]}]}");
        Engine engine;
        // A bad field costs the scene nothing more than an error: loading still succeeds.
        EXPECT_TRUE(engine.LoadSceneNow("Bad"));
        for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
    }
    // Holds the files a test writes, which the engines and loaders of that test then read.
    testsupport::TempContent content;
};

// The largest float is about 3.4e38. So 1e39 is refused while the field is read, with the field
// named, whereas 1e38 and 3e38 fit a float and are turned down only by the limit of 1000000 units.
TEST_F(BadContentTest, NumbersBeyondTheFloatRangeAreRefusedAtLoadAndFarOnesWhenShapesAreBuilt) {
    struct Case {
        const char* component;
        const char* expected;
    } cases[] = {
        {R"({"type": "BoxCollider2D", "size": [1e39, 1]})",
         R"(component "BoxCollider2D": field "size": [0]: expected a finite number)"},
        {R"({"type": "BoxCollider2D", "offset": [0, 1e39]})",
         R"(component "BoxCollider2D": field "offset": [1]: expected a finite number)"},
        {R"({"type": "CapsuleCollider2D", "size": [1, 1e39]})",
         R"(component "CapsuleCollider2D": field "size")"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1e39, 0], [0, 1]]})",
         R"(component "PolygonCollider2D": field "points": [1]: [0]: expected a finite number)"},
        {R"({"type": "CircleCollider2D", "radius": 1e39})",
         R"(component "CircleCollider2D": field "radius": expected a finite number)"},
        {R"({"type": "CircleCollider2D", "radius": -1e300})", R"(field "radius": expected a finite number)"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0], [1e39, 0]]})", R"(field "points": [1]: [0])"},
        {R"({"type": "Body2D", "mass": 1e39}, {"type": "CircleCollider2D"})", R"(field "mass")"},
        // Finite, but far beyond any level: the shape is left out.
        {R"({"type": "BoxCollider2D", "size": [1e38, 1]})",
         "BoxCollider2D: size: a number is not finite or lies beyond 1000000 units"},
        {R"({"type": "CapsuleCollider2D", "size": [3e38, 1e38], "direction": 1})",
         "CapsuleCollider2D: size:"},
        {R"({"type": "ChainCollider2D", "points": [[0, 0], [3e38, 0], [-3e38, 0]]})",
         "ChainCollider2D: points:"},
        {R"({"type": "EdgeCollider2D", "points": [[0, 0], [0, 3e38]]})", "EdgeCollider2D: points:"},
        {R"({"type": "CircleCollider2D", "radius": 3e38})", "CircleCollider2D: radius:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A new capture for each case keeps a message of an earlier one from satisfying this
        // check.
        LogCapture log;
        PlayRock(c.component);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.expected));
        // Only errors found while reading a field are also required to name the scene file and the
        // object; the messages about shapes have no "field" in them.
        if (std::string(c.expected).find("field") != std::string::npos) {
            EXPECT_TRUE(log.contains(LogLevel::Error, "scenes/Bad.json: object \"Rock\""));
        }
    }
}

// The same depth goes through each loader, and each fails in its own way: a false result, a null
// pointer, an empty optional or an error text, with the place given as line and column.
TEST_F(BadContentTest, ValuesNestedWithoutEndAreRefusedByEveryLoader) {
    const std::string deep = Nested(100000);
    content.Write("materials/Deep.json", R"({"shader": )" + deep + "}");
    content.Write("animations/Deep.json", R"({"states": {"idle": {"frames": [)" + deep + "]}}}");
    content.Write("resources/Data/Deep.json", R"({"list": )" + deep + "}");
    content.WriteTemplate("Deep", R"({"name": "Deep", "layer": )" + deep + "}");
    content.WriteScene("Deep", R"({"objects": [{"name": "Rock", "layer": )" + deep + "}]}");
    const std::string tooDeep = "nested deeper than 64";
    LogCapture log;
    {
        Engine engine;
        EXPECT_FALSE(engine.LoadSceneNow("Deep"));
        EXPECT_TRUE(log.contains(LogLevel::Error, "scenes/Deep.json: line 1, column "))
            << log.lines().back().text;
        EXPECT_EQ(engine.Instantiate(TemplateRef{"Deep"}, {}), nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Error, "templates/Deep.json: line 1"));
    }
    std::string error;
    EXPECT_EQ(Material::Load("Deep", &error), nullptr);
    EXPECT_NE(error.find(tooDeep), std::string::npos) << error;
    EXPECT_EQ(AnimationController::Load("Deep", "Rock"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "animations/Deep.json: line 1"));
    EXPECT_EQ(Resources::LoadJson("Data/Deep"), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "resource \"Data/Deep\": line 1"));

    // Written only now, so the first engine above ran without it; the engine constructed below
    // reads it.
    content.Write("project.json", R"({"scenes": [)" + deep + "]}");
    log.clear();
    Engine engine;
    // The object and its list open levels 1 and 2, the second at column 12. The nested lists start
    // at column 13 with level 3, so level 65, the first one too many, stands at column 75.
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "project.json: line 1, column 75: lists and objects are " + tooDeep));
}

TEST_F(BadContentTest, ErrorsDescribeABadValueBrieflyWithoutWalkingIntoIt) {
    // The object, the list and the rock take three levels, which with 60 more makes 63. That is
    // within the limit of 64, so the file parses and the error is about the layer's value.
    content.WriteScene("Bad", R"({"objects": [{"name": "Rock", "layer": )" + Nested(60) + "}]}");
    content.Write("materials/Odd.json", R"({"shader": {"name": ")" + std::string(5000, 'x') + R"("}})");
    LogCapture log;
    Engine engine;
    EXPECT_TRUE(engine.LoadSceneNow("Bad"));
    // Only the outermost list is described: it has one element, however deep that element goes.
    EXPECT_TRUE(log.contains("object \"Rock\": field \"layer\": unknown layer a list of 1 value"));
    std::string error;
    EXPECT_EQ(Material::Load("Odd", &error), nullptr);
    EXPECT_NE(error.find("unknown shader an object"), std::string::npos) << error;
    // A long string is cut to its first 40 characters, with dots after the closing quote.
    EXPECT_EQ(BriefJson(std::string(5000, 'y')), "\"" + std::string(40, 'y') + "\"...");
    EXPECT_EQ(BriefJson(nlohmann::json::parse("[1, [2]]")), "a list of 2 values");
    EXPECT_EQ(BriefJson(-2.5), "-2.5");
}

/// Stands for a drawing system meeting content it cannot draw.
class FailingSystem : public FrameSystem {
  public:
    // Raised before the throw, so it counts the calls that failed.
    int frames = 0;
    void endFrame() override {
        ++frames;
        throw std::out_of_range("sprite number 7 is not in the list");
    }
};

TEST_F(BadContentTest, AFrameSystemThatFailsLosesItsTurnAndPlayGoesOn) {
    Engine engine;
    FailingSystem failing;
    engine.AddSystem(&failing);
    LogCapture log;
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    // The system is called again in the second frame after failing in the first, and each failure
    // is logged.
    EXPECT_EQ(failing.frames, 2);
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("frame system end frame: sprite number 7 is not in the list"));
    // `failing` is declared after the engine and so destroyed before it; removing it here keeps
    // the engine from holding a dead pointer.
    engine.RemoveSystem(&failing);
}

/// Stands for a component whose field is wrong in a way it finds out every frame.
class FailsEveryFrame : public Component {
    KESTRO_COMPONENT(FailsEveryFrame)
  public:
    // Static, so a test can change the text without reaching the component the scene created.
    static inline const char* message = "control index 12 is outside the 9 input controls";
    void onUpdate() override { throw std::out_of_range(message); }
};
// Registration lets a scene name this class as a component "type".
KESTRO_REGISTER(FailsEveryFrame)

TEST_F(BadContentTest, AHookThatFailsTheSameWayEveryFrameIsReportedOnceAndAgainWhenItChanges) {
    content.WriteScene("Failing",
                       R"({"objects": [{"name": "Rock", "components": [{"type": "FailsEveryFrame"}]}]})");
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Failing"));
    LogCapture log;
    for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
    // Thirty frames fail with the same text and give one error.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("object \"Rock\": FailsEveryFrame frame: control index 12 is outside"));
    // A different text counts as a new failure: sixty failing frames end with two errors in all.
    FailsEveryFrame::message = "a required reference is not set";
    for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    // The message outlives the test, so its first value is put back for whatever runs next.
    FailsEveryFrame::message = "control index 12 is outside the 9 input controls";
}

// In the first case the brace that stands where a value is due is the eighth character of the
// second line. Depth 64 parses and the 65th bracket is reported at its own column. The 200
// brackets inside a string do not count, even after an escaped quote, which must not be taken for
// the string's end.
TEST(ContentJson, SyntaxErrorsSayWhereAndNestingIsCountedOutsideStrings) {
    struct Case {
        std::string text;
        const char* error;  // empty: parses
    } cases[] = {
        {"{\"a\": 1,\n  \"b\": }", "line 2, column 8: not valid JSON"},
        {"", "line 1, column 1: not valid JSON"},
        {R"({"points": [[0, 0], [1, 1e999]]})", "not valid JSON: number overflow parsing '1e999'"},
        {Nested(64), ""},
        {Nested(65), "line 1, column 65: lists and objects are nested deeper than 64"},
        {"[\"" + std::string(200, '[') + "\"]", ""},
        {"[\"\\\"" + std::string(200, '{') + "\"]", ""},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters to keep the trace of the long nested texts readable.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        auto j = ParseContentJson(c.text, error);
        EXPECT_EQ(j.has_value(), std::string(c.error).empty());
        // An empty expected text is found in any string, so for the cases that parse the check
        // above is the one that decides.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
