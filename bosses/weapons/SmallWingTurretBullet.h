#pragma once

#include "bosses/weapons/BossTurretBullet.h"
#include "core/ProcessState.h"

namespace gw {

struct SmallWingTurretBulletStatics {
    float speed = 5.0f;
};

// The bullet every boss turret fires. It chases a plane above it faster.
class SmallWingTurretBullet final : public BossTurretBullet<SmallWingTurretBullet> {
    inline static ProcessStatics<SmallWingTurretBulletStatics> statics_{"SmallWingTurretBullet"};

public:
    // The base speed of every turret bullet, world units a second; the
    // turrets write it by their boss's grade, the last writer stands.
    static constexpr float& speed = statics_.values.speed;
    static void ResetStatics() { statics_.Reset(); }

    float actualSpeed = 0.0f;  // this bullet's, fixed at launch

    static void Methods(platform::MethodTable<SmallWingTurretBullet>& table) { AddBulletMethods(table); }

    float LaunchSpeed(const platform::Vector3& target, const platform::Vector3& from);
};

}  // namespace gw
