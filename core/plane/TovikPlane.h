#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/ProcessState.h"
#include "core/plane/TovikPlaneNames.h"
#include "core/plane/TovikPlaneRules.h"
#include "core/plane/TovikPlaneStatics.h"
#include "core/profile/BalanceTables.h"
#include "core/profile/SaveStrings.h"
#include "core/weapons/RepeatingDamage.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"
#include "platform/Text.h"

namespace platform {
class Animation;
class Animator;
class Collider2D;
class GameObject;
}  // namespace platform

namespace gw {

// The player's plane in a stage scene, and the keeper of the player's profile.
class TovikPlane : public platform::Behaviour, public TovikPlaneNames {
    inline static ProcessStatics<TovikPlaneStatics> statics_{"TovikPlane"};

public:
    static TovikPlane* Instance() { return statics_.values.instance.Get(); }
    static void ResetStatics() { statics_.Reset(); }

    // ===== Profile ==========================================================

    static constexpr int& stars = statics_.values.purse.stars;
    static constexpr int& score = statics_.values.score;
    static constexpr int& highScore = statics_.values.purse.highScore;

    static constexpr int& healthLvl = statics_.values.levels.healthLvl;
    static constexpr int& armorLvl = statics_.values.levels.armorLvl;
    static constexpr int& mainGunLvl = statics_.values.levels.mainGunLvl;
    static constexpr int& wingGunLvl = statics_.values.levels.wingGunLvl;
    static constexpr int& sideGunLvl = statics_.values.levels.sideGunLvl;
    static constexpr int& magnetLvl = statics_.values.levels.magnetLvl;
    static constexpr int& shieldLvl = statics_.values.levels.shieldLvl;
    static constexpr int& doubleStarsLvl = statics_.values.levels.doubleStarsLvl;
    static constexpr int& bombLvl = statics_.values.levels.bombLvl;
    static constexpr int& teslaLvl = statics_.values.levels.teslaLvl;
    static constexpr int& laserLvl = statics_.values.levels.laserLvl;
    static constexpr int& bladesLvl = statics_.values.levels.bladesLvl;

    static constexpr int& health = statics_.values.health;
    static constexpr int& healthStart = statics_.values.derived.health;
    static constexpr int& armor = statics_.values.armor;
    static constexpr int& armorStart = statics_.values.derived.armor;

    static constexpr int& mainGunDamage = statics_.values.derived.mainGunDamage;
    static constexpr int& wingGunDamage = statics_.values.derived.wingGunDamage;
    static constexpr int& sideGunDamage = statics_.values.derived.sideGunDamage;
    static constexpr int& bombDamage = statics_.values.derived.bombDamage;
    static constexpr int& bladesDamage = statics_.values.derived.bladesDamage;
    static constexpr int& laserDamage = statics_.values.derived.laserDamage;  // per tick
    static constexpr int& teslaDamage = statics_.values.derived.teslaDamage;  // per tick

    static constexpr float& magnetDuration = statics_.values.derived.magnetDuration;
    static constexpr float& shieldDuration = statics_.values.derived.shieldDuration;
    static constexpr float& doubleStarsDuration = statics_.values.derived.doubleStarsDuration;
    static constexpr float& teslaDuration = statics_.values.teslaDuration;
    static constexpr float& laserDuration = statics_.values.laserDuration;
    static constexpr float& bladesDuration = statics_.values.bladesDuration;

    static constexpr int& teslaWeaponPrice = statics_.values.teslaWeaponPrice;
    static constexpr int& laserWeaponPrice = statics_.values.laserWeaponPrice;
    static constexpr int& bladesWeaponPrice = statics_.values.bladesWeaponPrice;
    static constexpr int& bombWeaponPrice = statics_.values.bombWeaponPrice;

    static constexpr int& teslaWeaponNumber = statics_.values.purse.tesla;
    static constexpr int& laserWeaponNumber = statics_.values.purse.laser;
    static constexpr int& bladesWeaponNumber = statics_.values.purse.blades;
    static constexpr int& bombWeaponNumber = statics_.values.purse.bomb;

    static constexpr int& enemyLevelIndex = statics_.values.enemyLevelIndex;

