/*
 * Tests how an enemy loses life, what its life display shows and how it dies. An EnemyLifeReductor
 * on a trap picks a victim from a collision or trigger event and lowers the life held by the
 * victim's EnemyLifeManager, which updates fill and text, sets the Enemy flags and removes the
 * object after a delay. Some tests strike directly through Hit(), others move the trap onto the
 * enemy so that physics raises the event. Objects and life fields refer to each other by id, so
 * the names used in the JSON helpers have to agree.
 */
#include <gtest/gtest.h>

#include "enemies/AIEnemyMovement.h"
#include "enemies/EnemyLifeManager.h"
#include "enemies/EnemyLifeReductor.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/enemies/EnemyTestSupport.h"

using namespace enemytest;
using Event = EnemyLifeReductor::ActivatorOfAction;

namespace {

// The display lives on a world-space canvas named "UIOfLifeOfMonster": a frame with its filler
// and a text.
json LifeDisplay() {
    // The filler is a child of the frame, so hiding "BarFrame" takes the whole bar away and leaves
    // the text alone.
    return {{"id", "UIOfLifeOfMonster"},
            {"name", "UIOfLifeOfMonster"},
            {"position", {0, 0.9}},
            {"components", {{{"type", "Canvas"}, {"renderMode", 1}, {"size", {100, 20}}}}},
            {"children",
             {{{"id", "BarFrame"},
               {"name", "BarFrame"},
               {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}},
               {"children",
                {{{"id", "Filler"},
                  {"name", "Filler"},
                  {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}},
              {{"id", "LifeText"},
               {"name", "LifeText"},
               {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
}

json Life(json fields) {
    json life = {{"type", "EnemyLifeManager"},
                 {"health", 10},
                 {"showUIOfHealth", true},
                 {"showUIOfHealthSinceStart", true},
                 {"uIHealthContainer", "UIOfLifeOfMonster"},
                 {"useHealthFilling", true},
                 {"healthFiller", "Filler"},
                 {"healthPointsText", "LifeText"},
                 {"showHealthPoints", true},
                 {"timeToDestroyObjWhenDie", 0.5}};
    // Given fields replace the defaults above, so a test states only what differs from a visible
    // display and 10 points of life.
    for (auto& [key, value] : fields.items()) life[key] = value;
    return life;
}

/// A standing enemy with a life display, and a hurting object `Trap` beside it.
json Monster(json lifeFields = json::object()) {
    // Without gravity the monster stays at its place, and the tests need no ground.
    return {{"name", "Monster"},
            {"tag", "Enemy"},
            {"position", {0, 0.5}},
            {"components",
             {{{"type", "Body2D"}, {"gravityScale", 0}},
              {{"type", "BoxCollider2D"}},
              {{"type", "Enemy"}},
              Life(std::move(lifeFields))}},
            {"children", {LifeDisplay()}}};
}

json Trap(json fields, bool trigger = false) {
    json reductor = {{"type", "EnemyLifeReductor"}, {"tagsThatActivatesTheAction", {"Enemy"}}};
    for (auto& [key, value] : fields.items()) reductor[key] = value;
    // The trap waits at x = 20, far from the monster, so that nothing happens until a test moves
    // it. Its default tag list matches the monster's "Enemy" tag.
    return {{"name", "Trap"},
            {"tag", "Trap"},
            {"position", {20, 0.5}},
            {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", trigger}}, reductor}}};
}

class EnemyLifeTest : public EnemySceneTest {
  protected:
    EnemyLifeManager& LifeOf() { return Get<EnemyLifeManager>("Monster"); }
    EnemyLifeReductor& Reductor() { return Get<EnemyLifeReductor>("Trap"); }
    std::string Text() { return Get<engine::Text>("LifeText").text; }
    float Fill() { return Get<engine::Image>("Filler").fillAmount(); }
    bool DisplayShown() { return Object("UIOfLifeOfMonster").activeSelf(); }
    // Calls the reduction directly, so neither physics nor the trap's activator and tags play a
    // part.
    void Hit() { Reductor().ReduceFixedLenthLifeToMonster(&LifeOf(), &Get<Enemy>("Monster")); }
    bool Exists(const char* name) { return engine().FindObjectByName(name, true) != nullptr; }
};

TEST_F(EnemyLifeTest, AHitLowersLifeFillAndText) {
    // 10 - 2.5 = 7.5, which is 0.75 of the full bar. Whole numbers are shown without decimals, so
    // the text starts as "10" and not "10.0".
    LoadObjects({Monster(), Trap({{"healthToReduce", 2.5}})});
    EXPECT_EQ(Text(), "10");
    EXPECT_FLOAT_EQ(Fill(), 1);
    Hit();
    EXPECT_FLOAT_EQ(LifeOf().currentLife, 7.5f);
    EXPECT_EQ(Text(), "7.5");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    EXPECT_TRUE(EnemyFlag("Monster", EnemyState::EnemyLoseHealthPoint));
    EXPECT_FALSE(EnemyFlag("Monster", EnemyState::EnemyDie));
}

struct DeathCase {
    const char* name;
    json trap;
    json life;
    const char* text;
    float fill;
};

// A hit that leaves exactly 0 shows 0 before the display hides; one that leaves less than 0
// keeps the last values shown.
TEST_F(EnemyLifeTest, DeathShowsTheLastLifeHidesTheDisplayAndRemovesTheEnemy) {
    // A hit of 13 would leave -3, so text and fill stay at "10" and 1. With reduceAllHealth the
    // amount of 1 is ignored and the whole 10 is taken, which leaves exactly 0.
    const DeathCase cases[] = {
        {"exactly 0", {{"healthToReduce", 10}}, json::object(), "0", 0},
        {"below 0", {{"healthToReduce", 13}}, json::object(), "10", 1},
        {"whole life with the slash",
         {{"reduceAllHealth", true}, {"healthToReduce", 1}},
         {{"showCurrentDivTotal", true}},
         "0/10",
         0},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadObjects({Monster(c.life), Trap(c.trap)});
        Hit();
        EXPECT_EQ(Text(), c.text);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_FALSE(DisplayShown());
        EXPECT_TRUE(EnemyFlag("Monster", EnemyState::EnemyDie));
        // The removal is due 0.5 s after death: 24 frames are just short of it, and two more bring
        // the time to 0.52 s.
        Run(24);  // 0.48 s
        EXPECT_TRUE(Exists("Monster"));
        Run(2);
        EXPECT_FALSE(Exists("Monster"));
    }
}

TEST_F(EnemyLifeTest, NoLifeAtCreationDiesAtOnceWithAnEmptyFill) {
    // No hit is needed here. Zero life of a zero total has no meaningful quotient, so the fill
    // must be given as 0 explicitly, while the text can still show both numbers.
    LoadObjects({Monster({{"health", 0}, {"showCurrentDivTotal", true}})});
    EXPECT_TRUE(EnemyFlag("Monster", EnemyState::EnemyDie));
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_EQ(Text(), "0/0");
    Run(30);
    EXPECT_FALSE(Exists("Monster"));
}

TEST_F(EnemyLifeTest, ADisplayHiddenAtStartAppearsAtTheFirstChangeEvenADrain) {
    LoadObjects(
        {Monster({{"showUIOfHealthSinceStart", false}}),
         Trap({{"actionActivator", static_cast<int>(Event::TriggerStay)}, {"healthToReduce", 2}}, true)});
    EXPECT_FALSE(DisplayShown());
    Object("Trap").transform().setPosition({0, 0.5, 0});
    // Inside the trap life drains by healthToReduce per second: 2 * 1.5 s = 3, from 10 to 7. The
    // tolerance allows for about one physics step of 0.04.
    Run(75);  // 1.5 s of physics steps inside the trap
    EXPECT_TRUE(DisplayShown());
    EXPECT_NEAR(LifeOf().currentLife, 7, 0.05f);
    // A steady drain, unlike a single hit, does not raise the hurt flag; otherwise the flag would
    // stay up for as long as the enemy stands in the trap.
    EXPECT_FALSE(EnemyFlag("Monster", EnemyState::EnemyLoseHealthPoint));
}

TEST_F(EnemyLifeTest, WithoutAFillBarItsFrameIsHidden) {
    LoadObjects({Monster({{"useHealthFilling", false}})});
    EXPECT_FALSE(Object("BarFrame").activeSelf());
}

// The trigger field chooses the kind of collider on the trap; the last two tell whether moving it
// on or away should cost a point.
struct EventCase {
    Event activator;
    bool trigger;
    bool hitsOnEnter, hitsOnExit;
};

// Each activator acts on its own event only; the trap is moved onto the enemy and away again.
TEST_F(EnemyLifeTest, EachActivatorActsOnItsOwnEvent) {
    // The last two rows pair an activator with the other kind of collider, so its event never
    // comes and no life is lost.
    const EventCase cases[] = {
        {Event::ContactBegin, false, true, false}, {Event::ContactEnd, false, false, true},
        {Event::TriggerEnter, true, true, false},  {Event::TriggerExit, true, false, true},
        {Event::ContactBegin, true, false, false}, {Event::TriggerEnter, false, false, false},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.activator) << (c.trigger ? " trigger" : " solid"));
        LoadObjects(
            {Monster(),
             Trap({{"actionActivator", static_cast<int>(c.activator)}, {"healthToReduce", 1}}, c.trigger)});
        // A solid trap just touches the enemy's side; a trigger overlaps it.
        Object("Trap").transform().setPosition({c.trigger ? 0.5f : 1.0f, 0.5f, 0});
        // Three frames in contact must still cost one point at most, since begin and enter events
        // happen once per touch.
        Run(3);
        EXPECT_FLOAT_EQ(LifeOf().currentLife, c.hitsOnEnter ? 9 : 10);
        Object("Trap").transform().setPosition({20, 0.5f, 0});
        Run(3);
        // The loss is counted over the whole visit, so a hit on entering must not be followed by a
        // second one on leaving.
        EXPECT_FLOAT_EQ(LifeOf().currentLife, 10 - (c.hitsOnEnter ? 1 : 0) - (c.hitsOnExit ? 1 : 0));
    }
}

TEST_F(EnemyLifeTest, OnlyTheListedTagsSetItOff) {
    // The trap listens for "Bullet" alone, while the monster that it overlaps is tagged "Enemy".
    LoadObjects({Monster(), Trap({{"actionActivator", static_cast<int>(Event::TriggerEnter)},
                                  {"healthToReduce", 1},
                                  {"tagsThatActivatesTheAction", {"Bullet"}}},
                                 true)});
    Object("Trap").transform().setPosition({0, 0.5f, 0});
    Run(3);
    EXPECT_FLOAT_EQ(LifeOf().currentLife, 10);
}

// A head trigger of the enemy, touched by the player, hurts that enemy and not the player.
TEST_F(EnemyLifeTest, ASpecificEnemyIsHurtWhateverTouched) {
    // The reductor sits on a child of the enemy and reacts to the "Player" tag, but
    // "specificEnemy" with "enemy" fixes the victim in advance, whoever did the touching.
    json head = {{"name", "Head"},
                 {"position", {0, 0.6}},
                 {"components",
                  {{{"type", "BoxCollider2D"}, {"size", {0.8, 0.3}}, {"isTrigger", true}},
                   {{"type", "EnemyLifeReductor"},
                    {"specificEnemy", true},
                    {"enemy", "Monster"},
                    {"actionActivator", static_cast<int>(Event::TriggerEnter)},
                    {"reduceAllHealth", true},
                    {"tagsThatActivatesTheAction", {"Player"}}}}}};
    json monster = Monster();
    monster["children"].push_back(head);
    json hero = Target(20, 2);
    // The hero gets a life of its own, so that choosing the toucher as the victim would show as
    // lost points; without it the mistake would go unnoticed.
    hero["components"].push_back({{"type", "Enemy"}});
    hero["components"].push_back({{"type", "EnemyLifeManager"}, {"health", 10}});
    LoadObjects({monster, hero});
    Object("Hero").transform().setPosition({0, 1.3f, 0});
    Run(2);
    EXPECT_TRUE(EnemyFlag("Monster", EnemyState::EnemyDie));
    EXPECT_FLOAT_EQ(Get<EnemyLifeManager>("Hero").currentLife, 10);
}

TEST_F(EnemyLifeTest, AVictimWithoutLifeIsLeftAlone) {
    engine::LogCapture log;
    // The rock's tag is on the trap's list, so the event does go through, but the rock has no life
    // to reduce. It must be neither removed nor reported as an error.
    LoadObjects({Target(0, 0.5f, "Rock"), Trap({{"actionActivator", static_cast<int>(Event::TriggerEnter)},
                                                {"healthToReduce", 1},
                                                {"tagsThatActivatesTheAction", {"Player"}}},
                                               true)});
    Object("Trap").transform().setPosition({0, 0.5f, 0});
    Run(3);
    EXPECT_TRUE(Exists("Rock"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// An enemy that started facing right and turned left shows its display with the opposite sign
// to the one it had; after turning right again, with that sign.
TEST_F(EnemyLifeTest, TheDisplayStaysReadableWhenTheEnemyTurns) {
    json walker = Walker(0, json::object(), json::array({Life({})}));
    // The walker's simple display, third among its children, is replaced by the full one with
    // frame and text; the index follows the order in which Walker() lists them.
    walker["children"][2] = LifeDisplay();
    LoadObjects({Ground(), walker});
    Run(1);
    engine::GameObject& display = Object("UIOfLifeOfMonster");
    EXPECT_GT(display.transform().localScale().x, 0);
    // InvertCharacter mirrors the walker, and the test sets both direction flags itself to match,
    // as the next frame's display correction goes with the facing.
    Get<AIEnemyMovement>("Walker").InvertCharacter();
    Get<Enemy>("Walker").SetStateValue(EnemyState::EnemyDirectionIsRight, false);
    Get<Enemy>("Walker").SetStateValue(EnemyState::EnemyDirectionIsLeft, true);
    Run(1);
    // The parent's scale is now negative, so a negative local scale is what makes the product
    // positive in the world: -1 * -1 = 1.
    EXPECT_LT(display.transform().localScale().x, 0);
    EXPECT_GT(display.transform().lossyScale().x, 0);
    // Turning back must restore the first sign, which a display that was flipped just once and
    // then left alone would fail.
    Get<AIEnemyMovement>("Walker").InvertCharacter();
    Get<Enemy>("Walker").SetStateValue(EnemyState::EnemyDirectionIsRight, true);
    Get<Enemy>("Walker").SetStateValue(EnemyState::EnemyDirectionIsLeft, false);
    Run(1);
    EXPECT_GT(display.transform().localScale().x, 0);
    EXPECT_GT(display.transform().lossyScale().x, 0);
}

}  // namespace
