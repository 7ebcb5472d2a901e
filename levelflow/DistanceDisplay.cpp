/*
 * Measures the player's farthest advance from its starting place and mirrors it, in whole units,
 * to a text and to the current level score. onStart takes the starting coordinate and zeroes the
 * score; onUpdate raises the distance and refreshes both outputs when the whole number changes. A
 * lost level or the destruction of the component ends the run, and bestScoreSaved then stops
 * further updates and saves.
 */
#include "levelflow/DistanceDisplay.h"

#include "data/ScoreTypesManager.h"
#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"

KESTRO_REGISTER(DistanceDisplay)

using KestroSavedData::Scores::Score;

void DistanceDisplay::Describe(engine::Fields<DistanceDisplay>& f) {
    f(KESTRO_FIELD(DistanceDisplay, ScoreType))(KESTRO_FIELD(DistanceDisplay, distanceText))(
        KESTRO_FIELD(DistanceDisplay, format))(KESTRO_FIELD(DistanceDisplay, direction))(
        KESTRO_FIELD(DistanceDisplay, startCoordinate))(KESTRO_FIELD(DistanceDisplay, distance))(
        KESTRO_FIELD(DistanceDisplay, bestScoreSaved));
}

// The sign is flipped for Left and Down so that progress grows in each direction: a run to the
// left from x = 3 to x = -7 goes from -3 to 7, ten units.
float DistanceDisplay::Along(const engine::GameObject& object) const {
    const engine::Vec3 at = object.transform().position();
    switch (direction) {
        case LevelGenerator::DirectionToGenerate::Right:
            return at.x;
        case LevelGenerator::DirectionToGenerate::Left:
            return -at.x;
        case LevelGenerator::DirectionToGenerate::Up:
            return at.y;
        case LevelGenerator::DirectionToGenerate::Down:
            return -at.y;
    }
    return 0;
}

void DistanceDisplay::onStart() {
    if (!distanceText) distanceText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    Player* found = gameObject().engine().FindObjectOfType<Player>();
    if (!found)
        engine::Log::Error("DistanceDisplay on \"" + gameObject().name() +
                           "\": no object with a Player component was found, so no distance is counted");
    player_ = found ? found->gameObject().ref() : engine::Ref<engine::GameObject>();
    if (found) startCoordinate = Along(found->gameObject());
    // Kept from the start, so that a save made in onDestroy does not depend on which scene is
    // current by then.
    levelIdentification_ = KestroSavedData::Levels::GetLevelIdentificationOfCurrentScene();
    distance = 0;
    bestScoreSaved = false;
    Score::SetScoreOfLevel(ScoreType.Index, 0);
    Show();
}

void DistanceDisplay::onUpdate() {
    if (bestScoreSaved) return;
    if (const engine::GameObject* p = player_.get()) {
        const float travelled = Along(*p) - startCoordinate;
        if (travelled > distance) distance = travelled;
    }
    // The cast in WholeMetres truncates, so 12.9 still counts as 12 and the next refresh comes at
    // 13.
    if (WholeMetres() != shown_) {
        Score::SetScoreOfLevel(ScoreType.Index, static_cast<float>(WholeMetres()));
        Show();
    }
    if (PlayerStates::GetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerLoseLevel))
        SaveBestScore();
}

// shown_ is -1 if onStart never ran and 0 if no whole metre was covered; neither case is saved.
void DistanceDisplay::onDestroy() {
    // Leaving a run through the menu ends it as well.
    if (!bestScoreSaved && shown_ > 0) SaveBestScore();
}

void DistanceDisplay::Show() {
    shown_ = WholeMetres();
    if (engine::Text* text = distanceText.get()) text->text = engine::FormatNumber(shown_, format);
}

void DistanceDisplay::SaveBestScore() {
    // Set before the checks, so a run that stores nothing is closed too.
    bestScoreSaved = true;
    const ScoresData& data =
        engine::At(ScoreTypesManager::instance().ScoresData, ScoreType.Index, "score type");
    // Score types that keep a best only on a win are left to
    // GameOverManager::RecordDeferredScores.
    if (!data.saveBestByLevel || data.saveBestOnlyIfWin || levelIdentification_.empty()) return;
    const float metres = static_cast<float>(WholeMetres());
    if (metres <= Score::GetBestScoreOfLevel(ScoreType.Index, levelIdentification_)) return;
    Score::SetBestScoreOfLevel(ScoreType.Index, levelIdentification_, metres);
    ShowScore::refreshScores = true;
}
