/*
 * Plain lookups and arithmetic behind the turrets' grades, their bullets' speed and the cannon's
 * angle.
 */
#include "bosses/weapons/TurretRules.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossRules.h"

namespace gw {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

const TurretGrade& TurretGradeFor(int bossLevel) {
    return kTurretGrades[static_cast<std::size_t>(BossGrade(bossLevel) - 1)];
}

float TurretBulletSpeed(float baseSpeed, bool aimAbove, int stage) {
    if (!aimAbove) return baseSpeed;
    return baseSpeed + (stage % 3 == 0 ? kUpwardBonusEveryThirdStage : kUpwardBonus);
}

float CannonAngle(platform::Vector3 way) {
    // A plane straight below, (0, -1), gives 90 - 90 = 0; one level to the right, (1, 0), gives
    // -90, held at -60.
    float angle = std::atan2(way.y, way.x) * -kDegreesPerRadian - 90.0f;
    // atan2 gives (-180, 180], so the angle lies in [-270, 90): one turn up at most.
    if (angle <= -180.0f) angle += 360.0f;
    return std::clamp(angle, -kCannonReach, kCannonReach);
}

}  // namespace gw
