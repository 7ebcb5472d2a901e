/*
 * Runs the MoveObjectToCurrentLevelBox component in small scenes written as JSON and reads where
 * it left the object named by objectToMove. Progress is stored before a scene is started, because
 * the cleared levels decide which LevelBox is the target. With moveToExactPosition the object
 * takes the coordinates of that box; otherwise it takes their negative, which scrolls a container
 * so that the box comes to its origin. Two scene builders supply the boxes: Menu has one container
 * for both worlds, TwoPages one page for each world with its own marker and mover.
 */
#include "levelflow/MoveObjectToCurrentLevelBox.h"

#include "engine/ui/RectTransform.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

// Boxes of levels 1-4 of World 1 at x 100..400 and of level 1 of World 2 at x 900, inside a
// scrolled container; the marker and the container start at (5, 7).
std::string Menu(const std::string& moverFields) {
    // Level Index 5 is the first level of World 2, so i == 5 leaves the 100-step row and goes to x
    // 900. The comma is put before every box but the first, as JSON allows none after the last
    // element.
    std::string boxes;
    for (int i = 1; i <= 5; ++i)
        boxes += std::string(i > 1 ? "," : "") + R"({"name": "Box)" + std::to_string(i) +
                 R"(", "position": [)" + std::to_string(i == 5 ? 900 : 100 * i) + R"(, 40], "components": [
                 {"type": "LevelBox", "level": {"Index": )" +
                 std::to_string(i) + "}}]}";
    // moverFields is pasted after the type and a comma, so it has to hold at least one field and
    // no braces of its own. The marker's z of 3 shows whether a move leaves the depth alone.
    return R"({"objects": [{"name": "Container", "position": [5, 7], "children": [)" + boxes + R"(]},
        {"name": "Marker", "position": [5, 7, 3]},
        {"name": "Mover", "components": [{"type": "MoveObjectToCurrentLevelBox", )" +
           moverFields + "}]}]}";
}

class MoveObjectToCurrentLevelBoxTest : public MenuSceneTest {
  protected:
    // Local coordinates: Box3 sits at x 300 inside a container that is itself at x 5, and the
    // marker is expected at 300, not 305.
    engine::Vec3 Position(const char* name) const { return Object(name).transform().localPosition(); }
};

// With levels 1 and 2 cleared the next one is level 3, whose box is at (300, 40). The marker goes
// to 300 and 40, the container to -300 and -40, and an axis that is not copied keeps its starting
// 5 or 7.
TEST_F(MoveObjectToCurrentLevelBoxTest, PlacesOrScrollsToTheBoxOfTheNextLevel) {
    struct Case {
        const char* fields;
        const char* moved;
        engine::Vec3 expected;
    };
    // The last case leaves moveToExactPosition out and still expects the negated y, -40, so it
    // also pins the default of that field.
    const Case cases[] = {
        {R"("objectToMove": "Marker", "moveToExactPosition": true)", "Marker", {300, 40, 3}},
        {R"("objectToMove": "Marker", "moveToExactPosition": true, "dontCopyYPos": true)",
         "Marker",
         {300, 7, 3}},
        {R"("objectToMove": "Container", "moveToExactPosition": false, "dontCopyYPos": true)",
         "Container",
         {-300, 7, 0}},
        {R"("objectToMove": "Container", "dontCopyXPos": true)", "Container", {5, -40, 0}},
    };
    for (const Case& c : cases) {
        content.WriteScene("Menu", Menu(c.fields));
        // The empty store has to be in place before ClearLevels records progress, and the progress
        // before Start, when the mover looks for its box.
        engine::InstallStore(engine::MakeMemoryStore());
        ClearLevels({"World 1 - Level 1", "World 1 - Level 2"});
        Start("Menu");
        const engine::Vec3 p = Position(c.moved);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.fields;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.fields;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4) << c.fields;
    }
}

// Clearing the four levels of World 1 makes World 2 the current world, and its first box is the
// one at x 900.
TEST_F(MoveObjectToCurrentLevelBoxTest, FindsTheFirstBoxOfTheCurrentWorld) {
    content.WriteScene("Menu",
                       Menu(R"("whatToLookFor": 1, "objectToMove": "Marker", "moveToExactPosition": true)"));
    ClearLevels({"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 1 - Level 4"});
    Start("Menu");
    EXPECT_NEAR(Position("Marker").x, 900, 1e-4);
}

// Each level that has a box here is cleared, so none matches. hideWhenNoBox is not set, and the
// marker just keeps its starting (5, 7).
TEST_F(MoveObjectToCurrentLevelBoxTest, WithoutAMatchingBoxNothingMoves) {
    content.WriteScene("Menu", Menu(R"("objectToMove": "Marker", "moveToExactPosition": true)"));
    ClearLevels({"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 1 - Level 4",
                 "World 2 - Level 1"});
    Start("Menu");
    EXPECT_NEAR(Position("Marker").x, 5, 1e-4);
    EXPECT_NEAR(Position("Marker").y, 7, 1e-4);
}

// Two pages, World 1's boxes at x 100..400 and World 2's at 100..200, each with its marker at
// x 5 and a mover that keeps to its page's boxes and hides the marker without a match.
std::string TwoPages() {
    // first is the level Index of the page's first box: page("2", 5, 2) gives indexes 5 and 6 at x
    // 100 and 200. Every box may end in a comma because the marker always follows as the last
    // child.
    auto page = [](const std::string& w, int first, int count) {
        std::string boxes;
        for (int i = 0; i < count; ++i)
            boxes += R"({"name": "W)" + w + "Box" + std::to_string(i + 1) + R"(", "position": [)" +
                     std::to_string(100 * (i + 1)) +
                     R"(, 40], "components": [{"type": "LevelBox", "level": {"Index": )" +
                     std::to_string(first + i) + "}}]},";
        const std::string mover =
            R"("objectToMove": "Marker)" + w + R"(", "levelBoxesParent": "Page)" + w + "\"";
        return R"({"name": "Page)" + w + R"(", "children": [)" + boxes + R"({"name": "Marker)" + w +
               R"(", "position": [5, 7]}]}, {"name": "Mover)" + w +
               R"(", "components": [{"type": "MoveObjectToCurrentLevelBox", "moveToExactPosition": true,
                   "hideWhenNoBox": true, )" +
               mover + "}]}";
    };
    return R"({"objects": [)" + page("1", 1, 4) + "," + page("2", 5, 2) + "]}";
}

