#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/RunWatch.h"

namespace app {

// What a person reads after a run: where it ended, the figures of the play,
// what happened, and whether anything was saved.
struct RunSummary {
    std::string endScene;
    bool endedInStage = false;  // the last scene is a stage scene
    int stage = 0;
    int score = 0;
    int stars = 0;
    int shotsFired = 0;
    int enemiesDowned = 0;
    int planeLosses = 0;
    double seconds = 0.0;
    std::uint64_t frames = 0;
    bool quit = false;
    std::vector<RunMoment> moments;
    std::string storeFile;  // empty: the store lives in memory only
    bool storeWritten = false;
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

// A few lines of plain text, ending with a newline.
std::string FormatRunSummary(const RunSummary& summary);

}  // namespace app
