/*
 * Checks how an Animator moves between states and which sprite name it writes to the
 * SpriteRenderer on the same object. The tests set boolean parameters, advance the engine by steps
 * of a chosen length, and then read the state, the frame or the sprite. A parameter takes effect
 * on the next step, so a Step must lie between setting one and checking the state.
 */
#include "engine/render/Animator.h"

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class AnimatorTest : public DrawingContentTest {
  protected:
    void SetUp() override {
        DrawingContentTest::SetUp();
        GameObject* o = engine().CreateObject("Hero");
        renderer = o->AddComponent<SpriteRenderer>();
        o->SetActive(false);  // fields are set before the animator wakes, as a scene file does
        animator = o->AddComponent<Animator>();
        animator->controller = "hero";
        o->SetActive(true);
    }
    std::string Shown() { return renderer->sprite; }
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFirstFrame) {
    EXPECT_TRUE(animator->hasController());
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(Shown(), "hero#idle");
}

TEST_F(AnimatorTest, ParametersChooseTheStateThroughTheTransitions) {
    // The rows form one running script: each starts from the state and parameters the row before
    // left. That is why clearing "running" in the fifth row still gives Attack, and why clearing
    // "attacking" at the end does not bring the hero out of Dead.
    struct Case {
        const char* parameter;
        bool value;
        const char* state;
    } cases[] = {
        {"running", true, "Run"},      {"running", false, "Idle"},   {"running", true, "Run"},
        {"attacking", true, "Attack"}, {"running", false, "Attack"}, {"dead", true, "Dead"},
        {"dead", true, "Dead"},        {"attacking", false, "Dead"},
    };
    for (const Case& s : cases) {
        SCOPED_TRACE(std::string(s.parameter) + " " + (s.value ? "true" : "false"));
        animator->SetBool(s.parameter, s.value);
        Step(1);
        EXPECT_EQ(animator->currentStateName(), s.state);
        EXPECT_EQ(animator->GetBool(s.parameter), s.value);
    }
}

TEST_F(AnimatorTest, FramesAdvanceAtTheStateRateAndLoop) {
    animator->SetBool("running", true);
    Step(1, 0.01f);  // enters Run at time 0
    EXPECT_EQ(Shown(), "strip#0");
    Step(1, 0.1f);
    EXPECT_EQ(Shown(), "strip#1");
    // With the 0.1 s before, this makes 0.4 s: frame number 4, which wraps to 0 in a strip of
    // four.
    Step(3, 0.1f);
    EXPECT_EQ(animator->currentFrame(), 0) << "four frames at 10 per second loop after 0.4 s";
    EXPECT_EQ(Shown(), "strip#0");
}

TEST_F(AnimatorTest, AHugeSpeedShowsAFrameOfTheStateWithoutOverflowing) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "looping" : "not looping");
        animator->SetBool("running", running);
        animator->SetBool("attacking", !running);
        // Close to the largest float, about 3.4e38, so multiplying by a frame rate of 10 would
        // already overflow. The frame number must still stay below 4 for the looping strip and
        // below 2 for the other.
        animator->speed = 3e38f;
        Step(3);
        EXPECT_GE(animator->currentFrame(), 0);
        EXPECT_LT(animator->currentFrame(), running ? 4 : 2);
    }
}

TEST_F(AnimatorTest, ANonLoopingStateHoldsItsLastFrameThenLeavesWhenFinished) {
    animator->SetBool("attacking", true);
    Step(1, 0.01f);
    ASSERT_EQ(animator->currentStateName(), "Attack");
    animator->SetBool("attacking", false);
    // The parameter is already false, but the state must play out first. At 0.15 s it shows its
    // last frame and stays; the next 0.1 s takes it past its end and back to Idle.
    Step(1, 0.15f);
    EXPECT_EQ(Shown(), "strip#1");
    EXPECT_EQ(animator->currentStateName(), "Attack");
    Step(1, 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(Shown(), "hero#idle");
}

TEST_F(AnimatorTest, UnknownParameterWarnsOnceAndChangesNothing) {
    LogCapture log;
    animator->SetBool("flying", true);
    animator->SetBool("flying", false);
    EXPECT_FALSE(animator->GetBool("flying"));
    Step(1);
    // Three calls used the unknown name, yet one warning is expected; reading it gives false.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("object \"Hero\": Animator \"hero\" has no parameter \"flying\""));
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ResolvedParameterNumbersSetTheSameValues) {
    int running = animator->ParameterIndex("running");
    // Index 0 is a valid parameter, and -1 stands for an unknown name.
    ASSERT_GE(running, 0);
    animator->SetBool(running, true);
    Step(1);
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_EQ(animator->ParameterIndex("nope"), -1);
}

TEST_F(AnimatorTest, MissingControllerIsReportedAndTheSpriteIsLeftAlone) {
    LogCapture log;
    GameObject* o = engine().CreateObject("Bat");
    SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
    r->sprite = "red";
    o->SetActive(false);
    o->AddComponent<Animator>()->controller = "bat";
    o->SetActive(true);
    // Two steps give the animator the chance to overwrite the sprite, which must not happen
    // without a controller.
    Step(2);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "object \"Bat\": Animator: no animation file animations/bat.json"));
    EXPECT_EQ(r->sprite, "red");
}

}  // namespace
