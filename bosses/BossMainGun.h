#pragma once

#include <cstddef>

#include "bosses/BossController.h"
#include "bosses/BossPartIntake.h"
#include "bosses/BossStars.h"
#include "bosses/BossTemplateCheck.h"
#include "bosses/weapons/MainGunFireEvent.h"
#include "bosses/weapons/MainGunRules.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/AnimationState.h"
#include "platform/Behaviour.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"

namespace gw {

// What the three bosses' main guns share (MainGun, ShipMainGun, TankMainGun);
// `Traits` holds what sets them apart. From early in the fight the gun peeks
// out of the boss on a fixed schedule and fires a regular volley; when the
// boss opens the third wave it comes out for good and fires the regular
// volley and its unique weapon faster, by boss level. Its fall ends the
// fight: a star burst, the player's plane invincible, and 0.15 s later the
// boss's own destruction. The volleys and the unique weapon belong to the
// MainGunFireEvent on the same object; the gun only says when and how.
template <class Boss, const MainGunTraits& Traits>
class BossMainGun : public platform::Behaviour {
public:
    using Family = typename Boss::Descriptor;
    static constexpr const char* kMainGunFire = "MainGunFire";
    static constexpr const char* kMainGunInverse = "MainGunInverse";
    static constexpr const char* kResetAnimation = "ResetAnimation";
    static constexpr const char* kFireUniqueWeapon = "FireUniqueWeapon";
    static constexpr const char* kTakeDamage = "TakeDamage";
    static constexpr const char* kHit = "Hit";
    static constexpr const char* kDestroyBoss = BossNames::kDestroyBoss;
    static constexpr const char* kArrivalClip = Traits.arrivalClip.data();
    static constexpr const MainGunTraits& kTraits = Traits;

    // Set in the boss template.
    platform::Ref<platform::GameObject> mainGunHit;
    platform::Ref<platform::GameObject> bodyNormal;
    platform::Ref<platform::GameObject> bodyDamaged;
    platform::Ref<Boss> boss;
    platform::Ref<platform::GameObject> wholeParent;
    platform::Ref<platform::GameObject> explosion;  // the ship's and the tank's
    float initialFire = kMainGun.initialFire;
    float fireInterval = kMainGun.fireInterval;
    int health = kMainGun.health;
    platform::Ref<MainGunFireEvent> fireEvent;
    bool alwaysVisible = false;
    bool fired = false;
    int regularDamage = 0;

    template <class Self>
    static void AddMethods(platform::MethodTable<Self>& table) {
        table.Add(kMainGunFire, &Self::MainGunFire)
            .Add(kMainGunInverse, &Self::MainGunInverse)
            .Add(kResetAnimation, &Self::ResetAnimation)
            .Add(BossNames::kFireAway, &Self::FireAway)
            .Add(kFireUniqueWeapon, &Self::FireUniqueWeapon)
            .Add(kTakeDamage, &Self::TakeDamage)
            .Add(kHit, &Self::Hit)
            .Add(kDestroyBoss, &Self::DestroyBoss)
            .Add("CanFireAgainRegularAttack", &Self::CanFireAgainRegularAttack)
            .Add("HideTurret", &Self::HideTurret)
            .Add("ShowTurret", &Self::ShowTurret);
    }

    void Awake() override { intake_.Awake(); }

    // Set-up, when the boss is called in and the gun first comes up.
    void Start() override {
        MainGunFireEvent* driver = GetComponent<MainGunFireEvent>();
        fireEvent = driver;
        const Boss* owner = boss.Get();
        const int level = owner != nullptr ? owner->bossLevel : 1;
        if (driver != nullptr) {
            driver->speed = VolleySpeed(level);
            driver->numberOfAttacks = Traits.peekVolleys[LevelIndex(level)];
        } else {
            platform::Log::Warning(gameObject().name + ": no MainGunFireEvent beside the main gun; it fires nothing");
        }
        if (owner != nullptr) health = owner->HealthOf(MainGunKind());
        InvokeRepeating(kMainGunFire, initialFire, fireInterval);
        regularDamage = RegularDamage(Traits, LevelGenerator::currentStage);
        if (driver != nullptr) driver->regularDamage = regularDamage;
    }

