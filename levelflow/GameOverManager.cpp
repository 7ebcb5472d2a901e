/*
 * Runs the end of a level and the way back from it. FinishTheGame sorts a result into a loss that
 * can be continued, a final loss or a win, and then freezes the player. A continuable loss raises
 * PlayerLoseLevel but leaves finishLevel false; that pair lets ContinueAgainGame move the player
 * to the save point, unfreeze it and set the level timer. Final results set finishLevel, after
 * which further calls only freeze the player again. The save point numbers and positions come from
 * onCreate, so it has to run before a continue.
 */
#include "levelflow/GameOverManager.h"

#include "data/ScoreTypesManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "levelflow/GameTimeDown.h"
#include "levelflow/GameTimeUpScore.h"
#include "levelflow/SavePoint.h"
#include "life/PlayerLifeManager.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/PlayerProgress.h"
#include "saved/SavePoints.h"
#include "saved/Scores.h"
#include "world/DismountOfPlayer.h"

KESTRO_REGISTER(GameOverManager)

using KestroSavedData::Levels;
using KestroSavedData::SavePoints;
using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using State = KestroEnumerations::PlayerStatesEnum;

void GameOverManager::Describe(engine::Fields<GameOverManager>& f) {
    using G = GameOverManager;
    f(KESTRO_FIELD(G, uIOfLevelFinished))(KESTRO_FIELD(G, delayToShowLevelFinished))(KESTRO_FIELD(
        G, enableSavePoints))(KESTRO_FIELD(G, uIConfirmContinue))(KESTRO_FIELD(G, delayToShowContinueWindow));
    f(KESTRO_FIELD(G, componentsOfPlayerToDisable))(KESTRO_FIELD(G, disableRigidbody2DOfPlayer))(
        KESTRO_FIELD(G, removePlayerVelocity))(KESTRO_FIELD(G, finishLevel));
    f(KESTRO_FIELD(G, continueForFree))(KESTRO_FIELD(G, continueWithVideo));
}

void GameOverManager::onCreate() {
    Score::scoresInLevel.clear();
    // The level's catalogue entry and saved keys are made now, not at the first pick-up, save
    // point, lost life or win.
    const std::string& level = Levels::CurrentLevelIdentification();
    Score::PrepareKeysOfLevel(level, static_cast<int>(ScoreTypesManager::instance().ScoresData.size()));
    Levels::PrepareKeyOfLevel(level);
    SavePoints::PrepareKeysOfScene(engine::Engine::Current().activeSceneName());
    KestroSavedData::Player::PlayerStats::PrepareKeys();
    // With save points off the position list stays empty, so StoredSavePointIsValid refuses any
    // stored number and no continue is offered.
    if (!enableSavePoints) return;
    // The numbers are positions in the scene search, the same at every load of the scene.
    std::vector<SavePoint*> found = engine::Engine::Current().FindObjectsOfType<SavePoint>();
    savePoints.clear();
    savePointPositions_.clear();
    for (size_t i = 0; i < found.size(); ++i) {
        found[i]->savePointNumber = static_cast<int>(i);
        savePoints.push_back(engine::Ref<SavePoint>(found[i]));
        // Shares its index with savePoints, and stays usable after the save point itself is
        // destroyed.
        savePointPositions_.push_back(found[i]->transform().position());
    }
}

// A text other than "lose" or "win" records nothing, yet still freezes the player.
void GameOverManager::FinishTheGame(std::string_view winOrLose, bool showWindowOfContinue) {
    if (finishLevel) {
        // The level has ended for good: nothing more is recorded or shown.
        DisableComponentsOfPlayer();
        return;
    }
    const bool lose = winOrLose == "lose";
    bool continueOffered = false;
    if (lose && showWindowOfContinue && SavePoints::ExistSavePoint()) {
        // A stored number outside the scene's range, such as 3 when the scene has three save
        // points (0 to 2), turns the loss into a final one.
        continueOffered = StoredSavePointIsValid();
        if (!continueOffered)
            engine::Log::Warning("The saved point " + std::to_string(SavePoints::GetSavePointNumber()) +
                                 " of the scene \"" + engine::Engine::Current().activeSceneName() +
                                 "\" is not one of its save points, so the level cannot be continued.");
    }
    if (continueOffered) {
        // The life component raises this just before it ends the level for the last life.
        lastLifeLost_ = PlayerStates::HasEntry(State::PlayerLoseAllLives) &&
                        PlayerStates::GetPlayerStateValue(State::PlayerLoseAllLives);
        StartRoutine(ShowContinueWindow());
        PlayerStates::SetPlayerStateValue(State::PlayerLoseLevel, true);
    } else if (lose) {
        PlayerStates::SetPlayerStateValue(State::PlayerLoseLevel, true);
        if (uIOfLevelFinished)
            StartRoutine(ShowUIOfLevelFinished());
        else
            engine::Log::Warning(
                "The player is died, but the component \"FinishLevelController\" don't have anything to show "
                "when "
                "the level is finished.");
        finishLevel = true;
    } else if (winOrLose == "win") {
        WinTheLevel();
    }
    DisableComponentsOfPlayer();
}

