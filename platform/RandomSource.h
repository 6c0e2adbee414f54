#pragma once

#include <cstdint>

namespace platform {

// Maps a 24-bit draw (0 .. 2^24-1) onto [min, max], both ends included: 0 gives
// exactly min and 2^24-1 gives exactly max. Bits above the low 24 are ignored.
// Kept apart from the generator so the end points can be checked directly.
float FloatFromDraw24(float min, float max, std::uint32_t draw24);

// The game's one seeded source of chance. The generator is our own
// (xoshiro128** seeded through splitmix64) rather than a standard library
// engine or distribution, so a seed gives the same run on every compiler and
// standard library; recorded runs and tests depend on that.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);

    // An integer in [min, max): max is excluded. Returns min when max <= min.
    // Unbiased over the whole int range, e.g. Range(INT_MIN, INT_MAX).
    int Range(int min, int max);

    // A float in [min, max], both ends included. With min > max the result lies
    // between them all the same.
    float Range(float min, float max);

    // A float in [0, 1], both ends included.
    float value();

    // The raw 32-bit output of the generator.
    std::uint32_t NextUInt32();

private:
    std::uint32_t state_[4] = {};
};

}  // namespace platform
