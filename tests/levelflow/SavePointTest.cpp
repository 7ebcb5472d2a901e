/*
 * Checks what a SavePoint stores when it is crossed, who may cross it, and what becomes of its
 * object afterwards. Most tests call onTriggerEnter directly on a scene with two checkpoints and
 * read the result back through the saved SavePoints data, which GameOverManager also depends on
 * when a level is lost. The last test instead runs the player through the save point of a shipped
 * level, with its animation and sound.
 */
#include "levelflow/SavePoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "levelflow/ButtonDeleteSavePoints.h"
#include "levelflow/GameOverManager.h"
#include "levelflow/GameTimeDown.h"
#include "saved/SavePoints.h"
#include "tests/life/LevelFixture.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using KestroSavedData::SavePoints;
using nlohmann::json;

class SavePointTest : public LevelFixture {
  protected:
    // Builds both checkpoints from the same fields, each with a trigger collider. Check1 comes
    // before Check2 in the scene, and the tests expect the numbers 0 and 1 for them.
    void LoadCheckpoints(json checkpoint = json::object(), bool withTimer = true) {
        checkpoint["type"] = "SavePoint";
        json box = {{"type", "BoxCollider2D"}, {"isTrigger", true}};
        json objects =
            json::array({Controller({{"enableSavePoints", true}}),
                         PlayerObject(),
                         {{"name", "Check1"}, {"components", {checkpoint, box}}},
                         {{"name", "Check2"}, {"components", {checkpoint, box}}},
                         {{"name", "Horse"}, {"tag", "Mount"}},
                         {{"name", "Forget"},
                          {"components", {{{"type", "Button"}}, {{"type", "ButtonDeleteSavePoints"}}}}}});
        if (withTimer)
            objects.push_back(
                {{"name", "Timer"}, {"components", {{{"type", "GameTimeDown"}, {"timeOfCounter", 42}}}}});
        Load(objects);
    }
    SavePoint& Check(const char* name) { return Get<SavePoint>(name); }
};

// Check2 is the second checkpoint, so number 1 is stored, along with the 42 from the timer's
// timeOfCounter. Its collider goes off under the default settings.
TEST_F(SavePointTest, CrossingStoresItsNumberAndTheTimerValue) {
    LoadCheckpoints();
    Check("Check2").onTriggerEnter(Touch("Player"));
    EXPECT_TRUE(SavePoints::ExistSavePoint());
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 1);
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 42);
    EXPECT_FALSE(Object("Check2").GetComponent<engine::Collider2D>()->enabled());
    Check("Check1").onTriggerEnter(Touch("Player"));  // an earlier one replaces it
    EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);
}

TEST_F(SavePointTest, WithoutATimerTheEarlierTimeStays) {
    // The empty braces make a null json, which becomes an object when LoadCheckpoints assigns its
    // type.
    LoadCheckpoints({}, false);
    // The 7 is stored by hand beforehand; with no GameTimeDown in the scene, crossing must not
    // overwrite it.
    SavePoints::SetCurrentTimeOfSavePoint(7);
    Check("Check1").onTriggerEnter(Touch("Player"));
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 7);
}

// The same horse touches the same checkpoint twice, and only the riding state differs. The first,
// ignored touch must therefore leave the checkpoint usable.
TEST_F(SavePointTest, OnlyThePlayerOrTheRiddenMountCrosses) {
    LoadCheckpoints();
    Check("Check1").onTriggerEnter(Touch("Horse"));
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    Check("Check1").onTriggerEnter(Touch("Horse"));
    EXPECT_TRUE(SavePoints::ExistSavePoint());
}

// After a crossing the object stays with its collider off, stays with it on, or is gone, depending
// on the two fields.
TEST_F(SavePointTest, ACheckpointIsSwitchedOffDestroyedOrLeftActive) {
    struct Case {
        bool disableCollider, destroy;
        bool exists, colliderOn;
    };
    const Case cases[] = {
        {true, false, true, false}, {false, false, true, true}, {false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disableCollider << c.destroy);
        FreshDevice();
        LoadCheckpoints(
            {{"destroyGameObjectOnTrigger", c.destroy}, {"disableColliderOnTrigger", c.disableCollider}});
        Check("Check2").onTriggerEnter(Touch("Player"));
        Check("Check1").onTriggerEnter(Touch("Player"));
        engine::GameObject* check = engine().FindObjectByName("Check1", true);
        EXPECT_EQ(check != nullptr, c.exists);
        // In the destroy case the lookup gives null, so there is no collider to ask.
        if (check) {
            EXPECT_EQ(check->GetComponent<engine::Collider2D>()->enabled(), c.colliderOn);
        }
        EXPECT_EQ(SavePoints::GetSavePointNumber(), 0);  // re-entering an earlier one makes it the save point
    }
}

// The same losing call is made twice. While a save point is stored it leaves finishLevel false,
// which is why the second call can still act; once the button has deleted the save point, that
// call finishes the level.
TEST_F(SavePointTest, TheStoredSavePointOutlivesTheSceneUntilDeleted) {
    LoadCheckpoints();
    Check("Check2").onTriggerEnter(Touch("Player"));
    LoadCheckpoints();  // the level entered again
    auto& controller = Get<GameOverManager>("FinishLevelController");
    controller.FinishTheGame("lose", true);
    EXPECT_FALSE(controller.finishLevel);  // the continue is offered
    Get<ButtonDeleteSavePoints>("Forget").OnClicked();
    EXPECT_FALSE(SavePoints::ExistSavePoint());
    controller.FinishTheGame("lose", true);
    EXPECT_TRUE(controller.finishLevel);
}

/// The save point as shipped: the player runs through it in a level.
class ShippedSavePointTest : public ShippedContentTest {};

TEST_F(ShippedSavePointTest, ACrossedSavePointShowsItWasTakenAndChimesOnce) {
    Start("World1-Level2");
    engine::GameObject& savePoint = Object("SavePoint1");
    ASSERT_FALSE(savePoint.children().empty());
    // The flag is the Animator on the save point's first child. The pointer is read again after
    // the run, so the scene must stay loaded until then.
    const engine::Animator* flag = savePoint.children().front()->GetComponent<engine::Animator>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->currentStateName(), "Off");
    const float x = savePoint.transform().position().x;
    Key("right", true);
    // Runs until the player is 3 units past the save point. The 5-second limit makes a blocked
    // player end in failed checks, not in an endless loop.
    for (float t = 0; t < 5 && PlayerX() < x + 3; t += kFrame) Frame();
    Key("right", false);
    Run(0.5f);
    EXPECT_TRUE(SavePoints::ExistSavePoint());
    EXPECT_EQ(flag->currentStateName(), "On") << "the flag stays raised after the player has passed";
    EXPECT_EQ(Get<engine::AudioSource>("SavePoint1").playCount(), 1);
}

}  // namespace
