/*
 * Funnels the three level calls into one writer, which counts the line, appends it to a record in
 * memory and, while echo is on, prints it to stderr. All of this works on a single state object
 * built on first use. The counts are kept apart from the record, so they stay right after old
 * lines have been dropped.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {

namespace {

// The log is the engine's one process-wide sink, like stderr itself.
struct LogState {
    std::vector<LogEntry> entries;
    // Indexed by the numeric value of LogLevel, so a new level needs a larger array.
    std::size_t counts[3] = {0, 0, 0};
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogEntry>& Log::Entries() { return State().entries; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const LogEntry& entry : State().entries) {
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() {
    State().entries.clear();
    for (std::size_t& count : State().counts) count = 0;
}

std::size_t Log::Count(LogLevel level) { return State().counts[static_cast<int>(level)]; }

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    ++state.counts[static_cast<int>(level)];
    // Keep the record bounded: a runaway loop of warnings must not eat the memory.
    constexpr std::size_t kMaxEntries = 10000;
    // Drops the oldest line, so a search of the record can miss one that Count still includes.
    if (state.entries.size() >= kMaxEntries) state.entries.erase(state.entries.begin());
    state.entries.push_back({level, std::string(text)});
    if (state.echo) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

}  // namespace platform
