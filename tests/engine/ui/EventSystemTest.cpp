/*
 * Checks how finger, mouse and programmatic input turns into pointer events on UI elements. Input
 * calls made by a test are delivered when a frame runs; the event system picks the topmost element
 * and calls its handlers. Probe components and button listeners write what they receive into one
 * shared trace, which Take returns and empties, so each comparison covers only the events since
 * the last one. The order of entries is part of what is checked.
 */
#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {

// Probes are created by the scene loader and cannot be handed a place to write, so they share this
// static list with the button listeners. It outlives each engine and has to be emptied between
// tests.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

/// Writes "<object>.<event>" for every pointer event it receives.
class UiPointerProbe : public Component, public IPointerHandler {
    KESTRO_COMPONENT(UiPointerProbe)
  public:
    void onPointerDown(const PointerEventData& e) override { note("down", e); }
    void onPointerUp(const PointerEventData& e) override { note("up", e); }
    void onPointerEnter(const PointerEventData& e) override { note("enter", e); }
    void onPointerExit(const PointerEventData& e) override { note("exit", e); }
    void onPointerDrag(const PointerEventData& e) override { note("drag", e); }
    void onPointerClick(const PointerEventData& e) override { note("click", e); }

  private:
    // Only pointer ids above zero are added, so finger 1 gives "A.down1", while the mouse and
    // programmatic clicks give plain "A.down".
    void note(const char* what, const PointerEventData& e) {
        Trace().push_back(name() + "." + what + (e.pointerId > 0 ? std::to_string(e.pointerId) : ""));
    }
};
// The scene text names the probe by its type, so it has to be registered before a scene with it
// can be loaded.
KESTRO_REGISTER(UiPointerProbe)

std::vector<std::string> Take() { return std::exchange(Trace(), {}); }
using Events = std::vector<std::string>;

// A 1280 x 720 screen; A is centred at (440, 360), B at (840, 360), both 100 x 100.
// "Over" lies over B on a second canvas with a higher sort order; "Label" is a text on A.
const char* const kScene = R"({"objects": [
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 0]}, {"type": "Image"},
            {"type": "Button"}, {"type": "UiPointerProbe"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [60, 20]},
            {"type": "Text", "text": "Play"}]}]},
        {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [200, 0]}, {"type": "Image"},
            {"type": "Button"}, {"type": "UiPointerProbe"}]},
        {"name": "Locked", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200]}, {"type": "Image"},
            {"type": "Button", "interactable": false}, {"type": "UiPointerProbe"}]},
        {"name": "Switch", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200]}, {"type": "Image"},
            {"type": "Toggle", "isOn": false}]},
        {"name": "Volume", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 20]},
            {"type": "Image"}, {"type": "Slider"}]}]},
    {"name": "Top", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
        {"name": "Over", "components": [{"type": "RectTransform", "anchoredPosition": [230, 0]}, {"type": "Image"},
            {"type": "UiPointerProbe"}]}]}]})";

// B spans x 790..890 and Over 820..920, so kBoth lies on both.
const Vec2 kA{440, 360}, kB{800, 360}, kBoth{850, 360}, kLocked{640, 160}, kNothing{100, 100};

// Every test gets its own engine with the "Menu" scene loaded from a temporary content folder. The
// engine is declared after the content and so is destroyed before it.
class EventSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The trace is static and may still hold events that an earlier test did not take.
        Trace().clear();
        EventSystem::SetScreenSize(1280, 720);
        content.WriteScene("Menu", kScene);
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(engine->LoadSceneNow("Menu"));
        // The listener writes its own entry, "A.onClick", which shows where the button's callback
        // falls among the probe's events. The captured name points to a string literal, so it
        // stays valid for as long as the button does.
        for (const char* name : {"A", "B", "Locked"})
            engine->FindObjectByName(name)->GetComponent<Button>()->onClick.AddListener(
                [name] { Trace().push_back(std::string(name) + ".onClick"); });
    }
    // One frame of 0.02 s; input given before it is seen by the elements during it.
    void Frame() { engine->Frame(0.02f); }
    GameObject& Object(const char* name) { return *engine->FindObjectByName(name); }
    testsupport::TempContent content;
    std::unique_ptr<Engine> engine;
};

}  // namespace

