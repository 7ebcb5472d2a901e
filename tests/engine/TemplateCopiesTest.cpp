/*
 * Checks that a destroyed copy of a template is kept and handed out again just as the template
 * made it, and in which cases it is freed instead. The fixture writes one template, Pair, and most
 * tests take it through the same round: Copy instantiates it and runs a frame, DestroyAndFree
 * destroys it and runs another, and Waiting tells how many copies are held. CopyProbe records its
 * life-cycle calls in the shared hooks list, so a reused copy can be compared with a fresh one
 * call by call. CopyMaker names templates from a scene, which has copies made ready at the load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateCopies.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {
// Shared by all probes, in the order of their calls. It outlives each test, so it has to be
// cleared before a stretch that is to be compared.
std::vector<std::string> hooks;

// Covers the kinds of state a reset has to restore: plain values, a list, and handles to another
// object and component of the same copy.
class CopyProbe : public Component {
    KESTRO_COMPONENT(CopyProbe)
  public:
    std::string label;
    int count = 1;
    std::vector<std::string> words;
    Ref<GameObject> partner;
    Ref<CopyProbe> twin;
    // Since it is not described, the template data cannot restore it; a reused copy must get the
    // initial 0 back by other means.
    int hits = 0;  // state of play, no field
    static void Describe(Fields<CopyProbe>& f) {
        f(KESTRO_FIELD(CopyProbe, label))(KESTRO_FIELD(CopyProbe, count))(KESTRO_FIELD(CopyProbe, words));
        f(KESTRO_FIELD(CopyProbe, partner))(KESTRO_FIELD(CopyProbe, twin));
    }
    void onCreate() override { hooks.push_back("create " + label); }
    void onEnable() override { hooks.push_back("enable " + label); }
    void onStart() override { hooks.push_back("start " + label); }
    void onDestroy() override { hooks.push_back("destroy " + label); }
};
KESTRO_REGISTER(CopyProbe)

/// Names templates the way a weapon or a level generator does.
class CopyMaker : public Component {
    KESTRO_COMPONENT(CopyMaker)
  public:
    TemplateRef made;
    std::vector<TemplateRef> others;
    // Describing both a single reference and a list lets the load test show that templates are
    // found in either form.
    static void Describe(Fields<CopyMaker>& f) {
        f(KESTRO_FIELD(CopyMaker, made))(KESTRO_FIELD(CopyMaker, others));
    }
};
KESTRO_REGISTER(CopyMaker)

class TemplateCopiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        content_.WriteScene("Empty", R"({"objects": []})");
        // The values differ from the class defaults, such as count 2 against 1, an inactive child
        // and a disabled component. A reset to defaults alone would therefore fail the tests.
        content_.WriteTemplate("Pair", R"({"name": "Pair", "tag": "Player", "components": [
            {"type": "CopyProbe", "label": "root", "count": 2, "words": ["a", "b"], "partner": "Part",
             "twin": "Part"}],
            "children": [{"name": "Part", "position": [1, 2, 0], "active": false,
                          "components": [{"type": "CopyProbe", "label": "part", "enabled": false}]}]})");
        engine_ = std::make_unique<Engine>();
        ASSERT_TRUE(engine_->LoadSceneNow("Empty"));
    }
    GameObject* Copy() {
        // Leaves in hooks just the calls of this copy, including the start call made in the frame
        // below.
        hooks.clear();
        GameObject* o = engine_->InstantiateAt({"Pair"}, {5, 0, 0});
        engine_->Frame(1.f / 60);  // starts run
        return o;
    }
    void DestroyAndFree(GameObject* o) {
        engine_->Destroy(o);
        engine_->Frame(1.f / 60);  // memory goes at the frame's end
    }
    size_t Waiting() { return engine_->templateCopies().Waiting("Pair"); }

    testsupport::TempContent content_;
    std::unique_ptr<Engine> engine_;
};
}  // namespace

TEST_F(TemplateCopiesTest, ADestroyedCopyComesBackAsTheTemplateMadeIt) {
    GameObject* first = Copy();
    // Taken by value, because the next Copy clears hooks.
    const std::vector<std::string> freshHooks = hooks;
    const uint64_t firstSequence = first->sequence();
    auto* probe = first->GetComponent<CopyProbe>();
    // From here each kind of state is moved away from the template: described and undescribed
    // fields, name and tag, and the child's active flag, position and enabled flag.
    probe->count = 40;
    probe->hits = 3;
    probe->words.push_back("changed in play");
    first->setName("Renamed");
    first->setTag("Untagged");
    GameObject* part = first->FindChild("Part");
    part->SetActive(true);
    part->transform().setLocalPosition({9, 9, 0});
    part->GetComponent<CopyProbe>()->setEnabled(true);
    Ref<GameObject> oldRef = first->ref();
    DestroyAndFree(first);
    EXPECT_EQ(Waiting(), 1u);
    EXPECT_FALSE(oldRef);

    GameObject* again = Copy();
    // The same address shows reuse, while the higher sequence number below makes the copy count as
    // newly made.
    EXPECT_EQ(again, first) << "the kept copy is handed out";
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(hooks, freshHooks);
    EXPECT_GT(again->sequence(), firstSequence);
    EXPECT_EQ(again->name(), "Pair");
    EXPECT_EQ(again->tag(), "Player");
    EXPECT_TRUE(again->inPlay() && again->activeInHierarchy());
    EXPECT_FLOAT_EQ(again->transform().position().x, 5);
    probe = again->GetComponent<CopyProbe>();
    EXPECT_EQ(probe->count, 2);
    EXPECT_EQ(probe->hits, 0);
    EXPECT_EQ(probe->words, (std::vector<std::string>{"a", "b"}));
    part = again->FindChild("Part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(probe->partner.get(), part) << "handles inside the copy name the new copy's objects";
    EXPECT_EQ(probe->twin.get(), part->GetComponent<CopyProbe>());
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(part->GetComponent<CopyProbe>()->enabled());
    EXPECT_FLOAT_EQ(part->transform().localPosition().y, 2);
    EXPECT_FALSE(oldRef) << "handles to the destroyed copy stay empty";
    EXPECT_EQ(engine_->FindObjectsByName("Pair").size(), 1u);
}

TEST_F(TemplateCopiesTest, ACopyChangedInPlayIsFreedNotKept) {
    // Each entry changes the structure of the copy rather than its values: a component added, one
    // removed, the child moved out, a foreign child put in. Changed values can be reset, as the
    // test above shows, but a copy with another structure is not kept.
    const std::vector<void (*)(GameObject&)> changes = {
        [](GameObject& o) { o.AddComponent<CopyProbe>(); },
        [](GameObject& o) { o.RemoveComponent(o.GetComponent<CopyProbe>()); },
        [](GameObject& o) { o.FindChild("Part")->SetParent(nullptr); },
        [](GameObject& o) { o.engine().CreateObject("Stranger", {}, &o); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        GameObject* copy = Copy();
        changes[i](*copy);
        engine_->Frame(1.f / 60);
        DestroyAndFree(copy);
        EXPECT_EQ(Waiting(), 0u) << "change " << i;
        for (GameObject* o : engine_->FindObjectsByName("Part")) engine_->Destroy(o);
    }
    // The earlier changes must not bar the template itself, only the copies they were made to.
    DestroyAndFree(Copy());
    EXPECT_EQ(Waiting(), 1u) << "an unchanged copy is kept again";
}

TEST_F(TemplateCopiesTest, APartDestroyedOnItsOwnComesBackWithItsCopy) {
    GameObject* first = Copy();
    engine_->Destroy(first->FindChild("Part"));  // a collected coin
    engine_->Frame(1.f / 60);
    // The child has left the copy by now, yet it has to return with it when the root is reused.
    EXPECT_EQ(first->children().size(), 0u);
    DestroyAndFree(first);
    EXPECT_EQ(Waiting(), 1u);
    GameObject* again = Copy();
    ASSERT_EQ(again->children().size(), 1u);
    GameObject* part = again->children()[0];
    EXPECT_EQ(part->name(), "Part");
    EXPECT_EQ(part->parent(), again);
    EXPECT_FALSE(part->destroyed());
    // The root's handle must name the child again, though that child was destroyed once.
    EXPECT_EQ(again->GetComponent<CopyProbe>()->partner.get(), part);
    EXPECT_EQ(engine_->FindObjectsByName("Part", true).size(), 1u);
}

TEST_F(TemplateCopiesTest, ATemplateWhoseCopiesSaySomethingOrCannotBeResetIsNeverKept) {
    content_.WriteTemplate("Misspelt", R"({"components": [{"type": "CopyProbe", "cuont": 3}]})");
    content_.WriteTemplate("Clickable", R"({"components": [{"type": "Button"}]})");
    LogCapture log;
    for (const char* name : {"Misspelt", "Clickable"}) {
        engine_->Destroy(engine_->InstantiateAt({name}, {}));
        engine_->Frame(1.f / 60);
        EXPECT_EQ(engine_->templateCopies().Waiting(name), 0u) << name;
    }
    // The next copy must add exactly one line to this count; quietly reusing a kept copy would
    // lose the report.
    const size_t said = log.lines().size();
    engine_->InstantiateAt({"Misspelt"}, {});
    EXPECT_EQ(log.lines().size(), said + 1) << "every copy reports its own mistake";
}

TEST_F(TemplateCopiesTest, ATemplateASceneNamesWaitsFromTheLoadAndAFaultyOneStillSpeaksAtItsCopy) {
    content_.WriteTemplate("Misspelt", R"({"components": [{"type": "CopyProbe", "cuont": 3}]})");
    content_.WriteScene("Naming", R"({"objects": [{"name": "Maker", "components": [
        {"type": "CopyMaker", "made": "Pair", "others": ["Misspelt", "Pair"]}]}]})");
    // A new engine replaces the fixture's, so no copies from SetUp's engine can blur the counts.
    engine_ = std::make_unique<Engine>();
    LogCapture log;
    ASSERT_TRUE(engine_->LoadSceneNow("Naming"));
    // The load reads the misspelt template's name but says nothing; its error is due when a copy
    // is asked for.
    EXPECT_TRUE(log.lines().empty());
    // Pair is named twice in the scene, in made and in others, yet one copy waits.
    EXPECT_EQ(Waiting(), 1u);
    hooks.clear();
    GameObject* first = engine_->InstantiateAt({"Pair"}, {});
    EXPECT_EQ(Waiting(), 0u) << "the first copy takes the one made at the load";
    // The hooks run when the copy is handed out, not when it was made at the load. No frame has
    // run, so there is no start call, and the inactive child adds no calls of its own.
    EXPECT_EQ(hooks, (std::vector<std::string>{"create root", "enable root"}));
    EXPECT_EQ(first->GetComponent<CopyProbe>()->partner.get(), first->FindChild("Part"));
    engine_->InstantiateAt({"Misspelt"}, {});
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}
