#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BalanceTables.h"
#include "core/SaveStrings.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Name.h"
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

// ---------------------------------------------------------------------------
// Rules of the player profile, free of any scene.

// Power-up ids, as the collectable list holds them.
inline constexpr int kPowerUpHealth = 1;
inline constexpr int kPowerUpDoubleStars = 2;
inline constexpr int kPowerUpMagnet = 3;
inline constexpr int kPowerUpShield = 4;
inline constexpr int kPowerUpArmor = 5;

// Everything the balance tables give for a set of levels.
struct DerivedProfile {
    int health = 0;
    int armor = 0;
    int mainGunDamage = 0;
    int wingGunDamage = 0;
    int sideGunDamage = 0;
    int bombDamage = 0;
    int bladesDamage = 0;
    int laserDamage = 0;
    int teslaDamage = 0;
    float magnetDuration = 0;
    float shieldDuration = 0;
    float doubleStarsDuration = 0;
};

DerivedProfile DeriveFromLevels(const UpgradeLevels& levels);

// The new-game profile from MenuManager's defaults (high score 0); the hangar
// and the tutorial fall back to the same values.
UpgradeLevels NewGameLevels();
Purse NewGamePurse();

// The enemies scale with how far the player has upgraded: each level counts 1
// (0..3), 2 (4..6) or 3 (7..10), so twelve levels sum to 12..36.
int EnemyIndexTier(int level);
int EnemyIndexFor(const UpgradeLevels& levels);

// Health, double stars, magnet and shield always; armor only once the plane
// has armor to repair.
std::vector<int> CollectableListFor(int armorLvl);

// Enemy kills until the next power-up: 15..25 once the player has cleared a
// stage (the store holds "MaxStage"), 8..15 before; both ends possible.
int DrawCollectableNumber(bool maxStageStored);

// "Reaches or passes": the count is redrawn at every set-up of the plane while
// the kills carry over, so a redraw below the kills already made must still
// give a drop on the next kill rather than never again.
bool PowerUpDropDue(int killsSinceLastDrop, int killsNeeded);

// A position in a list of `listSize` power-ups, different from the previous
// drop's whenever the list offers another one; one draw, never a retry loop.
// -1 for an empty list (nothing to drop).
int DrawDropPosition(int listSize, int previousPosition);

// The score text of the in-run display.
std::string ScoreLabel(int score);

// Tags of the player's weapons, as their colliders carry them.
inline constexpr const char* kTagPlayerBullet = "PlayerBullet";
inline constexpr const char* kTagWingBullet = "WingBullet";
inline constexpr const char* kTagSideBullet = "SideBullet";
inline constexpr const char* kTagLaser = "Laser";
inline constexpr const char* kTagTesla = "Tesla";
inline constexpr const char* kTagBlades = "Blades";
inline constexpr const char* kTagBomb = "Bomb";
inline constexpr const char* kTagShield = "Shield";

inline constexpr int kShieldDamage = 5000;
// The laser and the tesla hurt again at this interval of game time while the
// contact lasts.
inline constexpr float kRepeatingDamageInterval = 0.1f;

struct TagDamage {
    int damage = 0;
    bool repeats = false;          // again every kRepeatingDamageInterval while touching
    bool switchesOffShot = false;  // the touching shot part is switched off on the hit
    bool enemiesOnly = false;      // boss parts do not react to it
};

// What a player weapon with this tag deals right now (it reads the current
// profile); nullopt for any tag that is not a player weapon.
std::optional<TagDamage> DamageForTag(platform::Name tag);

// ---------------------------------------------------------------------------
// Rules of the plane in play, free of any scene.

// Layers and tags of what hits the plane, as the scenes give them.
inline constexpr const char* kLayerEnemyPlane = "EnemyPlane";    // bodies: a contact is a ram
inline constexpr const char* kLayerEnemyBullet = "EnemyBullet";  // projectiles, lasers, weapon parts
inline constexpr const char* kTagMeteor = "Meteor";
inline constexpr const char* kTagMace = "Mace";
inline constexpr const char* kTagMineExplosion = "MineExplosion";
inline constexpr const char* kTagLongBullet = "LongBullet";
inline constexpr const char* kTagStar = "Star";
// A long bullet whose name holds this is a homing rocket.
inline constexpr const char* kRocketMark = "Rocket";

