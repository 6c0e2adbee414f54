#pragma once

#include <cstdint>

namespace app {

// How a run ended, as the runner saw it.
struct RunOutcome {
    std::uint64_t frames = 0;
    double seconds = 0.0;  // device time run: frames times the frame time
    bool quit = false;     // ended by a quit, from the script or from the game
};

}  // namespace app
