#pragma once

#include <climits>
#include <cmath>
#include <limits>

// Scalar helpers with the exact edge behaviour the game's rules were tuned
// against. Each function documents where that behaviour is not the obvious one.
namespace platform::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The smallest positive float (a denormal), as the engine's Epsilon is.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

// Both bounds are tested one after the other, never as an either/or: the
// game's rules read "not below lo, then not above hi", and some of its tables
// produce crossed limits (lo > hi) late in a run. There the upper limit has to
// win, whatever the value, so the second test is not skipped when the first
// one fired.
constexpr float Clamp(float value, float lo, float hi) {
    if (value < lo) value = lo;
    if (value > hi) value = hi;
    return value;
}
constexpr int Clamp(int value, int lo, int hi) {
    if (value < lo) value = lo;
    if (value > hi) value = hi;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Equal ends carry no information about where value lies; 0 keeps callers
// that divide or index by the result safe.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Zero counts as positive, as in the engine the game was written for; rules
// that pick a side from a sign depend on it.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// A negative maxDelta moves away from the target, which tweens rely on.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Relative comparison for values that went through arithmetic; the absolute
// floor keeps comparisons against zero from demanding exact zero.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Sqrt(float value) { return std::sqrt(value); }

// Wraps t into [0, length), also for negative t: Repeat(-1, 3) is 2. The
// result is kept strictly below length even when rounding lands on it, so a
// wrapped index or phase never reaches the end. A length that is not positive
// has no period; it gives 0 rather than a NaN.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    float wrapped = t - std::floor(t / length) * length;
    if (wrapped < 0.0f) wrapped = 0.0f;
    if (wrapped >= length) wrapped = 0.0f;
    return wrapped;
}

// Goes 0 -> length -> 0 with period 2 * length, symmetric about t = 0.
inline float PingPong(float t, float length) {
    const float phase = Repeat(t, length * 2.0f);
    return length - Abs(phase - length);
}

namespace detail {
// Float to int without the undefined behaviour of an out-of-range cast: the
// result saturates, and NaN gives 0.
inline int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}
}  // namespace detail

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), as in the
// engine. Done by hand rather than through the floating-point environment's
// rounding mode so the result never depends on global state. In double, the
// fractional part of any float is exact.
inline int RoundToInt(float value) {
    const double v = value;
    const double down = std::floor(v);
    const double fraction = v - down;
    double rounded = down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) rounded = down + 1.0;
    return detail::SaturatingToInt(rounded);
}
inline int FloorToInt(float value) { return detail::SaturatingToInt(std::floor(static_cast<double>(value))); }
inline int CeilToInt(float value) { return detail::SaturatingToInt(std::ceil(static_cast<double>(value))); }

}  // namespace platform::Mathf
