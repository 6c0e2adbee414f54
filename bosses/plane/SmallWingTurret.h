#pragma once

#include "bosses/plane/BossPlane.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The plane boss's turret on each small wing, in its first wave.
class SmallWingTurret final : public BossTurret<SmallWingTurret, BossPlane> {
public:
    static constexpr int kDamageAddend = 10;
    static constexpr bool kArrivalClip = false;

    platform::Ref<platform::GameObject> wingHit;
    platform::Ref<platform::GameObject> normalWing;
    platform::Ref<platform::GameObject> damagedWing;
    platform::Ref<BossPlane> bossPlane;

    static void Methods(platform::MethodTable<SmallWingTurret>& table) { AddTurretMethods(table); }

    BossPlane* Owner() const { return bossPlane.Get(); }
    PlaneFamily::Part HealthKind() const { return PlaneFamily::Part::SmallWingTurret; }
    auto HitFlashes() { return std::array{&turretHit, &wingHit}; }
    // Its own small wing goes down with it.
    void ShowWreck() {
        ShowLook(normalWing, false);
        ShowLook(damagedTurret, true);
        ShowLook(damagedWing, true);
    }
};

}  // namespace gw
