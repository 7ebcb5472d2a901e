/*
 * Checks small scene components by loading scenes written inline as JSON, running frames or
 * calling contact callbacks by hand, and reading back the engine's state. Start loads a scene and
 * runs two short frames, so what a component does at start has happened before the first check.
 * The last group writes scene files A, B and C and loads them in turn, to see which copies of an
 * object outlive a scene change.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/world/WorldSceneTest.h"
#include "world/DontDestroyOnLoad.h"
#include "world/SceneUtilities.h"
#include "world/ScrollTexture.h"

using engine::Vec3;
using namespace worldtest;

namespace {

// A sixteenth of a second is exact in binary, so frame times add up without rounding: 4 steps are
// exactly 0.25 s.
constexpr float kStep = 0.0625f;

class SceneUtilitiesTest : public WorldSceneTest {
  protected:
    void Steps(int frames) { Run(frames, kStep); }
    engine::Collider2D& ColliderOf(const std::string& name) {
        return *Object(name).GetComponent<engine::Collider2D>();
    }
};

TEST_F(SceneUtilitiesTest, IgnoringByTagOrLayerSkipsTriggerPairsUnlessAsked) {
    // Both settings run on a fresh scene. Beetle matches by tag, Pond by layer and Rock by
    // neither; Pond is the one trigger of the three, so its answer alone may change with the flag.
    for (bool triggersToo : {false, true}) {
        SCOPED_TRACE(triggersToo);
        Start(Scene(std::string(R"({"name": "Ghost", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "IgnoreCollisions", "ignoreTag": true, "tagsToIgnore": ["Enemy"], "ignoreLayer": true,
             "layersToIgnore": [4], "ignoreTriggersToo": )") +
                    (triggersToo ? "true" : "false") + R"(}]},
            {"name": "Beetle", "tag": "Enemy", "position": [5, 5], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
            {"name": "Pond", "layer": 4, "position": [9, 5], "components": [
                {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]},
            {"name": "Rock", "position": [12, 5], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})"));
        EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(&ColliderOf("Ghost"), &ColliderOf("Beetle")));
        EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(&ColliderOf("Ghost"), &ColliderOf("Pond")),
                  triggersToo);
        EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(&ColliderOf("Ghost"), &ColliderOf("Rock")));
    }
}

TEST_F(SceneUtilitiesTest, SpritesTakeTheColourAtOnceOrGraduallyUntilTheyHaveIt) {
    // Value 1 waits for a contact and value 2 acts at start; Lamp fades while Sign changes in one
    // go. Empty names no sprites, which leaves its fade nothing to finish.
    Start(Scene(R"({"name": "Lamp", "components": [{"type": "SpriteRenderer"},
        {"type": "ColorChangerOfSprites", "activatorOfAction": 1, "newColor": [1, 0, 0, 1], "spritesToChange": ["Lamp"],
         "lerpColor": true, "velocityToChangeColor": 8}]},
        {"name": "Sign", "components": [{"type": "SpriteRenderer"},
        {"type": "ColorChangerOfSprites", "activatorOfAction": 2, "newColor": [0, 0, 1, 1], "spritesToChange": ["Sign"]}]},
        {"name": "Empty", "components": [{"type": "ColorChangerOfSprites", "lerpColor": true}]})"));
    EXPECT_EQ(Get<engine::SpriteRenderer>("Sign").color, (engine::Color{0, 0, 1, 1})) << "at start, at once";
    auto& lamp = Get<ColorChangerOfSprites>("Lamp");
    lamp.onTriggerEnter(Touch("Hero"));
    EXPECT_FALSE(lamp.startToLerp) << "a contact starts it, not an entry";
    lamp.onContactBegin(Touch("Hero"));
    Steps(1);
    EXPECT_FLOAT_EQ(Get<engine::SpriteRenderer>("Lamp").color.g, 0.5f) << "half the difference at 8 × 1/16";
    // Each step halves the rest, so after 60 more about 0.5^61 of the difference is left. The
    // changer has to accept that as arrived and clear its flag, or it would go on fading.
    Steps(60);
    EXPECT_FALSE(lamp.startToLerp);
    auto& empty = Get<ColorChangerOfSprites>("Empty");
    empty.onTriggerEnter(Touch("Hero"));
    Steps(1);
    EXPECT_FALSE(empty.startToLerp) << "nothing to tint: done at once";
}

TEST_F(SceneUtilitiesTest, ABackgroundScrollsWithTheCameraOrSteadilyWithTime) {
    Start(Scene(
        R"({"name": "Camera", "tag": "MainCamera", "position": [10, 4], "components": [{"type": "Camera"}]},
        {"name": "Hills", "components": [{"type": "SpriteRenderer", "sprite": ""},
            {"type": "ScrollTexture", "scrollInX": true, "velocityToScrollInX": 0.5}]},
        {"name": "Clouds", "components": [{"type": "RectTransform"}, {"type": "Image", "uvRect": [0, 0.25, 2, 1]},
            {"type": "ScrollRawImage", "constantScroll": true, "scrollInX": true, "velocityToScrollInX": -4}]})"));
    EXPECT_NEAR(Get<engine::SpriteRenderer>("Hills").activeMaterial().mainTextureOffset.x, 0.5f, 1e-5)
        << "camera x × 0.05";
    // Doubling the camera's x doubles the offset from 0.5 to 1, and it is not wrapped back to 0
    // there.
    Object("Camera").transform().setPosition({20, 4, 0});
    Steps(1);
    EXPECT_NEAR(Get<engine::SpriteRenderer>("Hills").activeMaterial().mainTextureOffset.x, 1.f, 1e-5);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Hills").activeMaterial().mainTextureOffset.y, 0);
    Steps(3);  // 0.25 s since the first frame, more since the start
    const engine::Rect uv = Get<engine::Image>("Clouds").uvRect;
    // At −4 a second, 0.25 s alone gives −1 and a remainder of 0. The extra time from Start pushes
    // it past that: 0.29 s, for example, gives −1.16 and leaves −0.16.
    EXPECT_LT(uv.x, 0) << "the remainder keeps the sign";
    EXPECT_GT(uv.x, -1);
    EXPECT_EQ(uv.y, 0.25f);
    EXPECT_EQ(uv.width, 2);
}

TEST_F(SceneUtilitiesTest, AnObjectIsShownHiddenOrDestroyedByTheDevicePlatform) {
    struct Case {
        int condition, whatToDo;
        bool exists, active;
    };
    // Condition 0 applies the action here: 0 destroys the target and 1 deactivates it. With
    // condition 1 the target stays active whichever action is chosen.
    const Case cases[] = {{0, 0, false, false}, {0, 1, true, false}, {1, 1, true, true}, {1, 0, true, true}};
    // The identifier is shared by the whole process, so it is saved here and put back after the
    // loop. The loop checks with EXPECT, because a failed ASSERT would return before that.
    const engine::RuntimePlatform before = engine::Platform::Identifier();
    engine::Platform::SetIdentifier(engine::RuntimePlatform::Phone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition * 10 + c.whatToDo);
        Start(Scene(
            R"({"name": "Joystick"}, {"name": "Rule", "components": [{"type": "ShowObjectDependingOnPlatform",
            "gameObjectTarget": "Joystick", "platformToShow": [0], "condition": )" +
            std::to_string(c.condition) + R"(, "whatToDo": )" + std::to_string(c.whatToDo) + "}]}"));
        // Inactive objects are found too, so null means destroyed and not merely hidden.
        engine::GameObject* joystick = FindObject("Joystick");
        EXPECT_EQ(joystick != nullptr, c.exists);
        if (joystick) {
            EXPECT_EQ(joystick->activeSelf(), c.active);
        }
    }
    engine::Platform::SetIdentifier(before);
}

TEST_F(SceneUtilitiesTest, BringingToFrontMovesTheElementLastAmongItsSiblings) {
    Start(
        Scene(R"({"name": "Panel", "children": [{"name": "Window", "components": [{"type": "BringToFront"}]},
        {"name": "Other"}, {"name": "Another"}]})"));
    EXPECT_EQ(Object("Window").GetSiblingIndex(), 2);
    Object("Window").SetSiblingIndex(0);
    // Index 0 has put it back first; switching it off and on must move it again, so the move is
    // not tied to the first start alone.
    Object("Window").SetActive(false);
    Object("Window").SetActive(true);
    EXPECT_EQ(Object("Window").GetSiblingIndex(), 2);
}

// ---------------------------------------------------------------- kept across scene loads

class DontDestroyOnLoadTest : public SceneUtilitiesTest {
  protected:
    /// Scenes A, B and C each hold a Music object kept in A and B only (and `extra`).
    void WriteScenes(const std::string& fields, const std::string& extra = "") {
        // `fields` lands inside the component, while `extra` follows the whole object and so has
        // to begin with a comma.
        const std::string music =
            R"({"name": "Music", "components": [{"type": "DontDestroyOnLoad", )" + fields + "}]}";
        for (const char* name : {"A", "B", "C"})
            content_.WriteScene(name, R"({"objects": [)" + music + extra + "]}");
    }
    int Count(const std::string& name) { return static_cast<int>(engine().FindObjectsByName(name).size()); }
};

TEST_F(DontDestroyOnLoadTest, TheFirstCopyLivesThroughTheListedScenesAndLaterCopiesGo) {
    WriteScenes(R"("scenes": ["A", "B"])");
    ASSERT_TRUE(StartEngine("A"));
    engine::GameObject* first = FindObject("Music");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->keptAcrossLoads());
    ASSERT_TRUE(engine().LoadSceneNow("B"));
    EXPECT_EQ(Count("Music"), 1);
    EXPECT_EQ(FindObject("Music"), first) << "the newcomer went, the kept one stays";
    // C's own copy carries the same list of A and B, so it must go along with the kept one.
    ASSERT_TRUE(engine().LoadSceneNow("C"));
    EXPECT_EQ(Count("Music"), 0) << "C is not listed";
}

TEST_F(DontDestroyOnLoadTest, DestroyInTheNextScenesGoesOnlyInTheListedOnes) {
    // whatToDo 1 turns the list round: it names the scenes that destroy the object, so A and B,
    // being unlisted, keep it.
    WriteScenes(R"("whatToDo": 1, "scenes": ["C"])");
    ASSERT_TRUE(StartEngine("A"));
    ASSERT_TRUE(engine().LoadSceneNow("B"));
    EXPECT_EQ(Count("Music"), 1);
    ASSERT_TRUE(engine().LoadSceneNow("C"));
    EXPECT_EQ(Count("Music"), 0);
}

TEST_F(DontDestroyOnLoadTest, AnEmptyKeepListDestroysItAtOnceAndNoneKeepsEveryCopy) {
    WriteScenes(R"("scenes": [])");
    ASSERT_TRUE(StartEngine("A"));
    EXPECT_EQ(Count("Music"), 0);
    // Value 2 switches the removal of duplicates off, so A's copy and B's both remain.
    WriteScenes(R"("howToDestroyDuplicated": 2, "scenes": ["A", "B"])");
    ASSERT_TRUE(StartEngine("A"));
    ASSERT_TRUE(engine().LoadSceneNow("B"));
    EXPECT_EQ(Count("Music"), 2);
}

TEST_F(DontDestroyOnLoadTest, ByTypeAnyOtherKeptObjectCountsAsTheCopy) {
    // Value 1 looks for another kept object whatever its name. Ads uses 2 and so does not remove
    // itself as a copy, which leaves Music as the one to go.
    WriteScenes(R"("howToDestroyDuplicated": 1, "scenes": ["A", "B"])",
                R"(, {"name": "Ads", "components": [{"type": "DontDestroyOnLoad", "howToDestroyDuplicated": 2,
                   "scenes": ["A", "B"]}]})");
    ASSERT_TRUE(StartEngine("A"));
    EXPECT_EQ(Count("Music"), 0) << "the other kept object makes it a duplicate";
    EXPECT_EQ(Count("Ads"), 1);
}

}  // namespace
