#pragma once

#include "bosses/tank/BossTank.h"
#include "bosses/weapons/BossLaserGun.h"

namespace gw {

// The tank boss's cannon, in its second wave. From its start it turns toward
// the plane, within 60 degrees either way of straight down, and 11.5 s after
// its start its door opens and it fires, open wave or not; it can be hit only
// once its wave is open.
class CannonTank final : public BossLaserGun<CannonTank, BossTank> {
public:
    static constexpr float kLaserArrivalAfterStart = 11.5f;
    static constexpr const char* kShotClip = "MainCanonFire";
    static constexpr const char* kTargetAndFire = "TargetAndFire";
    static constexpr const char* kTurnOnPipeColliders = "TurnOnPipeColliders";

    platform::Ref<platform::GameObject> baseHit;
    platform::Ref<platform::GameObject> pipe1Hit;
    platform::Ref<platform::GameObject> pipe2Hit;
    platform::Ref<platform::GameObject> pipe3Hit;
    platform::Ref<platform::Animation> shotAnimation;  // set at the start
    platform::Ref<platform::Animation> doorAnimation;
    platform::Ref<platform::GameObject> damaged;
    platform::Ref<BossTank> bossTank;

    static void Methods(platform::MethodTable<CannonTank>& table);

    void Update() override { TargetAndFire(); }

    BossTank* Owner() const { return bossTank.Get(); }
    TankFamily::Part HealthKind() const { return TankFamily::Part::Cannon; }
    auto HitFlashes() { return std::array{&baseHit, &pipe1Hit, &pipe2Hit, &pipe3Hit}; }
    void SetUp();
    // Its wave opens: only the pipes can now be touched too; it fires on its own time.
    void BeginFiring() { TurnOnPipeColliders(); }
    void LaserArrival();
    void TargetAndFire();
    void TurnOnPipeColliders();
    void PlayShot();
    platform::Animation* ShotClip() const { return shotAnimation.Get(); }
    void ShowWreck() { ShowLook(damaged, true); }
};

}  // namespace gw