// Page 1 holds levels 1 to 4 and page 2 levels 5 and 6. With two levels cleared the next is level
// 3, so Marker1 stands at 300 and Marker2 is hidden; with four cleared it is level 5, the first
// box of page 2, and the roles swap.
TEST_F(MoveObjectToCurrentLevelBoxTest, EachPagesMarkerKeepsToItsOwnBoxesAndHidesWithoutOne) {
    struct Case {
        std::initializer_list<const char*> cleared;
        float marker1X;  // 0: hidden
        float marker2X;
    };
    const Case cases[] = {
        {{}, 100, 0},
        {{"World 1 - Level 1", "World 1 - Level 2"}, 300, 0},
        {{"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 1 - Level 4"}, 0, 100},
        {{"World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3", "World 1 - Level 4",
          "World 2 - Level 1", "World 2 - Level 2"},
         0,
         0},
    };
    for (const Case& c : cases) {
        content.WriteScene("Menu", TwoPages());
        engine::InstallStore(engine::MakeMemoryStore());
        for (const char* id : c.cleared) KestroSavedData::Levels::SetLevelCleared(id, true);
        Start("Menu");
        for (const auto& [marker, x] : {std::pair{"Marker1", c.marker1X}, std::pair{"Marker2", c.marker2X}}) {
            SCOPED_TRACE(std::string(marker) + " with " + std::to_string(c.cleared.size()) +
                         " levels cleared");
            // An x of 0 can stand for hidden because no box on either page is at 0. A hidden
            // marker's position is not checked.
            ASSERT_EQ(Shown(marker), x != 0);
            if (x == 0) continue;
            EXPECT_NEAR(Position(marker).x, x, 1e-4);
            EXPECT_NEAR(Position(marker).y, 40, 1e-4);
        }
    }
}

// No level is cleared, so Box1 is the target. Its anchored x of 300 sends the strip to -300, while
// dontCopyYPos keeps the strip's own 12.
TEST_F(MoveObjectToCurrentLevelBoxTest, OnScreenElementsMoveByTheirAnchoredPosition) {
    content.WriteScene("Menu", UiScene(R"(
        {"name": "Strip", "components": [{"type": "RectTransform", "anchoredPosition": [0, 12]}], "children": [
            {"name": "Box1", "components": [{"type": "RectTransform", "anchoredPosition": [300, 50]},
                {"type": "LevelBox", "level": {"Index": 1}}]}]},
        {"name": "Mover", "components": [{"type": "MoveObjectToCurrentLevelBox", "objectToMove": "Strip",
            "dontCopyYPos": true}]})"));
    Start("Menu");
    const engine::Vec2 p = Object("Strip").GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(p.x, -300, 1e-4);
    EXPECT_NEAR(p.y, 12, 1e-4);
}

}  // namespace
