#pragma once
#include <string_view>

#include "engine/Component.h"

/// What ends a level, as the folders below level flow see it: the scene's GameOverManager.
class LevelEndController : public engine::Component {
  public:
    /// `winOrLose` is "win" or "lose"; any other text only freezes the player.
    virtual void FinishTheGame(std::string_view winOrLose, bool showWindowOfContinue) = 0;
    /// Continues a level lost with the continue window from the stored save point.
    virtual void ContinueAgainGame() = 0;
};
