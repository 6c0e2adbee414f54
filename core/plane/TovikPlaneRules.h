#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/SaveStrings.h"
#include "platform/Name.h"

namespace gw {

// The rules of the player's plane, free of any scene: the profile the balance
// tables derive from the upgrade levels, what a hit costs, the power-up drops
// and the looks of the in-run display. TovikPlane applies them to its statics.

// ---------------------------------------------------------------------------
// The player profile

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

inline constexpr int kShieldDamage = 5000;

struct TagDamage {
    int damage = 0;
    bool repeats = false;          // again and again while touching (RepeatingDamage)
    bool switchesOffShot = false;  // the touching shot part is switched off on the hit
    bool enemiesOnly = false;      // boss parts do not react to it
};

// What a player weapon with this tag deals with the profile's damage values;
// nullopt for any tag that is not a player weapon.
std::optional<TagDamage> DamageForTag(platform::Name tag, const DerivedProfile& profile);

// ---------------------------------------------------------------------------
// The plane in play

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

}  // namespace gw
