#include "platform/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// The curves are written on a unit scale (0 at t = 0, 1 at t = 1) and in
// double, so the float result is rounded once, at the end.
constexpr double kPi = std::numbers::pi;

// Penner's overshoot for Back: about 10% past the ends.
constexpr double kBackOvershoot = 1.70158;
// The in-out variant scales it so each half overshoots as much as the plain one.
constexpr double kBackOvershootInOut = kBackOvershoot * 1.525;

// Period of the elastic swing, as a fraction of the tween; the in-out variant
// stretches it over its two halves.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPeriodInOut = 0.3 * 1.5;

double Power(double t, int exponent) {
    double result = 1.0;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

double InPower(double t, int n) { return Power(t, n); }
double OutPower(double t, int n) { return 1.0 - Power(1.0 - t, n); }
double InOutPower(double t, int n) {
    return t < 0.5 ? Power(2.0, n - 1) * Power(t, n) : 1.0 - Power(2.0 - 2.0 * t, n) / 2.0;
}

// The expo curves would start at 2^-10 rather than 0 (and end short of 1);
// the ends are pinned so a tween starts and stops exactly where it is told.
double InExpo(double t) { return t <= 0.0 ? 0.0 : std::exp2(10.0 * t - 10.0); }
double OutExpo(double t) { return t >= 1.0 ? 1.0 : 1.0 - std::exp2(-10.0 * t); }
double InOutExpo(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return t < 0.5 ? std::exp2(20.0 * t - 10.0) / 2.0 : (2.0 - std::exp2(10.0 - 20.0 * t)) / 2.0;
}

double InCirc(double t) { return 1.0 - std::sqrt(1.0 - t * t); }
double OutCirc(double t) { return std::sqrt(1.0 - (t - 1.0) * (t - 1.0)); }
double InOutCirc(double t) {
    if (t < 0.5) return (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0;
    const double u = 2.0 - 2.0 * t;
    return (1.0 + std::sqrt(1.0 - u * u)) / 2.0;
}

double InBack(double t) { return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot); }
double OutBack(double t) {
    const double u = t - 1.0;
    return 1.0 + u * u * ((kBackOvershoot + 1.0) * u + kBackOvershoot);
}
double InOutBack(double t) {
    const double s = kBackOvershootInOut;
    if (t < 0.5) {
        const double u = 2.0 * t;
        return u * u * ((s + 1.0) * u - s) / 2.0;
    }
    const double u = 2.0 * t - 2.0;
    return (u * u * ((s + 1.0) * u + s) + 2.0) / 2.0;
}

// A sine decaying as 2^(-10 x) away from the end it settles on; the phase
// shift of a quarter period makes the swing pass through the end point.
double InElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double u = t - 1.0;
    return -std::exp2(10.0 * u) * std::sin((u - kElasticPeriod / 4.0) * 2.0 * kPi / kElasticPeriod);
}
double OutElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return 1.0 + std::exp2(-10.0 * t) * std::sin((t - kElasticPeriod / 4.0) * 2.0 * kPi / kElasticPeriod);
}
double InOutElastic(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double u = 2.0 * t - 1.0;
    const double swing = std::sin((u - kElasticPeriodInOut / 4.0) * 2.0 * kPi / kElasticPeriodInOut);
    return u < 0.0 ? -std::exp2(10.0 * u) * swing / 2.0 : 1.0 + std::exp2(-10.0 * u) * swing / 2.0;
}

// Four parabolic arcs of falling height: a ball dropped on the end value.
// Each arc lands exactly where the next one starts.
double OutBounce(double t) {
    constexpr double kStiffness = 7.5625;  // (2.75)^2: the first arc reaches 1 at t = 1 / 2.75
    constexpr double kSpan = 2.75;
    if (t < 1.0 / kSpan) return kStiffness * t * t;
    if (t < 2.0 / kSpan) {
        const double u = t - 1.5 / kSpan;
        return kStiffness * u * u + 0.75;
    }
    if (t < 2.5 / kSpan) {
        const double u = t - 2.25 / kSpan;
        return kStiffness * u * u + 0.9375;
    }
    const double u = t - 2.625 / kSpan;
    return kStiffness * u * u + 0.984375;
}
double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }
double InOutBounce(double t) {
    return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
}

