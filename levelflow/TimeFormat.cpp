/*
 * Turns a time in seconds into timer text by splitting it into whole minutes, seconds and
 * hundredths. The parts are printed one after another into a local buffer, which is copied to the
 * caller's string only once the format is known to be valid.
 */
#include "levelflow/TimeFormat.h"

#include <cmath>
#include <cstdio>

namespace {

/// Two digits at least, zero-padded, a minus sign in front of negative parts.
int PrintPart(char* out, size_t size, long long value) {
    // The sign is printed separately so that the padding applies to the digits: -5 gives "-05". As
    // each part carries its own sign, -65 seconds reads "-01:-05".
    return std::snprintf(out, size, value < 0 ? "-%02lld" : "%02lld", value < 0 ? -value : value);
}

long long Truncated(double value) {
    // NaN and infinity have no integer value, so they are shown as zero.
    if (!std::isfinite(value)) return 0;
    constexpr double kLimit = 9.0e15;  // keeps the conversion defined
    return static_cast<long long>(std::fmax(-kLimit, std::fmin(kLimit, std::trunc(value))));
}

}  // namespace

bool FormatLevelTime(float seconds, LevelTimeFormat format, std::string& text) {
    const long long whole = Truncated(seconds);
    // Integer division and remainder split the time: 125 seconds gives 2 minutes and 5 seconds.
    const long long minutes = whole / 60;
    const long long secondsPart = whole % 60;
    // In float, as the time is kept: 0.29 s shows 29 hundredths, not 28.
    const float scaled = seconds * 100.0f;
    // The remainder drops the whole seconds: 125.43 s scales to 12543, which leaves 43.
    const long long hundredths = Truncated(scaled) % 100;
    // The limit in Truncated keeps the minutes to 15 digits and a sign, so even the longest format
    // fits with room to spare.
    char buffer[96];
    int n = 0;
    switch (format) {
        case LevelTimeFormat::showMinutesAndSeconds:
            n = PrintPart(buffer, sizeof buffer, minutes);
            // The colon overwrites the terminator that snprintf left at position n, and the next
            // part writes a new one after its digits.
            buffer[n++] = ':';
            n += PrintPart(buffer + n, sizeof buffer - static_cast<size_t>(n), secondsPart);
            break;
        case LevelTimeFormat::showOnlySeconds:
            // Seconds alone are not padded, so 5 seconds reads "5".
            n = std::snprintf(buffer, sizeof buffer, "%lld", whole);
            break;
        case LevelTimeFormat::ShowMinutesSecondsAndMilliseconds:
            n = PrintPart(buffer, sizeof buffer, minutes);
            buffer[n++] = ':';
            n += PrintPart(buffer + n, sizeof buffer - static_cast<size_t>(n), secondsPart);
            buffer[n++] = ':';
            n += PrintPart(buffer + n, sizeof buffer - static_cast<size_t>(n), hundredths);
            break;
        default:
            return false;
    }
    text.assign(buffer, static_cast<size_t>(n));
    return true;
}
