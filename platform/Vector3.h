#pragma once

#include <cmath>

#include "platform/Mathf.h"
#include "platform/Vector2.h"

namespace platform {

// A point or direction in the engine's left-handed space: x right, y up,
// z forward (away from the camera).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Widening from the play plane is lossless and everywhere in game code
    // (positions are set from 2D vectors), so it is implicit; narrowing back
    // drops z and has to be asked for with xy().
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }

    // Shorter than this, a direction is rounding noise; the engine gives the
    // zero vector there, and callers test for zero instead of for NaN.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    Vector3 normalized() const {
        const float length = magnitude();
        if (length > kNormalizeEpsilon) return {x / length, y / length, z / length};
        return zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in this left-handed space Cross(right, up) is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    // Unsigned angle in degrees, in [0, 180]. atan2 of the sine and cosine
    // parts stays accurate near 0 and 180, where acos of the dot product loses
    // most of its digits; a zero vector gives 0.
    static float Angle(Vector3 from, Vector3 to) {
        const float sine = Cross(from, to).magnitude();
        const float cosine = Dot(from, to);
        return std::atan2(sine, cosine) * Mathf::Rad2Deg;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Never overshoots; a negative maxDistanceDelta moves away from target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 toTarget{target.x - current.x, target.y - current.y, target.z - current.z};
        const float distance = toTarget.magnitude();
        if (distance <= maxDistanceDelta || distance == 0.0f) return target;
        const float step = maxDistanceDelta / distance;
        return {current.x + toTarget.x * step, current.y + toTarget.y * step, current.z + toTarget.z * step};
    }

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        return *this;
    }
    constexpr Vector3& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

    // Exact, component by component. Positions that went through arithmetic
    // are compared with a tolerance by the caller, who knows the scale.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace platform
