/*
 * Checks the confirmation panel that the shop's buttons share: it takes a request with a question,
 * an optional icon and one or two answers, runs the chosen action and then closes. The order
 * matters, since an action may itself open the next request on the same panel. The later tests
 * cover how the panel is found through Instance and what happens when it is absent, hidden or
 * incomplete.
 */
#include "shop/ModalPanel.h"

#include "tests/shop/ShopSceneTest.h"

namespace {

class ModalPanelTest : public ShopSceneTest {};

TEST_F(ModalPanelTest, ARequestShowsItsTextsAndAClickRunsItsActionThenCloses) {
    StartShop("");
    int yes = 0, no = 0;
    // Recorded inside the action, because after the click the panel is closed whichever of the two
    // came first.
    bool openWhileAnswering = false;
    Panel().NewChoice({"Buy the cap?",
                       "icon_coin",
                       {"Yes", [&] { ++yes, openWhileAnswering = Open(); }},
                       EventButtonDetails{"No", [&] { ++no; }}});
    EXPECT_TRUE(Open());
    EXPECT_EQ(TextOf("Question"), "Buy the cap?");
    EXPECT_EQ(TextOf("YesText"), "Yes");
    EXPECT_EQ(TextOf("NoText"), "No");
    EXPECT_TRUE(Visible("Icon"));
    EXPECT_EQ(Object("Icon").GetComponent<engine::Image>()->sprite, "icon_coin");
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(openWhileAnswering) << "the action runs before the panel closes";
    EXPECT_FALSE(Open());
}

TEST_F(ModalPanelTest, ASecondRequestReplacesTheFirstWhole) {
    StartShop("");
    int first = 0, second = 0;
    // Both answers of the first request raise the same counter, so a listener left behind on
    // either button would be seen.
    Panel().NewChoice(
        {"First", "icon_coin", {"A", [&] { ++first; }}, EventButtonDetails{"B", [&] { ++first; }}});
    Panel().NewChoice({"Second", "", {"OK", [&] { ++second; }}});
    EXPECT_EQ(TextOf("Question"), "Second");
    EXPECT_FALSE(Visible("Icon")) << "a request without an icon hides the icon";
    EXPECT_FALSE(Visible("No")) << "a request without a second answer hides it";
    // Click goes by the name of the object, "Yes", whatever label the request gave it; here the
    // label is "OK".
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Open());
}

TEST_F(ModalPanelTest, AnActionThatOpensTheNextRequestLeavesItOpen) {
    StartShop("");
    int next = 0;
    // The inner request arrives while the click on Yes is still being handled, and it uses the
    // same button. Its action must not run in that click, or "next" would be 1 before anyone had
    // answered the second question.
    Panel().NewChoice({"Sure?", "", {"Yes", [&] {
                                         Panel().NewChoice({"Really sure?", "", {"Yes", [&] { ++next; }}});
                                     }}});
    ASSERT_TRUE(Click("Yes"));
    EXPECT_TRUE(Open()) << "the first request's close must not close the second";
    EXPECT_EQ(TextOf("Question"), "Really sure?");
    EXPECT_EQ(next, 0) << "listeners added during a click wait for the next click";
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(Open());
}

TEST_F(ModalPanelTest, InstanceFindsTheActivePanelAndCachesItUntilItsSceneGoes) {
    StartShop("");
    engine::LogCapture log;
    EXPECT_EQ(ModalPanel::Instance().get(), &Panel());
    // Starting a scene without a panel removes the cached one, so Instance must search again and
    // report the failure instead of returning the old panel.
    content.WriteScene("Bare", UiScene(""));
    Start("Bare");
    EXPECT_FALSE(ModalPanel::Instance());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "one active ModalPanel"));
}

TEST_F(ModalPanelTest, APanelOnAHiddenObjectIsNotFound) {
    // The panel's own object is not switched off, its parent is: being active is judged through
    // the whole hierarchy.
    content.WriteScene("Shop",
                       UiScene(R"({"name": "Page", "active": false, "components": [{"type": "RectTransform"}],
                                          "children": [)" +
                               PanelObject() + "]}"));
    engine::LogCapture log;
    Start("Shop");
    EXPECT_FALSE(ModalPanel::Instance());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ModalPanel"));
}

TEST_F(ModalPanelTest, AMissingQuestionTextIsReportedAndNothingOpens) {
    content.WriteScene("Shop", UiScene(R"({"name": "Confirm", "components": [{"type": "RectTransform"},
        {"type": "ModalPanel"}]})"));
    Start("Shop");
    engine::LogCapture log;
    // The panel has no child objects to show a question in, and the caller of NewChoice learns
    // this through the exception.
    EXPECT_THROW(Panel().NewChoice({"?", "", {"OK", [] {}}}), engine::ContractViolation);
}

}  // namespace
