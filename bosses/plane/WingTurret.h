#pragma once

#include <string>

#include "bosses/plane/BossPlane.h"
#include "bosses/weapons/BossTurret.h"

namespace gw {

// The plane boss's turrets on its two great wings, in its second wave: the
// large one in a holder whose name holds "1", the small one in any other.
class WingTurret final : public BossTurret<WingTurret, BossPlane> {
public:
    static constexpr int kDamageAddend = 20;
    static constexpr bool kArrivalClip = false;
    static constexpr const char* kLargeMark = "1";

    platform::Ref<platform::GameObject> wingHit;
    platform::Ref<platform::GameObject> normalWing;
    platform::Ref<platform::GameObject> damagedWing;
    platform::Ref<BossPlane> bossPlane;
    bool leftWing = false;
    platform::Ref<platform::GameObject> EngineLaserGunLargeNormal;
    platform::Ref<platform::GameObject> EngineLaserGunLargeDamaged;
    platform::Ref<platform::GameObject> EngineLaserGunSmallNormal;
    platform::Ref<platform::GameObject> EngineLaserGunSmallDamaged;

    static void Methods(platform::MethodTable<WingTurret>& table) { AddTurretMethods(table); }

    BossPlane* Owner() const { return bossPlane.Get(); }
    PlaneFamily::Part HealthKind() const {
        const platform::GameObject* whole = wholeParent.Get();
        const bool large = whole != nullptr && whole->name.find(kLargeMark) != std::string::npos;
        return large ? PlaneFamily::Part::WingTurretLarge : PlaneFamily::Part::WingTurretSmall;
    }
    auto HitFlashes() { return std::array{&turretHit, &wingHit}; }
    // The last part of its wing down: the wing and both engines on it show their damage.
    void ShowDamagedWing() {
        if (!SwapToDamaged(normalWing, damagedWing)) return;
        SwapToDamaged(EngineLaserGunLargeNormal, EngineLaserGunLargeDamaged);
        SwapToDamaged(EngineLaserGunSmallNormal, EngineLaserGunSmallDamaged);
    }
};

}  // namespace gw
