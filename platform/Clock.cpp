#include "platform/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

namespace {

// Frame times rarely add up to a whole second exactly (ten frames of 0.1 s sum
// to 0.9999999999999999), so a sum that falls this short of one still counts.
constexpr double kWholeSecondSlack = 1e-6;

// Well past the span of the whole calendar, so the count always fits an int64.
constexpr double kMaxElapsed = 1e15;

DateTime SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return DateTime{};
    // A leap second shows as :60 on some systems; the calendar has no room for it.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

}  // namespace

DateTime Clock::Now() const {
    if (!pinned_) return SystemLocalTime();
    const auto seconds = static_cast<std::int64_t>(std::floor(elapsed_ + kWholeSecondSlack));
    return base_.AddSeconds(seconds);
}

void Clock::Set(DateTime now) {
    pinned_ = true;
    base_ = now;
    elapsed_ = 0.0;
}

void Clock::Unset() {
    pinned_ = false;
    elapsed_ = 0.0;
}

void Clock::Advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    elapsed_ = seconds < kMaxElapsed - elapsed_ ? elapsed_ + seconds : kMaxElapsed;
}

}  // namespace platform
