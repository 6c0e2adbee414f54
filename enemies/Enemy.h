#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProcessState.h"
#include "core/profile/SaveStrings.h"
#include "core/stage/StageRules.h"
#include "core/weapons/RepeatingDamage.h"
#include "enemies/EnemyHealthTables.h"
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
    // The stored values are the templates' own: never renumber.
    enum class EnemyType {
        AirBasic = 0,
        AirIntermediate = 1,
        AirAdvanced = 2,
        GroundAndWaterStatic = 3,
        GroundAndWaterMobile = 4,
    };

    enum class AirBasic {
        AirBasic1StraighForward = 0,
        AirBasic2UpperLeftLowerRight = 1,
        AirBasic3UpperRightLowerLeft = 2,
        AirBasic4Upper180RightToLeft = 3,
        AirBasic5LeftMiddleRightMiddlePlusOffset = 4,
        AirBasic6RightMiddleLeftMiddlePlusOffset = 5,
        AirBasic7MiddleLeftToRightWithJump = 6,
        AirBasic8LeftToRightMiddleDown = 7,
        AirBasic9TwoEnemiesMiddleThenLeftRight = 8,
        AirBasic10FromRightAndLeftToMiddle = 9,
        AirBasic11UpperLeftMiddleRightTwoWaves = 10,
        AirBasic12MiddleToRightTurnAndBackStraightLine = 11,
        AirBasic13CikCak = 12,
        AirBasic14TwoWavesStraightForwardAndLeftToRight = 13,
        AirBasic15TwoWavesStraightForwardLeftAndRight = 14,
        AirBasic16Loop = 15,
        AirBasic17Fireballs = 16,
        AirBasic18AirMines = 17,
        AirBasic19Rockets = 18,
        AirBasic20JetPackOne = 19,
        AirBasic21JetPackTwo = 20,
        AirBasic22Tesla = 21,
        AirBasic23JetPackRockets = 22,
    };

    enum class AirIntermediate {
        AirIntermediate1Fireballs = 0,
        AirIntermediate2AirMines = 1,
        AirIntermediate3AirLavirint = 2,
        AirIntermediate4GroundThunder = 3,
        AirIntermediate5DumbSentinels = 4,
        AirIntermediate6OneAndFire = 5,
        AirIntermediate7TwoAndFire = 6,
        AirIntermediate8BottomLeftThenBottomRight = 7,
        AirIntermediate9AirplaneBombKamikaza = 8,
        AirIntermediate10CikCakWithPauseAndFire = 9,
        AirIntermediate11Rockets = 10,
        AirIntermediate12UpperRightToMiddleWithFire = 11,
        AirIntermediate13Helicopter = 12,
        AirIntermediate14RightUpToCenterPauseFireToLeftDown = 13,
        AirIntermediate15JetPackOne = 14,
        AirIntermediate16JetPackTwo = 15,
        AirIntermediate17Kamikaza = 16,
        AirIntermediate18CountdownMine = 17,
        AirIntermediate19Tesla = 18,
        AirIntermediate20MaceGoblin = 19,
        AirIntermediate21JetPackRockets = 20,
    };

    enum class AirAdvanced {
        AirAdvanced1Tesla = 0,
        AirAdvanced2OneToMany = 1,
        AirAdvanced3WithDestructableObjectShield = 2,
        AirAdvanced4WithBlades = 3,
        AirAdvanced5FireWithRotation = 4,
        AirAdvanced6FireForwardAllDirections = 5,
        AirAdvanced7AirplaneWithLaser = 6,
        AirAdvanced8MaceGoblin = 7,
        AirAdvanced9AirMines = 8,
        AirAdvanced10Kamikaza = 9,
        AirAdvanced11CountdownMine = 10,
    };

    enum class GroundAndWaterStatic { TankStatic = 0, Turret1 = 1, Turret2 = 2, Catapult = 3 };

    enum class GroundAndWaterMobile { TankMobile = 0, ShipMobile = 1 };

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

// ---------------------------------------------------------------------------
// Rules of the enemy, free of any scene.

// The sub-kind's bonus from its kind's table; 0 for a value outside it.
int SubKindBonus(Enemy::EnemyType type, int subKind);

// The bonus as it applies for the player's highest stage: the air kinds other
// than advanced earn theirs only once a stage above 1 has been reached (0
// before), the ground kinds get kGroundBonusBeforeFirstClear before, the
// advanced ones always have theirs.
int AppliedSubKindBonus(Enemy::EnemyType type, int subKind, int highestStage);

// Does the bonus that applies come with the kamikaze goblin's laugh?
bool LaughsOnSetUp(Enemy::EnemyType type, int subKind, int highestStage);

// The seven tables of the kind at the player's levels, the applied bonus and
// kHealthPerStage for every stage after the first.
int EnemyHitPoints(Enemy::EnemyType type, int subKind, const UpgradeLevels& levels, int stage, int highestStage);

// The damage each enemy shot carries: it follows the stage alone (22 on stage
// 1, 20 more each stage), from entry 1 of the plane's health table.
int EnemyShotDamage(int stage);


// The explosion a dying enemy makes.
enum class ExplosionSound { None, EnemyPlane, Turret, Tank, Ship };
ExplosionSound ExplosionSoundFor(Enemy::EnemyType type, int subKind);

// ----- colour tiers of the goblins of a wave

enum class EnemyColour { Blue, Yellow, Orange };

struct EnemyColourTier {
    EnemyColour colour = EnemyColour::Blue;
    int spriteSet = 1;  // 1 to 3

    friend bool operator==(const EnemyColourTier&, const EnemyColourTier&) = default;
};

// The tier for a drawn value on a stage: blue below the stage's lower bound,
// orange above its upper bound, yellow between.
EnemyColourTier ColourTierFor(int drawnValue, int stage);

// The drawn value for the player's upgrade index i: i plus a random share
// from 0 to i - 1 (none for an index of 0 or below).
int DrawColourValue(int enemyLevelIndex);

// The scene's sprite carriers, by the names they have in the scene.
inline constexpr std::array<const char*, 3> kBlueSprites{"EnemyBlue1", "EnemyBlue2", "EnemyBlue3"};
inline constexpr std::array<const char*, 3> kYellowSprites{"EnemyYelow1", "EnemyYelow2", "EnemyYelow3"};
inline constexpr std::array<const char*, 3> kOrangeSprites{"EnemyOrange1", "EnemyOrange2", "EnemyOrange3"};
inline constexpr std::array<const char*, 3> kHitSprites{"Enemy1Hit", "Enemy2Hit", "Enemy3Hit"};

// The carrier names of a tier's body sprite and of its set's hit sprite.
const char* BodySpriteName(EnemyColourTier tier);
const char* HitSpriteName(EnemyColourTier tier);

}  // namespace gw
