/*
 * Stateless calculations for the effect components: a caller with a running value, such as an
 * offset or velocity, passes it in and keeps the result. Input that gives no usable answer yields
 * an empty optional, an unchanged value or a clamped one.
 */
#include "core/effects/EffectRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Quaternion.h"

namespace gw::effects {

using platform::Vector2;
using platform::Vector3;

std::optional<std::string> NextNumberedName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const char last = name.back();
    if (last < '0' || last > '9') return std::nullopt;
    std::string next(name.substr(0, name.size() - 1));
    // Only the last character counts: "Spark19" keeps "Spark1" and gains "10", giving "Spark110".
    next += std::to_string(last - '0' + 1);
    return next;
}

std::optional<float> StreamLifetime(float distance, float speed) {
    // The negated comparison also turns away NaN, which a plain speed <= 0 would let through.
    if (!(speed > 0.0f)) return std::nullopt;
    const float lifetime = distance / speed;
    if (!(lifetime > 0.0f) || !std::isfinite(lifetime)) return std::nullopt;
    return lifetime;
}

Vector2 AnimatedTextureOffset(double time, float scrollSpeed) {
    double turns = std::fmod(time * static_cast<double>(scrollSpeed), 1.0);
    // fmod keeps the sign of its input: time 3 at speed -0.5 gives -0.5, which becomes 0.5.
    if (turns < 0.0) turns += 1.0;
    float y = static_cast<float>(turns);
    // A double just under 1 can round up to 1.0f when narrowed, which would break the half-open
    // range.
    if (y >= 1.0f) y = 0.0f;
    return {0.0f, y};
}

Vector2 OffsetTextureStep(Vector2 offset, float deltaTime, float offsetSpeedX, float offsetSpeedY) {
    // The test comes before the step, so a result may pass 1 for one frame: 0.99 plus 0.02 returns
    // 1.01, and the next call restarts from 0.
    if (std::fabs(offset.y) >= 1.0f) offset = Vector2::zero();
    if (std::fabs(offset.x) >= 1.0f) offset = Vector2::zero();
    if (offsetSpeedX != 0.0f) offset.x += deltaTime / offsetSpeedX;
    if (offsetSpeedY != 0.0f) offset.y += deltaTime / offsetSpeedY;
    return offset;
}

FrameRateLabel FrameRateLabelFor(float framesPerSecond) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(framesPerSecond));
    platform::Color color = platform::Color::green();
    // Both limits are exclusive: exactly 15 is yellow and exactly 25 is green.
    if (framesPerSecond < kFrameRateRedBelow) {
        color = platform::Color::red();
    } else if (framesPerSecond < kFrameRateYellowBelow) {
        color = platform::Color::yellow();
    }
    return {text, color};
}

int CurvePointCount(int numberOfPoints) { return std::clamp(numberOfPoints, 2, kCurvePoints); }

Vector3 BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, double t) {
    const double u = 1.0 - t;
    // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    const double a = u * u, b = 2.0 * t * u, c = t * t;
    return {static_cast<float>(a * p0.x + b * p1.x + c * p2.x), static_cast<float>(a * p0.y + b * p1.y + c * p2.y),
            static_cast<float>(a * p0.z + b * p1.z + c * p2.z)};
}

Vector3 TurnVelocityToward(Vector3 velocity, Vector3 way, float maxRadians) {
    const float length = velocity.magnitude();
    if (length == 0.0f || way.sqrMagnitude() == 0.0f) return velocity;
    const Vector3 from = velocity / length;
    const Vector3 to = way.normalized();
    const float angle = Vector3::Angle(from, to) * platform::Mathf::Deg2Rad;
    // A target within reach is taken exactly, so the turn never overshoots it.
    if (angle <= maxRadians) return to * length;
    Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have a cross product near zero, which names no axis to turn about.
    if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::forward();
    const float degrees = maxRadians * platform::Mathf::Rad2Deg;
    return (platform::Quaternion::AngleAxis(degrees, axis) * from) * length;
}

}  // namespace gw::effects
