#pragma once

#include <string>

#include "bosses/weapons/BossPartCore.h"
#include "bosses/weapons/SmallWingTurretBullet.h"
#include "bosses/weapons/TurretRules.h"
#include "core/plane/PlaneManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/EnemyDamage.h"
#include "enemies/TurnToward.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace gw {

// The bullet turrets of the three bosses (SmallWingTurret, WingTurret,
// BottomTurret, MiddleTurret, TopTurret, BottomTurretTank, MiddleTurretTank,
// TopTurretTank): each aims its gun at the player's plane every frame, opens
// fire when its boss opens its wave and fires bursts of aimed bullets, a new
// copy of its template bullet for every shot.
//
// Besides what BossPartCore asks, `Self` gives:
//   static constexpr int kDamageAddend       10, 20 or 30, on top of 10 a stage
//   static constexpr bool kArrivalClip       plays `turretArrival` and opens fire a second later
template <class Self, class Boss>
class BossTurret : public BossPartCore<Self, Boss> {
    using Core = BossPartCore<Self, Boss>;

public:
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kFireBullet = "FireBullet";
    static constexpr const char* kResetBurstCount = "ResetBurstCount";
    static constexpr const char* kTargetAndFire = "TargetAndFire";
    // From "FireAway" to the first shot: a turret with an arrival clip waits for it.
    static constexpr float kFirstShot = 1.0f;
    static constexpr float kFirstShotAfterArrival = 2.0f;

    // ----- set in the template
    platform::Ref<platform::GameObject> turretHit;      // hit flash
    platform::Ref<platform::GameObject> damagedTurret;  // the wreck, shown at its death
    platform::Ref<platform::GameObject> turretGun;      // turns toward the plane; the muzzle
    platform::Ref<platform::GameObject> bulletPool;     // its first child is the template bullet, kept off
    platform::Ref<platform::Animation> turretArrival;   // members with an arrival clip
    // ----- set at the start from the boss's grade
    float fireRate = 0.4f;
    int burstCount = 0;
    int burstLimit = 5;
    bool alreadyInvokedReset = false;
    float burstDelay = 3.5f;
    int damage = 0;

    template <class T>
    static void AddTurretMethods(platform::MethodTable<T>& table) {
        Core::AddPartMethods(table);
        table.Add(BossNames::kFireAway, &BossTurret::FireAway)
            .Add(kFire, &BossTurret::Fire)
            .Add(kFireBullet, &BossTurret::FireBullet)
            .Add(kResetBurstCount, &BossTurret::ResetBurstCount)
            .Add(kTargetAndFire, &BossTurret::TargetAndFire);
    }

    // After the boss's own set-up, which has put the stage bonus in the kind's health.
    void Start() override {
        this->TakeHealthFromBoss();
        const Boss* boss = this->self().Owner();
        const TurretGrade& grade = TurretGradeFor(boss != nullptr ? boss->bossLevel : 1);
        fireRate = grade.fireRate;
        SmallWingTurretBullet::speed = grade.bulletSpeed;
        burstDelay = grade.burstDelay;
        burstLimit = grade.burstLimit;
        damage = TurretDamage(LevelGenerator::currentStage, Self::kDamageAddend);
    }

    void Update() override { TargetAndFire(); }

    // Turns the gun toward the plane; it only aims.
    void TargetAndFire() {
        const PlaneManager* plane = PlaneManager::Instance();
        platform::GameObject* gun = turretGun.Get();
        if (plane == nullptr || gun == nullptr) return;
        TurnDownAxisToward(gun->transform(), plane->transform().position(),
                           platform::Time::deltaTime() * kTurretTurnPerSecond);
    }

    // The boss opens the turret's wave: the bursts begin. Once.
    void FireAway() {
        if (this->dead() || firing_) return;
        firing_ = true;
        float first = kFirstShot;
        if constexpr (Self::kArrivalClip) {
            if (platform::Animation* arrival = turretArrival.Get()) arrival->Play();
            first = kFirstShotAfterArrival;
        }
        this->InvokeRepeating(kFire, first, fireRate);
    }

    // One step of the burst cycle.
    void Fire() {
        if (burstCount < burstLimit) {
            FireBullet();
            ++burstCount;
        } else if (!alreadyInvokedReset) {
            this->Invoke(kResetBurstCount, burstDelay);
            alreadyInvokedReset = true;
        }
    }

    void ResetBurstCount() {
        if (burstCount < burstLimit) return;
        burstCount = 0;
        alreadyInvokedReset = false;
    }

    // A new copy of the template bullet, armed with the turret's damage and
    // launched from the gun. A pool without its template fires nothing.
    void FireBullet() {
        platform::GameObject* pool = bulletPool.Get();
        if (pool == nullptr || pool->transform().childCount() == 0) {
            if (!warnedEmptyPool_) {
                platform::Log::Warning(this->gameObject().name + ": no template bullet to fire");
                warnedEmptyPool_ = true;
            }
            return;
        }
        const platform::GameObject& original = pool->transform().GetChild(0).gameObject();
        const platform::Transform& from = original.transform();
        platform::GameObject& shot = platform::Instantiate(original, from.position(), from.rotation());
        if (auto* carried = shot.GetComponent<EnemyDamage>()) carried->damage = damage;
        auto* bullet = shot.GetComponent<SmallWingTurretBullet>();
        if (bullet == nullptr || !bullet->available) {
            platform::Destroy(shot);
            return;
        }
        bullet->available = false;
        const platform::GameObject* gun = turretGun.Get();
        shot.transform().SetPosition(gun != nullptr ? gun->transform().position() : this->transform().position());
        shot.SetActive(true);
        bullet->FireBullet();
    }

    // ----- for BossPartCore
    auto HitFlashes() { return std::array{&turretHit}; }
    void StopFiring() { this->CancelInvoke(); }
    void ShowWreck() { ShowLook(damagedTurret, true); }

    bool firing() const { return firing_; }

private:
    bool firing_ = false;
    bool warnedEmptyPool_ = false;
};

}  // namespace gw