// The point lies on the label as well, yet the events arrive at button A, its parent. A lifted
// finger no longer points at anything, so the exit follows the click.
TEST_F(EventSystemTest, TapOnAButtonEntersPressesReleasesClicksAndExits) {
    Input::FingerDown(1, kA);
    Frame();
    EXPECT_EQ(Take(), (Events{"A.enter1", "A.down1"}));
    Input::FingerUp(1, kA);
    Frame();
    EXPECT_EQ(Take(), (Events{"A.up1", "A.onClick", "A.click1", "A.exit1"}));
}

TEST_F(EventSystemTest, PointerUpGoesToThePressedElementAndClicksOnlyOverIt) {
    Input::FingerDown(1, kA);
    Frame();
    Take();
    Input::FingerMove(1, kB);
    Frame();
    // The pressed element keeps the drag even though the finger is now over B, which gets only the
    // enter.
    EXPECT_EQ(Take(), (Events{"A.exit1", "B.enter1", "A.drag1"}));
    Input::FingerUp(1, kB);
    Frame();
    // The release goes to A, where the press began. The finger is over B by then, so neither of
    // them gets a click.
    EXPECT_EQ(Take(), (Events{"A.up1", "B.exit1"}));
    // A cancelled touch releases what it pressed without a click.
    Input::FingerDown(1, kB);
    Frame();
    // The finger is still over B, so a normal release would have clicked; only the cancel makes
    // the difference.
    Input::FingerCancel(1);
    Frame();
    EXPECT_EQ(Take(), (Events{"B.enter1", "B.down1", "B.up1", "B.exit1"}));
}

TEST_F(EventSystemTest, TapOfAnotherFingerDoesNotReleaseAHeldButton) {
    Input::FingerDown(1, kA);
    Frame();
    Take();
    // The second finger goes down and up before any frame runs, so a short tap must not be lost.
    // Finger 1 stays down throughout and must get no event from it.
    Input::FingerDown(2, kB);
    Input::FingerUp(2, kB);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Events{"B.enter2", "B.down2", "B.up2", "B.onClick", "B.click2", "B.exit2"}));
    Input::FingerUp(1, kA);
    Frame();
    // The held button still completes its own click, which shows that the press is remembered for
    // each finger separately.
    EXPECT_EQ(Take(), (Events{"A.up1", "A.onClick", "A.click1", "A.exit1"}));
}

TEST_F(EventSystemTest, TopmostElementTakesThePointer) {
    // The higher canvas wins over B; a child label without handlers passes its events to its button.
    Input::FingerDown(1, kBoth);
    // Both presses and both releases are given before the first frame. The trace has the two
    // presses first and then the two releases, finger 1 ahead of finger 2 in both. "Over" has no
    // button, so its click comes without an onClick.
    Input::FingerDown(2, kA);
    Input::FingerUp(1, kBoth);
    Input::FingerUp(2, kA);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Events{"Over.enter1", "Over.down1", "A.enter2", "A.down2", "Over.up1", "Over.click1",
                              "Over.exit1", "A.up2", "A.onClick", "A.click2", "A.exit2"}));
    // The raycast returns the label itself; handing the event on to the button is a separate step.
    EXPECT_EQ(EventSystem::RaycastTop(kA), &Object("Label"));
    EXPECT_EQ(EventSystem::RaycastTop(kNothing), nullptr);
    // Moving B last among its siblings does not lift it over a canvas of a higher sort order.
    Object("B").SetSiblingIndex(99);
    EXPECT_EQ(EventSystem::RaycastTop(kBoth), &Object("Over"));
    // x = 800 is inside B, which starts at 790, but left of "Over", which starts at 820.
    EXPECT_EQ(EventSystem::RaycastTop(kB), &Object("B"));
}

