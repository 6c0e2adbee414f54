#include "core/TovikPlane.h"

#include <algorithm>

#include "core/LevelGenerator.h"
#include "core/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace gw {

// ---------------------------------------------------------------------------
// Rules

DerivedProfile DeriveFromLevels(const UpgradeLevels& levels) {
    using balance::AtLevel;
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

int EnemyIndexFor(const UpgradeLevels& levels) {
    const int all[] = {levels.healthLvl,  levels.armorLvl,  levels.mainGunLvl,     levels.wingGunLvl,
                       levels.sideGunLvl, levels.magnetLvl, levels.shieldLvl,      levels.doubleStarsLvl,
                       levels.laserLvl,   levels.teslaLvl,  levels.bladesLvl,      levels.bombLvl};
    int sum = 0;
    for (int level : all) sum += EnemyIndexTier(level);
    return sum;
}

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
    if (listSize == 1) return 0;
    if (previousPosition < 0 || previousPosition >= listSize) return platform::Random::Range(0, listSize);
    // Draw among the others and step over the previous one: uniform, one draw.
    const int drawn = platform::Random::Range(0, listSize - 1);
    return drawn >= previousPosition ? drawn + 1 : drawn;
}

std::string ScoreLabel(int score) { return "SCORE: " + std::to_string(score); }

std::optional<TagDamage> DamageForTag(platform::Name tag) {
    static const platform::Name playerBullet{kTagPlayerBullet};
    static const platform::Name wingBullet{kTagWingBullet};
    static const platform::Name sideBullet{kTagSideBullet};
    static const platform::Name laser{kTagLaser};
    static const platform::Name tesla{kTagTesla};
    static const platform::Name blades{kTagBlades};
    static const platform::Name bomb{kTagBomb};
    static const platform::Name shield{kTagShield};

    if (tag == playerBullet) return TagDamage{.damage = TovikPlane::mainGunDamage, .switchesOffShot = true};
    if (tag == wingBullet) return TagDamage{.damage = TovikPlane::wingGunDamage, .switchesOffShot = true};
    if (tag == sideBullet) return TagDamage{.damage = TovikPlane::sideGunDamage, .switchesOffShot = true};
    if (tag == laser) return TagDamage{.damage = TovikPlane::laserDamage, .repeats = true};
    if (tag == tesla) return TagDamage{.damage = TovikPlane::teslaDamage, .repeats = true};
    if (tag == blades) return TagDamage{.damage = TovikPlane::bladesDamage};
    if (tag == bomb) return TagDamage{.damage = TovikPlane::bombDamage};
    if (tag == shield) return TagDamage{.damage = kShieldDamage, .enemiesOnly = true};
    return std::nullopt;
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

// ---------------------------------------------------------------------------
// Profile

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

}  // namespace

void TovikPlane::ResetStatics() {
    stars = 0;
    score = 0;
    highScore = 0;
    ApplyLevels(UpgradeLevels{});
    health = 0;
    healthStart = 0;
    armor = 0;
    armorStart = 0;
    mainGunDamage = 0;
    wingGunDamage = 0;
    sideGunDamage = 0;
    bombDamage = 0;
    bladesDamage = 0;
    laserDamage = 0;
    teslaDamage = 0;
    magnetDuration = 0;
    shieldDuration = 0;
    doubleStarsDuration = 0;
    teslaDuration = 3;
    laserDuration = 5;
    bladesDuration = 7;
    teslaWeaponPrice = 400;
    laserWeaponPrice = 400;
    bladesWeaponPrice = 200;
    bombWeaponPrice = 600;
    teslaWeaponNumber = 0;
    laserWeaponNumber = 0;
    bladesWeaponNumber = 0;
    bombWeaponNumber = 0;
    enemyLevelIndex = 0;
    collectables.clear();
    collectableNumber = 0;
    enemiesKilledFromLastCollectable = 0;
    generatedCollectable = 0;
    lastGeneratedCollectable = 0;
    numberOfKills = 0;
    allowedKeepPlayingNumber = 1;
    instance_.Reset();
}

void TovikPlane::InitialisePlaneState() {
    // Later stages of a run keep what the run has made of the profile.
    if (LevelGenerator::currentStage != 1 && !LevelGenerator::checkpoint) return;

    platform::Preferences& prefs = Prefs();
    const std::optional<UpgradeLevels> levels = ReadUpgradeRecord(prefs);
    if (!levels) {
        SetNewGameProfile();
        return;
    }
    ApplyLevels(*levels);
    if (const std::optional<Purse> purse = ReadPurseRecord(prefs)) {
        ApplyPurse(*purse);
    } else {
        ApplyPurse(NewGamePurse());
        WritePurseRecord(prefs, CurrentPurse());
        prefs.Save();
    }
    DeriveProfile();
}

