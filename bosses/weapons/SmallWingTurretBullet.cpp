/*
 * Sets a bullet's speed once, at launch, from the shared base speed, the target's height and the
 * current stage.
 */
#include "bosses/weapons/SmallWingTurretBullet.h"

#include "bosses/weapons/TurretRules.h"
#include "core/stage/LevelGenerator.h"

namespace gw {

float SmallWingTurretBullet::LaunchSpeed(const platform::Vector3& target, const platform::Vector3& from) {
    actualSpeed = TurretBulletSpeed(speed, target.y > from.y, LevelGenerator::currentStage);
    return actualSpeed;
}

}  // namespace gw
