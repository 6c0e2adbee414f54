#pragma once

#include "bosses/ship/BossShip.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The ship boss's turrets that rise from the hatches on its deck, in its
// second wave; they fire once their arrival clip has brought them up.
class TopTurret final : public BossTurret<TopTurret, BossShip> {
public:
    static constexpr int kDamageAddend = 30;
    static constexpr bool kArrivalClip = true;

    platform::Ref<BossShip> bossShip;

    static void Methods(platform::MethodTable<TopTurret>& table) { AddTurretMethods(table); }

    BossShip* Owner() const { return bossShip.Get(); }
    ShipFamily::Part HealthKind() const { return ShipFamily::Part::TopTurret; }
};

}  // namespace gw
