#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BalanceTables.h"
#include "core/SaveStrings.h"
#include "platform/Behaviour.h"
#include "platform/Name.h"
#include "platform/Ref.h"
#include "platform/SceneSingleton.h"
#include "platform/Text.h"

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

    // The in-run display's score text; the plane finds it as it sets itself up.
    platform::Ref<platform::Text> scoreText;

    void ShowScore();

private:
    inline static platform::SceneSingleton<TovikPlane> instance_{};
};

}  // namespace gw
