#pragma once
#include <string>

/// How the level timers show a time.
enum class LevelTimeFormat : int {
    showMinutesAndSeconds = 0,              ///< "02:05"
    showOnlySeconds = 1,                    ///< "125"
    ShowMinutesSecondsAndMilliseconds = 2,  ///< "02:05:43", the last part in hundredths
};

/// Writes `seconds` in `format` into `text`; false (text untouched) for an unknown format.
/// Minutes and seconds are whole, truncated toward zero; hundredths are the first two decimals.
bool FormatLevelTime(float seconds, LevelTimeFormat format, std::string& text);
