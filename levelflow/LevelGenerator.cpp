/*
 * Places level pieces ahead of the player without end. Each frame it first drops old pieces, then,
 * if the player has passed the limit marker, moves itself forward by the same amount and places a
 * piece once the last one is far enough away. The spacing to wait for is drawn anew after each
 * placement. onStart must find a player, a marker and a complete list of pieces, otherwise
 * onUpdate does nothing.
 */
#include "levelflow/LevelGenerator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "levelflow/GameOverManager.h"
#include "player/Player.h"
#include "saved/SavePoints.h"

KESTRO_REGISTER(LevelGenerator)

namespace {

class GameRandom final : public LevelGeneratorRandom {
  public:
    int Range(int min, int max) override { return engine::Random::Range(min, max); }
    float Range(float min, float max) override { return engine::Random::Range(min, max); }
};
GameRandom gGameRandom;

// Instantiate is given an explicit rotation, so the template's own one is read from its data here.
// Missing or unreadable data gives a default Quat, not whatever a failed read left behind.
engine::Quat OwnRotation(engine::Engine& engine, const engine::TemplateRef& piece) {
    engine::Quat rotation;
    const nlohmann::json* data = engine.TemplateData(piece.name);
    if (!data || !data->contains("rotation")) return rotation;
    engine::FieldContext ctx;
    std::string error;
    if (!engine::FieldCodec<engine::Quat>::Read((*data)["rotation"], rotation, ctx, error))
        return engine::Quat{};
    return rotation;
}

}  // namespace

void LevelGenerator::Describe(engine::Fields<LevelGenerator>& f) {
    f(KESTRO_FIELD(LevelGenerator, limitToMove))(KESTRO_FIELD(LevelGenerator, player))(
        KESTRO_FIELD(LevelGenerator, directionToGenerate))(
        KESTRO_FIELD(LevelGenerator, objectsToInstantiate))(KESTRO_FIELD(LevelGenerator, orderToInstantiate))(
        KESTRO_FIELD(LevelGenerator, minDistance))(KESTRO_FIELD(LevelGenerator, maxDistance))(KESTRO_FIELD(
        LevelGenerator, distanceToRemovePiecesBehind))(KESTRO_FIELD(LevelGenerator, randomDistance))(
        KESTRO_FIELD(LevelGenerator, lastInstantiatedObject))(KESTRO_FIELD(LevelGenerator, instantiatedPart));
}

void LevelGenerator::SetRandomSource(LevelGeneratorRandom* source) {
    // The pointer is kept but not owned, so a source passed in must outlive its use. One set
    // before onStart survives, as onStart only fills in a null.
    random_ = source ? source : &gGameRandom;
}

void LevelGenerator::onStart() {
    if (!random_) random_ = &gGameRandom;
    Player* found = gameObject().engine().FindObjectOfType<Player>();
    player = found ? found->gameObject().ref() : engine::Ref<engine::GameObject>();
    // With no spacing to wait for and the generator itself as the last object, the measured
    // distance is 0 and not below 0, so the first piece comes as soon as the player passes the
    // marker.
    randomDistance = 0;
    lastInstantiatedObject = gameObject().ref();
    instantiatedPart = 0;
    running_ = CanRun();
    if (!running_) return;
    // Kept parallel to objectsToInstantiate: PlacePiece uses one index for both, so a list changed
    // after the start no longer matches its rotations.
    rotations_.clear();
    for (const engine::TemplateRef& piece : objectsToInstantiate)
        rotations_.push_back(OwnRotation(gameObject().engine(), piece));
    pieces_.reserve(64);
    GameOverManager* controller = gameObject().engine().FindObjectOfType<GameOverManager>();
    controller_ = controller ? controller->ref<GameOverManager>() : engine::Ref<GameOverManager>();
}

bool LevelGenerator::CanRun() const {
    std::string problem;
    if (objectsToInstantiate.empty())
        problem = "the list of pieces (objectsToInstantiate) is empty";
    else if (!player)
        problem = "no object with a Player component was found in the scene";
    else if (!limitToMove)
        problem = "the limit marker (limitToMove) is not set";
    for (size_t i = 0; problem.empty() && i < objectsToInstantiate.size(); ++i)
        if (objectsToInstantiate[i].empty()) problem = "piece " + std::to_string(i) + " has no template";
    if (problem.empty()) return true;
    engine::Log::Error("LevelGenerator on \"" + gameObject().name() + "\": " + problem +
                       ", so the level is not generated");
    return false;
}

bool LevelGenerator::PlayerPassedMarker(engine::Vec3 playerAt, engine::Vec3 markerAt) const {
    // The comparisons are strict. Once FollowPlayer has brought the marker level with the player,
    // standing still or turning back triggers nothing.
    switch (directionToGenerate) {
        case DirectionToGenerate::Right:
            return playerAt.x > markerAt.x;
        case DirectionToGenerate::Left:
            return playerAt.x < markerAt.x;
        case DirectionToGenerate::Up:
            return playerAt.y > markerAt.y;
        case DirectionToGenerate::Down:
            return playerAt.y < markerAt.y;
    }
    return false;
}

