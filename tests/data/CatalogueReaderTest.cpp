/*
 * Feeds edited catalogue files to the data managers and checks the reported errors and the values
 * left in place of the bad content. The managers are reached through instance(), which loads a
 * catalogue on first use, so a file has to be served or removed before that call. The main test is
 * a table: each row breaks one thing in one fixture, names the single error expected and checks
 * the fallback. The remaining tests cover intact fixtures, absent files and enumerations written
 * as numbers.
 */
#include <functional>
#include <string>

#include "data/ClothingFactory.h"
#include "data/InputControlsManager.h"
#include "data/LevelsManager.h"
#include "data/OptionsOfPowers.h"
#include "data/PlayersManager.h"
#include "data/ScoreTypesManager.h"
#include "data/WeaponFactory.h"
#include "engine/Log.h"
#include "tests/data/CatalogueTestSupport.h"

using nlohmann::json;

namespace {

// One row of the table: edit changes a parsed copy of the fixture for file, expectedError is the
// full text of the only error allowed, and expectFallback runs after loading to look at the
// resulting values.
struct BadContentCase {
    const char* file;
    std::function<void(json&)> edit;
    std::string expectedError;
    std::function<void()> expectFallback;
};

// The returned references are ignored; calling instance() is what makes each catalogue load.
// Loading all of them also shows that a mistake in one file brings no errors from the others.
void LoadAllCatalogues() {
    LevelsManager::instance();
    PlayersManager::instance();
    ScoreTypesManager::instance();
    WeaponFactory::instance();
    ClothingFactory::instance();
    OptionsOfPowers::instance();
    InputControlsManager::instance();
}

// Keeps the texts in log order and drops other levels, so the result can be compared with a whole
// list of expected errors.
std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    return errors;
}

class CatalogueReaderTest : public CatalogueTest {};

TEST_F(CatalogueReaderTest, FixtureCataloguesLoadWithoutErrors) {
    engine::LogCapture log;
    LoadAllCatalogues();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors(log).empty()) << Errors(log).front();
}

