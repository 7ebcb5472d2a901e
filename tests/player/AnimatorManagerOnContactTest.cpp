/*
 * Checks two components that set an Animator parameter while an object with a listed tag touches
 * them, one through a trigger area and one through a solid collider. Each case supplies the
 * component, its collider and the visitor's body; the rest of the scene and the checks are shared.
 */
#include "player/AnimatorManagerOnContact.h"

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "tests/player/PlayerTestSupport.h"

using namespace playertest;

namespace {
constexpr float kFrame = 0.02f;

struct Case {
    const char* component;
    const char* collider;  // a trigger area, or a solid floor under a falling visitor
    const char* visitorBody;
};

class AnimatorManagerOnContactTest : public PlayerSceneTest {
  protected:
    void Start(const Case& c, const std::string& visitorTag) {
        content_.Write("animations/Pad.json",
                       R"({"parameters": {"wet": false, "hot": false}, "states": {"Idle": {"frames": []}}})");
        // "Water" is listed twice, paired with "wet" and later with "hot". Only its first position
        // counts, so "hot" has to stay false.
        Load(std::string(R"({"objects": [
            {"name": "Pad", "components": [)") +
             c.collider + R"(,
                {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "Pad"},
                {"type": ")" +
             c.component + R"(", "tags": ["Water", "Lava", "Water"],
                 "parameterNames": ["wet", "hot", "hot"]}]},
            {"name": "Visitor", "tag": ")" +
             visitorTag + R"(", "position": [0, 1.5], "components": [
                )" +
             c.visitorBody + R"(, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]}]})");
    }
    bool Param(const char* name) { return Get<engine::Animator>("Pad").GetBool(name); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Frame(kFrame);
    }
};

// The area reaches up to y 2, so the visitor at 1.5 starts inside it. The floor's top is at 0.5,
// so there the visitor has to fall first.
const Case kCases[] = {
    {"AnimatorManagerOnTrigger", R"({"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true})",
     R"({"type": "Body2D", "gravityScale": 0})"},
    {"AnimatorManagerOnCollision", R"({"type": "BoxCollider2D", "size": [4, 1]})", R"({"type": "Body2D"})"},
};
}  // namespace

TEST_F(AnimatorManagerOnContactTest, ContactOfATaggedObjectDrivesTheParameterOfItsFirstPosition) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.component);
        Start(c, "Water");
        Step(60);  // floats in the area or falls onto the floor
        EXPECT_TRUE(Param("wet"));
        EXPECT_FALSE(Param("hot"));
        // Moved far away in one step, which ends the contact; the next frames let the component
        // notice.
        Object("Visitor").transform().setPosition({20, 20, 0});
        Step(3);
        EXPECT_FALSE(Param("wet"));
    }
}

TEST_F(AnimatorManagerOnContactTest, OtherTagsAreIgnored) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.component);
        Start(c, "Enemy");
        // As long as in the test above, so a contact has surely taken place and only the tag can
        // keep the parameters false.
        Step(60);
        EXPECT_FALSE(Param("wet"));
        EXPECT_FALSE(Param("hot"));
    }
}
