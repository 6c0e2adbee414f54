#pragma once

#include "bosses/ship/BossShip.h"
#include "bosses/weapons/BossLaserGun.h"
#include "platform/Collider2D.h"

namespace gw {

// The ship boss's laser gun behind the door under its hull, in its first
// wave: the door opens 2 s after its wave does, and only then can it be hit.
class BottomLaserGun final : public BossLaserGun<BottomLaserGun, BossShip> {
public:
    static constexpr float kDoorOpens = 2.0f;  // after "FireAway"

    platform::Ref<platform::GameObject> tailGunHit;
    platform::Ref<platform::GameObject> tailGunBodyHit;
    platform::Ref<platform::GameObject> tailGunRootHit;
    platform::Ref<platform::GameObject> engineHit;
    platform::Ref<platform::Animation> shotAnimation;  // set at the start
    platform::Ref<platform::Animation> doorAnimation;
    platform::Ref<platform::GameObject> damaged;
    platform::Ref<BossShip> bossShip;

    static void Methods(platform::MethodTable<BottomLaserGun>& table) {
        AddLaserGunMethods(table);
        table.Add(kLaserArrival, &BottomLaserGun::LaserArrival);
    }

    BossShip* Owner() const { return bossShip.Get(); }
    ShipFamily::Part HealthKind() const { return ShipFamily::Part::BottomLaserGun; }
    auto HitFlashes() { return std::array{&tailGunHit, &tailGunBodyHit, &tailGunRootHit, &engineHit}; }
    void SetUp() { shotAnimation = AnimationAbove(transform(), 2); }
    // Behind its door until it opens.
    void BeginFiring() {
        SetCollider(false);
        Invoke(kLaserArrival, kDoorOpens);
    }
    void LaserArrival() {
        if (dead()) return;
        PlayDefault(doorAnimation);
        StartShooting();
        SetCollider(true);
    }
    void PlayShot() { PlayDefault(shotAnimation); }
    platform::Animation* ShotClip() const { return shotAnimation.Get(); }
    void ShowWreck() { ShowLook(damaged, true); }

private:
    void SetCollider(bool on) {
        if (auto* collider = GetComponent<platform::Collider2D>()) collider->SetEnabled(on);
    }
};

}  // namespace gw
