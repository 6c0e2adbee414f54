#pragma once

#include "bosses/plane/BossPlane.h"
#include "bosses/weapons/BossLaserGun.h"

namespace gw {

// The plane boss's laser gun in its tail, in its first wave. Its shot clip is
// its grandparent's default clip.
class TailGun final : public BossLaserGun<TailGun, BossPlane> {
public:
    platform::Ref<platform::GameObject> tailGunHit;
    platform::Ref<platform::GameObject> tailGunBodyHit;
    platform::Ref<platform::Animation> shotAnimation;  // set at the start
    platform::Ref<platform::GameObject> damaged;
    platform::Ref<BossPlane> bossPlane;

    static void Methods(platform::MethodTable<TailGun>& table) { AddLaserGunMethods(table); }

    BossPlane* Owner() const { return bossPlane.Get(); }
    PlaneFamily::Part HealthKind() const { return PlaneFamily::Part::TailGun; }
    auto HitFlashes() { return std::array{&tailGunHit, &tailGunBodyHit}; }
    void SetUp() { shotAnimation = AnimationAbove(transform(), 2); }
    void PlayShot() { PlayDefault(shotAnimation); }
    platform::Animation* ShotClip() const { return shotAnimation.Get(); }
    void ShowWreck() { ShowLook(damaged, true); }
};

}  // namespace gw
