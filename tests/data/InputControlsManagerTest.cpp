/*
 * Pins the fixed key-name tables and checks how key codes in the catalogue are held against them.
 * Codes are stored as positions in these tables, so moving or inserting a name would silently
 * rebind existing catalogues; the sizes and sampled positions guard against that. The table tests
 * need no catalogue file and use plain TEST, while the range test serves an edited fixture.
 */
#include "data/InputControlsManager.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using Tables = InputControlsManager;

TEST(InputControlsManagerKeyNames, TablesHaveTheirFixedSizes) {
    EXPECT_EQ(Tables::CustomKeyCodesPC().size(), 140u);
    EXPECT_EQ(Tables::CustomKeyCodesJoystick().size(), 100u);
    EXPECT_EQ(Tables::CustomKeyCodesJoystickAxis().size(), 28u);
    EXPECT_EQ(Tables::CursorEvents().size(), 6u);
}

// Samples the ends of runs and the irregular names, where a shifted or missing entry would show.
TEST(InputControlsManagerKeyNames, NamesSitAtTheirFixedPositions) {
    struct Case {
        // A reference, so the rows share the tables and don't copy them.
        const std::vector<std::string>& table;
        size_t index;
        const char* name;
    };
    // Regular runs can be computed. Digit d sits at 21 + d, so alpha 9 is at 30, and the letters
    // fill 44 to 69. Button b of joystick j sits at 20 * j + b, so joystick 2 button 7 is at 47;
    // the first 20 names belong to no particular joystick. Axis names are one ahead of their
    // position, with 11th to 13th as exceptions to the st, nd and rd endings.
    const Case cases[] = {
        {Tables::CustomKeyCodesPC(), 0, "backspace"},
        {Tables::CustomKeyCodesPC(), 8, "double quote"},
        {Tables::CustomKeyCodesPC(), 20, "slash"},
        {Tables::CustomKeyCodesPC(), 21, "alpha 0"},
        {Tables::CustomKeyCodesPC(), 30, "alpha 9"},
        {Tables::CustomKeyCodesPC(), 43, "back quote"},
        {Tables::CustomKeyCodesPC(), 44, "a"},
        {Tables::CustomKeyCodesPC(), 69, "z"},
        {Tables::CustomKeyCodesPC(), 70, "delete"},
        {Tables::CustomKeyCodesPC(), 80, "keypad 9"},
        {Tables::CustomKeyCodesPC(), 87, "keypad equals"},
        {Tables::CustomKeyCodesPC(), 91, "left"},
        {Tables::CustomKeyCodesPC(), 97, "f1"},
        {Tables::CustomKeyCodesPC(), 111, "f15"},
        {Tables::CustomKeyCodesPC(), 127, "alt gr"},
        {Tables::CustomKeyCodesPC(), 132, "menu"},
        {Tables::CustomKeyCodesPC(), 139, "mouse 6"},
        {Tables::CustomKeyCodesJoystick(), 0, "joystick button 0"},
        {Tables::CustomKeyCodesJoystick(), 19, "joystick button 19"},
        {Tables::CustomKeyCodesJoystick(), 20, "joystick 1 button 0"},
        {Tables::CustomKeyCodesJoystick(), 47, "joystick 2 button 7"},
        {Tables::CustomKeyCodesJoystick(), 73, "joystick 3 button 13"},
        {Tables::CustomKeyCodesJoystick(), 99, "joystick 4 button 19"},
        {Tables::CustomKeyCodesJoystickAxis(), 0, "X axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 1, "Y axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 2, "3rd axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 3, "4th axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 10, "11th axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 11, "12th axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 12, "13th axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 20, "21st axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 21, "22nd axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 22, "23rd axis"},
        {Tables::CustomKeyCodesJoystickAxis(), 27, "28th axis"},
        {Tables::CursorEvents(), 1, "Touch or click in screen"},
        {Tables::CursorEvents(), 5, "Swipe left"},
    };
    // at() throws for a position past the end, so a table that is too short fails the test and is
    // not read out of bounds.
    for (const auto& c : cases) EXPECT_EQ(c.table.at(c.index), c.name) << "index " << c.index;
}

class InputControlsManagerTest : public CatalogueTest {};

TEST_F(InputControlsManagerTest, KeyCodeOutsideItsTableIsReported) {
    nlohmann::json document = Fixture("Data/InputControlsManager");
    document["keyCodeJoystick"][0] = 28;  // control 0 is an axis: 28 names
    // One past the end: the 140 names occupy positions 0 to 139.
    document["keyCodePC"][1] = 140;
    Serve("Data/InputControlsManager", document);
    engine::LogCapture log;
    InputControlsManager::instance();
    // Both mistakes must show up after one load, so checking goes on after the first.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Data/InputControlsManager: keyCodeJoystick[0]: 28 is not a position in "
                             "CustomKeyCodesJoystickAxis (28 entries)"));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error,
                     "Data/InputControlsManager: keyCodePC[1]: 140 is not a position in CustomKeyCodesPC"));
}

}  // namespace