    void OnTriggerEnter2D(platform::Collider2D& other) override {
        if (open_ && !destroyed_) intake_.Enter(self(), other);
    }
    void OnTriggerExit2D(platform::Collider2D& other) override { intake_.Exit(self(), other); }

    // A peek, or a regular attack once the third wave is open.
    void MainGunFire() {
        MainGunFireEvent* driver = fireEvent.Get();
        if (driver != nullptr && driver->thirdWaveEnabled) {
            driver->Fire();
            return;
        }
        fired = true;
        // The arrival clip fires the volley while the gun is out.
        if (platform::Animation* clips = Clips(); clips != nullptr && !clips->isPlaying()) clips->Play();
        if (!alwaysVisible) Invoke(kMainGunInverse, kMain.retractAfter);
    }

    // The peek is over: the gun slides back in, firing nothing on the way.
    void MainGunInverse() {
        if (MainGunFireEvent* driver = fireEvent.Get()) driver->dontFire = true;
        if (platform::AnimationState* arrival = Arrival()) {
            arrival->SetNormalizedTime(1.0f);
            arrival->speed = -1.0f;
            Clips()->Play(kArrivalClip);
        }
        Invoke(kResetAnimation, kMain.resetAfter);
        fired = false;
    }

    void ResetAnimation() {
        if (MainGunFireEvent* driver = fireEvent.Get()) driver->dontFire = false;
        if (platform::AnimationState* arrival = Arrival()) {
            arrival->SetNormalizedTime(0.0f);
            arrival->speed = 1.0f;
        }
    }

    // The boss opens the third wave: the gun comes out for good and turns to
    // its third-wave fire. Once.
    void FireAway() {
        if (open_ || destroyed_) return;
        open_ = true;
        MainGunFireEvent* driver = fireEvent.Get();
        const Boss* owner = boss.Get();
        const int level = owner != nullptr ? owner->bossLevel : 1;
        if (driver != nullptr) driver->thirdWaveEnabled = true;
        if (!fired) {
            // Out at double speed; the clip's call of Fire then fires nothing.
            if (driver != nullptr) driver->dontFire = true;
            if (platform::AnimationState* arrival = Arrival()) {
                arrival->SetNormalizedTime(0.0f);
                arrival->speed = kMain.comeOutSpeed;
                if (!Clips()->isPlaying()) Clips()->Play(kArrivalClip);
            }
        }
        CancelInvoke(kMainGunFire);
        InvokeRepeating(kMainGunFire, kMain.thirdWaveFirstFire, Traits.thirdWaveInterval[LevelIndex(level)]);
        if (driver != nullptr) driver->numberOfAttacks = 1;
        CancelInvoke(kMainGunInverse);
        alwaysVisible = true;

        float every = kMain.uniqueLevel1;
        if (level > 1 && driver != nullptr) {
            driver->numberOfAttacksUnique = 1;
            const platform::GameObject* weapon = driver->uniqueWeapon.Get();
            every = UniqueInterval(level, weapon != nullptr ? std::string_view(weapon->name) : std::string_view{});
        }
        InvokeRepeating(kFireUniqueWeapon, kMain.firstUnique, every);
    }

    void FireUniqueWeapon() {
        MainGunFireEvent* driver = fireEvent.Get();
        if (driver == nullptr) return;
        if (const Boss* owner = boss.Get()) driver->bossLevel = owner->bossLevel;
        driver->UniqueFire();
    }

