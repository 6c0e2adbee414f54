#pragma once

#include "bosses/weapons/BossTurretBullet.h"
#include "core/ProcessState.h"

namespace gw {

struct ShipTurretBulletStatics {
    float speed = 5.0f;
};

// A turret bullet at one speed whatever it aims at. No turret fires it yet.
class ShipTurretBullet final : public BossTurretBullet<ShipTurretBullet> {
    inline static ProcessStatics<ShipTurretBulletStatics> statics_{"ShipTurretBullet"};

public:
    static constexpr float& speed = statics_.values.speed;
    static void ResetStatics() { statics_.Reset(); }

    static void Methods(platform::MethodTable<ShipTurretBullet>& table) { AddBulletMethods(table); }

    float LaunchSpeed(const platform::Vector3&, const platform::Vector3&) { return speed; }
};

}  // namespace gw
