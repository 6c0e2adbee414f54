#pragma once

#include "bosses/tank/BossTank.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The tank boss's turrets over its lower wheels, in its first wave; they rise
// with their arrival clip before they fire.
class BottomTurretTank final : public BossTurret<BottomTurretTank, BossTank> {
public:
    static constexpr int kDamageAddend = 10;
    static constexpr bool kArrivalClip = true;

    platform::Ref<BossTank> bossTank;
    platform::Ref<platform::GameObject> wheelHit1;
    platform::Ref<platform::GameObject> wheelHit2;
    platform::Ref<platform::GameObject> wheelHit3;
    platform::Ref<platform::GameObject> wheelHit4;
    platform::Ref<platform::GameObject> wheelHit5;
    platform::Ref<platform::GameObject> wheelHit6;
    platform::Ref<platform::GameObject> wheelObjectDamaged1;
    platform::Ref<platform::GameObject> wheelRendererDamaged2;

    static void Methods(platform::MethodTable<BottomTurretTank>& table) { AddTurretMethods(table); }

    BossTank* Owner() const { return bossTank.Get(); }
    TankFamily::Part HealthKind() const { return TankFamily::Part::BottomTurret; }
    auto HitFlashes() {
        return std::array{&turretHit, &wheelHit1, &wheelHit2, &wheelHit3, &wheelHit4, &wheelHit5, &wheelHit6};
    }
    // Its wheel goes down with it.
    void ShowWreck() {
        ShowLook(damagedTurret, true);
        ShowLook(wheelObjectDamaged1, true);
        ShowLook(wheelRendererDamaged2, true);
    }
};

}  // namespace gw
