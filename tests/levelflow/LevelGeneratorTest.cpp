/*
 * Moves a player step by step and checks where a LevelGenerator goes, which pieces it places and
 * which it removes. Make writes the piece templates, loads the scene and hands the generator the
 * fixture's random source; StepTo then sets the player's position and runs one frame, and Pieces
 * and At read the result. Scripted numbers have to be queued before the steps that draw them, and
 * each Make starts again with a new scene.
 */
#include "levelflow/LevelGenerator.h"

#include <deque>

#include "engine/Log.h"
#include "saved/SavePoints.h"
#include "tests/player/PlayerTestSupport.h"

namespace {

using Direction = LevelGenerator::DirectionToGenerate;

/// Hands out the numbers a test lists and remembers the ranges asked for.
class ScriptedRandom : public LevelGeneratorRandom {
  public:
    // Numbers are taken from the front; once a queue is empty, the lower bound of the asked range
    // is returned.
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> intRanges;
    std::vector<std::pair<float, float>> floatRanges;

    int Range(int min, int max) override {
        intRanges.emplace_back(min, max);
        int v = ints.empty() ? min : ints.front();
        if (!ints.empty()) ints.pop_front();
        return v;
    }
    float Range(float min, float max) override {
        floatRanges.emplace_back(min, max);
        float v = floats.empty() ? min : floats.front();
        if (!floats.empty()) floats.pop_front();
        return v;
    }
};

/// A player ("Hero", moved by the test), a generator 10 units ahead in its direction with its
/// marker at the player, and three one-object pieces "P0", "P1", "P2".
class LevelGeneratorTest : public playertest::PlayerSceneTest {
  protected:
    // The default spacing has equal bounds, so its length does not depend on the random source.
    // Order 1 goes through the list and 0 picks at random. Text in extraObjects must end with a
    // comma, since the generator's object is written straight after it.
    struct Setup {
        Direction direction = Direction::Right;
        const char* pieces = R"(["P0", "P1", "P2"])";
        int order = 1;
        float minDistance = 3, maxDistance = 3;
        float removeBehind = 0;
        bool withPlayer = true;
        std::string extraObjects;
    };

    // Turns a distance along the direction into a position; a negative amount lies behind, so Left
    // with -0.4 gives x = 0.4.
    static engine::Vec3 Ahead(Direction d, float amount) {
        switch (d) {
            case Direction::Right:
                return {amount, 0, 0};
            case Direction::Left:
                return {-amount, 0, 0};
            case Direction::Up:
                return {0, amount, 0};
            case Direction::Down:
                return {0, -amount, 0};
        }
        return {};
    }
    static std::string Json(engine::Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", 0]";
    }

    LevelGenerator& Make(const Setup& s) {
        for (const char* p : {"P0", "P1", "P2"})
            content_.WriteTemplate(p, std::string(R"({"name": ")") + p + "\"}");
        const std::string hero =
            R"({"name": "Hero", "components": [{"type": "Body2D", "bodyType": 1}, {"type": "Player"}]}, )";
        // The marker is a child of the generator, so its offset of -10 cancels the generator's 10
        // and it starts at the origin. It also moves along whenever the generator does.
        Load(
            R"({"objects": [)" + (s.withPlayer ? hero : "") + s.extraObjects +
            R"({"name": "Generator", "position": )" + Json(Ahead(s.direction, 10)) +
            R"(, "components": [{"type": "LevelGenerator", "limitToMove": "Marker", "directionToGenerate": )" +
            std::to_string(static_cast<int>(s.direction)) + R"(, "objectsToInstantiate": )" + s.pieces +
            R"(, "orderToInstantiate": )" + std::to_string(s.order) + R"(, "minDistance": )" +
            std::to_string(s.minDistance) + R"(, "maxDistance": )" + std::to_string(s.maxDistance) +
            R"(, "distanceToRemovePiecesBehind": )" + std::to_string(s.removeBehind) +
            R"(}], "children": [{"name": "Marker", "position": )" + Json(Ahead(s.direction, -10)) + "}]}]}");
        auto& generator = Get<LevelGenerator>("Generator");
        generator.SetRandomSource(&random);
        return generator;
    }
    /// Puts the player at `at` and runs a frame.
    void StepTo(engine::Vec3 at) {
        if (auto* hero = engine().FindObjectByName("Hero")) hero->transform().setPosition(at);
        Frame(1.f / 60);
    }
    engine::Vec3 At(const std::string& name) { return Object(name).transform().position(); }
    /// The pieces in play, in the order they were placed: name and x.
    std::vector<std::pair<std::string, float>> Pieces() {
        std::vector<std::pair<std::string, float>> out;
        // Two-character names starting with P pick out the placed copies and leave out Hero,
        // Generator and Marker.
        for (engine::GameObject* o : engine().objects())
            if (o->inPlay() && !o->destroyed() && o->name().size() == 2 && o->name()[0] == 'P')
                out.emplace_back(o->name(), o->transform().position().x);
        return out;
    }