inline constexpr int kMeteorDamage = 750;
inline constexpr int kMineExplosionDamage = 100;
// A ram costs the plane the rammer's remaining hit points, at most this much;
// the rammer itself takes kShieldDamage.
inline constexpr int kRamDamageCap = 500;
inline constexpr float kMaceDamageShare = 0.15f;  // of level 1's full health, per stage

// What one hit leaves of the plane. The armor takes the hit first and what
// it cannot hold comes off the health. Damage below 0 counts as 0: a hit
// never heals.
struct HitResult {
    int health = 0;
    int armor = 0;
    bool destroyed = false;  // health reached 0
};
HitResult ResolveHit(int health, int armor, int damage);

// The rammer's remaining hit points, within 0..kRamDamageCap (a rammer at 0
// or below costs nothing).
int RamDamage(int enemyHealth);

// A goblin mace: the stage times level 1's full health times 0.15, worked in
// single precision and cut to an integer.
int MaceDamage(int stage);

// value / full for a bar; a full value of 0 (or less) gives an empty bar.
float FillRatio(int value, int full);

// `percent` of `full`, the product first, in integers.
int PercentOf(int percent, int full);
// value + toAdd, never above full.
int AddCapped(int value, int toAdd, int full);

// The damaged look for a health ratio: 0 above 0.9, then one step more for
// every tenth lost (1 for 0.8 <= r < 0.9 ... 8 for 0.1 <= r < 0.2), 9 below
// 0.1. Exactly 0.9 leaves the look as it is (nullopt).
inline constexpr int kDamagedLookCount = 10;     // looks 0..9
inline constexpr int kDamagedLookChildren = 9;   // a look holder needs at least this many
std::optional<int> DamagedLookFor(float healthRatio);
// Is child `index` of a look holder shown in `look`? nullopt: the look leaves
// that child alone (looks 1 to 8 touch children 0 to 8 only).
std::optional<bool> DamagedLookShowsChild(int look, int index);
// The look holder for an armor level: 0 for levels 0..3, 1 for 4..7, 2 for 8..10.
int DamagedHolderIndex(int armorLvl);

// A star picked up: 1 star and 5 points, 2 and 10 while double stars run.
struct StarPayout {
    int stars = 0;
    int score = 0;
};
StarPayout StarPayoutFor(bool doubleStars);

// The resource folder of the power-up templates.
inline constexpr const char* kPowerUpFolder = "Collectables/";
// The object name of each power-up (its template is kPowerUpFolder + name);
// null for an id that is no power-up.
constexpr const char* PowerUpObjectName(int powerUpId) {
    switch (powerUpId) {
        case kPowerUpHealth: return "PowerUp_Health";
        case kPowerUpDoubleStars: return "PowerUp_DoubleStars";
        case kPowerUpMagnet: return "PowerUp_Magnet";
        case kPowerUpShield: return "PowerUp_Shield";
        case kPowerUpArmor: return "PowerUp_Armor";
        default: return nullptr;
    }
}
// The template of a power-up by its id ("Collectables/PowerUp_Health" ...);
// empty for an id that drops nothing.
std::string PowerUpTemplatePath(int powerUpId);
// The power-up an object's name stands for, tested in the order shield,
// magnet, double stars, health, armor (the name contains the text); 0 for none.
int PowerUpFromName(std::string_view objectName);
inline constexpr int kPowerUpRepairPercent = 25;  // health and armor power-ups

// A timed power-up runs its duration + 1 s in all: its indicator starts to
// leave after duration - 1 s and the power-up ends 2 s after that.
inline constexpr float kTimedPowerUpEarlyEnd = 1.0f;
inline constexpr float kTimedPowerUpDeparture = 2.0f;

// ---------------------------------------------------------------------------
// The player's plane in a stage scene. Its profile is static: it outlives every
// scene, so a run carries it from stage to stage.
class TovikPlane : public platform::Behaviour {
public:
    static TovikPlane* Instance() { return instance_.Get(); }

    // ===== Profile ==========================================================
    // Process lifetime; only ResetStatics (tests) puts them back.

