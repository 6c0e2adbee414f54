#pragma once

#include <cmath>

#include "platform/Mathf.h"
#include "platform/Vector3.h"

namespace platform {

// A rotation as a unit quaternion, with the conventions of the engine the game
// was designed for: left-handed space, angles in degrees, and Euler angles
// applied roll (z) first, then pitch (x), then yaw (y), so that
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
//
// Trigonometry runs in double and is rounded once at the end: Euler angles are
// read back from stored rotations, and near a pitch of +-90 degrees float
// arithmetic alone would scatter yaw and roll.
struct Quaternion {
    // Identity, not the engine's all-zero default: a default-made rotation is
    // meant to be "no rotation", and the zero quaternion rotates points to zero.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        const double toHalfRadians = 3.14159265358979323846 / 360.0;
        const double hx = xDegrees * toHalfRadians;
        const double hy = yDegrees * toHalfRadians;
        const double hz = zDegrees * toHalfRadians;
        const double sx = std::sin(hx), cx = std::cos(hx);
        const double sy = std::sin(hy), cy = std::cos(hy);
        const double sz = std::sin(hz), cz = std::cos(hz);
        // yaw * pitch, then * roll, multiplied out.
        const double yxX = cy * sx, yxY = sy * cx, yxZ = -sy * sx, yxW = cy * cx;
        return FromDoubles(yxX * cz + yxY * sz, yxY * cz - yxX * sz, yxW * sz + yxZ * cz, yxW * cz - yxZ * sz);
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // Angles in degrees, each in [0, 360), that Euler() turns back into this
    // rotation. Pitch comes out in [0, 90] or [270, 360). At a pitch of
    // +-90 degrees yaw and roll turn about the same axis; roll is then 0 and
    // yaw carries the whole turn.
    Vector3 eulerAngles() const {
        const double norm = std::sqrt(SqrNorm(*this));
        if (norm == 0.0) return Vector3::zero();
        const double qx = x / norm, qy = y / norm, qz = z / norm, qw = w / norm;

        // The matrix entries the decomposition needs; R = Ry * Rx * Rz gives
        // m12 = -sin(pitch), m10 = cos(pitch) sin(roll), m11 = cos(pitch) cos(roll),
        // m02 = sin(yaw) cos(pitch), m22 = cos(yaw) cos(pitch).
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m01 = 2.0 * (qx * qy - qw * qz);
        const double m02 = 2.0 * (qx * qz + qw * qy);
        const double m10 = 2.0 * (qx * qy + qw * qz);
        const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        const double m12 = 2.0 * (qy * qz - qw * qx);
        const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

        const double cosPitch = std::hypot(m10, m11);
        double pitch = 0.0, yaw = 0.0, roll = 0.0;
        if (cosPitch > 1e-6) {
            pitch = std::atan2(-m12, cosPitch);
            yaw = std::atan2(m02, m22);
            roll = std::atan2(m10, m11);
        } else if (m12 < 0.0) {
            // Pitch +90: the top-left entries hold cos and sin of (yaw - roll).
            pitch = kHalfPi;
            yaw = std::atan2(m01, m00);
        } else {
            // Pitch -90: they hold cos and -sin of (yaw + roll).
            pitch = -kHalfPi;
            yaw = std::atan2(-m01, m00);
        }
        return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
    }

    // Rotation of angleDegrees about axis (any length). A zero axis gives the
    // identity, as in the engine.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis) {
        const double length = std::sqrt(static_cast<double>(axis.x) * axis.x +
                                        static_cast<double>(axis.y) * axis.y +
                                        static_cast<double>(axis.z) * axis.z);
        if (length == 0.0) return identity();
        const double half = angleDegrees * (3.14159265358979323846 / 360.0);
        const double s = std::sin(half) / length;
        return FromDoubles(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
    }