    ScriptedRandom random;
};

TEST_F(LevelGeneratorTest, InEachDirectionTheGeneratorFollowsAPlayerPastTheMarkerAndNoOtherOne) {
    for (Direction d : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        SCOPED_TRACE(static_cast<int>(d));
        Make({.direction = d});
        StepTo(Ahead(d, -0.4f));  // going backwards
        EXPECT_EQ(At("Generator"), Ahead(d, 10));
        EXPECT_TRUE(Pieces().empty());

        const engine::Vec3 across =
            d == Direction::Right || d == Direction::Left ? engine::Vec3{0, 3, 0} : engine::Vec3{3, 0, 0};
        StepTo(Ahead(d, 0.5f) + across);
        EXPECT_EQ(At("Generator"), Ahead(d, 10.5f))
            << "moved by how far the player is past the marker, on its axis only";
        EXPECT_EQ(At("Marker"), Ahead(d, 0.5f)) << "the marker is at the player again";
        ASSERT_EQ(Pieces().size(), 1u) << "the first pass always places a piece";
        EXPECT_EQ(At("P0"), Ahead(d, 10.5f)) << "at the generator's new position";

        StepTo(Ahead(d, 0.5f) + across);  // standing still
        EXPECT_EQ(At("Generator"), Ahead(d, 10.5f));
        EXPECT_EQ(Pieces().size(), 1u);
    }
}

TEST_F(LevelGeneratorTest, InListOrderPiecesCycleAndASpacingIsMetBeforeTheMove) {
    // The generator starts frame x at 9 + x. P0 is placed at 11 in frame 1; in frame 5 it starts
    // at 14, which is 3 away, and moves to 15 before P1 is placed. Pieces are thus 4 apart, and
    // frame 17 places the fifth at 27.
    Make({.minDistance = 3, .maxDistance = 3});
    for (int x = 1; x <= 17; ++x) StepTo({static_cast<float>(x), 0, 0});
    // One unit per frame: a piece waits until the generator starts a frame 3 units from the
    // last one, and goes where that frame's move puts it.
    const std::vector<std::pair<std::string, float>> expected = {
        {"P0", 11}, {"P1", 15}, {"P2", 19}, {"P0", 23}, {"P1", 27}};
    EXPECT_EQ(Pieces(), expected);
    // The index of the next piece: after P1 it is 2.
    EXPECT_EQ(Get<LevelGenerator>("Generator").instantiatedPart, 2);
}

TEST_F(LevelGeneratorTest, AtRandomPiecesAndSpacingsComeFromTheRandomSourceInTheirRanges) {
    // The first piece is number 2 and the gap after it 5: from 11 the generator has to start a
    // frame at 16, so P0 lands at 17. The next gap is 2, reached at 19, which gives 20. The third
    // draw finds both queues empty and gets the lower bounds, 0 and 2; the piece after it would
    // need frame 13.
    random.ints = {2, 0};
    random.floats = {5, 2};
    auto& generator = Make({.order = 0, .minDistance = 2, .maxDistance = 5});
    for (int x = 1; x <= 12; ++x) StepTo({static_cast<float>(x), 0, 0});
    const std::vector<std::pair<std::string, float>> expected = {{"P2", 11}, {"P0", 17}, {"P0", 20}};
    EXPECT_EQ(Pieces(), expected);
    EXPECT_EQ(random.intRanges, (std::vector<std::pair<int, int>>(3, {0, 3}))) << "upper bound excluded";
    EXPECT_EQ(random.floatRanges, (std::vector<std::pair<float, float>>(3, {2.f, 5.f})));
    EXPECT_EQ(generator.instantiatedPart, 0) << "counts on in random order too";
}

TEST_F(LevelGeneratorTest, WithoutPiecesOrAPlayerTheGeneratorReportsItselfAndDoesNotRun) {
    struct Case {
        const char* name;
        Setup setup;
        const char* message;
    };
    const Case cases[] = {
        {"no pieces", {.pieces = "[]"}, "the list of pieces (objectsToInstantiate) is empty"},
        {"an empty piece", {.pieces = R"(["P0", ""])"}, "piece 1 has no template"},
        {"no player", {.withPlayer = false}, "no object with a Player component was found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Make(c.setup);
        Frame(1.f / 60);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 std::string("LevelGenerator on \"Generator\": ") + c.message));
        EXPECT_FALSE(Get<LevelGenerator>("Generator").running());
        // Three units past the marker would move a running generator and make it place a piece.
        StepTo({3, 0, 0});
        EXPECT_TRUE(Pieces().empty());
        EXPECT_EQ(At("Generator"), Ahead(Direction::Right, 10));
    }
}

