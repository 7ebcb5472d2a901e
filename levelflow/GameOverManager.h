#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "shared/LevelEndController.h"

class SavePoint;

/// The level-end controller of a level scene ("FinishLevelController"): every win and loss
/// goes through FinishTheGame, every continue from the save point through ContinueAgainGame.
/// At creation it empties the level's scores and numbers the scene's save points.
class GameOverManager : public LevelEndController {
    KESTRO_COMPONENT(GameOverManager)
  public:
    engine::Ref<engine::GameObject> uIOfLevelFinished;
    float delayToShowLevelFinished = 0;  ///< seconds of game time
    bool enableSavePoints = false;
    engine::Ref<engine::GameObject> uIConfirmContinue;
    float delayToShowContinueWindow = 0;  ///< seconds of game time
    /// Type names of the player's components frozen at the level end.
    std::vector<std::string> componentsOfPlayerToDisable;
    bool disableRigidbody2DOfPlayer = false;
    bool removePlayerVelocity = false;
    /// Parts of the continue window: shown when the loss left lives (a free continue), or
    /// when it took the last one (the rewarded video). Unset: the window shows as authored.
    engine::Ref<engine::GameObject> continueForFree;
    engine::Ref<engine::GameObject> continueWithVideo;

    // Run-time state.
    std::vector<engine::Ref<SavePoint>> savePoints;
    bool finishLevel = false;

    static void Describe(engine::Fields<GameOverManager>& f);

    void FinishTheGame(std::string_view winOrLose, bool showWindowOfContinue) override;
    void ContinueAgainGame() override;
    /// The repositioning and restoring of a continue, for the continue button.
    void reapearPlayerInSavePoint();
    void RepearPlyerFunctionData();
    void DisableComponentsOfPlayer();

    /// Lost, with the continue window offered and a stored save point to go to.
    bool CanContinue() const;
    /// The stored save point of this scene is one of the numbered save points.
    bool StoredSavePointIsValid() const;
    /// Where save point `number` is, or was when it was numbered.
    engine::Vec3 SavePointPosition(int number) const;

    /// Puts the scene's level timer where a continue leaves it: restarted, or at the time
    /// stored at the last save point.
    static void ResumeLevelTimersAfterContinue();

    engine::Routine ShowContinueWindow();
    engine::Routine ShowUIOfLevelFinished();

    void onCreate() override;

  private:
    void WinTheLevel();
    void RecordDeferredScores(const std::string& levelIdentification);
    void SetPlayerComponentsEnabled(bool enabled);
    bool WarnUnlessContinuable(const char* what) const;

    std::vector<engine::Vec3> savePointPositions_;
    bool lastLifeLost_ = false;  // the loss being offered a continue took the last life
};