    // The rotation whose forward axis (+z) points along `forward` and whose up
    // axis (+y) lies as close to `upwards` as that allows. A zero forward
    // gives the identity; an up along the forward axis is replaced by another,
    // so the result is always a rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up()) {
        const double fl = std::sqrt(static_cast<double>(forward.x) * forward.x +
                                    static_cast<double>(forward.y) * forward.y +
                                    static_cast<double>(forward.z) * forward.z);
        if (fl == 0.0) return identity();
        const double fx = forward.x / fl, fy = forward.y / fl, fz = forward.z / fl;
        // right = up x forward
        auto right = [&](double ux, double uy, double uz, double& rx, double& ry, double& rz) {
            rx = uy * fz - uz * fy;
            ry = uz * fx - ux * fz;
            rz = ux * fy - uy * fx;
            return std::sqrt(rx * rx + ry * ry + rz * rz);
        };
        double rx = 0.0, ry = 0.0, rz = 0.0;
        double rl = right(upwards.x, upwards.y, upwards.z, rx, ry, rz);
        if (rl < 1e-9) rl = std::fabs(fx) < 0.9 ? right(1.0, 0.0, 0.0, rx, ry, rz) : right(0.0, 1.0, 0.0, rx, ry, rz);
        rx /= rl;
        ry /= rl;
        rz /= rl;
        // up = forward x right
        const double ux = fy * rz - fz * ry, uy = fz * rx - fx * rz, uz = fx * ry - fy * rx;
        // The matrix with columns right, up, forward, as a quaternion.
        const double trace = rx + uy + fz;
        if (trace > 0.0) {
            const double s = std::sqrt(trace + 1.0) * 2.0;
            return FromDoubles((uz - fy) / s, (fx - rz) / s, (ry - ux) / s, 0.25 * s);
        }
        if (rx > uy && rx > fz) {
            const double s = std::sqrt(1.0 + rx - uy - fz) * 2.0;
            return FromDoubles(0.25 * s, (ux + ry) / s, (fx + rz) / s, (uz - fy) / s);
        }
        if (uy > fz) {
            const double s = std::sqrt(1.0 + uy - rx - fz) * 2.0;
            return FromDoubles((ux + ry) / s, 0.25 * s, (fy + uz) / s, (fx - rz) / s);
        }
        const double s = std::sqrt(1.0 + fz - rx - uy) * 2.0;
        return FromDoubles((fx + rz) / s, (fy + uz) / s, 0.25 * s, (ry - ux) / s);
    }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // The conjugate over the squared norm, so it also undoes a rotation whose
    // length drifted. The zero quaternion has no inverse; it gives identity.
    static Quaternion Inverse(Quaternion q) {
        const double sqrNorm = SqrNorm(q);
        if (sqrNorm == 0.0) return identity();
        return FromDoubles(-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm);
    }

    Quaternion normalized() const {
        const double norm = std::sqrt(SqrNorm(*this));
        if (norm == 0.0) return identity();
        return FromDoubles(x / norm, y / norm, z / norm, w / norm);
    }

    // Smallest angle in degrees, in [0, 180], that turns a into b. Taken from
    // the relative rotation with atan2 rather than acos of the dot product,
    // which is blind to angles below about a tenth of a degree in float.
    static float Angle(Quaternion a, Quaternion b) {
        const Quaternion r = Inverse(a) * b;
        const double sine = std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y +
                                      static_cast<double>(r.z) * r.z);
        return static_cast<float>(2.0 * std::atan2(sine, std::fabs(static_cast<double>(r.w))) * kRadToDeg);
    }

    // Interpolations take the short way round (q and -q are the same
    // rotation) and return unit quaternions. t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        double cosine = Dot(a, b);
        double sign = 1.0;
        if (cosine < 0.0) {
            cosine = -cosine;
            sign = -1.0;
        }
        // Nearly equal rotations: sin(theta) vanishes and the straight blend
        // is as good and stable.
        if (cosine > 0.9995) return Blend(a, b, 1.0 - t, sign * t);
        const double theta = std::acos(cosine);
        const double sine = std::sin(theta);
        return Blend(a, b, std::sin((1.0 - t) * theta) / sine, sign * std::sin(t * theta) / sine);
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        const double sign = Dot(a, b) < 0.0f ? -1.0 : 1.0;
        return Blend(a, b, 1.0 - t, sign * t);
    }

    // Turns `from` toward `to` by at most maxDegrees, the short way round,
    // without overshooting: once within reach it gives `to`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        const float angle = Angle(from, to);
        if (angle == 0.0f || maxDegrees >= angle) return to;
        return SlerpUnclamped(from, to, maxDegrees / angle);
    }

    // a * b rotates by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // Rotates a point about the origin: v + 2w (u x v) + 2 u x (u x v).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }

private:
    static constexpr double kHalfPi = 3.14159265358979323846 / 2.0;
    static constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

    static constexpr double SqrNorm(Quaternion q) {
        return static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y + static_cast<double>(q.z) * q.z +
               static_cast<double>(q.w) * q.w;
    }

    static Quaternion FromDoubles(double qx, double qy, double qz, double qw) {
        return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
    }

    // wa * a + wb * b, normalized before it is rounded to float.
    static Quaternion Blend(Quaternion a, Quaternion b, double wa, double wb) {
        const double bx = wa * a.x + wb * b.x, by = wa * a.y + wb * b.y;
        const double bz = wa * a.z + wb * b.z, bw = wa * a.w + wb * b.w;
        const double norm = std::sqrt(bx * bx + by * by + bz * bz + bw * bw);
        if (norm == 0.0) return identity();
        return FromDoubles(bx / norm, by / norm, bz / norm, bw / norm);
    }

    // Radians to degrees in [0, 360). -0 becomes 0, and a value that rounds
    // up to 360 in float becomes 0, so the range holds after rounding too.
    static float WrapDegrees(double radians) {
        double degrees = std::fmod(radians * kRadToDeg, 360.0);
        if (degrees < 0.0) degrees += 360.0;
        float result = static_cast<float>(degrees);
        if (result >= 360.0f) result = 0.0f;
        return result + 0.0f;
    }
};

}  // namespace platform
