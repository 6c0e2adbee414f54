/*
 * Works out the numbers and choices behind the plane's profile, hits, drops and display, and keeps
 * no state of its own. Callers pass in the levels, counters or ratios and store what comes back.
 * Upgrade levels become full values and damages through the balance tables, and hits and repairs
 * are then reckoned against those values. Only the two drop draws use the engine's random numbers;
 * the other results follow from the arguments and constants alone.
 */
#include "core/plane/TovikPlaneRules.h"

#include <algorithm>
#include <climits>

#include "core/TagsAndLayers.h"
#include "core/profile/BalanceTables.h"
#include "core/screens/MenuManager.h"
#include "platform/Mathf.h"
#include "platform/Random.h"

namespace gw {

DerivedProfile DeriveFromLevels(const UpgradeLevels& levels) {
    using balance::AtLevel;
    // AtLevel clamps the level, so health level 3 gives 1300 and a stray level 12 reads the last
    // entry, 2000. Designated initializers must keep the order in which DerivedProfile declares
    // its fields.
    return DerivedProfile{
        .health = AtLevel(balance::healthValues, levels.healthLvl),
        .armor = AtLevel(balance::armorValues, levels.armorLvl),
        .mainGunDamage = AtLevel(balance::mainGunDamageValues, levels.mainGunLvl),
        .wingGunDamage = AtLevel(balance::wingGunDamageValues, levels.wingGunLvl),
        .sideGunDamage = AtLevel(balance::sideGunDamageValues, levels.sideGunLvl),
        .bombDamage = AtLevel(balance::bombDamageValues, levels.bombLvl),
        .bladesDamage = AtLevel(balance::bladesDamageValues, levels.bladesLvl),
        .laserDamage = AtLevel(balance::laserDamageValues, levels.laserLvl),
        .teslaDamage = AtLevel(balance::teslaDamageValues, levels.teslaLvl),
        .magnetDuration = AtLevel(balance::magnetDurationValues, levels.magnetLvl),
        .shieldDuration = AtLevel(balance::shieldDurationValues, levels.shieldLvl),
        .doubleStarsDuration = AtLevel(balance::doubleStarsDurationValues, levels.doubleStarsLvl),
    };
}

int EnemyIndexTier(int level) {
    if (level <= 3) return 1;
    if (level <= 6) return 2;
    return 3;
}

// Health at 5, armor at 8 and the other ten at 0 give 2 + 3 + 10 = 15. A new upgrade added to the
// array raises both ends of the range.
int EnemyIndexFor(const UpgradeLevels& levels) {
    const int all[] = {levels.healthLvl,  levels.armorLvl,  levels.mainGunLvl,     levels.wingGunLvl,
                       levels.sideGunLvl, levels.magnetLvl, levels.shieldLvl,      levels.doubleStarsLvl,
                       levels.laserLvl,   levels.teslaLvl,  levels.bladesLvl,      levels.bombLvl};
    int sum = 0;
    for (int level : all) sum += EnemyIndexTier(level);
    return sum;
}

// Armor goes last so that positions 0 to 3 mean the same power-ups with or without it, and a
// remembered drop position stays valid when armor is first bought.
std::vector<int> CollectableListFor(int armorLvl) {
    std::vector<int> list{kPowerUpHealth, kPowerUpDoubleStars, kPowerUpMagnet, kPowerUpShield};
    if (armorLvl > 0) list.push_back(kPowerUpArmor);
    return list;
}

int DrawCollectableNumber(bool maxStageStored) {
    // The engine's integer draws leave out their upper bound.
    return maxStageStored ? platform::Random::Range(15, 26) : platform::Random::Range(8, 16);
}

bool PowerUpDropDue(int killsSinceLastDrop, int killsNeeded) { return killsSinceLastDrop >= killsNeeded; }

int DrawDropPosition(int listSize, int previousPosition) {
    if (listSize <= 0) return -1;
    // A lone entry has to repeat; the draw below would otherwise have an empty range.
    if (listSize == 1) return 0;
    // A previous position outside the list rules nothing out, so the whole list is open.
    if (previousPosition < 0 || previousPosition >= listSize) return platform::Random::Range(0, listSize);
    // Draw among the others and step over the previous one: uniform, one draw.
    const int drawn = platform::Random::Range(0, listSize - 1);
    // With 5 entries and previous position 2 the draw is 0 to 3: 0 and 1 stay, 2 and 3 become 3
    // and 4.
    return drawn >= previousPosition ? drawn + 1 : drawn;
}

std::string ScoreLabel(int score) { return "SCORE: " + std::to_string(score); }

std::optional<TagDamage> DamageForTag(platform::Name tag, const DerivedProfile& profile) {
    if (tag == kTags.playerBullet) return TagDamage{.damage = profile.mainGunDamage, .switchesOffShot = true};
    if (tag == kTags.wingBullet) return TagDamage{.damage = profile.wingGunDamage, .switchesOffShot = true};
    if (tag == kTags.sideBullet) return TagDamage{.damage = profile.sideGunDamage, .switchesOffShot = true};
    if (tag == kTags.laser) return TagDamage{.damage = profile.laserDamage, .repeats = true};
    if (tag == kTags.tesla) return TagDamage{.damage = profile.teslaDamage, .repeats = true};
    if (tag == kTags.blades) return TagDamage{.damage = profile.bladesDamage};
    if (tag == kTags.bomb) return TagDamage{.damage = profile.bombDamage};
    // The shield's damage is a constant, independent of the upgrade levels.
    if (tag == kTags.shield) return TagDamage{.damage = kShieldDamage, .enemiesOnly = true};
    return std::nullopt;
}

// Health 1000, armor 300 and damage 450: the armor goes to 0, the other 150 come off the health,
// and 850 are left.
HitResult ResolveHit(int health, int armor, int damage) {
    // Without this floor a negative damage would pass the armor test below and raise the armor.
    damage = std::max(0, damage);
    HitResult result{.health = health, .armor = armor};
    int toHealth = damage;
    if (armor > 0) {
        // A hit equal to the armor empties it and leaves the health untouched.
        if (damage <= armor) {
            result.armor = armor - damage;
            return result;
        }
        toHealth = damage - armor;
        result.armor = 0;
    }
    if (health - toHealth > 0) {
        result.health = health - toHealth;
    } else {
        result.health = 0;
        result.destroyed = true;
    }
    return result;
}

int RamDamage(int enemyHealth) { return platform::Mathf::Clamp(enemyHealth, 0, kRamDamageCap); }

int MaceDamage(int stage) {
    // At stage 2 this is 2 * 1100 * 0.15 = 330.
    const float damage =
        static_cast<float>(stage) * static_cast<float>(balance::AtLevel(balance::healthValues, 1)) * kMaceDamageShare;
    return static_cast<int>(damage);
}

float FillRatio(int value, int full) {
    if (full <= 0) return 0.0f;
    // Both sides are cast because integer division would give 0 for any value below full. The
    // result is not capped at 1.
    return static_cast<float>(value) / static_cast<float>(full);
}

int PercentOf(int percent, int full) {
    // The wider type keeps the product from overflowing before the division. 25 percent of 130
    // gives 32, the fraction being dropped.
    const long long share = static_cast<long long>(percent) * full / 100;
    return static_cast<int>(std::clamp<long long>(share, INT_MIN, INT_MAX));
}

// A value already above full is brought down to full, even when nothing is added.
int AddCapped(int value, int toAdd, int full) { return std::min(SaturatingAdd(value, toAdd), full); }

std::optional<int> DamagedLookFor(float healthRatio) {
    // Lower bounds of looks 1 to 8, written as the floats the ratio is compared with.
    constexpr std::array<float, 8> kLowerBounds{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    if (healthRatio > 0.9f) return 0;
    // Has to come before the loop, where 0.9 would match the 0.8 bound and give look 1.
    if (healthRatio == 0.9f) return std::nullopt;
    for (std::size_t i = 0; i < kLowerBounds.size(); ++i) {
        // The bounds fall, so the first match is the right one: 0.35 fails 0.8 down to 0.4, meets
        // 0.3 at index 5 and gives look 6.
        if (healthRatio >= kLowerBounds[i]) return static_cast<int>(i) + 1;
    }
    return kDamagedLookCount - 1;
}

// Looks 0 and 9 are settled before the index is checked, so they hide or show every child, however
// many there are. Look 3 shows children 0 to 2, hides 3 to 8 and leaves 9 onwards alone.
std::optional<bool> DamagedLookShowsChild(int look, int index) {
    if (look <= 0) return false;
    if (look >= kDamagedLookCount - 1) return true;
    if (index >= kDamagedLookChildren) return std::nullopt;
    return index < look;
}

int DamagedHolderIndex(int armorLvl) {
    if (armorLvl <= 3) return 0;
    if (armorLvl <= 7) return 1;
    return 2;
}

StarPayout StarPayoutFor(bool doubleStars) {
    return doubleStars ? StarPayout{.stars = 2, .score = 10} : StarPayout{.stars = 1, .score = 5};
}

std::string PowerUpTemplatePath(int powerUpId) {
    const char* name = PowerUpObjectName(powerUpId);
    // The null check comes first because a std::string must not be built from a null pointer.
    return name != nullptr ? std::string(kPowerUpFolder) + name : std::string();
}

int PowerUpFromName(std::string_view objectName) {
    constexpr std::array<int, 5> kTestOrder{kPowerUpShield, kPowerUpMagnet, kPowerUpDoubleStars, kPowerUpHealth,
                                            kPowerUpArmor};
    for (int id : kTestOrder) {
        // Searching inside the name lets "PowerUp_Shield(Clone)" count as the shield. Each id in
        // kTestOrder must have a name, since find cannot take null.
        if (objectName.find(PowerUpObjectName(id)) != std::string_view::npos) return id;
    }
    return 0;
}

UpgradeLevels NewGameLevels() {
    return UpgradeLevels{
        .healthLvl = MenuManager::defaultHealthLvl,
        .armorLvl = MenuManager::defaultArmorLvl,
        .mainGunLvl = MenuManager::defaultMainGunLvl,
        .wingGunLvl = MenuManager::defaultWingGunLvl,
        .sideGunLvl = MenuManager::defaultSideGunLvl,
        .magnetLvl = MenuManager::defaultMagnetLvl,
        .shieldLvl = MenuManager::defaultShieldLvl,
        .doubleStarsLvl = MenuManager::defaultDoubleStarsLvl,
        .laserLvl = MenuManager::defaultLaserLvl,
        .teslaLvl = MenuManager::defaultTeslaLvl,
        .bladesLvl = MenuManager::defaultBladesLvl,
        .bombLvl = MenuManager::defaultBombLvl,
    };
}

// InitialisePlaneState and SetNewGameProfile use this only when no purse is stored, so the high
// score of 0 does not replace a saved one.
Purse NewGamePurse() {
    return Purse{
        .stars = MenuManager::defaultStarsNumber,
        .highScore = 0,
        .laser = MenuManager::defaultLaserWeaponNumber,
        .tesla = MenuManager::defaultTeslaWeaponNumber,
        .blades = MenuManager::defaultBladesWeaponNumber,
        .bomb = MenuManager::defaultBombWeaponNumber,
    };
}

}  // namespace gw
