#pragma once

#include "bosses/weapons/BossPartCore.h"
#include "bosses/weapons/FireLaserEvent.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"

namespace gw {

// The animation of the object `generations` above `from` (1 its parent); null
// when there is none.
inline platform::Animation* AnimationAbove(const platform::Transform& from, int generations) {
    const platform::Transform* at = &from;
    for (int i = 0; i < generations && at != nullptr; ++i) at = at->parent();
    return at != nullptr ? at->gameObject().GetComponent<platform::Animation>() : nullptr;
}

// Plays the default clip of a gun's shot or door animation, if the template gave one.
inline void PlayDefault(const platform::Ref<platform::Animation>& clips) {
    if (platform::Animation* animation = clips.Get()) animation->Play();
}

// The laser guns of the three bosses (TailGun, WingLaserGun, MiddleLaserGun,
// BottomLaserGun, LaserGunTank, CannonTank): once the boss opens the gun's
// wave it plays its shot clip `laserInitialTime` later and every
// `laserInterval` after that; the clip's event launches the beam through the
// gun's FireLaserEvent. At its death the beam is drawn in at once and the
// laser switched off a moment later.
//
// Besides what BossPartCore asks, `Self` gives:
//   void BeginFiring()       what "FireAway" starts (most: the repeating shot)
//   void PlayShot()          plays its shot clip
//   platform::Animation* ShotClip()   the animation that plays it, stopped at the death
template <class Self, class Boss>
class BossLaserGun : public BossPartCore<Self, Boss> {
    using Core = BossPartCore<Self, Boss>;

public:
    static constexpr const char* kFireLaser = "FireLaser";
    static constexpr const char* kDisableLaser = "DisableLaser_JustInCase";
    static constexpr const char* kLaserArrival = "LaserArrival";
    static constexpr int kBeamDamage = 100;
    static constexpr float kDisableLaserDelay = 0.75f;

    // ----- set in the template
    int damage = kBeamDamage;
    float laserInitialTime = 2.0f;
    float laserInterval = 7.0f;
    platform::Ref<FireLaserEvent> laserEvent;

    template <class T>
    static void AddLaserGunMethods(platform::MethodTable<T>& table) {
        Core::AddPartMethods(table);
        table.Add(BossNames::kFireAway, &BossLaserGun::FireAway)
            .Add(kFireLaser, &BossLaserGun::FireLaser)
            .Add(kDisableLaser, &BossLaserGun::DisableLaser_JustInCase);
    }

    void Start() override {
        this->TakeHealthFromBoss();
        damage = kBeamDamage;
        if (FireLaserEvent* event = laserEvent.Get()) {
            platform::GameObject* beam = event->Beam();
            if (auto* carried = beam != nullptr ? beam->GetComponent<EnemyDamage>() : nullptr) carried->damage = damage;
        }
        this->self().SetUp();
    }

    // The boss opens the gun's wave. Once.
    void FireAway() {
        if (this->dead() || opened_) return;
        opened_ = true;
        this->self().BeginFiring();
    }

    // The repeating shot: the clip, whose event launches the beam.
    void FireLaser() {
        if (!this->dead()) this->self().PlayShot();
    }

    void DisableLaser_JustInCase() {
        FireLaserEvent* event = laserEvent.Get();
        if (platform::GameObject* laser = event != nullptr ? event->Laser.Get() : nullptr) laser->SetActive(false);
    }

    // ----- the members' defaults
    void SetUp() {}
    void BeginFiring() { StartShooting(); }

    // ----- for BossPartCore
    void StopFiring() {
        // Every pending call of its own goes, a start-up call too: a dead gun never fires again.
        this->CancelInvoke();
        if (platform::Animation* shot = this->self().ShotClip(); shot != nullptr && shot->isPlaying()) shot->Stop();
        if (FireLaserEvent* event = laserEvent.Get()) {
            event->dontInvertLaser = false;
            event->Reverse(event->laserShooting);
        }
        this->Invoke(kDisableLaser, kDisableLaserDelay);
    }

    bool opened() const { return opened_; }

protected:
    void StartShooting() { this->InvokeRepeating(kFireLaser, laserInitialTime, laserInterval); }

private:
    bool opened_ = false;
};

}  // namespace gw
