#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

class GameOverManager;

/// Where the level generator draws its random numbers; tests put in a scripted source.
class LevelGeneratorRandom {
  public:
    virtual ~LevelGeneratorRandom() = default;
    /// Uniform in [min, max).
    virtual int Range(int min, int max) = 0;
    /// Uniform in [min, max], both included.
    virtual float Range(float min, float max) = 0;
};

/// Builds an endless level ahead of the player: it travels ahead of the player, keeping its
/// limit marker at the player, and drops a copy of a level piece each time it has moved far
/// enough from the last one. Optionally it removes pieces left far behind.
class LevelGenerator : public engine::Component {
    KESTRO_COMPONENT(LevelGenerator)
  public:
    enum class DirectionToGenerate { Right = 0, Left = 1, Up = 2, Down = 3 };
    enum class Order { Aleatory = 0, OrderOfList = 1 };

    engine::Ref<engine::GameObject> limitToMove;  ///< a child, behind the generator
    engine::Ref<engine::GameObject> player;       ///< found at start
    DirectionToGenerate directionToGenerate = DirectionToGenerate::Right;
    std::vector<engine::TemplateRef> objectsToInstantiate;
    Order orderToInstantiate = Order::Aleatory;
    float minDistance = 0;  ///< world units between two pieces, at least
    float maxDistance = 0;  ///< and at most
    /// Pieces farther than this behind the player (world units along the direction of
    /// generation) are destroyed; 0 keeps every piece.
    float distanceToRemovePiecesBehind = 0;

    // Run-time state.
    float randomDistance = 0;
    engine::Ref<engine::GameObject> lastInstantiatedObject;
    int instantiatedPart = 0;

    static void Describe(engine::Fields<LevelGenerator>& f);

    /// Null puts the game's own random numbers back.
    void SetRandomSource(LevelGeneratorRandom* source);
    /// Pieces placed and not yet removed, oldest first.
    int PiecesInPlay() const { return static_cast<int>(pieces_.size() - oldest_); }
    bool running() const { return running_; }

    void onStart() override;
    void onUpdate() override;

  private:
    bool CanRun() const;
    bool PlayerPassedMarker(engine::Vec3 playerAt, engine::Vec3 markerAt) const;
    void FollowPlayer(engine::Vec3 playerAt, engine::Vec3 markerAt);
    void PlacePiece();
    void RemovePiecesLeftBehind(engine::Vec3 playerAt);
    /// How far `point` lies behind `reference` along the direction of generation.
    float Behind(engine::Vec3 point, engine::Vec3 reference) const;
    bool MustStay(engine::GameObject& piece) const;

    LevelGeneratorRandom* random_ = nullptr;
    engine::Ref<GameOverManager> controller_;
    std::vector<engine::Quat> rotations_;  // each template's own rotation
    std::vector<engine::Ref<engine::GameObject>> pieces_;
    size_t oldest_ = 0;
    bool running_ = false;
};
