/*
 * Builds the plain-text summary of a run as one string: a heading, the figures, the timed moments,
 * the ending, then the log counts and the store. It works only from the struct handed in and
 * prints the moments in the order they come, without sorting.
 */
#include "app/RunSummary.h"

#include <cstdio>

namespace app {

namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// Only exactly 1 takes the singular: 0 gives "0 shots".
std::string Times(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string FormatRunSummary(const RunSummary& s) {
    std::string out;
    const std::string figures = "  score " + std::to_string(s.score) + ", stars " + std::to_string(s.stars) +
                                ", " + Times(s.shotsFired, "shot", "shots") + " fired, " +
                                Times(s.enemiesDowned, "enemy", "enemies") + " downed, plane lost " +
                                Times(s.planeLosses, "time", "times") + "\n";
    const std::string length = Seconds(s.seconds) + " (" + std::to_string(s.frames) + " frames)";
    if (s.endedInStage) {
        out += "Stage " + std::to_string(s.stage) + " in " + s.endScene + ", after " + length + ":\n";
    } else {
        out += "The run ended in " + s.endScene + ", outside a stage, after " + length +
               ". The figures are those the game holds from its last stage (stage " + std::to_string(s.stage) +
               "):\n";
    }
    out += figures;

    out += "What happened:\n";
    for (const RunMoment& moment : s.moments) {
        char time[32];
        // Times are right-aligned in eight columns so they line up: 6.5 gets five spaces before
        // it. The ending below uses the same format.
        std::snprintf(time, sizeof time, "%8.1f s  ", moment.time);
        out += time + moment.what + "\n";
    }
    char end[32];
    std::snprintf(end, sizeof end, "%8.1f s  ", s.seconds);
    out += std::string(end) + (s.quit ? "the app was closed" : "the run ended") + "\n";

    // Left out when both counts are zero; otherwise both are named, as in "0 errors and 1
    // warning".
    if (s.errors > 0 || s.warnings > 0) {
        out += "The engine logged " + Times(static_cast<int>(s.errors), "error", "errors") + " and " +
               Times(static_cast<int>(s.warnings), "warning", "warnings") + " (see the report's log).\n";
    }
    // An empty name means there is no file, so the advice on keeping or deleting it is skipped.
    if (s.storeFile.empty()) {
        out += "The store was kept in memory only.\n";
        return out;
    }
    if (s.storeWritten) {
        out += "The run saved to the store " + s.storeFile + ".\n";
    } else {
        out += "Nothing was saved to the store " + s.storeFile +
               " (the game saves when a stage is cleared, when the game is over, and when the app goes to the "
               "background or closes).\n";
    }
    out += "The store is kept between runs: to start afresh, give --prefs a new file or delete that one.\n";
    return out;
}

}  // namespace app