    static constexpr std::vector<int>& collectables = statics_.values.collectables;
    static constexpr int& collectableNumber = statics_.values.collectableNumber;
    static constexpr int& enemiesKilledFromLastCollectable = statics_.values.enemiesKilledFromLastCollectable;
    static constexpr int& generatedCollectable = statics_.values.generatedCollectable;
    static constexpr int& lastGeneratedCollectable = statics_.values.lastGeneratedCollectable;

    static constexpr int& numberOfKills = statics_.values.numberOfKills;
    static constexpr int& allowedKeepPlayingNumber = statics_.values.allowedKeepPlayingNumber;

    // The balance tables under the names the rest of the game reads them by.
    static constexpr const balance::LevelTable<int>& mainGunDamageValues = balance::mainGunDamageValues;
    static constexpr const balance::LevelTable<int>& wingGunDamageValues = balance::wingGunDamageValues;
    static constexpr const balance::LevelTable<int>& sideGunDamageValues = balance::sideGunDamageValues;
    static constexpr const balance::LevelTable<int>& healthValues = balance::healthValues;
    static constexpr const balance::LevelTable<int>& armorValues = balance::armorValues;
    static constexpr const balance::LevelTable<float>& magnetDurationValues = balance::magnetDurationValues;
    static constexpr const balance::LevelTable<float>& shieldDurationValues = balance::shieldDurationValues;
    static constexpr const balance::LevelTable<float>& doubleStarsDurationValues =
        balance::doubleStarsDurationValues;
    static constexpr const balance::LevelTable<int>& bombDamageValues = balance::bombDamageValues;
    static constexpr const balance::LevelTable<int>& laserDamageValues = balance::laserDamageValues;
    static constexpr const balance::LevelTable<int>& teslaDamageValues = balance::teslaDamageValues;
    static constexpr const balance::LevelTable<int>& bladesDamageValues = balance::bladesDamageValues;

    // Loads the profile from the two records, but only on stage 1 or on a run
    // just started from a menu; on any later stage the profile in memory
    // stands, current health and armor included. A record that is missing or
    // does not read back is replaced by its defaults and rewritten; a purse
    // that reads back is always kept.
    static void InitialisePlaneState();
    // Writes both records from the profile and saves the store.
    static void SavePlaneState();
    // The new-game profile for a store without a readable upgrade record:
    // every level at its default and health and armor full. The purse record,
    // if it reads back, is kept (stars are never wiped); otherwise the purse
    // takes the defaults as well. The records that were defaulted are written
    // and the store saved.
    static void SetNewGameProfile();

    static int CalculateEnemyIndex();
    // Replaces the list of power-ups that may drop.
    static void GenerateCollectableList();

    // Counts one enemy kill towards the next power-up. When the count is due
    // it restarts, is drawn anew and a position in `collectables` is chosen
    // (recorded in generatedCollectable and lastGeneratedCollectable); the
    // power-up id there is returned. nullopt: no drop on this kill.
    static std::optional<int> CountKillTowardsPowerUp();

    // Adds to the run score (held at the top of int) and shows it on the
    // plane's display when there is a plane.
    static void AddToScore(int numberToAdd);
    void AddScore(int numberToAdd);
    // Adds to the balance, held at the top of int.
    static void AddStars(int numberOfStarsToAdd);
    // Takes from the balance, never below 0.
    static void TakeAwayStars(int numberOfStarsToTake);
    // The run is over: a score at or above the best one becomes the best.
    // True when it did.
    static bool RecordHighScore();
    // A new run starts: no score, no destruction of the plane yet.
    static void StartRun();

    // The profile as the records see it, and back.
    static const UpgradeLevels& CurrentLevels() { return statics_.values.levels; }
    static void ApplyLevels(const UpgradeLevels& levels) { statics_.values.levels = levels; }
    static const Purse& CurrentPurse() { return statics_.values.purse; }
    static void ApplyPurse(const Purse& purse) { statics_.values.purse = purse; }
    // What the levels give now, damages and durations as play reads them.
    static const DerivedProfile& Derived() { return statics_.values.derived; }
    // Sets every value the balance tables give, health and armor full.
    static void DeriveProfile();

    // ===== Scene ============================================================

