/*
 * Checks UI events in two ways: listeners added from code on a bare UIEvent, and listeners that
 * scene data binds to component methods. For the second kind the fixture writes a small scene,
 * loads it in a new engine and fires the event through a Button, Toggle or Slider. The bound
 * methods belong to UiBindingProbe, which notes its calls in one static list, since the tests hold
 * no pointer to the probe. Take reads that list and empties it, so a check sees the calls made
 * since the last one.
 */
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {

// Static, so it outlives the engines and the tests; SetUp has to empty it or calls of an earlier
// test would show up in the next.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A scene component whose methods scene data binds to UI events.
class UiBindingProbe : public Component {
    KESTRO_COMPONENT(UiBindingProbe)
  public:
    // The object's name comes first, so an expectation also proves which object received the call.
    void Record(const std::string& what) { Calls().push_back(name() + ":" + what); }
    void Ping() { Calls().push_back(name() + ":ping"); }
    // std::to_string prints a float with six decimals, so 0.5 is recorded as "0.500000".
    void Volume(float v) { Calls().push_back(name() + ":volume " + std::to_string(v)); }
    void Switch(bool on) { Calls().push_back(name() + (on ? ":on" : ":off")); }
    void Count(int n) { Calls().push_back(name() + ":count " + std::to_string(n)); }
};
// Registration lets scene data name the type by text. The methods are registered by the
// initializer of kBound below, which runs without any test calling it; as the calls are joined
// with &&, a false result would skip those after it.
KESTRO_REGISTER(UiBindingProbe)

[[maybe_unused]] const bool kBound =
    ui::RegisterBindableMember<UiBindingProbe>(KESTRO_FIELD(UiBindingProbe, Record)) &&
    ui::RegisterBindableMember<UiBindingProbe>(KESTRO_FIELD(UiBindingProbe, Ping)) &&
    ui::RegisterBindableMember<UiBindingProbe>(KESTRO_FIELD(UiBindingProbe, Volume)) &&
    ui::RegisterBindableMember<UiBindingProbe>(KESTRO_FIELD(UiBindingProbe, Switch)) &&
    ui::RegisterBindableMember<UiBindingProbe>(KESTRO_FIELD(UiBindingProbe, Count));

std::vector<std::string> Take() { return std::exchange(Calls(), {}); }

class UIEventTest : public ::testing::Test {
  protected:
    void SetUp() override { Calls().clear(); }
    /// A scene with a probe object "Loader" and one control "Control" of the given type and fields.
    void LoadControl(const std::string& type, const std::string& fields) {
        // The fields are pasted right after the closing quote of the type, so a caller's text has
        // to begin with a comma.
        content.WriteScene("Ui", R"({"objects": [
            {"id": "loader", "name": "Loader", "components": [{"type": "UiBindingProbe"}]},
            {"name": "Panel"},
            {"name": "Control", "components": [{"type": ")" +
                                     type + "\"" + fields + "}]}]}");
        // The old engine is destroyed first; assigning the new one directly would construct it
        // while the old one is still alive.
        engine.reset();
        engine = std::make_unique<Engine>();
        ASSERT_TRUE(engine->LoadSceneNow("Ui"));
    }
    // Dereferences the lookup, so LoadControl must have succeeded before this is called.
    GameObject& control() { return *engine->FindObjectByName("Control"); }
    testsupport::TempContent content;
    std::unique_ptr<Engine> engine;
};

}  // namespace

TEST(UIEventListeners, RunInInsertionOrderAndRemoveAllClearsThem) {
    UIEvent<int> event;
    std::vector<std::string> got;
    event.AddListener([&](int v) { got.push_back("a" + std::to_string(v)); });
    // AddListener returns an id, which is the handle for removal; a second removal with the same
    // id finds nothing and returns false.
    int b = event.AddListener([&](int v) { got.push_back("b" + std::to_string(v)); });
    event.AddListener([&](int v) { got.push_back("c" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(b));
    EXPECT_FALSE(event.RemoveListener(b));
    event.Invoke(2);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(event.listenerCount(), 0);
}

TEST(UIEventListeners, DispatchRunsTheListenersPresentWhenItStarted) {
    UIEvent<> event;
    std::vector<std::string> got;
    // Captured by reference because the id is known only after the first listener, which uses it,
    // has been added.
    int second = 0;
    event.AddListener([&] {
        got.push_back("first");
        event.AddListener([&] { got.push_back("added"); });
        // The removal takes effect from the next dispatch: "second" still runs in this one, while
        // "added" has to wait.
        event.RemoveListener(second);
    });
    second = event.AddListener([&] { got.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    got.clear();
    event.Invoke();  // "second" is gone now; "added" joined (and the first listener adds another)
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"}));
}

TEST(UIEventListeners, ClearingAllDuringDispatchStillFinishesThisDispatch) {
    UIEvent<> event;
    std::vector<std::string> got;
    event.AddListener([&] {
        got.push_back("action");
        // Clearing from inside a listener does not cut off "close", which was present at the
        // start. The listener added after the clearing survives it and is alone in the second
        // dispatch.
        event.RemoveAllListeners();
        event.AddListener([&] { got.push_back("next request"); });
    });
    event.AddListener([&] { got.push_back("close"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"action", "close", "next request"}));
}

TEST_F(UIEventTest, SceneBoundListenersRunFirstAndSurviveRemoveAllListeners) {
    // The target may be given by id ("loader") or by name ("Loader"). The third record binds a
    // method of the object itself instead of one of its components.
    LoadControl("Button",
                R"(, "onClick": [{"target": "loader", "component": "UiBindingProbe", "method": "Record",
                    "argument": "World1-Level1"}, {"target": "Loader", "component": "UiBindingProbe", "method": "Ping"},
                    {"target": "Panel", "component": "GameObject", "method": "SetActive", "argument": false}])");
    auto* button = control().GetComponent<Button>();
    button->onClick.AddListener([] { Calls().push_back("runtime"); });
    button->onClick.Invoke();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Loader:World1-Level1", "Loader:ping", "runtime"}));
    EXPECT_FALSE(engine->FindObjectByName("Panel", true)->activeSelf());
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Loader:World1-Level1", "Loader:ping"}));
    // Three, as the record that hides Panel counts too, though it leaves no entry in the call
    // list.
    EXPECT_EQ(button->onClick.boundListenerCount(), 3);
}

TEST_F(UIEventTest, BoundMethodWithoutArgumentTakesTheValueOfTheChange) {
    LoadControl("Toggle", R"(, "isOn": false, "onValueChanged": [
        {"target": "loader", "component": "UiBindingProbe", "method": "Switch"},
        {"target": "loader", "component": "UiBindingProbe", "method": "Count", "argument": 7}])");
    auto* toggle = control().GetComponent<Toggle>();
    // Switch has no argument in the data and receives the new state, while Count keeps its
    // authored 7. Two real changes with two listeners give four entries; the silent reset to false
    // is what makes the last call a change again.
    toggle->setIsOn(true);
    toggle->setIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    toggle->setIsOn(true);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Loader:on", "Loader:count 7", "Loader:on", "Loader:count 7"}));
}

TEST_F(UIEventTest, SliderValueFromCodeIsClampedAndFiresItsEvent) {
    LoadControl("Slider", R"(, "minValue": 0, "maxValue": 2, "value": 5, "onValueChanged": [
        {"target": "loader", "component": "UiBindingProbe", "method": "Volume"}])");
    auto* slider = control().GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 2.f);  // the authored value is clamped silently
    slider->setValue(0.5f);
    slider->SetValueWithoutNotify(1.f);
    // A value that is not a number ends up at the minimum, 0, and still fires, because the slider
    // stood at 1 before.
    slider->setValue(std::nanf(""));
    EXPECT_EQ(Take(), (std::vector<std::string>{"Loader:volume 0.500000", "Loader:volume 0.000000"}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(UIEventTest, BadListenerRecordsAreReportedWithFileObjectAndField) {
    struct Case {
        const char* record;
        const char* problem;
    };
    // Each record breaks one rule of binding: the target must exist, the component must be named
    // and present on it, the method must be bindable, the argument must match the parameter, and
    // extra keys are refused. An int parameter takes no 1.5, and a method without parameters takes
    // no argument at all.
    const Case cases[] = {
        {R"({"target": "Nobody", "component": "UiBindingProbe", "method": "Ping"})",
         "missing reference \"Nobody\""},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Fly"})",
         "no bindable method UiBindingProbe.Fly"},
        {R"({"target": "Panel", "component": "UiBindingProbe", "method": "Ping"})",
         "object \"Panel\" has no component \"UiBindingProbe\""},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Record"})",
         "UiBindingProbe.Record needs an \"argument\" (a string)"},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Record", "argument": 3})",
         "\"argument\" of UiBindingProbe.Record must be a string"},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Count", "argument": 1.5})",
         "\"argument\" of UiBindingProbe.Count must be a whole number"},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Ping", "argument": true})",
         "UiBindingProbe.Ping takes no \"argument\""},
        {R"({"target": "loader", "method": "Ping"})", "needs a string \"component\""},
        {R"({"target": "loader", "component": "UiBindingProbe", "method": "Ping", "when": 1})",
         "unknown key \"when\""},
    };
    for (const Case& c : cases) {
        // Has to exist before the load, since the records are checked and reported while the scene
        // loads.
        LogCapture log;
        LoadControl("Button", std::string(R"(, "onClick": [)") + c.record + "]");
        EXPECT_TRUE(log.contains(LogLevel::Error,
                                 std::string("scenes/Ui.json: object \"Control\": component \"Button\": "
                                             "field \"onClick\": [0]: ") +
                                     c.problem))
            << c.record << "\n"
            << (log.lines().empty() ? "" : log.lines().front().text);
        // The bad record is dropped, but the button and the rest of the scene are still there.
        EXPECT_EQ(control().GetComponent<Button>()->onClick.boundListenerCount(), 0);
    }
}
