#pragma once

#include <array>
#include <cstddef>

#include "platform/Vector3.h"

namespace gw {

// The rules of the bosses' bullet turrets and the tank's cannon, free of any
// scene.

// What a turret's grade sets at its start: seconds between two steps of its
// burst cycle, the base speed of every turret bullet, the pause before the
// next burst and the bullets a burst holds.
struct TurretGrade {
    float fireRate;
    float bulletSpeed;
    float burstDelay;
    int burstLimit;
};

// By the boss's grade, 1 to 3.
inline constexpr std::array<TurretGrade, 3> kTurretGrades{{
    {.fireRate = 0.4f, .bulletSpeed = 5.0f, .burstDelay = 3.5f, .burstLimit = 5},
    {.fireRate = 0.2f, .bulletSpeed = 10.0f, .burstDelay = 2.5f, .burstLimit = 5},
    {.fireRate = 0.2f, .bulletSpeed = 10.0f, .burstDelay = 2.5f, .burstLimit = 10},
}};

// The grade's values; a grade outside 1..3 is the nearest one.
const TurretGrade& TurretGradeFor(int bossLevel);

// The damage a turret writes into every bullet it fires: 10 a stage and the
// member's own addend (10, 20 or 30).
constexpr int TurretDamage(int stage, int addend) { return 10 * stage + addend; }

// A turret's gun turns toward the plane by at most this many degrees a second
// of game time: at a normal frame it is on target within the frame.
inline constexpr float kTurretTurnPerSecond = 200.0f * 100.0f;

// A turret bullet's speed, fixed at launch: a plane above the bullet is
// chased faster, the more so on the tank's stages (3, 6, 9...).
inline constexpr float kUpwardBonus = 3.0f;
inline constexpr float kUpwardBonusEveryThirdStage = 6.0f;
float TurretBulletSpeed(float baseSpeed, bool aimAbove, int stage);

// The tank's cannon: the angle it turns to, in degrees about (0, 0, -1), for a
// plane `way` off from it. 0 with the plane straight below; first brought into
// (-180, 180], so a plane up and to one side turns it toward that side, then
// held within +-kCannonReach.
inline constexpr float kCannonReach = 60.0f;
inline constexpr float kCannonTurnPerSecond = 200.0f * 0.12f;
float CannonAngle(platform::Vector3 way);

}  // namespace gw
