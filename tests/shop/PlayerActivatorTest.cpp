/*
 * Loads a level holding several characters and checks which of them the activator keeps, by saved
 * selection, by given identification or at random. The kept character is switched on and moved to
 * the top level, and the others are removed. The camera, the travel line and a finder stand before
 * the characters in the scene, so the choice must be made before their creation hooks look for the
 * player. The static Player references are checked as well, because they must end on the kept
 * character.
 */
#include "shop/PlayerActivator.h"

#include "engine/Random.h"
#include "life/PlayerLifeManager.h"
#include "player/CameraMovementInX.h"
#include "saved/PlayerProgress.h"
#include "tests/life/LevelFixture.h"
#include "world/LineOfTravel.h"

namespace {

using KestroSavedData::Player::PlayerSelection;
using nlohmann::json;

/// Stands for the level objects that look for the player in their own creation hook.
class PlayerFinder : public engine::Component {
    KESTRO_COMPONENT(PlayerFinder)
  public:
    // Filled once, during creation, and not looked up again, so it records what a search at that
    // early moment returned.
    engine::Ref<engine::GameObject> found;
    void onCreate() override {
        if (Player* p = engine::Engine::Current().FindObjectOfType<Player>()) found = p->gameObject().ref();
    }
};
KESTRO_REGISTER(PlayerFinder)

class PlayerActivatorTest : public LevelFixture {
  protected:
    // Relies on PlayerObject placing the Player component second, at index 1. The character is
    // authored inactive, so if it plays, the activator switched it on.
    static json Character(const std::string& name, int id) {
        json character = PlayerObject();
        character["name"] = name;
        character["active"] = false;
        character["components"][1]["playerIdentification"] = id;
        return character;
    }
    /// A level whose finder, camera and travel line come before the characters in scene order.
    void LoadLevel(json activator, json characters = json::array({Character("Ada", 0), Character("Bo", 1),
                                                                  Character("Cy", 2)})) {
        // Callers pass just the settings. In whatActivate, 0 keeps the character given by
        // playerToActivate, 1 the saved one and 2 a random one.
        activator["type"] = "PlayerActivator";
        // The array order is the scene order, and Characters must stay last: placed earlier, the
        // activator would be created first anyway and the tests would no longer show that the
        // others can find the player.
        Load(json::array({{{"name", "Finder"}, {"components", {{{"type", "PlayerFinder"}}}}},
                          {{"name", "Camera"}, {"components", {{{"type", "CameraMovementInX"}}}}},
                          {{"name", "Line"},
                           {"components",
                            {{{"type", "LineOfTravel"},
                              {"findPlayer", true},
                              {"playerObjectInLine", "marker"},
                              {"startOfScene", "start"},
                              {"endOfScene", "end"},
                              {"aPointUI", "start"},
                              {"bPointUI", "end"}}}},
                           {"children",
                            {{{"id", "marker"}, {"name", "Marker"}},
                             {{"id", "start"}, {"name", "Start"}},
                             {{"id", "end"}, {"name", "End"}, {"position", {10, 0, 0}}}}}},
                          Controller(),
                          {{"name", "Characters"},
                           {"position", {3, 1, 0}},
                           {"components", {activator}},
                           {"children", characters}}}));
    }
    bool Exists(const std::string& name) { return engine().FindObjectByName(name, true) != nullptr; }
};

TEST_F(PlayerActivatorTest, TheSavedCharacterIsTheOneThatPlaysAndEveryoneFindsIt) {
    // Cy is neither first in the list nor the default, so falling back to either would be noticed.
    PlayerSelection::SetPlayerUnlocked(2);
    PlayerSelection::SetPlayerSelected(2);
    LoadLevel({{"whatActivate", 1}});
    engine::GameObject& kept = Object("Cy");
    EXPECT_TRUE(kept.activeInHierarchy());
    EXPECT_EQ(kept.parent(), nullptr) << "the kept character is a top-level object";
    // The 3 comes from the parent, which stands at (3, 1, 0). Leaving the parent without keeping
    // the world position would lose it.
    EXPECT_EQ(kept.transform().position().x, 3) << "and keeps its world position";
    EXPECT_FALSE(Exists("Ada"));
    EXPECT_FALSE(Exists("Bo"));
    // The settings did not give this field: the activator writes its choice into it, which is also
    // how the random test learns who was kept.
    EXPECT_EQ(Get<PlayerActivator>("Characters").playerToActivate, 2);
    EXPECT_EQ(Get<PlayerFinder>("Finder").found.get(), &kept)
        << "found in a creation hook before the activator's";
    EXPECT_EQ(Get<CameraMovementInX>("Camera").player.get(), &kept);
    ASSERT_EQ(Get<LineOfTravel>("Line").objectsToShowInLine.size(), 1u);
    EXPECT_EQ(Get<LineOfTravel>("Line").objectsToShowInLine[0].get(), &kept) << "the travel line follows it";
    EXPECT_EQ(Player::playerTransform.get(), &kept);
    EXPECT_EQ(Player::playerLifeManager.get(), kept.GetComponent<PlayerLifeManager>());
    EXPECT_EQ(Health(), 3) << "the kept character's life manager published its defaults";
}

TEST_F(PlayerActivatorTest, ASpecificCharacterIsKept) {
    LoadLevel({{"whatActivate", 0}, {"playerToActivate", 0}});
    EXPECT_TRUE(Object("Ada").activeInHierarchy());
    EXPECT_FALSE(Exists("Bo"));
    EXPECT_FALSE(Exists("Cy"));
}

TEST_F(PlayerActivatorTest, ARandomCharacterIsAnyOfTheCatalogue) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // Fixed seeds make the six draws repeatable. Which character comes out is left open; it
        // must lie within 0 to 2 and be the one published as the player.
        engine::Random::Seed(seed);
        LoadLevel({{"whatActivate", 2}});
        const int kept = Get<PlayerActivator>("Characters").playerToActivate;
        EXPECT_GE(kept, 0);
        EXPECT_LT(kept, 3);
        EXPECT_EQ(Player::playerTransform->GetComponent<Player>()->playerIdentification, kept);
    }
}

