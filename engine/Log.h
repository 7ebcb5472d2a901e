#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The game's information, warning and error log. Lines go to stderr unless a capture is installed.
class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
    /// A line of two parts, joined only where it is kept (a capture); printing it builds nothing.
    static void Info(std::string_view first, std::string_view second) {
        Write(LogLevel::Info, first, second);
    }
    static void Write(LogLevel level, std::string_view first, std::string_view second);

    /// Replaces the output; an empty function restores stderr.
    static void SetSink(std::function<void(const LogLine&)> sink);
    /// Every line written so far, of any level and wherever it went.
    static uint64_t LinesWritten();
    /// Lines printed to stderr are shown from this level up (tools quieten info lines).
    static void SetStderrLevel(LogLevel level);
};

const char* LogLevelName(LogLevel level);

/// While one lives, lines are counted (Log::LinesWritten) but go nowhere: work done ahead of
/// time (a template copy built at a scene load) tells its problems when it is done for real.
class LogQuiet {
  public:
    LogQuiet();
    ~LogQuiet();
    LogQuiet(const LogQuiet&) = delete;
    LogQuiet& operator=(const LogQuiet&) = delete;
};

/// Collects every log line while it lives; tests assert on what was said.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
};

}  // namespace engine
