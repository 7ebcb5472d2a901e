/*
 * Sends log lines to one shared outlet and lets code collect or silence them. A write is counted
 * first, dropped if a quiet scope is open, then handed to the installed sink; it is printed to
 * stderr only when there is no sink. LogQuiet and LogCapture work purely by changing that shared
 * state, so they affect every caller while they live.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::function<void(const LogLine&)>& Sink() {
    static std::function<void(const LogLine&)> sink;
    return sink;
}
int gQuiet = 0;              // LogQuiet scopes open now: always back to 0 when they close
uint64_t gLinesWritten = 0;  // only ever grows: callers compare it with what they saw, nothing to reset
LogLevel& StderrLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

uint64_t Log::LinesWritten() { return gLinesWritten; }

void Log::Write(LogLevel level, std::string_view text) {
    ++gLinesWritten;
    if (gQuiet > 0) return;
    // The level threshold comes after this branch, so a sink also gets lines that stderr would
    // hide.
    if (auto& sink = Sink()) {
        sink(LogLine{level, std::string(text)});
        return;
    }
    if (level < StderrLevel()) return;
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::Write(LogLevel level, std::string_view first, std::string_view second) {
    ++gLinesWritten;
    if (gQuiet > 0) return;
    if (auto& sink = Sink()) {
        // Joined into one text, so a capture can find a fragment that spans both parts.
        sink(LogLine{level, std::string(first).append(second)});
        return;
    }
    if (level < StderrLevel()) return;
    std::fprintf(stderr, "[%s] %.*s%.*s\n", LogLevelName(level), static_cast<int>(first.size()), first.data(),
                 static_cast<int>(second.size()), second.data());
}

// A counter rather than a flag lets scopes nest: with two open, closing one leaves 1 and output
// stays off.
LogQuiet::LogQuiet() { ++gQuiet; }
LogQuiet::~LogQuiet() { --gQuiet; }

void Log::SetSink(std::function<void(const LogLine&)> sink) { Sink() = std::move(sink); }
void Log::SetStderrLevel(LogLevel level) { StderrLevel() = level; }

LogCapture::LogCapture() {
    Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}
// The sink holds this object's address, so it must be removed before lines_ is gone. Output
// returns to stderr, even if another sink was set before the capture.
LogCapture::~LogCapture() { Log::SetSink(nullptr); }

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}
bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

}  // namespace engine
