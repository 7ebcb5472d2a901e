/*
 * Reads a number out of a Text once, then keeps rewriting that same Text as a formatted time. The
 * result overwrites its own source, so the seconds live on in timeOfCounter and the text is not
 * parsed again.
 */
#include "levelflow/ConvertTextOfNumberToTime.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "levelflow/LevelTimerResult.h"

KESTRO_REGISTER(ConvertTextOfNumberToTime)

namespace {

/// The whole text as a decimal number (surrounding spaces allowed), or nothing.
bool ParseDecimal(const std::string& text, float& out) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars takes a minus sign but no plus, so "+12.5" is read from the 1.
    if (*begin == '+') ++begin;
    float value = 0;
    auto result = std::from_chars(begin, end, value);
    // A partial match fails as well: "12s" stops at the s, short of end. On failure out keeps its
    // old value.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

void ConvertTextOfNumberToTime::Describe(engine::Fields<ConvertTextOfNumberToTime>& f) {
    f(KESTRO_FIELD(ConvertTextOfNumberToTime, timeFormat))(KESTRO_FIELD(
        ConvertTextOfNumberToTime, timeCounterText))(KESTRO_FIELD(ConvertTextOfNumberToTime, timeOfCounter));
}

void ConvertTextOfNumberToTime::onStart() {
    // Needs timeCounterText set, with its number already written when this start runs.
    const engine::Text& text = *timeCounterText;
    if (!ParseDecimal(text.text, timeOfCounter)) {
        engine::Log::Error("String cannot be parsed. The text can have only numbers.");
        timeOfCounter = 0;
    }
    StartRoutine(WaitToRefresh());
}

engine::Routine ConvertTextOfNumberToTime::WaitToRefresh() {
    while (true) {
        // The wait comes first, so the raw number stays visible for the first 0.1 seconds.
        co_await engine::WaitSeconds{0.1f};
        RefreshText();
    }
}

void ConvertTextOfNumberToTime::RefreshText() {
    LevelTimerResult::ShowTime(timeCounterText.get(), timeOfCounter, timeFormat, shown_);
}