// A scene outside the level catalogue is still won: its window is shown, its save point deleted
// and its accumulated totals raised. Only the best scores and the cleared mark, which are stored
// under the level's identification, are left out.
void GameOverManager::WinTheLevel() {
    const std::string& level = Levels::CurrentLevelIdentification();
    RecordDeferredScores(level);
    if (uIOfLevelFinished)
        StartRoutine(ShowUIOfLevelFinished());
    else
        engine::Log::Warning(
            "The player win, but the component \"FinishLevelController\" don't have anything to show when "
            "the "
            "level is finished.");
    PlayerStates::SetPlayerStateValue(State::PlayerWinLevel, true);
    // The save point belongs to the run just won; left in place, it would still be stored when the
    // level is played again.
    SavePoints::DeleteSavePoint();
    finishLevel = true;
    if (level.empty()) {
        engine::Log::Warning("The scene \"" + engine::Engine::Current().activeSceneName() +
                             "\" is not a level of the level catalogue, so it is not marked cleared.");
        return;
    }
    Levels::SetLevelCleared(level, true);
}

// Handles the score types that wait for a win. The two flags work independently: with a level
// score of 40, a best of 50 and a total of 100, the best stays 50 while the total becomes 140.
void GameOverManager::RecordDeferredScores(const std::string& levelIdentification) {
    const auto& scoreTypes = ScoreTypesManager::instance().ScoresData;
    for (size_t type = 0; type < scoreTypes.size(); ++type) {
        const ScoresData& data = scoreTypes[type];
        const int i = static_cast<int>(type);
        const float score = Score::GetScoreOfLevel(i);
        if (data.saveBestByLevel && data.saveBestOnlyIfWin && !levelIdentification.empty() &&
            score > Score::GetBestScoreOfLevel(i, levelIdentification))
            Score::SetBestScoreOfLevel(i, levelIdentification, score);
        // Adds on each call, so it relies on the finishLevel check in FinishTheGame to keep a
        // second win from counting the score twice.
        if (data.accumulateOnlyIfWin) Accumulated::SetAccumulated(i, Accumulated::GetAccumulated(i) + score);
    }
}

// Offers the free continue when lives are left and the video when the last one went. lastLifeLost_
// was taken in FinishTheGame, so state changes during the delay do not alter the choice.
engine::Routine GameOverManager::ShowContinueWindow() {
    co_await engine::WaitSeconds{delayToShowContinueWindow};
    if (engine::GameObject* free = continueForFree.get()) free->SetActive(!lastLifeLost_);
    if (engine::GameObject* video = continueWithVideo.get()) video->SetActive(lastLifeLost_);
    if (engine::GameObject* window = uIConfirmContinue.get())
        window->SetActive(true);
    else
        engine::Log::Error("GameOverManager on \"" + gameObject().name() +
                           "\": uIConfirmContinue is not set, so the continue window cannot be shown");
}

// The window is resolved after the delay, so one destroyed in the meantime is skipped.
engine::Routine GameOverManager::ShowUIOfLevelFinished() {
    engine::Log::Info("LevelFiishLevel");
    co_await engine::WaitSeconds{delayToShowLevelFinished};
    if (engine::GameObject* window = uIOfLevelFinished.get()) window->SetActive(true);
}

// Works in a fixed order: a ridden mount is stopped and left, the listed components are disabled,
// and then the body is treated according to the two flags.
void GameOverManager::DisableComponentsOfPlayer() {
    // Only the mount's horizontal speed is cleared, so a mount in mid-air keeps its fall.
    if (PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount)) {
        // The mount's movement goes off with the ride and would leave it running at full speed.
        if (engine::GameObject* mount = DismountOfPlayer::currentMount.get())
            if (auto* mountBody = mount->GetComponent<engine::Body2D>())
                mountBody->setVelocity({0, mountBody->velocity().y});
        DismountOfPlayer::DismountPlayer();
    }
    SetPlayerComponentsEnabled(false);
    engine::Body2D* body = Player::instance().GetComponent<engine::Body2D>();
    if (!body) return;
    if (disableRigidbody2DOfPlayer) {
        body->setVelocity({0, 0});
        // RepearPlyerFunctionData sets the body back to Dynamic under the same flag, so the flag
        // must not change between the loss and the continue.
        body->setBodyType(engine::Body2D::BodyType::Kinematic);
    }
    // On its own this clears the present speed but leaves the body type alone, so it does not hold
    // the player in place.
    if (removePlayerVelocity) body->setVelocity({0, 0});
}

