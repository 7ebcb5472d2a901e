#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shared/RefreshRequest.h"

/// Process-wide news that game folders on different layers raise and read. The folders that
/// own them publish them under their own names (`DismountOfPlayer::currentMount`,
/// `ShowScore::refreshScores`, `WinWithScore::verificateIfWin`, `PlayerPowers::ScoreDuplicatorActivated`).
namespace SharedFlags {

/// The top-level object of the mount being ridden; empty (or destroyed) when not riding.
inline engine::Ref<engine::GameObject> currentMount;
/// The score displays must redraw.
inline RefreshRequest refreshScores;
/// The world total displays must redraw.
inline RefreshRequest refreshTotalScoreOfWorld;
/// The score conditions of the level must be tested again.
inline RefreshRequest verificateIfWin;

/// The switches of the player's powers (`PlayerPowers` publishes them).
inline bool objectMangetActivated = false;
inline bool ScoreDuplicatorActivated = false;
inline bool startTimerToDisablePowerToFly = false;

/// Back to the state at program start.
inline void Reset() {
    currentMount.reset();
    objectMangetActivated = false;
    ScoreDuplicatorActivated = false;
    startTimerToDisablePowerToFly = false;
    refreshScores = RefreshRequest{};
    refreshTotalScoreOfWorld = RefreshRequest{};
    verificateIfWin = RefreshRequest{};
}

}  // namespace SharedFlags
