#pragma once
#include <string>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "levelflow/LevelGenerator.h"

namespace engine {
class Text;
}

/// How far the player has come in an endless run, in whole metres (world units) along the
/// run's direction: shown on screen and kept as the level score of a score type. When the
/// run ends (the level is lost or left) the distance becomes the level's best if it beats it.
class DistanceDisplay : public engine::Component {
    KESTRO_COMPONENT(DistanceDisplay)
  public:
    KestroLists::ListOfScores ScoreType;
    engine::Ref<engine::Text> distanceText;  ///< the Text on this object when not set
    std::string format = "0 m";
    LevelGenerator::DirectionToGenerate direction = LevelGenerator::DirectionToGenerate::Right;

    // Run-time state.
    float startCoordinate = 0;  ///< where the player started, along the direction
    float distance = 0;         ///< the farthest the player got, in world units
    bool bestScoreSaved = false;

    static void Describe(engine::Fields<DistanceDisplay>& f);

    int WholeMetres() const { return static_cast<int>(distance); }
    /// Stores the distance as the level's best when it beats the stored best (once per run).
    void SaveBestScore();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    float Along(const engine::GameObject& object) const;
    void Show();

    engine::Ref<engine::GameObject> player_;
    std::string levelIdentification_;
    int shown_ = -1;
};
