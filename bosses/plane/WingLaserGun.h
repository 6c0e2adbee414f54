#pragma once

#include <string>

#include "bosses/plane/BossPlane.h"
#include "bosses/weapons/WingMountedLaserGun.h"

namespace gw {

// The plane boss's laser guns under its great wings, in its second wave: the
// small one in an assembly whose name holds "Small", the large one in any
// other. The last of a wing also shows the damage of the wing's other gun.
class WingLaserGun final : public WingMountedLaserGun<WingLaserGun, BossPlane> {
public:
    static constexpr const char* kSmallMark = "Small";

    platform::Ref<platform::GameObject> LaserGunRootNormal;
    platform::Ref<BossPlane> bossPlane;
    platform::Ref<platform::GameObject> otherLaserGunEngineNormal;
    platform::Ref<platform::GameObject> otherLaserGunEngineDamaged;
    bool leftWing = false;

    static void Methods(platform::MethodTable<WingLaserGun>& table) { AddLaserGunMethods(table); }

    BossPlane* Owner() const { return bossPlane.Get(); }
    PlaneFamily::Part HealthKind() const {
        const platform::GameObject* whole = wholeParent.Get();
        const bool small = whole != nullptr && whole->name.find(kSmallMark) != std::string::npos;
        return small ? PlaneFamily::Part::WingLaserGunSmall : PlaneFamily::Part::WingLaserGunLarge;
    }
    void ShowDamagedWing() {
        if (SwapToDamaged(wingNormal, wingDamaged)) SwapToDamaged(otherLaserGunEngineNormal, otherLaserGunEngineDamaged);
    }
    // Its own engine burns, on the holder of its damaged look.
    void AfterWaveCount() {
        if (const platform::GameObject* engine = LaserGunEngineDamaged.Get()) {
            if (platform::Transform* holder = engine->transform().parent()) ShowLook(&holder->gameObject(), true);
        }
        ShowLook(LaserGunRootNormal, false);
    }
};

}  // namespace gw
