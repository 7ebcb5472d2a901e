// What a designer reads about a mistake in a scene: the file, the object, the component, the
// field, and for typos the name that was probably meant.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NearestName.h"
#include "tests/support/TempContent.h"

namespace {

// Runs one scene through a fresh engine and returns the error lines, each ended by a newline, so a
// caller can search the whole text at once. Lines of other levels are dropped. The outcome of the
// load itself goes out through loaded.
std::string LoadErrors(const std::string& sceneText, bool& loaded) {
    testsupport::TempContent content;
    content.WriteScene("Broken", sceneText);
    // The capture exists before the engine, so whatever the engine logs from its construction on
    // is held. Locals go in reverse order, so the engine is destroyed while the capture and the
    // scene files are still there.
    engine::LogCapture log;
    engine::Engine engine;
    loaded = engine.LoadSceneNow("Broken");
    std::string all;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) all += line.text + "\n";
    return all;
}

TEST(LoadErrorTextTest, EachMistakeIsNamedWithWhereItIsAndWhatWasMeant) {
    struct Case {
        const char* what;
        const char* scene;
        const char* expected;
    };
    // The column in the last case counts from 1 on the second line of the text: two spaces, then
    // the brace at 3, "name" from 4 to 9, "Ground" from 12 to 19, the comma at 20 and the stray
    // closing brace at 21.
    const Case cases[] = {
        {"a misspelt component",
         R"({"objects": [{"name": "Ground", "components": [{"type": "ChainColider2D"}]}]})",
         R"(scenes/Broken.json: object "Ground": unknown component "ChainColider2D"; did you mean ChainCollider2D?)"},
        {"a misspelt field",
         R"({"objects": [{"name": "Ground", "components": [{"type": "BoxCollider2D", "sise": [1, 1]}]}]})",
         R"(object "Ground": component "BoxCollider2D": unknown field "sise"; did you mean size?)"},
        {"a misspelt object key", R"({"objects": [{"name": "Ground", "postion": [1, 1]}]})",
         R"(object "Ground": unknown field "postion"; did you mean position?)"},
        {"a JSON syntax error", "{\"objects\": [\n  {\"name\": \"Ground\",}\n]}",
         "scenes/Broken.json: line 2, column 21: not valid JSON: syntax error while parsing object key - "
         "unexpected '}'; expected string literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool loaded = false;
        const std::string errors = LoadErrors(c.scene, loaded);
        // A substring is enough, so a case may leave out the file prefix that the first one spells
        // out.
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
}

TEST(LoadErrorTextTest, ANameFarFromEveryKnownOneSuggestsNothing) {
    // The suggestion brings its own leading "; " and is empty when no name is near, so it can be
    // appended to a message without a check. A difference in case or one missing letter still
    // counts as near.
    EXPECT_EQ(engine::DidYouMean("Zebra", {"BoxCollider2D", "Camera"}), "");
    EXPECT_EQ(engine::DidYouMean("camera", {"BoxCollider2D", "Camera"}), "; did you mean Camera?");
    EXPECT_EQ(engine::DidYouMean("Camra", {"BoxCollider2D", "Camera"}), "; did you mean Camera?");
}

TEST(LoadErrorTextTest, AnUnsetRequiredReferenceIsNamed) {
    testsupport::TempContent content;
    // The jump asks its ground checker every physics step; it is not set.
    content.WriteScene("Broken", R"({"objects": [{"name": "Hero", "components": [{"type": "Body2D"},
        {"type": "PlayerHorizontalMovement"}, {"type": "PlayerJump"}]}]})");
    engine::LogCapture log;
    engine::Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Broken"));
    // Loading succeeds with the reference unset; the message is looked for after a frame long
    // enough to reach the physics step.
    engine.Frame(0.02f);
    bool named = false;
    for (const auto& line : log.lines())
        named |= line.text.find("a required reference is not set") != std::string::npos &&
                 line.text.find("(not set: groundChecker)") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