    inline static int stars = 0;
    inline static int score = 0;
    inline static int highScore = 0;

    inline static int healthLvl = 0;
    inline static int armorLvl = 0;
    inline static int mainGunLvl = 0;
    inline static int wingGunLvl = 0;
    inline static int sideGunLvl = 0;
    inline static int magnetLvl = 0;
    inline static int shieldLvl = 0;
    inline static int doubleStarsLvl = 0;
    inline static int bombLvl = 0;
    inline static int teslaLvl = 0;
    inline static int laserLvl = 0;
    inline static int bladesLvl = 0;

    // Filled to full only when the profile is loaded or made new; in between
    // only play changes them, so they carry over from stage to stage.
    inline static int health = 0;
    inline static int healthStart = 0;
    inline static int armor = 0;
    inline static int armorStart = 0;

    inline static int mainGunDamage = 0;
    inline static int wingGunDamage = 0;
    inline static int sideGunDamage = 0;
    inline static int bombDamage = 0;
    inline static int bladesDamage = 0;
    inline static int laserDamage = 0;  // per tick
    inline static int teslaDamage = 0;  // per tick

    inline static float magnetDuration = 0;
    inline static float shieldDuration = 0;
    inline static float doubleStarsDuration = 0;
    inline static float teslaDuration = 3;
    inline static float laserDuration = 5;
    inline static float bladesDuration = 7;

    inline static int teslaWeaponPrice = 400;
    inline static int laserWeaponPrice = 400;
    inline static int bladesWeaponPrice = 200;
    inline static int bombWeaponPrice = 600;

    inline static int teslaWeaponNumber = 0;
    inline static int laserWeaponNumber = 0;
    inline static int bladesWeaponNumber = 0;
    inline static int bombWeaponNumber = 0;

    inline static int enemyLevelIndex = 0;

    // Power-up drops, advanced by the enemies as they die.
    inline static std::vector<int> collectables{};
    inline static int collectableNumber = 0;
    inline static int enemiesKilledFromLastCollectable = 0;
    inline static int generatedCollectable = 0;
    inline static int lastGeneratedCollectable = 0;

    // Destructions of the plane in this run; the keep-playing offer is made
    // while they do not exceed the allowed number.
    inline static int numberOfKills = 0;
    inline static int allowedKeepPlayingNumber = 1;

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

    // The key the stage clear writes once the player has cleared a stage; the
    // power-up count only asks whether it exists.
    static constexpr const char* kMaxStageKey = "MaxStage";

    static void ResetStatics();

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

    // Adds to the run score (held at the top of int) and shows it.
    void AddScore(int numberToAdd);
    // Adds to the balance, held at the top of int.
    static void AddStars(int numberOfStarsToAdd);
    // Takes from the balance, never below 0.
    static void TakeAwayStars(int numberOfStarsToTake);

    // The profile as the records see it, and back.
    static UpgradeLevels CurrentLevels();
    static void ApplyLevels(const UpgradeLevels& levels);
    static Purse CurrentPurse();
    static void ApplyPurse(const Purse& purse);
    // Sets every value the balance tables give, health and armor full.
    static void DeriveProfile();

    // ===== Scene ============================================================

