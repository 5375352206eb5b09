// The game's debug and error log: one spdlog logger, lines kept as written (colour markup included).
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);
};

// Collects every log line written while it lives; for tests and tools.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

  private:
    friend class Debug;
    std::vector<LogLine> _lines;
    LogCapture* _previous;
};

}  // namespace Engine