TEST_F(PlayerActivatorTest, WithoutAMatchTheFirstCharacterPlaysAndTheErrorNamesTheIdentification) {
    // The choice is made while the level loads, so the capture has to exist before that.
    engine::LogCapture log;
    // The characters have 0, 1 and 2, so 7 matches none and Ada, the first child, plays instead of
    // leaving the level without a player.
    LoadLevel({{"whatActivate", 0}, {"playerToActivate", 7}});
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "\"Characters\": no character has the identification 7"));
    EXPECT_TRUE(Object("Ada").activeInHierarchy());
    EXPECT_EQ(Player::playerTransform.get(), &Object("Ada"));
    EXPECT_FALSE(Exists("Bo"));
}

TEST_F(PlayerActivatorTest, TwoCharactersWithTheKeptIdentificationBothPlay) {
    // With whatActivate left out, playerToActivate decides. The match is on the identification and
    // not on the place in the list: Bo has 1 but stands at position 0. Every match is kept, not
    // just the first.
    LoadLevel({{"playerToActivate", 1}},
              json::array({Character("Bo", 1), Character("BoToo", 1), Character("Cy", 2)}));
    EXPECT_TRUE(Object("Bo").activeInHierarchy());
    EXPECT_TRUE(Object("BoToo").activeInHierarchy());
    EXPECT_FALSE(Exists("Cy"));
}

TEST_F(PlayerActivatorTest, ACharacterAuthoredActiveThatIsNotKeptLeavesTheKeptOnePublished) {
    // An active character can come up as the player on its own. Ada also stands after Bo here, so
    // neither her start nor her removal may leave the shared reference on her or empty.
    json ada = Character("Ada", 0);
    ada["active"] = true;
    LoadLevel({{"playerToActivate", 1}}, json::array({Character("Bo", 1), ada}));
    EXPECT_FALSE(Exists("Ada"));
    EXPECT_EQ(Player::playerTransform.get(), &Object("Bo"));
}

}  // namespace
