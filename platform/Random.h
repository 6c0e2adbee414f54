#pragma once

#include <cstdint>

namespace platform {

// The game's random draws, from the running engine's one seeded source.
// Integer ranges exclude the upper bound; float ranges include it.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
};

}  // namespace platform
