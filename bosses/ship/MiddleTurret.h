/*
 * Sets the ship's wing turret apart from BossTurret, which takes this class as a template argument
 * and so can use its constants and methods without virtual calls.
 */
#pragma once

#include "bosses/ship/BossShip.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The ship boss's turrets on its wings, in its second wave.
class MiddleTurret final : public BossTurret<MiddleTurret, BossShip> {
public:
    static constexpr int kDamageAddend = 20;
    static constexpr bool kArrivalClip = false;

    platform::Ref<platform::GameObject> wingHit;
    platform::Ref<platform::GameObject> normalWing;
    platform::Ref<platform::GameObject> damagedWing;
    platform::Ref<BossShip> bossShip;
    bool leftWing = false;

    static void Methods(platform::MethodTable<MiddleTurret>& table) { AddTurretMethods(table); }

    BossShip* Owner() const { return bossShip.Get(); }
    ShipFamily::Part HealthKind() const { return ShipFamily::Part::MiddleTurret; }
    // The array holds the addresses of this turret's own fields, so it must not outlive the
    // turret.
    auto HitFlashes() { return std::array{&turretHit, &wingHit}; }
    void ShowDamagedWing() { SwapToDamaged(normalWing, damagedWing); }
};

}  // namespace gw
