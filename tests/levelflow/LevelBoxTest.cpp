/*
 * Starts menu scenes written as JSON and checks which of a box's three child looks ends up active:
 * cleared, playable or locked. Box and LevelBoxOf write the scene text, and Look reads the active
 * children back as one string. What the player has cleared lives in the store, so a test fills it
 * before Start; the checks follow right after Start without running further frames.
 */
#include "levelflow/LevelBox.h"

#include "tests/menus/MenuSceneTest.h"

namespace {

/// A box with three hidden child looks named Cleared, Play and Locked.
std::string Box(const std::string& name, const std::string& type, const std::string& levelFields) {
    // The text in levelFields is pasted between two commas, so it must be non-empty JSON members
    // without a comma of their own at either end. Paths such as Box3/Cleared carry the box name
    // because several boxes in one scene have children of the same names.
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"(", )" + levelFields +
           R"(, "objectToAcivateIfLevelCleared": ")" + name +
           R"(/Cleared", "objectToActivateIfLevelUnlocked": ")" + name +
           R"(/Play", "objectToActivateIfLevelLocked": ")" + name + R"(/Locked"}], "children": [
            {"name": "Cleared", "active": false}, {"name": "Play", "active": false},
            {"name": "Locked", "active": false}]})";
}

std::string LevelBoxOf(int listNumber) {
    return Box("Box" + std::to_string(listNumber), "LevelBox",
               R"("level": {"Index": )" + std::to_string(listNumber) + "}");
}

class LevelBoxTest : public MenuSceneTest {
  protected:
    // Joins the active looks with a plus sign, so a box showing two of them gives Cleared+Play and
    // one showing none gives an empty string. Comparing with a single word therefore also proves
    // that the other two are hidden.
    std::string Look(const std::string& box) const {
        std::string shown;
        for (const char* look : {"Cleared", "Play", "Locked"})
            if (Object(box).FindChild(look)->activeSelf())
                shown += (shown.empty() ? "" : "+") + std::string(look);
        return shown;
    }
};

TEST_F(LevelBoxTest, ClearedLevelsShowClearedTheNextLevelPlayableAndTheRestLocked) {
    content.WriteScene("Menu", R"({"objects": [)" + LevelBoxOf(1) + "," + LevelBoxOf(2) + "," +
                                   LevelBoxOf(3) + "," + LevelBoxOf(4) + "," + LevelBoxOf(5) + "," +
                                   LevelBoxOf(6) + "]}");
    ClearLevels({"World 1 - Level 1", "World 1 - Level 2"});
    Start("Menu");
    EXPECT_EQ(Look("Box1"), "Cleared");
    EXPECT_EQ(Look("Box2"), "Cleared");
    EXPECT_EQ(Look("Box3"), "Play");
    EXPECT_EQ(Look("Box4"), "Locked");
    EXPECT_EQ(Look("Box5"), "Locked");
    EXPECT_EQ(Look("Box6"), "Cleared") << "a level that starts unlocked counts as cleared";
}

TEST_F(LevelBoxTest, BonusBoxIsPlayableOnceItsRequiredLevelIsClearedWhateverTheNextLevelIs) {
    struct Case {
        std::vector<const char*> cleared;
        const char* look;
    };
    const Case cases[] = {
        {{}, "Locked"},
        {{"World 1 - Level 3"}, "Play"},  // levels 1 and 2 are still to be played
        {{"World 1 - Level 3", "World 2 - Level 1"}, "Cleared"},
    };
    content.WriteScene("Menu",
                       "{\"objects\": [" +
                           Box("Bonus", "BonusLevelBox",
                               R"("bonusLevel": {"Index": 5}, "requiredLevelToUnlockIt": {"Index": 3})") +
                           "]}");
    for (const Case& c : cases) {
        // Each case needs an empty store, or levels cleared by the case before would still count.
        engine::InstallStore(engine::MakeMemoryStore());
        for (const char* id : c.cleared) KestroSavedData::Levels::SetLevelCleared(id, true);
        Start("Menu");
        EXPECT_EQ(Look("Bonus"), c.look) << c.cleared.size() << " levels cleared";
    }
}

TEST_F(LevelBoxTest, OneObjectServingAsLockedAndClearedLookStaysShownInBothStates) {
    // Badge starts hidden and Arrow starts shown, so both must be switched for the checks to pass.
    // Hiding the looks of other states after showing the current one would hide Badge again.
    content.WriteScene("Menu", R"({"objects": [
        {"name": "Box", "components": [{"type": "LevelBox", "level": {"Index": 2},
            "objectToAcivateIfLevelCleared": "Badge", "objectToActivateIfLevelLocked": "Badge",
            "objectToActivateIfLevelUnlocked": "Arrow"}]},
        {"name": "Badge", "active": false}, {"name": "Arrow"}]})");
    for (bool cleared : {true, false}) {  // level 1 stays the next level, so level 2 is never playable
        engine::InstallStore(engine::MakeMemoryStore());
        if (cleared) ClearLevels({"World 1 - Level 2"});
        Start("Menu");
        EXPECT_TRUE(Shown("Badge")) << "cleared " << cleared;
        EXPECT_FALSE(Shown("Arrow")) << "cleared " << cleared;
    }
}

TEST_F(LevelBoxTest, BoxWithoutLooksChangesNothingAndLogsNothing) {
    content.WriteScene("Menu", R"({"objects": [{"name": "Box", "components": [{"type": "LevelBox",
        "level": {"Index": 2}}]}, {"name": "Bystander"}]})");
    engine::LogCapture log;
    Start("Menu");
    EXPECT_TRUE(Shown("Bystander"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