    void TakeDamage(int damage) {
        // Only the third wave opens the gun to hits, and it falls once.
        if (!open_ || destroyed_) return;
        Boss* owner = boss.Get();
        // A plane that is down waits for keep-playing; with no plane at all nobody is down.
        const bool playerAlive = TovikPlane::Instance() == nullptr || TovikPlane::health > 0;
        const MainGunHit hit =
            ApplyMainGunHit(health, owner != nullptr ? owner->health : 0, damage, Traits.lethal, playerAlive);
        health = hit.gunHealth;
        if (owner != nullptr) {
            owner->health = hit.pool;
            owner->SetHealthBar();
        }
        if (!hit.destroyed) {
            SoundManager::Call(&SoundManager::Play_BossTurretHit);
            StartRoutine(Hit());
            return;
        }
        Fall();
    }

    platform::Routine Hit() {
        SetLit(true);
        co_await platform::Seconds{kMain.hitFlash};
        SetLit(false);
    }

    // The delayed call after the fall: the boss goes down.
    void DestroyBoss() {
        if (Boss* owner = boss.Get()) owner->DestroyBoss();
    }

    void CanFireAgainRegularAttack() {
        if (MainGunFireEvent* driver = fireEvent.Get()) driver->dontFire = false;
    }
    void HideTurret() {
        if (platform::GameObject* whole = wholeParent.Get(); whole != nullptr && whole->activeSelf()) {
            whole->SetActive(false);
        }
    }
    void ShowTurret() {
        if (platform::GameObject* whole = wholeParent.Get(); whole != nullptr && !whole->activeSelf()) {
            whole->SetActive(true);
        }
    }

    // ----- what a test or the run report may read
    bool open() const { return open_; }
    bool destroyed() const { return destroyed_; }
    bool dead() const { return destroyed_; }
    // What the template checks know it by: the family's main gun, on no wing.
    PartIdentity<typename Family::Part> Identity() const { return {MainGunKind()}; }
    // A laser or tesla is hurting the gun again and again right now.
    bool continuousDamage() const { return intake_.repeating(); }

    // The main gun's kind in its family.
    static constexpr typename Family::Part MainGunKind() {
        for (std::size_t k = 0; k < Family::kParts.size(); ++k) {
            if (Family::kParts[k].wave == BossWave::Third) return static_cast<typename Family::Part>(k);
        }
        return typename Family::Part{};
    }

protected:
    BossMainGun() = default;

private:
    static constexpr const MainGunValues& kMain = gw::kMainGun;

    void Fall() {
        destroyed_ = true;
        BossStars::BurstAt(transform().position(), BossStars::kMainGunMinCoins, BossStars::kMainGunMaxCoins);
        intake_.Stop(self());
        SetLit(false);
        CancelInvoke(kFireUniqueWeapon);
        if (auto* collider = GetComponent<platform::Collider2D>()) collider->SetEnabled(false);
        if (platform::GameObject* normal = bodyNormal.Get()) normal->SetActive(false);
        if (platform::GameObject* damaged = bodyDamaged.Get()) damaged->SetActive(true);
        MainGunFireEvent* driver = fireEvent.Get();
        if (driver != nullptr) driver->TurnOffLasers();
        if (TovikPlane* plane = TovikPlane::Instance()) plane->invincible = true;
        if (Traits.explosion) {
            if (platform::GameObject* blast = explosion.Get()) blast->SetActive(true);
        }
        Invoke(kDestroyBoss, kMain.destroyBossDelay);
        CancelInvoke(kMainGunFire);
        if (driver != nullptr) driver->DisableUniqueWeapon();
    }

    void SetLit(bool on) {
        platform::GameObject* lit = mainGunHit.Get();
        if (auto* renderer = lit != nullptr ? lit->GetComponent<platform::Renderer>() : nullptr) renderer->SetEnabled(on);
    }

    platform::Animation* Clips() const { return GetComponent<platform::Animation>(); }
    platform::AnimationState* Arrival() const {
        platform::Animation* clips = Clips();
        return clips != nullptr ? clips->GetState(kArrivalClip) : nullptr;
    }

    // The intake calls the final class's TakeDamage.
    BossMainGun& self() { return *this; }

    BossPartIntake<BossMainGun> intake_;
    bool open_ = false;
    bool destroyed_ = false;
};

}  // namespace gw