    // Found when the plane is set up.
    platform::Ref<platform::GameObject> tovikHealthBar;
    platform::Ref<platform::GameObject> tovikArmorBar;
    platform::Ref<platform::Text> healthText;
    platform::Ref<platform::Text> armorText;
    platform::Ref<platform::Text> scoreText;
    float healthFillRate = 0.0f;
    float armorFillRate = 0.0f;
    platform::Ref<platform::Animator> indicatorDoubleStars;
    platform::Ref<platform::Animator> indicatorMagnet;
    platform::Ref<platform::Animator> indicatorShield;
    platform::Ref<platform::Animator> dangerZone;
    bool dangerZoneBlinking = false;
    platform::Ref<platform::GameObject> damagedPlaneHolder;
    int lastDamagedState = -1;
    platform::Ref<platform::GameObject> shield;
    platform::Ref<platform::GameObject> magnet;
    bool shieldActive = false;
    bool magnetActive = false;
    bool doubleStarsActive = false;
    platform::Ref<platform::Animation> tovikPlaneAnimation;
    // Set in the scene: its renderer shows the hit flash.
    platform::Ref<platform::GameObject> planeHit;
    int maceDamage = 0;
    // Hits are ignored; set once the boss is destroyed.
    bool invincible = false;

    static void Methods(platform::MethodTable<TovikPlane>& table);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

    // One hit: the armor first, then the health. A plane that is down
    // (health 0) takes no more hits until it comes back.
    void TakeDamage(int damage);
    // The plane's side of a ram: unless the shield is up it takes the
    // rammer's remaining hit points (RamDamage).
    void RammedBy(int enemyHealth);
    // The player chose to keep playing: full health, the in-run display, the
    // fly-in, the scroll eased to 3. Only a plane that is down comes back.
    void NewPlane();
    bool isDown() const { return health <= 0; }

    // Capped at the full value of the current level; the bar is redrawn.
    void AddHealth(int healthToAdd);
    void AddArmor(int armorToAdd);
    void AddHealthPercent(int percent);
    void AddArmorPercent(int percent);
    void SetHealthBar();
    void SetArmorBar();

    // Eases the stage's scroll speed toward `time` (GameManager::EaseSpeedTo)
    // and lasts as long as the easing. Starting it again, here or on another
    // object, replaces the running easing.
    platform::Routine MoveCameraSlowly(float time);

    // Delayed calls that end a timed power-up.
    void TurnOffShieldAnimation();
    void TurnOffMagnetAnimation();
    void TurnOffDoubleStarsAnimation();

    void ShowScore();

    // An enemy laser is hurting the plane.
    bool continuousDamage() const { return laserHits_.active(); }
    // Ends every repeating damage at once (the jetpack goblin's death).
    void EndContinuousDamage() { laserHits_.StopAll(*this); }
    // Repeating enemy-laser contacts now running (one per touching weapon).
    std::size_t laserContactCount() const { return laserHits_.sourceCount(); }

private:
    enum class Timed { Shield, Magnet, DoubleStars };

    void FindDisplay();
    void ShowStageLabel();
    void ChooseDamagedHolder();
    void ApplyDamagedLook(int look);
    void DestroyPlane();
    void StartHitFlash();
    platform::Routine HitFlash();

    void HitByEnemyPlane(platform::Collider2D& other);
    void HitByEnemyBullet(platform::Collider2D& other);
    void PickUp(platform::Collider2D& other);
    void PickUpStar(platform::Collider2D& other);
    void PickUpPowerUp(platform::Collider2D& other, int powerUp);
    // The damage the touching object carries (0 when it carries none).
    static int CarriedDamage(const platform::GameObject& object);

    bool& TimedFlag(Timed which);
    platform::Animator* TimedIndicator(Timed which) const;
    platform::GameObject* TimedObject(Timed which) const;
    void StartTimedPowerUp(Timed which);
    void EndTimedPowerUp(Timed which);
    platform::Routine ClearTimedPowerUp(Timed which);

    static void ShowKeepPlayingScreen();
    static void ShowGameOverScreen();
    static void ShowInRunDisplay();

    int enemyPlaneLayer_ = -1;
    int enemyBulletLayer_ = -1;
    // Each touching enemy laser hurts at its own rate.
    RepeatingDamage<TovikPlane, platform::Ref<platform::GameObject>> laserHits_;
    platform::RoutineHandle hitFlash_;
};

}  // namespace gw