// A damped swing added to the straight line, with a gain that starts at 2.2
// and falls to 1: it passes the end a little before halfway, peaks about 8%
// beyond it, swings back under and settles. The sine's frequency rises as t^3
// so the swings quicken while they fade.
double Spring(double t) {
    const double swing = std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1.0 - t, 2.2);
    return (swing + t) * (1.0 + 1.2 * (1.0 - t));
}

// An oscillation of period 0.3 about the start, decaying as 2^(-10 t) so that
// the last swings are too small to see; it is pinned back to 0 at t = 1.
double Punch(double t) {
    if (t <= 0.0 || t >= 1.0) return 0.0;
    return std::exp2(-10.0 * t) * std::sin(2.0 * kPi * t / kElasticPeriod);
}

double Unit(EaseType ease, double t) {
    switch (ease) {
        case EaseType::Linear: return t;
        case EaseType::EaseInSine: return 1.0 - std::cos(t * kPi / 2.0);
        case EaseType::EaseOutSine: return std::sin(t * kPi / 2.0);
        case EaseType::EaseInOutSine: return (1.0 - std::cos(t * kPi)) / 2.0;
        case EaseType::EaseInQuad: return InPower(t, 2);
        case EaseType::EaseOutQuad: return OutPower(t, 2);
        case EaseType::EaseInOutQuad: return InOutPower(t, 2);
        case EaseType::EaseInCubic: return InPower(t, 3);
        case EaseType::EaseOutCubic: return OutPower(t, 3);
        case EaseType::EaseInOutCubic: return InOutPower(t, 3);
        case EaseType::EaseInQuart: return InPower(t, 4);
        case EaseType::EaseOutQuart: return OutPower(t, 4);
        case EaseType::EaseInOutQuart: return InOutPower(t, 4);
        case EaseType::EaseInQuint: return InPower(t, 5);
        case EaseType::EaseOutQuint: return OutPower(t, 5);
        case EaseType::EaseInOutQuint: return InOutPower(t, 5);
        case EaseType::EaseInExpo: return InExpo(t);
        case EaseType::EaseOutExpo: return OutExpo(t);
        case EaseType::EaseInOutExpo: return InOutExpo(t);
        case EaseType::EaseInCirc: return InCirc(t);
        case EaseType::EaseOutCirc: return OutCirc(t);
        case EaseType::EaseInOutCirc: return InOutCirc(t);
        case EaseType::EaseInBack: return InBack(t);
        case EaseType::EaseOutBack: return OutBack(t);
        case EaseType::EaseInOutBack: return InOutBack(t);
        case EaseType::EaseInElastic: return InElastic(t);
        case EaseType::EaseOutElastic: return OutElastic(t);
        case EaseType::EaseInOutElastic: return InOutElastic(t);
        case EaseType::EaseInBounce: return InBounce(t);
        case EaseType::EaseOutBounce: return OutBounce(t);
        case EaseType::EaseInOutBounce: return InOutBounce(t);
        case EaseType::Spring: return Spring(t);
        case EaseType::Punch: return Punch(t);
    }
    return t;
}

}  // namespace

float Evaluate(EaseType ease, float start, float end, float t) {
    // The ends are returned as given rather than computed, so a tween lands
    // exactly where it is told whatever rounding the curve picked up on the
    // way; a punch comes back to where it started.
    if (!(t > 0.0f)) return start;
    if (t >= 1.0f) return ease == EaseType::Punch ? start : end;
    const double from = start;
    return static_cast<float>(from + (static_cast<double>(end) - from) * Unit(ease, t));
}

float TweenProgress(LoopType loop, float elapsed, float duration, bool& finished) {
    if (!(duration > 0.0f)) {
        finished = true;
        return 1.0f;
    }
    finished = false;
    if (!(elapsed > 0.0f)) return 0.0f;
    // In double so a long-running loop still lands on the right phase; fmod
    // is exact, and only the division rounds.
    const double span = duration;
    switch (loop) {
        case LoopType::None:
            if (elapsed >= duration) {
                finished = true;
                return 1.0f;
            }
            return static_cast<float>(elapsed / span);
        case LoopType::Loop: {
            const float progress = static_cast<float>(std::fmod(static_cast<double>(elapsed), span) / span);
            // A loop's progress stays below 1: just short of a whole number of
            // loops the division can round up to 1, and that instant is the
            // 0 of the next loop all but a rounding error.
            return progress < 1.0f ? progress : 0.0f;
        }
        case LoopType::PingPong: {
            const double phase = std::fmod(static_cast<double>(elapsed), 2.0 * span) / span;
            return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
        }
    }
    return 0.0f;
}

}  // namespace platform