TEST_F(LevelGeneratorTest, PiecesFarBehindThePlayerGoOnlyWhenAsked) {
    for (float removeBehind : {0.f, 9.f}) {
        SCOPED_TRACE(removeBehind);
        Make({.removeBehind = removeBehind});
        for (int x = 1; x <= 40; ++x) StepTo({static_cast<float>(x), 0, 0});
        std::vector<float> xs;
        for (const auto& [name, x] : Pieces()) xs.push_back(x);
        if (removeBehind == 0) {
            EXPECT_EQ(xs.size(), 10u) << "every piece stays";
        } else {
            // Ten pieces were placed, from 11 to 47 in steps of 4. The one at 31 is exactly 9
            // behind and stays, while 27 is 13 behind and goes.
            EXPECT_EQ(xs, (std::vector<float>{31, 35, 39, 43, 47})) << "more than 9 behind x = 40 is gone";
            EXPECT_EQ(Get<LevelGenerator>("Generator").PiecesInPlay(), 5);
        }
    }
}

TEST_F(LevelGeneratorTest, APieceCarryingThePlayerOrUnderAStoredSavePointStays) {
    // The player rides on the first piece (its child); then a stored save point sits on it.
    Make({.removeBehind = 5});
    StepTo({1, 0, 0});
    // Looked up while only one P0 exists; later passes through the list place more pieces of that
    // name.
    engine::GameObject& first = *engine().FindObjectByName("P0");
    Object("Hero").SetParent(&first);
    for (int x = 2; x <= 30; ++x) StepTo({static_cast<float>(x), 0, 0});
    EXPECT_EQ(Pieces().front().second, 11) << "it carries the player";

    Make({.removeBehind = 5,
          .extraObjects = R"({"name": "Controller", "components": [{"type": "GameOverManager",
        "enableSavePoints": true}]}, {"name": "Save", "position": [12, 0, 0], "components": [{"type": "SavePoint"}]}, )"});
    // The save point at 12 lies between the first piece at 11 and the next at 15, so the piece at
    // 11 is the ground kept for it.
    KestroSavedData::SavePoints::SetSavePoint(0);
    for (int x = 1; x <= 30; ++x) StepTo({static_cast<float>(x), 0, 0});
    EXPECT_EQ(Pieces().front().second, 11) << "the ground of the stored save point";
    KestroSavedData::SavePoints::DeleteSavePoint();
    // One frame is enough: with the player at 31 and a limit of 5, pieces below 26 go and the one
    // at 27 becomes the first.
    StepTo({31, 0, 0});
    EXPECT_GT(Pieces().front().second, 25) << "gone once the save point is";
}

}  // namespace