TEST_F(CatalogueReaderTest, BadContentIsReportedWithFileAndFieldPathAndFallsBackToDefaults) {
    const BadContentCase cases[] = {
        {"Data/WeaponFactory", [](json& d) { d["weaponsData"][2]["timeToNextShot"] = "fast"; },
         "Data/WeaponFactory: weaponsData[2].timeToNextShot: expected a number",
         [] {
             // Only the bad field falls back, here to 0; the name shows that the rest of the row
             // was still read.
             const auto& rifle = WeaponFactory::instance().weaponsData.at(2);
             EXPECT_EQ(rifle.timeToNextShot, 0.0f);
             EXPECT_EQ(rifle.weaponGameObject.name, "Rifle");
         }},
        {"Data/PlayersManager", [](json& d) { d.erase("defaultPlayer"); },
         "Data/PlayersManager: defaultPlayer: missing field",
         [] {
             // A missing field gets its default while its neighbour in the same file, the three
             // player names, is kept.
             EXPECT_EQ(PlayersManager::instance().defaultPlayer, 0);
             EXPECT_EQ(PlayersManager::instance().playerNames.size(), 3u);
         }},
        {"Data/ScoreTypesManager", [](json& d) { d["ScoresData"][1]["colour"] = "red"; },
         "Data/ScoreTypesManager: ScoresData[1].colour: unknown field",
         [] { EXPECT_EQ(ScoreTypesManager::instance().ScoresData.at(1).defaultValue, 25.0f); }},
        {"Data/WeaponFactory",
         [](json& d) {
             // The fallback list has one entry, so each weapon is moved to category 0 first. A row
             // such as the rifle, which has category 1 in the fixture, would otherwise point past
             // that list and could add a second error.
             d["weaponCategories"] = "Melee";
             for (auto& weapon : d["weaponsData"]) weapon["weaponCategory"] = 0;
         },
         "Data/WeaponFactory: weaponCategories: expected a list",
         [] { EXPECT_EQ(WeaponFactory::instance().weaponCategories, std::vector<std::string>{"Default"}); }},
        {"Data/WeaponFactory", [](json& d) { d["weaponsData"][0]["weaponType"] = "Bow"; },
         "Data/WeaponFactory: weaponsData[0].weaponType: expected one of \"Gun\", \"MeleeWeapon\" (or its "
         "number 0 "
         "to 1)",
         [] {
             EXPECT_EQ(WeaponFactory::instance().weaponsData.at(0).weaponType,
                       WeaponFactory::WeaponType::Gun);
         }},
        {"Data/InputControlsManager", [](json& d) { d["keyCodePC"][1] = "space"; },
         "Data/InputControlsManager: keyCodePC[1]: expected an integer",
         [] {
             // The unreadable entry becomes 0 but keeps its place, so the codes still line up with
             // their controls.
             EXPECT_EQ(InputControlsManager::instance().keyCodePC, (std::vector<int>{91, 0}));
         }},
        {"Data/LevelsManager", [](json& d) { d["world"][1]["level"][2]["startUnlocked"] = 1; },
         "Data/LevelsManager: world[1].level[2].startUnlocked: expected true or false",
         [] { EXPECT_EQ(LevelsManager::instance().world.at(1).level.at(2).sceneName, "Forest-2"); }},
        {"Data/OptionsOfPowers", [](json& d) { d["defaultTimeForPower"].erase("jetpack"); },
         "Data/OptionsOfPowers: defaultTimeForPower.jetpack: missing field",
         [] {
             // Inside a nested object, too, only the missing member falls back; killerShield keeps
             // the 6 from the fixture.
             EXPECT_EQ(OptionsOfPowers::instance().defaultTimeForPower.jetpack, 0.0f);
             EXPECT_EQ(OptionsOfPowers::instance().defaultTimeForPower.killerShield, 6.0f);
         }},
        {"Data/ClothingFactory", [](json& d) { d["items"][1] = 7; },
         "Data/ClothingFactory: items[1]: expected an object",
         [] { EXPECT_EQ(ClothingFactory::instance().items.at(1).name, ""); }},
        {"Data/PlayersManager", [](json& d) { d["defaultPlayer"] = 2.5; },
         "Data/PlayersManager: defaultPlayer: expected an integer", [] {}},
        {"Data/ClothingFactory", [](json& d) { d = json::array(); },
         "Data/ClothingFactory: expected an object",
         [] { EXPECT_TRUE(ClothingFactory::instance().items.empty()); }},
        {"Data/ClothingFactory", [](json& d) { d["items"][0]["gameObjectOfItem"] = 3; },
         "Data/ClothingFactory: items[0].gameObjectOfItem: expected a template name (a string)", [] {}},
        {"Data/ClothingFactory", [](json& d) { d["items"][2]["category"] = 7; },
         "Data/ClothingFactory: items[2].category: 7 is not a position in itemCategories (3 entries)", [] {}},
        {"Data/WeaponFactory", [](json& d) { d["weaponNames"].erase(2); },
         "Data/WeaponFactory: weaponNames: has 2 entries but weaponsData has 3; the list is made to match",
         [] { EXPECT_EQ(WeaponFactory::instance().weaponNames.size(), 3u); }},
        {"Data/InputControlsManager", [](json& d) { d["useJoystickAxis"] = json::array({true}); },
         "Data/InputControlsManager: useJoystickAxis: has 1 entries but inputNames has 2; the list is made "
         "to match",
         [] {
             // One entry was given for two controls: the given true stays in front and the list is
             // filled up with false.
             EXPECT_EQ(InputControlsManager::instance().useJoystickAxis, (std::vector<bool>{true, false}));
         }},
        {"Data/LevelsManager", [](json& d) { d["world"][2]["level"] = json::array(); },
         "Data/LevelsManager: world[2].level: needs at least the placeholder level at position 0",
         [] { EXPECT_EQ(LevelsManager::instance().world.at(2).level.size(), 1u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedError);
        // Drops the catalogues loaded by the previous pass; without this, instance() would hand
        // back the old objects and the edited file would not be read.
        RestartGame();
        json document = Fixture(c.file);
        c.edit(document);
        Serve(c.file, document);
        engine::LogCapture log;
        LoadAllCatalogues();
        // Comparing whole lists rejects extra errors as well as a missing or differently worded
        // one.
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.expectedError});
        c.expectFallback();
        // Puts the intact fixture back so that the next row starts with only its own file broken.
        Serve(c.file, Fixture(c.file));
    }
}

TEST_F(CatalogueReaderTest, MissingCatalogueIsReportedAndKeepsEveryDefault) {
    // Both files must be gone before the first instance() call, since a catalogue that is already
    // loaded would not notice.
    Remove("Data/WeaponFactory");
    Remove("Data/LevelsManager");
    engine::LogCapture log;
    const WeaponFactory& weapons = WeaponFactory::instance();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Data/WeaponFactory: the catalogue could not be loaded; it keeps its defaults"));
    EXPECT_EQ(weapons.weaponCategories, std::vector<std::string>{"Default"});
    EXPECT_TRUE(weapons.weaponsData.empty());
    EXPECT_EQ(weapons.savingTypeOfBullets,
              WeaponFactory::TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel);

    // These queries go through the saved-progress functions. Without a levels file they still find
    // one world, whose placeholder level supplies the single entry "Select a level".
    EXPECT_EQ(KestroSavedData::Levels::GetNumberOfWorlds(), 1);
    EXPECT_EQ(KestroSavedData::Levels::GetListOfLevelIdentifications(),
              std::vector<std::string>{"Select a level"});
}

TEST_F(CatalogueReaderTest, EnumerationsAcceptTheirNumberAsWellAsTheirName) {
    json document = Fixture("Data/WeaponFactory");
    // Numbers count from 0 in the order of the enumeration: 1 is the all-guns value here and
    // MeleeWeapon for weaponType below.
    document["savingTypeOfBullets"] = 1;
    document["weaponsData"][1]["weaponType"] = 1;
    Serve("Data/WeaponFactory", document);
    engine::LogCapture log;
    const WeaponFactory& weapons = WeaponFactory::instance();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(weapons.savingTypeOfBullets, WeaponFactory::TypeSave::RestartBulletsOfAllGunsWhenRestartLevel);
    EXPECT_EQ(weapons.weaponsData.at(1).weaponType, WeaponFactory::WeaponType::MeleeWeapon);
}

}  // namespace
