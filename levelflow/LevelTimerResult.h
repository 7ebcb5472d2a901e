#pragma once
#include <string>

#include "levelflow/TimeFormat.h"

namespace engine {
class Text;
}

/// What the countdown and the stopwatch share: their display and the recording of their result.
namespace LevelTimerResult {

/// Writes `seconds` into `text` in `format` when the shown text changes; `scratch` keeps its
/// buffer between frames. An empty text is skipped.
void ShowTime(engine::Text* text, float seconds, LevelTimeFormat format, std::string& scratch);
/// The result is recorded once, when the level is lost (saveWhenDie) or won (saveWhenWin).
bool IsDue(bool alreadySaved, bool saveWhenDie, bool saveWhenWin);
/// Stores the level score of `scoreType` as the level's best when it beats the stored best
/// (the bigger or the smaller time), then adds it to the currency of an accumulative type.
void Record(int scoreType, bool saveTheBiggestTime, bool saveTheShortestTime);

}  // namespace LevelTimerResult
