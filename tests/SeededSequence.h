#pragma once

#include <cstdint>

namespace gwtest {

// A small seeded sequence for tests that want many varied cases and the same
// ones on every run (a 64-bit linear congruential step, read from its high bits).
class SeededSequence {
public:
    explicit SeededSequence(std::uint64_t seed) : state_(seed) {}

    // From lo to hi, in steps of 1/2^24 of the span.
    float Uniform(float lo, float hi) {
        Step();
        const auto bits = static_cast<std::uint32_t>(state_ >> 40);  // 24 bits
        return lo + (hi - lo) * static_cast<float>(bits) / 16777216.0f;
    }

    // From 0 up to, not including, bound.
    std::uint32_t Below(std::uint32_t bound) {
        Step();
        return static_cast<std::uint32_t>((state_ >> 33) % bound);
    }

private:
    void Step() { state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL; }

    std::uint64_t state_;
};

}  // namespace gwtest
