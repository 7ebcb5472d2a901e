/*
 * Checks in which order the components of a loaded scene are created when one type asks to come
 * before the others. The creation hook of each probe appends its label to a shared list, so the
 * list shows the order directly. The early type's order is registered during static
 * initialisation, ahead of any load, and the list must be cleared before the scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {
std::vector<std::string> created;

class CreationProbe : public Component {
    KESTRO_COMPONENT(CreationProbe)
  public:
    std::string label;
    static void Describe(Fields<CreationProbe>& f) { f(KESTRO_FIELD(CreationProbe, label)); }
    void onCreate() override { created.push_back(label); }
};
KESTRO_REGISTER(CreationProbe)

/// Created before everything else it is put in play with.
class EarlyCreationProbe : public CreationProbe {
    KESTRO_COMPONENT(EarlyCreationProbe)
  public:
    static void Describe(Fields<EarlyCreationProbe>& f) { f(KESTRO_FIELD(CreationProbe, label)); }
};
KESTRO_REGISTER(EarlyCreationProbe)

[[maybe_unused]] const bool kEarly = [] {
    ComponentRegistry::Get().SetCreationOrder("EarlyCreationProbe", -1);
    return true;
}();
}  // namespace

TEST(CreationOrderTest, ATypeWithANegativeCreationOrderIsCreatedFirstButNotWhileItsObjectIsInactive) {
    testsupport::TempContent content;
    content.WriteScene("Order", R"({"objects": [
        {"name": "A", "components": [{"type": "CreationProbe", "label": "a"}]},
        {"name": "B", "components": [{"type": "CreationProbe", "label": "b"},
                                     {"type": "EarlyCreationProbe", "label": "early"}]},
        {"name": "C", "active": false, "components": [{"type": "EarlyCreationProbe", "label": "asleep"}]}]})");
    created.clear();
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Order"));
    // The early probe stands last on the second object, yet -1 puts it ahead of "a" on the first.
    EXPECT_EQ(created, (std::vector<std::string>{"early", "a", "b"}));
    engine.FindObjectByName("C", true)->SetActive(true);
    EXPECT_EQ(created.back(), "asleep");
}
