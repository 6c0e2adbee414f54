#pragma once

#include <cstddef>

#include "bosses/BossController.h"
#include "bosses/BossPartIntake.h"
#include "bosses/BossStars.h"
#include "bosses/BossTemplateCheck.h"
#include "bosses/weapons/BossPartLooks.h"
#include "core/sound/SoundManager.h"
#include "platform/Behaviour.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

namespace gw {

// What every bullet turret and laser gun of the three bosses shares: the
// health it copies from its boss, the player's weapons taken through the
// shared intake, every hit passed into the boss's pool, the hit flash, and a
// death that comes once (its sound, its stars, its parent switched off, its
// wreck and explosion, its wave and wing counted down on the boss).
//
// `Self` is the part's own class. It gives this template:
//   Boss* Owner() const               its boss (`bossPlane`, `bossShip` or `bossTank`)
//   typename Boss::Part HealthKind() const   the kind whose health it takes
//   auto HitFlashes()                 the Refs of its hit sprites, as an array of pointers
//   void StopFiring()                 what its death stops (before its parent goes off)
//   void ShowWreck()                  its damaged look (after its parent goes off)
//   void ShowDamagedWing()            wing parts: the wing's damaged look, when the side is emptied
//   void AfterWaveCount()             what it shows once the wave has counted it
// and, for a wing part, the field `bool leftWing`.
template <class Self, class Boss>
class BossPartCore : public platform::Behaviour {
public:
    using Part = typename Boss::Part;
    using Family = typename Boss::Descriptor;

    static constexpr const char* kTakeDamage = "TakeDamage";
    static constexpr const char* kHit = "Hit";
    static constexpr const char* kHideTurret = "HideTurret";
    static constexpr const char* kShowTurret = "ShowTurret";
    static constexpr float kHitFlashTime = 0.1f;

    // ----- set in the template
    platform::Ref<platform::GameObject> wholeParent;  // the whole part, for HideTurret and ShowTurret
    platform::Ref<platform::GameObject> explosion;    // outside the part's parent, on at its death
    int health = 10;                                  // replaced by its kind's health at the start
    bool continuousDamage = false;                    // a laser or tesla is hurting it again and again

    template <class T>
    static void AddPartMethods(platform::MethodTable<T>& table) {
        table.Add(kTakeDamage, &BossPartCore::TakeDamage)
            .Add(kHit, &BossPartCore::Hit)
            .Add(kHideTurret, &BossPartCore::HideTurret)
            .Add(kShowTurret, &BossPartCore::ShowTurret);
    }

    void Awake() override { intake_.Awake(); }

    void OnTriggerEnter2D(platform::Collider2D& other) override {
        if (dead_) return;
        intake_.Enter(self(), other);
        continuousDamage = intake_.repeating();
    }
    void OnTriggerExit2D(platform::Collider2D& other) override {
        intake_.Exit(self(), other);
        continuousDamage = intake_.repeating();
    }

    // One hit: the part and the pool lose it (the pool never more than what
    // was left of the part); a part that outlives it flashes, one that does
    // not dies. A dead part takes nothing more.
    void TakeDamage(int damage) {
        if (dead_) return;
        Boss* boss = self().Owner();
        const bool killed = boss != nullptr ? boss->HitPart(health, damage) : (health -= damage) <= 0;
        if (!killed) {
            SoundManager::Call(&SoundManager::Play_BossTurretHit);
            StartRoutine(Hit());
            return;
        }
        Die(boss);
    }

    // The hit flash: its hit sprites for a moment. Every hit starts its own.
    platform::Routine Hit() {
        ShowHitFlashes(true);
        co_await platform::Seconds{kHitFlashTime};
        ShowHitFlashes(false);
    }

    void HideTurret() { SetWhole(false); }
    void ShowTurret() { SetWhole(true); }

    // What the template checks read: its kind and side.
    PartIdentity<Part> Identity() const { return {self().HealthKind(), Side()}; }
    WingSide Side() const {
        if (!Family::kParts[static_cast<std::size_t>(self().HealthKind())].wing) return WingSide::None;
        if constexpr (requires { self().leftWing; }) {
            return self().leftWing ? WingSide::Left : WingSide::Right;
        } else {
            return WingSide::Right;
        }
    }
    bool dead() const { return dead_; }

    // The parts' defaults; a member that shows more declares its own.
    void ShowDamagedWing() {}
    void AfterWaveCount() {}

protected:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    // The kind's health, with the bonus its boss's set-up has added.
    void TakeHealthFromBoss() {
        if (const Boss* boss = self().Owner()) health = boss->HealthOf(self().HealthKind());
    }

    void ShowHitFlashes(bool shown) {
        for (platform::Ref<platform::GameObject>* flash : self().HitFlashes()) ShowLook(*flash, shown);
    }

private:
    void SetWhole(bool shown) {
        if (platform::GameObject* whole = wholeParent.Get()) whole->SetActive(shown);
    }

    void Die(Boss* boss) {
        dead_ = true;
        SoundManager::Call(&SoundManager::Play_BossTurretExplosion);
        BossStars::BurstAt(transform().position(), BossStars::kPartMinCoins, BossStars::kPartMaxCoins);
        intake_.Stop(self());
        continuousDamage = false;
        ShowHitFlashes(false);
        self().StopFiring();
        if (auto* collider = GetComponent<platform::Collider2D>()) collider->SetEnabled(false);
        // Its parent takes the part out of sight; what it leaves behind hangs outside.
        if (platform::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
        self().ShowWreck();
        ShowLook(explosion, true);
        if (boss != nullptr) {
            const BossWave wave = Family::kParts[static_cast<std::size_t>(self().HealthKind())].wave;
            if (boss->PartDestroyed(wave, Side())) self().ShowDamagedWing();
        }
        self().AfterWaveCount();
    }

    BossPartIntake<Self> intake_;
    bool dead_ = false;
};

}  // namespace gw
