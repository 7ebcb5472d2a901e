#pragma once

/// What one score pick-up or enemy kill adds, shared by the three score components.
namespace ScoreGain {

/// Whether the player's score duplicator doubles score type `scoreType`; false while the
/// player has no powers component.
bool IsDuplicable(int scoreType);
/// Adds `amount` (doubled while the duplicator is on and `isDuplicable`) to the level score
/// of `scoreType`, to its currency and its best score as the score type says, and asks the
/// score displays to redraw. Returns the multiplier used: 1 or 2.
int Gain(int scoreType, float amount, bool isDuplicable);

}  // namespace ScoreGain
