#include "platform/RandomSource.h"

namespace platform {

namespace {

constexpr std::uint32_t kDraw24Max = (1u << 24) - 1u;

std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

float FloatFromDraw24(float min, float max, std::uint32_t draw24) {
    const std::uint32_t draw = draw24 & kDraw24Max;
    // Interpolating from both ends in double makes t = 0 and t = 1 land exactly
    // on min and max (min + (max - min) * t would not, and could overflow).
    const double t = static_cast<double>(draw) / static_cast<double>(kDraw24Max);
    const double mixed = static_cast<double>(min) * (1.0 - t) + static_cast<double>(max) * t;
    float result = static_cast<float>(mixed);
    // Rounding to float must not step outside the interval.
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    if (result < lo) result = lo;
    if (result > hi) result = hi;
    return result;
}

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

void RandomSource::Seed(std::uint64_t seed) {
    // splitmix64 is a bijection of its counter, so the two words differ and the
    // xoshiro state can never be all zero.
    std::uint64_t mix = seed;
    const std::uint64_t a = SplitMix64(mix);
    const std::uint64_t b = SplitMix64(mix);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomSource::NextUInt32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Span up to 2^32 - 1, computed without signed overflow.
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    // Lemire's multiply-and-shift with rejection of the few low products that
    // would make some outcomes one draw more likely than others.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::uint32_t>(product >> 32);
    // Unsigned wrap-around, then back to int: well defined since C++20.
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float RandomSource::Range(float min, float max) { return FloatFromDraw24(min, max, NextUInt32() >> 8); }

float RandomSource::value() { return Range(0.f, 1.f); }

}  // namespace platform
