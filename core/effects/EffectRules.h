#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

// The per-frame rules of the small visual-effect components, free of any scene.
namespace gw::effects {

// ----- particle streams

// The sibling a stream runs to: its own name with the last character, a
// digit d, replaced by d + 1 ("Spark3" -> "Spark4", "Spark9" -> "Spark10").
// None when the name does not end in a digit.
std::optional<std::string> NextNumberedName(std::string_view name);

// How long a particle lives to cross `distance` at `speed`; none when no
// finite, positive time does it (speed 0, or nothing to cross).
std::optional<float> StreamLifetime(float distance, float speed);

// ----- texture scrollers

// The main texture offset of AnimatedTexture at game time `time`: it scrolls
// vertically by `scrollSpeed` per second and wraps into [0, 1), so it never
// loses precision however long the game runs.
platform::Vector2 AnimatedTextureOffset(double time, float scrollSpeed);

// One frame of OffsetTexture: an axis at a full turn (1 or more, or -1 or
// less when it runs backwards) snaps both back to 0; then each axis with a
// speed moves by frame time / that speed (the seconds one full scroll takes).
platform::Vector2 OffsetTextureStep(platform::Vector2 offset, float deltaTime, float offsetSpeedX,
                                    float offsetSpeedY);

// ----- frame-rate counters

struct FrameRateLabel {
    std::string text;  // "59.94 FPS"
    platform::Color color;

    friend bool operator==(const FrameRateLabel&, const FrameRateLabel&) = default;
};
inline constexpr float kFrameRateRedBelow = 15.0f;
inline constexpr float kFrameRateYellowBelow = 25.0f;
// Red below 15 frames a second, yellow below 25, green from there.
FrameRateLabel FrameRateLabelFor(float framesPerSecond);

// ----- the curve marker

inline constexpr int kCurvePoints = 20;
// The vertices a curve draws: at least the two ends, at most kCurvePoints.
int CurvePointCount(int numberOfPoints);
// The quadratic Bezier point at t, worked in double precision.
platform::Vector3 BezierPoint(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2, double t);

// ----- steering

// `velocity` turned toward `way` by at most `maxRadians`, keeping its length.
// A zero velocity or way leaves it as it is; a way straight behind turns it
// about the screen axis.
platform::Vector3 TurnVelocityToward(platform::Vector3 velocity, platform::Vector3 way, float maxRadians);

}  // namespace gw::effects