    // Names the scenes give to what the plane finds, shows and plays.
    static constexpr const char* kHealthBar = "TovikHealthBar";
    static constexpr const char* kArmorBar = "TovikArmorBar";
    static constexpr const char* kHealthText = "TovikHealthBar/HealthBarText";
    static constexpr const char* kArmorText = "TovikArmorBar/ArmorBarText";
    static constexpr const char* kScoreText = "ScoreText";
    static constexpr const char* kIndicatorDoubleStars = "IndicatorDoubleStars";
    static constexpr const char* kIndicatorMagnet = "IndicatorMagnet";
    static constexpr const char* kIndicatorShield = "IndicatorShield";
    static constexpr const char* kDangerZone = "DangerZone";
    // The armor part of the display, hidden for a plane without armor.
    static constexpr const char* kArmorDisplay = "TovikArmor";
    // The object the plane sits on; enemies that chase the plane find it by this name.
    static constexpr const char* kHolderObject = "TovikPlaneGameplayHOLDER";
    // On the weapon screen (MenuManager::kSlowTimeScreen).
    static constexpr const char* kStageLabelPrefix = "Stage ";
    // Under the plane's first child.
    static constexpr const char* kShield = "Shield";
    static constexpr const char* kMagnet = "Magnet";
    // One look holder per armor look of the plane, below the plane.
    static constexpr std::array<const char*, 3> kDamagedPlaneHolders{"DamagedPlaneLV1", "DamagedPlaneLV2",
                                                                      "DamagedPlaneLV3"};
    static constexpr const char* kDeathClip = "TovikPlaneDeath";
    static constexpr const char* kStarCollectClip = "StarColect";
    static constexpr const char* kPowerUpCollectClip = "PowerUpCollect";
    // Animator states and trigger of the indicators and the danger zone.
    static constexpr const char* kIndicatorArrival = "IndicatorArrival";
    static constexpr const char* kIndicatorDeparting = "IndicatorDeparting";
    static constexpr const char* kDangerZoneBlink = "DangerZoneBlink";
    static constexpr const char* kDangerZoneDefault = "Default";
    static constexpr const char* kDangerZoneStop = "StopBlink";
    // The in-run pop-ups sit on the canvas; until their keep-playing offer
    // lands it is asked for by name there.
    static constexpr const char* kPopUpsObject = "Canvas";
    static constexpr const char* kShowKeepPlayingScreen = "ShowKeepPlayingScreen";

    static constexpr float kDangerRatio = 0.1f;
    static constexpr float kHitFlashTime = 0.1f;
    static constexpr float kStarRemoveDelay = 1.0f;
    static constexpr float kPowerUpRemoveDelay = 1.5f;
    static constexpr float kScrollEaseStep = 0.2f;  // scroll speed per frame
    static constexpr float kScrollAfterComeback = 3.0f;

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
    // An enemy laser is hurting the plane. Others clear it to end every
    // repeating damage at once (the jetpack goblin's death).
    bool continuousDamage = false;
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

    // Eases the stage's scroll speed toward `time` by kScrollEaseStep a
    // frame, from the next frame on, also in pause. Starting it again (here or
    // on another object) replaces the running easing.
    platform::Routine MoveCameraSlowly(float time);

    // Delayed calls that end a timed power-up.
    void TurnOffShieldAnimation();
    void TurnOffMagnetAnimation();
    void TurnOffDoubleStarsAnimation();

    void ShowScore();

    // Repeating enemy-laser contacts now running (one per touching weapon).
    std::size_t laserContactCount() const { return laserContacts_.size(); }

private:
    enum class Timed { Shield, Magnet, DoubleStars };

    // One touching enemy laser. Its colliders are counted so that a weapon
    // touching with two of them still hurts at one rate, and the serial ties
    // the entry to the one routine that may hurt for it.
    struct LaserContact {
        platform::Ref<platform::GameObject> source;
        int colliders = 0;
        std::uint32_t serial = 0;
    };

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

    void StartLaserContact(platform::GameObject& source, int damage);
    void EndLaserContact(const platform::GameObject& source);
    bool LaserContactLive(std::uint32_t serial) const;
    void DropLaserContact(std::uint32_t serial);
    platform::Routine RepeatingLaserDamage(platform::Ref<platform::GameObject> source, int damage,
                                           std::uint32_t serial);

    bool& TimedFlag(Timed which);
    platform::Animator* TimedIndicator(Timed which) const;
    platform::GameObject* TimedObject(Timed which) const;
    void StartTimedPowerUp(Timed which);
    void EndTimedPowerUp(Timed which);
    platform::Routine ClearTimedPowerUp(Timed which);

    static void ShowKeepPlayingScreen();
    static void ShowGameOverScreen();
    static void ShowInRunDisplay();

    inline static platform::SceneSingleton<TovikPlane> instance_{};

    int enemyPlaneLayer_ = -1;
    int enemyBulletLayer_ = -1;
    std::vector<LaserContact> laserContacts_;
    std::uint32_t nextLaserSerial_ = 0;
    std::uint32_t scrollEasing_ = 0;  // the easing that may still move the scroll
    platform::RoutineHandle hitFlash_;
};

}  // namespace gw
