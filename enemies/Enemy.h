#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProcessState.h"
#include "core/weapons/RepeatingDamage.h"
#include "enemies/EnemyRules.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Name.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace platform {
class Collider2D;
class GameObject;
class Preferences;
class SpriteRenderer;
}  // namespace platform

namespace gw {

struct EnemyStatics {
    // The next child of the shared pool to fire: one turn for every enemy of
    // the scene, never reset, so a busy bullet passes the turn to the next.
    int bulletIndex = 0;
};

// A goblin plane, jetpack goblin, mine, turret, tank, catapult or ship that
// the player fights between bosses. Its hit points come from its kind and
// sub-kind, the player's upgrades and the stage; it fires from the bullet pool
// that every enemy of the scene shares, takes damage by the tag of what
// touches it, and on death scores, scatters stars and now and then drops a
// power-up. The template's clips move it; it drives only "Death" and the hit
// flash.
class Enemy : public platform::Behaviour {
    inline static ProcessStatics<EnemyStatics> statics_{"Enemy"};

public:
    // The kinds, as the templates set them.
    using EnemyType = gw::EnemyType;
    using AirBasic = gw::AirBasic;
    using AirIntermediate = gw::AirIntermediate;
    using AirAdvanced = gw::AirAdvanced;
    using GroundAndWaterStatic = gw::GroundAndWaterStatic;
    using GroundAndWaterMobile = gw::GroundAndWaterMobile;

    // Names the scenes and templates give.
    static constexpr const char* kBulletPoolObject = "EnemyBulletPool";
    static constexpr const char* kGunlessPoolChild = "BulletPool";
    static constexpr const char* kHitChild = "EnemyHIT";
    static constexpr const char* kDeathClip = "Death";
    static constexpr const char* kHelicopterMark = "Helicopter";
    static constexpr const char* kPowerUpIdleClip = "PowerUpIdle";
    // Methods reached by name.
    static constexpr const char* kFlash = "Flash";
    static constexpr const char* kGoblinKamikazaLaugh = "GoblinKamikazaLaugh";

    static constexpr float kFireRate = 1.75f;       // seconds of game time between shots
    static constexpr float kRange = 22.0f;          // above and below the camera, world units
    static constexpr float kFlashTime = 0.1f;       // seconds the hit sprite shows
    static constexpr float kLaughDelay = 0.5f;      // after the kamikaze goblin is set up
    static constexpr int kScorePerStage = 25;       // per enemy destroyed, times the stage
    static constexpr int kMaxStars = 4;             // a kill scatters 0 to this many
    static constexpr float kStarSpread = 2.0f;      // around the enemy, each way
    static constexpr float kStarDepth = -45.0f;
    static constexpr float kPowerUpDepth = -46.0f;

    static constexpr int& bulletIndex = statics_.values.bulletIndex;
    static void ResetStatics() { statics_.Reset(); }

    // ----- set in the template
    bool HasGun = false;
    EnemyType TypeOfEnemy = EnemyType::AirBasic;
    AirBasic AirBasicReference = AirBasic::AirBasic1StraighForward;
    AirIntermediate AirIntermediateReference = AirIntermediate::AirIntermediate1Fireballs;
    AirAdvanced AirAdvancedReference = AirAdvanced::AirAdvanced1Tesla;
    GroundAndWaterStatic GroundAndWaterStaticReference = GroundAndWaterStatic::TankStatic;
    GroundAndWaterMobile GroundAndWaterMobileReference = GroundAndWaterMobile::TankMobile;

    // ----- set up when the enemy starts
    platform::Ref<platform::GameObject> thisEnemy;
    int damage = 0;  // what each of its shots carries
    int health = 0;  // 0 once dead; an enemy brought to exactly 0 still lives
    int currentMaxStage = 1;
    bool canShoot = false;
    platform::Ref<platform::GameObject> enemyBulletPool;
    platform::Ref<platform::GameObject> mainCameraTransform;
    float fireRate = kFireRate;
    float fireRateCounter = 0.0f;

    static void Methods(platform::MethodTable<Enemy>& table);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // A hit; the one that takes the enemy below 0 kills it. A dead enemy
    // takes no more: its death, score and drops happen once.
    void TakeDamage(int damageTaken);
    // One shot from the shared pool, if the enemy is in range.
    void FireBullet();
    void GoblinKamikazaLaugh();
    platform::Routine Flash();

    bool isDead() const { return dead_; }
    // A laser or tesla contact is hurting the enemy right now.
    bool continuousDamage() const { return repeating_.active(); }
    // The sub-kind value of the field that belongs to TypeOfEnemy.
    int SubKind() const;

private:
    void Die();
    void ScatterStars(const platform::Vector3& at);
    void DropPowerUp(const platform::Vector3& at);
    void HelicopterSound(bool on);
    bool InContactRange() const;
    bool InFiringRange() const;
    bool BelowRange() const;
    std::optional<float> CameraY() const;

    // The laser and the tesla, each at its own rate: one source per weapon tag.
    RepeatingDamage<Enemy, platform::Name> repeating_;
    bool dead_ = false;
    // Resolved once at Awake: a contact compares numbers, not layer names.
    int enemyPlaneLayer_ = -1;
    int enemyBulletLayer_ = -1;
};

}  // namespace gw