void LevelGenerator::FollowPlayer(engine::Vec3 playerAt, engine::Vec3 markerAt) {
    engine::Vec3 at = transform().position();
    if (directionToGenerate == DirectionToGenerate::Right || directionToGenerate == DirectionToGenerate::Left)
        at.x = playerAt.x - (markerAt.x - at.x);
    else
        at.y = playerAt.y - (markerAt.y - at.y);
    transform().setPosition(at);
}

void LevelGenerator::onUpdate() {
    if (!running_) return;
    engine::GameObject* followed = player.get();
    engine::GameObject* marker = limitToMove.get();
    if (!followed || !marker) return;
    const engine::Vec3 playerAt = followed->transform().position();
    // Done before the marker test, so old pieces are also removed on frames when the generator
    // does not advance.
    if (distanceToRemovePiecesBehind > 0) RemovePiecesLeftBehind(playerAt);
    const engine::Vec3 markerAt = marker->transform().position();
    if (!PlayerPassedMarker(playerAt, markerAt)) return;
    // Measured before the move, so a spacing is at least randomDistance and at most one
    // frame's advance more.
    const engine::GameObject* last = lastInstantiatedObject.get();
    const engine::Vec3 lastAt = last ? last->transform().position() : transform().position();
    const engine::Vec3 here = transform().position();
    const float d = std::hypot(here.x - lastAt.x, here.y - lastAt.y);
    // The move happens even when no piece is due; the distance to the last piece grows through
    // these moves until it reaches randomDistance.
    FollowPlayer(playerAt, markerAt);
    if (d < randomDistance) return;
    PlacePiece();
}

void LevelGenerator::PlacePiece() {
    const int count = static_cast<int>(objectsToInstantiate.size());
    // The upper bound is exclusive, so with 3 pieces the draw gives 0, 1 or 2.
    const int chosen = orderToInstantiate == Order::Aleatory ? random_->Range(0, count) : instantiatedPart;
    const size_t index = static_cast<size_t>(chosen);
    engine::GameObject* copy = gameObject().engine().Instantiate(
        objectsToInstantiate.at(index), transform().position(), rotations_.at(index));
    if (copy) {
        lastInstantiatedObject = copy->ref();
        // Pieces are listed only while removal is on; with a distance of 0 the list does not grow
        // and PiecesInPlay does not count them.
        if (distanceToRemovePiecesBehind > 0) pieces_.push_back(copy->ref());
    }
    randomDistance = random_->Range(minDistance, maxDistance);
    // Wraps at the end of the list: 3 pieces come as 0, 1, 2, 0.
    instantiatedPart = instantiatedPart + 1 >= count ? 0 : instantiatedPart + 1;
}

// Positive means behind, negative ahead. Going right, a piece at 10 with the player at 35 is 25
// behind; going left, a piece at 10 with the player at -15 is also 25 behind.
float LevelGenerator::Behind(engine::Vec3 point, engine::Vec3 reference) const {
    switch (directionToGenerate) {
        case DirectionToGenerate::Right:
            return reference.x - point.x;
        case DirectionToGenerate::Left:
            return point.x - reference.x;
        case DirectionToGenerate::Up:
            return reference.y - point.y;
        case DirectionToGenerate::Down:
            return point.y - reference.y;
    }
    return 0;
}

bool LevelGenerator::MustStay(engine::GameObject& piece) const {
    // The player, and the mount it rides (its parent), may travel on a piece.
    if (const engine::GameObject* p = player.get(); p && p->IsDescendantOf(piece)) return true;
    // The player comes back at a stored save point: the ground there stays.
    const GameOverManager* controller = controller_.get();
    if (controller && controller->StoredSavePointIsValid()) {
        const int number = KestroSavedData::SavePoints::GetSavePointNumber();
        const engine::Vec3 savedAt = controller->SavePointPosition(number);
        // With a save point at 100 and a distance of 30, a piece at 80 stays and one at 60 may go.
        // Pieces ahead of the save point give a negative value and stay too.
        if (Behind(piece.transform().position(), savedAt) <= distanceToRemovePiecesBehind) return true;
    }
    return false;
}

void LevelGenerator::RemovePiecesLeftBehind(engine::Vec3 playerAt) {
    // Pieces are placed in order along the direction, so only the oldest can be due.
    while (oldest_ < pieces_.size()) {
        engine::GameObject* piece = pieces_[oldest_].get();
        // A piece already destroyed elsewhere leaves an empty reference, which is just stepped
        // over.
        if (piece) {
            if (Behind(piece->transform().position(), playerAt) <= distanceToRemovePiecesBehind) break;
            // Stopping here also holds back the newer pieces, which keeps the list in order; the
            // same piece is tested again next frame.
            if (MustStay(*piece)) break;
            gameObject().engine().Destroy(piece);
        }
        pieces_[oldest_++].reset();
    }
    // Keeps the list from growing: slide the live pieces down once half of it is spent.
    if (oldest_ > 32 && oldest_ * 2 > pieces_.size()) {
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        oldest_ = 0;
    }
}