TEST_F(EventSystemTest, NonInteractableButtonIsInertToTapsAndProgrammaticClicks) {
    Input::FingerDown(1, kLocked);
    Input::FingerUp(1, kLocked);
    Frame();
    Frame();
    // A refused click reports false and leaves no trace, not even an enter or a down on the probe.
    EXPECT_FALSE(EventSystem::Click(Object("Locked")));
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(kLocked));  // it still covers what lies below

    // The flag is read at the time of the click, so a change takes effect without reloading the
    // scene or running a frame.
    Object("Locked").GetComponent<Button>()->interactable = true;
    EXPECT_TRUE(EventSystem::Click(Object("Locked")));
    EXPECT_EQ(Take(), (Events{"Locked.enter", "Locked.down", "Locked.up", "Locked.onClick", "Locked.click",
                              "Locked.exit"}));
}

TEST_F(EventSystemTest, ProgrammaticClickOnALabelReachesItsButton) {
    // Click plays the whole sequence from enter to exit within the call, with no frame between,
    // and starts from the label to find the button above it.
    EXPECT_TRUE(EventSystem::Click(Object("Label")));
    EXPECT_EQ(Take(), (Events{"A.enter", "A.down", "A.up", "A.onClick", "A.click", "A.exit"}));
    // SendClick delivers the click alone: the probe sees no enter, down, up or exit.
    EXPECT_TRUE(EventSystem::SendClick(Object("B")));
    EXPECT_EQ(Take(), (Events{"B.onClick", "B.click"}));
    // Switching A off makes its child inactive too, so the label is refused although it was not
    // changed itself.
    Object("A").SetActive(false);
    EXPECT_FALSE(EventSystem::Click(*engine->FindObjectByName("Label", true)));  // on an inactive object
}

TEST_F(EventSystemTest, MouseActsAsAFinger) {
    // The mouse gives the same sequence as a finger, only without a number. The exit follows the
    // release even though the mouse has not moved away.
    Input::MouseButtonDown(0, kB);
    Frame();
    Input::MouseButtonUp(0, kB);
    Frame();
    EXPECT_EQ(Take(), (Events{"B.enter", "B.down", "B.up", "B.onClick", "B.click", "B.exit"}));
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndSliderFollowsThePointer) {
    auto* toggle = Object("Switch").GetComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The scene starts the toggle switched off, so the first click reports true and the second
    // false.
    EXPECT_TRUE(EventSystem::Click(Object("Switch")));
    EXPECT_TRUE(EventSystem::Click(Object("Switch")));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // The slider spans x 540..740 at y 360.
    auto* slider = Object("Volume").GetComponent<Slider>();
    // A press alone already sets the value: (590 - 540) / 200 = 0.25.
    Input::FingerDown(1, {590, 360});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The point is also below the bar, which is 20 high around y = 360. The slider was pressed, so
    // it keeps following the finger outside its own area.
    Input::FingerMove(1, {900, 500});  // dragging past the end holds the maximum
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(EventSystemTest, WithoutAnEnabledEventSystemNothingIsRouted) {
    EXPECT_TRUE(EventSystem::ExistsInScene());
    // A disabled event system counts as none: the scene no longer reports one and there is no
    // current one, though the component is still on its object.
    Object("Events").GetComponent<EventSystem>()->setEnabled(false);
    EXPECT_FALSE(EventSystem::ExistsInScene());
    EXPECT_EQ(EventSystem::current(), nullptr);
    Input::FingerDown(1, kA);
    Input::FingerUp(1, kA);
    Frame();
    Frame();
    // Programmatic clicks depend on the event system as well, so this is refused just as the tap
    // above left no trace.
    EXPECT_FALSE(EventSystem::Click(Object("A")));
    EXPECT_EQ(Take(), Events{});
}
