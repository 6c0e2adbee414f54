#pragma once

#include "bosses/tank/BossTank.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The tank boss's turrets over its upper wheels, in its second wave; they
// rise with their arrival clip before they fire.
class TopTurretTank final : public BossTurret<TopTurretTank, BossTank> {
public:
    static constexpr int kDamageAddend = 30;
    static constexpr bool kArrivalClip = true;

    platform::Ref<BossTank> bossTank;
    platform::Ref<platform::GameObject> bumperNormal;
    platform::Ref<platform::GameObject> bumperDamaged;

    static void Methods(platform::MethodTable<TopTurretTank>& table) { AddTurretMethods(table); }

    BossTank* Owner() const { return bossTank.Get(); }
    TankFamily::Part HealthKind() const { return TankFamily::Part::TopTurret; }
    // Its bumper goes down with it.
    void ShowWreck() {
        ShowLook(damagedTurret, true);
        ShowLook(bumperNormal, false);
        ShowLook(bumperDamaged, true);
    }
};

}  // namespace gw
