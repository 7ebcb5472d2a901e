/*
 * Checks the number that ShowNumberOfLevelsCleared writes into the Text on its own object.
 * Progress is stored first and the component then draws it when the scene starts or the object is
 * enabled again.
 */
#include "levelflow/ShowNumberOfLevelsCleared.h"

#include "engine/ui/Text.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

class ShowNumberOfLevelsClearedTest : public MenuSceneTest {
  protected:
    const std::string& TextOf(const char* name) const {
        return Object(name).GetComponent<engine::Text>()->text;
    }
};

// Two cleared levels plus the one that starts unlocked make 3, which the pattern "00 levels" pads
// to "03 levels". The world counters set no textFormat and print the bare number.
TEST_F(ShowNumberOfLevelsClearedTest, CountsOneWorldOrAllInTheDisplayPattern) {
    content.WriteScene("Menu", R"({"objects": [
        {"name": "Total", "components": [{"type": "Text"},
            {"type": "ShowNumberOfLevelsCleared", "showTotalOfLevelsCleared": true, "textFormat": "00 levels"}]},
        {"name": "World1", "components": [{"type": "Text"},
            {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 1}}]},
        {"name": "World2", "components": [{"type": "Text"},
            {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 2}}]}]})");
    ClearLevels({"World 1 - Level 1", "World 1 - Level 3"});
    Start("Menu");
    EXPECT_EQ(TextOf("Total"), "03 levels");  // World 2 - Level 2 starts unlocked
    EXPECT_EQ(TextOf("World1"), "2");
    EXPECT_EQ(TextOf("World2"), "1");
}

// Switching the object off leaves the old "0" in place although a level has been cleared by then;
// the new count appears on enabling.
TEST_F(ShowNumberOfLevelsClearedTest, RedrawsEachTimeItIsEnabled) {
    content.WriteScene("Menu", R"({"objects": [{"name": "World1", "components": [{"type": "Text"},
        {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 1}}]}]})");
    Start("Menu");
    EXPECT_EQ(TextOf("World1"), "0");
    ClearLevels({"World 1 - Level 4"});
    Object("World1").SetActive(false);
    EXPECT_EQ(TextOf("World1"), "0");
    Object("World1").SetActive(true);
    EXPECT_EQ(TextOf("World1"), "1");
}

TEST_F(ShowNumberOfLevelsClearedTest, WithoutATextItSaysSoAndCarriesOn) {
    content.WriteScene("Menu", R"({"objects": [{"name": "Counter", "components": [
        {"type": "ShowNumberOfLevelsCleared", "showTotalOfLevelsCleared": true}]}]})");
    // The capture has to exist before Start, since the message is logged while the scene comes up.
    engine::LogCapture log;
    Start("Menu");
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "ShowNumberOfLevelsCleared on \"Counter\": there is no Text"));
}

}  // namespace