void TovikPlane::SavePlaneState() {
    platform::Preferences& prefs = Prefs();
    WriteUpgradeRecord(prefs, CurrentLevels());
    WritePurseRecord(prefs, CurrentPurse());
    prefs.Save();
}

void TovikPlane::SetNewGameProfile() {
    platform::Preferences& prefs = Prefs();
    const std::optional<Purse> storedPurse = ReadPurseRecord(prefs);
    ApplyLevels(NewGameLevels());
    ApplyPurse(storedPurse.value_or(NewGamePurse()));
    DeriveProfile();
    WriteUpgradeRecord(prefs, CurrentLevels());
    if (!storedPurse) WritePurseRecord(prefs, CurrentPurse());
    prefs.Save();
}

int TovikPlane::CalculateEnemyIndex() { return EnemyIndexFor(CurrentLevels()); }

void TovikPlane::GenerateCollectableList() { collectables = CollectableListFor(armorLvl); }

std::optional<int> TovikPlane::CountKillTowardsPowerUp() {
    enemiesKilledFromLastCollectable = SaturatingAdd(enemiesKilledFromLastCollectable, 1);
    if (!PowerUpDropDue(enemiesKilledFromLastCollectable, collectableNumber)) return std::nullopt;

    enemiesKilledFromLastCollectable = 0;
    collectableNumber = DrawCollectableNumber(Prefs().HasKey(kMaxStageKey));
    const int position = DrawDropPosition(static_cast<int>(collectables.size()), lastGeneratedCollectable);
    if (position < 0) return std::nullopt;
    generatedCollectable = position;
    lastGeneratedCollectable = position;
    return collectables[static_cast<std::size_t>(position)];
}

void TovikPlane::AddScore(int numberToAdd) {
    score = SaturatingAdd(score, numberToAdd);
    ShowScore();
}

void TovikPlane::AddStars(int numberOfStarsToAdd) { stars = SaturatingAdd(stars, numberOfStarsToAdd); }

void TovikPlane::TakeAwayStars(int numberOfStarsToTake) {
    stars = std::max(0, SaturatingSubtract(stars, numberOfStarsToTake));
}

UpgradeLevels TovikPlane::CurrentLevels() {
    return UpgradeLevels{
        .healthLvl = healthLvl,
        .armorLvl = armorLvl,
        .mainGunLvl = mainGunLvl,
        .wingGunLvl = wingGunLvl,
        .sideGunLvl = sideGunLvl,
        .magnetLvl = magnetLvl,
        .shieldLvl = shieldLvl,
        .doubleStarsLvl = doubleStarsLvl,
        .laserLvl = laserLvl,
        .teslaLvl = teslaLvl,
        .bladesLvl = bladesLvl,
        .bombLvl = bombLvl,
    };
}

void TovikPlane::ApplyLevels(const UpgradeLevels& levels) {
    healthLvl = levels.healthLvl;
    armorLvl = levels.armorLvl;
    mainGunLvl = levels.mainGunLvl;
    wingGunLvl = levels.wingGunLvl;
    sideGunLvl = levels.sideGunLvl;
    magnetLvl = levels.magnetLvl;
    shieldLvl = levels.shieldLvl;
    doubleStarsLvl = levels.doubleStarsLvl;
    laserLvl = levels.laserLvl;
    teslaLvl = levels.teslaLvl;
    bladesLvl = levels.bladesLvl;
    bombLvl = levels.bombLvl;
}

Purse TovikPlane::CurrentPurse() {
    return Purse{
        .stars = stars,
        .highScore = highScore,
        .laser = laserWeaponNumber,
        .tesla = teslaWeaponNumber,
        .blades = bladesWeaponNumber,
        .bomb = bombWeaponNumber,
    };
}

void TovikPlane::ApplyPurse(const Purse& purse) {
    stars = purse.stars;
    highScore = purse.highScore;
    laserWeaponNumber = purse.laser;
    teslaWeaponNumber = purse.tesla;
    bladesWeaponNumber = purse.blades;
    bombWeaponNumber = purse.bomb;
}

void TovikPlane::DeriveProfile() {
    const DerivedProfile derived = DeriveFromLevels(CurrentLevels());
    health = healthStart = derived.health;
    armor = armorStart = derived.armor;
    mainGunDamage = derived.mainGunDamage;
    wingGunDamage = derived.wingGunDamage;
    sideGunDamage = derived.sideGunDamage;
    bombDamage = derived.bombDamage;
    bladesDamage = derived.bladesDamage;
    laserDamage = derived.laserDamage;
    teslaDamage = derived.teslaDamage;
    magnetDuration = derived.magnetDuration;
    shieldDuration = derived.shieldDuration;
    doubleStarsDuration = derived.doubleStarsDuration;
}

// ---------------------------------------------------------------------------
// Scene

void TovikPlane::ShowScore() {
    if (platform::Text* text = scoreText.Get()) text->text = ScoreLabel(score);
}

}  // namespace gw
