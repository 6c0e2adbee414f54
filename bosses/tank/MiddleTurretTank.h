#pragma once

#include "bosses/tank/BossTank.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The tank boss's turrets on its wings, in its second wave; they rise with
// their arrival clip before they fire.
class MiddleTurretTank final : public BossTurret<MiddleTurretTank, BossTank> {
public:
    static constexpr int kDamageAddend = 20;
    static constexpr bool kArrivalClip = true;

    platform::Ref<platform::GameObject> wingHit;
    platform::Ref<platform::GameObject> normalWing;
    platform::Ref<platform::GameObject> damagedWing;
    platform::Ref<BossTank> bossTank;
    bool leftWing = false;

    static void Methods(platform::MethodTable<MiddleTurretTank>& table) { AddTurretMethods(table); }

    BossTank* Owner() const { return bossTank.Get(); }
    TankFamily::Part HealthKind() const { return TankFamily::Part::MiddleTurret; }
    auto HitFlashes() { return std::array{&turretHit, &wingHit}; }
    void ShowDamagedWing() { SwapToDamaged(normalWing, damagedWing); }
};

}  // namespace gw
