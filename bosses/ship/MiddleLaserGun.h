#pragma once

#include "bosses/ship/BossShip.h"
#include "bosses/weapons/WingMountedLaserGun.h"

namespace gw {

// The ship boss's laser guns beside its hull, wing parts of its second wave.
class MiddleLaserGun final : public WingMountedLaserGun<MiddleLaserGun, BossShip> {
public:
    platform::Ref<BossShip> bossShip;
    bool leftWing = false;

    static void Methods(platform::MethodTable<MiddleLaserGun>& table) { AddLaserGunMethods(table); }

    BossShip* Owner() const { return bossShip.Get(); }
    ShipFamily::Part HealthKind() const { return ShipFamily::Part::MiddleLaserGun; }
};

}  // namespace gw
