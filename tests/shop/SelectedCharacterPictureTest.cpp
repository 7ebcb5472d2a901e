/*
 * Checks that the saved character's index picks an entry from a list of pictures and puts it into
 * an Image when the scene starts. The Image is on the same object or on another one given by name.
 * Where the list offers nothing usable, the sprite authored in the scene stays.
 */
#include "shop/SelectedCharacterPicture.h"

#include "engine/Log.h"
#include "saved/PlayerProgress.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

using KestroSavedData::Player::PlayerSelection;

class SelectedCharacterPictureTest : public MenuSceneTest {
  protected:
    // Returns a reference into the Image of the running scene, so it must be used before the next
    // Start.
    const std::string& SpriteOf(const char* name) const {
        return Object(name).GetComponent<engine::Image>()->sprite;
    }
};

// A picture on its own Image, and one drawn into another object's Image; both list two birds.
const char* kPictures = R"(
    {"name": "Portrait", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "drawn"},
        {"type": "SelectedCharacterPicture", "pictures": ["kestro", "wren"]}]},
    {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "drawn"}]},
    {"name": "IconSetter", "components": [{"type": "SelectedCharacterPicture", "pictures": ["k", ""],
        "image": "Icon"}]})";

TEST_F(SelectedCharacterPictureTest, ShowsThePictureOfTheChosenBirdAndKeepsItsOwnOtherwise) {
    struct Case {
        int chosen;
        const char* portrait;
        const char* icon;
        bool complaint;
    };
    // The chosen number is an index into both lists, which have two entries. Index 1 finds "wren"
    // and an empty string, and 2 lies past the end. An empty entry is a valid choice and brings no
    // complaint, while an index out of range does.
    const Case cases[] = {
        {0, "kestro", "k", false},
        {1, "wren", "drawn", false},  // an empty entry keeps the scene's picture
        {2, "drawn", "drawn", true},  // a bird the list does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        content.WriteScene("Menu", UiScene(kPictures));
        engine::InstallStore(engine::MakeMemoryStore());
        // Saved after the new store is installed, which would otherwise discard it, and before
        // Start, when the picture is chosen.
        PlayerSelection::SetPlayerSelected(c.chosen);
        engine::LogCapture log;
        Start("Menu");
        EXPECT_EQ(SpriteOf("Portrait"), c.portrait);
        EXPECT_EQ(SpriteOf("Icon"), c.icon);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "\"Portrait\": SelectedCharacterPicture: pictures"),
                  c.complaint);
    }
}

TEST_F(SelectedCharacterPictureTest, WithoutAnImageItSaysSoAndTheSceneRunsOn) {
    // The object has no Image of its own and gives no other object's name, so there is nothing to
    // draw into.
    content.WriteScene("Menu", UiScene(R"({"name": "Lost", "components": [{"type": "RectTransform"},
        {"type": "SelectedCharacterPicture", "pictures": ["kestro"]}]})"));
    engine::LogCapture log;
    Start("Menu");
    // Further frames show that the missing Image is reported without stopping the scene.
    Run(0.1f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"Lost\": SelectedCharacterPicture: image"));
}

}  // namespace
