#pragma once

#include "bosses/tank/BossTank.h"
#include "bosses/weapons/WingMountedLaserGun.h"

namespace gw {

// The tank boss's laser guns at its sides, wing parts of its second wave.
class LaserGunTank final : public WingMountedLaserGun<LaserGunTank, BossTank> {
public:
    platform::Ref<BossTank> bossTank;
    bool leftWing = false;

    static void Methods(platform::MethodTable<LaserGunTank>& table) { AddLaserGunMethods(table); }

    BossTank* Owner() const { return bossTank.Get(); }
    TankFamily::Part HealthKind() const { return TankFamily::Part::LaserGun; }
};

}  // namespace gw
