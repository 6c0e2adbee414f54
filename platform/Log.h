#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines go to stderr (unless muted) and are kept in memory so
// tests and the headless runner can read what was reported.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static const std::vector<LogEntry>& Entries();
    static bool Contains(LogLevel level, std::string_view fragment);
    // Lines of a level since the last Clear, also those the bounded record dropped.
    static std::size_t Count(LogLevel level);
    static void Clear();
    static void SetEcho(bool echoToStderr);

private:
    static void Write(LogLevel level, std::string_view text);
};

}  // namespace platform