// Components are found by type name, and a name the player does not carry is skipped silently, so
// a misspelt entry leaves its component running. Enabling switches on every listed component,
// whether or not it was on before the level ended.
void GameOverManager::SetPlayerComponentsEnabled(bool enabled) {
    engine::GameObject& player = Player::instance();
    for (const std::string& name : componentsOfPlayerToDisable)
        if (engine::Component* c = player.GetComponentByName(name)) c->setEnabled(enabled);
}

// Checked against the kept positions and not the references, so a save point that destroyed itself
// still counts.
bool GameOverManager::StoredSavePointIsValid() const {
    if (!SavePoints::ExistSavePoint()) return false;
    const int number = SavePoints::GetSavePointNumber();
    return number >= 0 && static_cast<size_t>(number) < savePointPositions_.size();
}

// PlayerLoseLevel is raised by a final loss too; finishLevel is what tells the two kinds of loss
// apart.
bool GameOverManager::CanContinue() const {
    return PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel) && !finishLevel &&
           StoredSavePointIsValid();
}

// Returns true when the caller has to stop; what names the refused method in the log.
bool GameOverManager::WarnUnlessContinuable(const char* what) const {
    if (CanContinue()) return false;
    engine::Log::Warning(std::string("GameOverManager.") + what + " on \"" + gameObject().name() +
                         "\": the level is not lost with a save point to continue from, so nothing happens");
    return true;
}

// The kept position is read first, so the number goes through engine::At before it indexes
// savePoints directly. A save point that still exists gives its present place, which differs from
// the kept one if it has moved.
engine::Vec3 GameOverManager::SavePointPosition(int number) const {
    const engine::Vec3 kept = engine::At(savePointPositions_, number, "save point number");
    // A save point may have destroyed itself when it was crossed; its place is still known.
    if (SavePoint* live = savePoints[static_cast<size_t>(number)].get()) return live->transform().position();
    return kept;
}

// The check has to come before the state changes, as it needs PlayerLoseLevel still raised. Once
// that is lowered, a second click only logs a warning.
void GameOverManager::ContinueAgainGame() {
    if (WarnUnlessContinuable("ContinueAgainGame")) return;
    PlayerStates::SetPlayerStateValue(State::PlayerLoseLevel, false);
    PlayerStates::SetPlayerStateValue(State::PlayerReappearInSavePoint, true);
    RepearPlyerFunctionData();
    ResumeLevelTimersAfterContinue();
}

// Unlike ContinueAgainGame, this leaves the player states and the level timer as they are.
void GameOverManager::reapearPlayerInSavePoint() {
    if (WarnUnlessContinuable("reapearPlayerInSavePoint")) return;
    RepearPlyerFunctionData();
}

// Makes no check of its own: callers first need CanContinue to hold, because the stored number is
// used as an index.
void GameOverManager::RepearPlyerFunctionData() {
    if (engine::GameObject* window = uIConfirmContinue.get()) window->SetActive(false);
    engine::GameObject& player = Player::instance();
    const engine::Vec3 savePoint = SavePointPosition(SavePoints::GetSavePointNumber());
    const engine::Vec3 now = player.transform().position();
    // Only x and y come from the save point; the player keeps its own depth.
    player.transform().setPosition({savePoint.x, savePoint.y, now.z});
    SetPlayerComponentsEnabled(true);
    if (disableRigidbody2DOfPlayer)
        if (engine::Body2D* body = player.GetComponent<engine::Body2D>())
            body->setBodyType(engine::Body2D::BodyType::Dynamic);
    engine::Log::Info("Continue the Game!.....Again repair Function");
    Player::playerLifeManager->RefreshLife();
}

// A countdown takes precedence: if the scene has one, no stopwatch is looked for.
void GameOverManager::ResumeLevelTimersAfterContinue() {
    engine::Engine& engine = engine::Engine::Current();
    if (GameTimeDown* countdown = engine.FindObjectOfType<GameTimeDown>()) {
        // restartTime wins over the stored time, and with neither flag the countdown goes on from
        // where it stood. With an original time of 60, a stored 25 and 10 left, the three cases
        // give 60, 25 and 10.
        if (countdown->restartTime)
            countdown->timeOfCounter = countdown->originalTime;
        else if (countdown->continueWithLastSavedTime)
            countdown->timeOfCounter = SavePoints::GetLastTimeOfSavePoint();
        countdown->finishTime = false;
        return;
    }
    if (GameTimeUpScore* stopwatch = engine.FindObjectOfType<GameTimeUpScore>()) {
        // These two flags are not exclusive as they are for the countdown: with both set, the
        // stored time is written last and wins.
        if (stopwatch->restartTime) stopwatch->timeOfCounter = 0;
        if (stopwatch->continueWithLastSavedTime)
            stopwatch->timeOfCounter = SavePoints::GetLastTimeOfSavePoint();
        stopwatch->finishTime = false;
    }
}
