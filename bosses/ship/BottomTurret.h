#pragma once

#include "bosses/ship/BossShip.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The ship boss's turrets low on its hull, in its first wave.
class BottomTurret final : public BossTurret<BottomTurret, BossShip> {
public:
    static constexpr int kDamageAddend = 10;
    static constexpr bool kArrivalClip = false;

    platform::Ref<BossShip> bossShip;

    static void Methods(platform::MethodTable<BottomTurret>& table) { AddTurretMethods(table); }

    BossShip* Owner() const { return bossShip.Get(); }
    ShipFamily::Part HealthKind() const { return ShipFamily::Part::BottomTurret; }
};

}  // namespace gw
