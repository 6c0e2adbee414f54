#pragma once

#include "bosses/weapons/BossLaserGun.h"

namespace gw {

// What the laser guns mounted on a boss's wings share (WingLaserGun,
// MiddleLaserGun, LaserGunTank): their hit sprites, their shot clip on
// `LaserGunFire`, and the wing whose damage the last of its side shows.
// `Self` still gives Owner, HealthKind and AfterWaveCount, and `leftWing`.
template <class Self, class Boss>
class WingMountedLaserGun : public BossLaserGun<Self, Boss> {
public:
    platform::Ref<platform::GameObject> EngineHit;
    platform::Ref<platform::GameObject> LaserGunRootHit;
    platform::Ref<platform::GameObject> LaserGunHit;
    platform::Ref<platform::GameObject> LaserGunBodyHit;
    platform::Ref<platform::GameObject> wingHit;
    platform::Ref<platform::Animation> LaserGunFire;
    platform::Ref<platform::GameObject> wingNormal;
    platform::Ref<platform::GameObject> LaserGunEngineDamaged;
    platform::Ref<platform::GameObject> wingDamaged;

    auto HitFlashes() { return std::array{&EngineHit, &LaserGunRootHit, &LaserGunHit, &LaserGunBodyHit, &wingHit}; }
    void PlayShot() { PlayDefault(LaserGunFire); }
    platform::Animation* ShotClip() const { return LaserGunFire.Get(); }
    // What it leaves is shown by its wing and its engine.
    void ShowWreck() {}
    void ShowDamagedWing() { SwapToDamaged(wingNormal, wingDamaged); }
    void AfterWaveCount() { ShowLook(LaserGunEngineDamaged, true); }
};

}  // namespace gw
