#pragma once

#include "bosses/BossController.h"
#include "bosses/BossPartIntake.h"
#include "bosses/BossStars.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "platform/Behaviour.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"

namespace gw {

// Stands in for a boss part (a turret, a laser gun, the main gun) until
// those are built: it takes its kind's health from its boss when it starts,
// is hit only once its wave is open, passes every hit into the boss's pool
// through the shared intake, and dies once, with its stars, counting its wave
// and wing down; the main gun's death ends the boss. It fires nothing.
//
// A real part replaces it in the templates by doing the same through the
// same calls: BossPartIntake for the damage, the boss's HitPart,
// PartDestroyed and DestroyBoss, and BossStars::BurstAt.
template <class Boss>
class BossPartStandIn : public platform::Behaviour {
public:
    using Part = typename Boss::Part;
    static constexpr float kDestroyBossDelay = 0.15f;  // from the main gun's fall to the boss's destruction
    static constexpr const char* kTakeDamage = "TakeDamage";
    static constexpr const char* kDestroyBoss = BossNames::kDestroyBoss;

    // Set in the template.
    platform::Ref<Boss> boss;
    Part kind{};
    bool leftWing = false;  // the side of a wing part
    int health = 10;        // replaced by the kind's health at the start

    static void Methods(platform::MethodTable<BossPartStandIn>& table) {
        table.Add(BossNames::kFireAway, &BossPartStandIn::FireAway)
            .Add(kTakeDamage, &BossPartStandIn::TakeDamage)
            .Add(kDestroyBoss, &BossPartStandIn::DestroyBoss);
    }

    void Awake() override { intake_.Awake(); }
    void Start() override {
        if (const Boss* owner = boss.Get()) health = owner->HealthOf(kind);
    }
    void OnTriggerEnter2D(platform::Collider2D& other) override {
        if (open_ && !dead_) intake_.Enter(*this, other);
    }
    void OnTriggerExit2D(platform::Collider2D& other) override { intake_.Exit(*this, other); }

    // The boss opens the part's wave.
    void FireAway() { open_ = true; }

    void TakeDamage(int damage) {
        if (!open_ || dead_) return;
        Boss* owner = boss.Get();
        const bool killed = owner != nullptr ? owner->HitPart(health, damage) : (health -= damage) <= 0;
        if (!killed) {
            SoundManager::Call(&SoundManager::Play_BossTurretHit);
            return;
        }
        Die(owner);
    }

    // The main gun's delayed call: the boss goes down.
    void DestroyBoss() {
        if (Boss* owner = boss.Get()) owner->DestroyBoss();
    }

    bool open() const { return open_; }
    bool dead() const { return dead_; }
    const auto& kindValues() const { return Boss::Descriptor::kParts[static_cast<std::size_t>(kind)]; }

private:
    void Die(Boss* owner) {
        dead_ = true;
        intake_.Stop(*this);
        if (auto* collider = GetComponent<platform::Collider2D>()) collider->SetEnabled(false);
        const platform::Vector3 at = transform().position();
        if (kindValues().wave == BossWave::Third) {
            BossStars::BurstAt(at, BossStars::kMainGunMinCoins, BossStars::kMainGunMaxCoins);
            if (TovikPlane* plane = TovikPlane::Instance()) plane->invincible = true;
            Invoke(kDestroyBoss, kDestroyBossDelay);
            return;
        }
        SoundManager::Call(&SoundManager::Play_BossTurretExplosion);
        BossStars::BurstAt(at, BossStars::kPartMinCoins, BossStars::kPartMaxCoins);
        const WingSide side = !kindValues().wing ? WingSide::None : leftWing ? WingSide::Left : WingSide::Right;
        // The part's object goes at once; what follows runs on the boss.
        gameObject().SetActive(false);
        if (owner != nullptr) owner->PartDestroyed(kindValues().wave, side);
    }

    BossPartIntake<BossPartStandIn> intake_;
    bool open_ = false;
    bool dead_ = false;
};

}  // namespace gw
