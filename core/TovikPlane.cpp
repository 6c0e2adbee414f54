/*
 * Runs the player's plane: its stored profile, its health and armor, what it touches and what it
 * picks up. The first part holds plain rules without scene access; the static profile code loads
 * levels and purse from the preferences and derives health, damage and durations from the levels.
 * Awake finds the display, loads the profile and only then draws the bars, as they depend on it.
 * During play the trigger callbacks sort contacts by layer, then tag or name, and lead to
 * TakeDamage, a pick-up or a repeating laser routine. A lost plane goes through DestroyPlane, and
 * NewPlane brings it back.
 */
#include "core/TovikPlane.h"

#include <algorithm>
#include <climits>

#include "core/GameManager.h"
#include "core/LevelGenerator.h"
#include "core/MenuManager.h"
#include "core/PlaneManager.h"
#include "core/PopUpHandler.h"
#include "core/SoundManager.h"
#include "core/StarDestroyer.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LayerMask.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

namespace gw {

// ---------------------------------------------------------------------------
// Rules

DerivedProfile DeriveFromLevels(const UpgradeLevels& levels) {
    using balance::AtLevel;
    // Pure lookup: each figure comes from its own balance table at its own level, with no effect
    // on the statics. DeriveProfile copies the result into them, so a new level-based figure has
    // to be added in both places.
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

// The bounds are inclusive: level 3 is still tier 1, level 4 starts tier 2 and level 7 starts tier
// 3.
int EnemyIndexTier(int level) {
    if (level <= 3) return 1;
    if (level <= 6) return 2;
    return 3;
}

int EnemyIndexFor(const UpgradeLevels& levels) {
    // All twelve upgrades weigh the same, so the index runs from 12 to 36. With every level at 3
    // or below it is 12; raising one of them to 5 makes it 13, and to 7 makes it 14.
    const int all[] = {levels.healthLvl,  levels.armorLvl,  levels.mainGunLvl,     levels.wingGunLvl,
                       levels.sideGunLvl, levels.magnetLvl, levels.shieldLvl,      levels.doubleStarsLvl,
                       levels.laserLvl,   levels.teslaLvl,  levels.bladesLvl,      levels.bombLvl};
    int sum = 0;
    for (int level : all) sum += EnemyIndexTier(level);
    return sum;
}

std::vector<int> CollectableListFor(int armorLvl) {
    std::vector<int> list{kPowerUpHealth, kPowerUpDoubleStars, kPowerUpMagnet, kPowerUpShield};
    // Armor is appended last so the four entries before it keep their positions with or without
    // it. lastGeneratedCollectable stores a position in this list, not a power-up id, and it
    // outlives a rebuild of the list.
    if (armorLvl > 0) list.push_back(kPowerUpArmor);
    return list;
}

int DrawCollectableNumber(bool maxStageStored) {
    // The engine's integer draws leave out their upper bound.
    return maxStageStored ? platform::Random::Range(15, 26) : platform::Random::Range(8, 16);
}

bool PowerUpDropDue(int killsSinceLastDrop, int killsNeeded) { return killsSinceLastDrop >= killsNeeded; }

// Picks a position other than the previous one whenever there is a choice. An empty list gives -1,
// which the caller must test before indexing; a single entry has to repeat; a previous position
// outside the list excludes nothing.
int DrawDropPosition(int listSize, int previousPosition) {
    if (listSize <= 0) return -1;
    if (listSize == 1) return 0;
    if (previousPosition < 0 || previousPosition >= listSize) return platform::Random::Range(0, listSize);
    // Draw among the others and step over the previous one: uniform, one draw.
    const int drawn = platform::Random::Range(0, listSize - 1);
    // With five entries and previous position 2 the draw is 0 to 3: 0 and 1 stay, 2 becomes 3 and
    // 3 becomes 4, so 2 cannot come up and the other four are equally likely.
    return drawn >= previousPosition ? drawn + 1 : drawn;
}

std::string ScoreLabel(int score) { return "SCORE: " + std::to_string(score); }

// Tells what one touch of a player weapon costs its target; a tag that is none of these gives no
// value, which differs from a hit of zero damage. The gun and weapon figures are read from the
// plane's statics at the moment of the call, so they are zero after a reset until a profile is
// loaded.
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
    // The shield's damage is a fixed constant rather than an upgrade figure, and enemiesOnly marks
    // it so the caller can tell targets apart.
    if (tag == shield) return TagDamage{.damage = kShieldDamage, .enemiesOnly = true};
    return std::nullopt;
}

HitResult ResolveHit(int health, int armor, int damage) {
    // Negative damage counts as zero, so a hit can never repair the plane.
    damage = std::max(0, damage);
    HitResult result{.health = health, .armor = armor};
    int toHealth = damage;
    if (armor > 0) {
        // Armor that covers the whole hit spares the health, even when the two are equal: armor 30
        // against damage 30 leaves armor 0 and health as it was.
        if (damage <= armor) {
            result.armor = armor - damage;
            return result;
        }
        // Only the excess reaches the health. Health 40, armor 30 and damage 50 give armor 0 and
        // health 20; with health 20 the same hit leaves exactly 0, which counts as destroyed.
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

// A ram costs as much as the enemy has health left, up to the cap; an enemy with zero or negative
// health costs nothing.
int RamDamage(int enemyHealth) { return platform::Mathf::Clamp(enemyHealth, 0, kRamDamageCap); }

int MaceDamage(int stage) {
    // Based on the health table's level 1 entry, not the player's own level, so the damage grows
    // in step with the stage and better health upgrades make a mace hurt relatively less. The cast
    // drops the fraction.
    const float damage =
        static_cast<float>(stage) * static_cast<float>(balance::AtLevel(balance::healthValues, 1)) * kMaceDamageShare;
    return static_cast<int>(damage);
}

float FillRatio(int value, int full) {
    // An upgrade that is not owned can have a full value of zero; its bar then reads empty instead
    // of dividing by zero.
    if (full <= 0) return 0.0f;
    return static_cast<float>(value) / static_cast<float>(full);
}

int PercentOf(int percent, int full) {
    // Multiplied in 64 bits so a large full value cannot overflow before the division. Integer
    // division drops the fraction: 25 percent of 150 gives 37.
    const long long share = static_cast<long long>(percent) * full / 100;
    return static_cast<int>(std::clamp<long long>(share, INT_MIN, INT_MAX));
}

// The sum saturates before the cap is applied, so a huge addition ends at full rather than
// wrapping negative. A value already above full is brought down to it.
int AddCapped(int value, int toAdd, int full) { return std::min(SaturatingAdd(value, toAdd), full); }

std::optional<int> DamagedLookFor(float healthRatio) {
    // Lower bounds of looks 1 to 8, written as the floats the ratio is compared with.
    constexpr std::array<float, 8> kLowerBounds{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    if (healthRatio > 0.9f) return 0;
    // Exactly 0.9f names no look, and SetHealthBar then leaves the current one showing.
    if (healthRatio == 0.9f) return std::nullopt;
    for (std::size_t i = 0; i < kLowerBounds.size(); ++i) {
        // The bounds fall, so the first one reached is the right one. A ratio of 0.45 fails 0.8 to
        // 0.5 and meets 0.4 at index 4, which gives look 5; anything below 0.1 drops through to
        // the last look.
        if (healthRatio >= kLowerBounds[i]) return static_cast<int>(i) + 1;
    }
    return kDamagedLookCount - 1;
}

// Damage parts add up: look 5 shows children 0 to 4 and hides the later ones. Look 0 hides every
// child and the last look shows every child, while for the looks between, a child past
// kDamagedLookChildren gets no answer and keeps its state.
std::optional<bool> DamagedLookShowsChild(int look, int index) {
    if (look <= 0) return false;
    if (look >= kDamagedLookCount - 1) return true;
    if (index >= kDamagedLookChildren) return std::nullopt;
    return index < look;
}

int DamagedHolderIndex(int armorLvl) {
    // Levels up to 3 share the first holder, 4 to 7 the second, and 8 upwards the third. The
    // result indexes kDamagedPlaneHolders directly.
    if (armorLvl <= 3) return 0;
    if (armorLvl <= 7) return 1;
    return 2;
}

StarPayout StarPayoutFor(bool doubleStars) {
    return doubleStars ? StarPayout{.stars = 2, .score = 10} : StarPayout{.stars = 1, .score = 5};
}

std::string PowerUpTemplatePath(int powerUpId) {
    // An id without an object name gives an empty path, so callers can test for that instead of
    // building a path from null.
    const char* name = PowerUpObjectName(powerUpId);
    return name != nullptr ? std::string(kPowerUpFolder) + name : std::string();
}

int PowerUpFromName(std::string_view objectName) {
    constexpr std::array<int, 5> kTestOrder{kPowerUpShield, kPowerUpMagnet, kPowerUpDoubleStars, kPowerUpHealth,
                                            kPowerUpArmor};
    for (int id : kTestOrder) {
        // A substring match, so a copy whose name has something added still counts. The first id
        // in the test order wins if a name holds several. Each id listed must have an object name,
        // because find cannot take null.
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
    // The levels go through ApplyLevels with a default record, while the derived figures below are
    // zeroed by hand. They stay zero until a profile is loaded, so gameplay must not read them
    // before that.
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
    // Unlike the durations above, those of the three super weapons and the four prices are fixed
    // start values: DeriveProfile does not touch them.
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

// Loads the stored profile at the start of a run, meaning stage 1 or a run just begun from a menu.
// On any other stage the statics are kept, so health, armor, stars and weapon counts carry over
// from the stage before.
void TovikPlane::InitialisePlaneState() {
    // Later stages of a run keep what the run has made of the profile.
    if (LevelGenerator::currentStage != 1 && !LevelGenerator::checkpoint) return;

    platform::Preferences& prefs = Prefs();
    const std::optional<UpgradeLevels> levels = ReadUpgradeRecord(prefs);
    // The caller has only checked that the key exists. A record that yields no levels is replaced
    // by a new game profile, which still keeps a readable purse.
    if (!levels) {
        SetNewGameProfile();
        return;
    }
    ApplyLevels(*levels);
    if (const std::optional<Purse> purse = ReadPurseRecord(prefs)) {
        ApplyPurse(*purse);
    } else {
        ApplyPurse(NewGamePurse());
        // Written back at once, so the next load finds a complete pair of records.
        WritePurseRecord(prefs, CurrentPurse());
        prefs.Save();
    }
    // Has to follow ApplyLevels, since it works from the level statics. It also fills health and
    // armor.
    DeriveProfile();
}

// Stores levels and purse only; current health, armor and score are not part of either record. One
// Save follows both writes so they are stored together.
void TovikPlane::SavePlaneState() {
    platform::Preferences& prefs = Prefs();
    WriteUpgradeRecord(prefs, CurrentLevels());
    WritePurseRecord(prefs, CurrentPurse());
    prefs.Save();
}

void TovikPlane::SetNewGameProfile() {
    platform::Preferences& prefs = Prefs();
    // Read before anything is written, so a player who has lost the upgrade record keeps the stars
    // and weapons of a purse that is still there. That purse is applied but not rewritten; a
    // default one is stored.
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
    // Counts a kill and returns the power-up id to drop when one is due. The count saturates, so
    // it cannot wrap and put off the drop.
    enemiesKilledFromLastCollectable = SaturatingAdd(enemiesKilledFromLastCollectable, 1);
    if (!PowerUpDropDue(enemiesKilledFromLastCollectable, collectableNumber)) return std::nullopt;

    // The count restarts and the next threshold is drawn even when the list turns out to be empty,
    // so an empty list costs that drop and the following kills count afresh.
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
    // Taking more than there is leaves zero: 30 stars less 50 gives 0, not a debt. Whether the
    // player can afford something has to be checked before the call.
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

// Changes only the levels. Health, damage and durations keep their old values until DeriveProfile
// runs.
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
    // Current and full values are set together, so every call refills health and armor. Calling it
    // in the middle of a run would repair the plane.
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

namespace {

using platform::Collider2D;
using platform::GameObject;
using platform::Transform;

// Depth first below `from`, inactive objects included.
GameObject* FindBelow(const Transform& from, std::string_view name) {
    for (Transform* child : from.children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Transform* FirstChild(const Transform& of) { return of.childCount() > 0 ? &of.GetChild(0) : nullptr; }

template <class T>
T* ComponentOfFound(const char* nameOrPath) {
    GameObject* object = GameObject::Find(nameOrPath);
    // A missing object and a missing component both give null. The display code tests for that, so
    // a scene without some of these parts still runs.
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void SetText(const platform::Ref<platform::Text>& text, int value) {
    if (platform::Text* label = text.Get()) label->text = std::to_string(value);
}

void SetFill(const platform::Ref<GameObject>& bar, float ratio) {
    if (GameObject* object = bar.Get()) {
        if (auto* image = object->GetComponent<platform::Image>()) image->SetFillAmount(ratio);
    }
}

void PlayState(const platform::Ref<platform::Animator>& animator, const char* state) {
    if (platform::Animator* target = animator.Get()) target->Play(state);
}

bool NameContains(const GameObject& object, const char* text) {
    return object.name.find(text) != std::string::npos;
}

}  // namespace

void TovikPlane::Methods(platform::MethodTable<TovikPlane>& table) {
    // Invoke finds its targets through these strings. Renaming one of the three TurnOff entries
    // means changing the matching string in StartTimedPowerUp as well.
    table.Add("TurnOffShieldAnimation", &TovikPlane::TurnOffShieldAnimation)
        .Add("TurnOffMagnetAnimation", &TovikPlane::TurnOffMagnetAnimation)
        .Add("TurnOffDoubleStarsAnimation", &TovikPlane::TurnOffDoubleStarsAnimation)
        .Add("MoveCameraSlowly", &TovikPlane::MoveCameraSlowly)
        .Add("NewPlane", &TovikPlane::NewPlane)
        .Add("TakeDamage", &TovikPlane::TakeDamage);
}

// ----- set-up

void TovikPlane::Awake() {
    instance_.Set(this);
    enemyPlaneLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyPlane);
    enemyBulletLayer_ = platform::LayerMask::NameToLayer(kLayerEnemyBullet);

    // The plane's visible body must be its first child: shield, magnet and the body's animation
    // are all looked up from it. Without one they stay as the scene set them.
    Transform* body = FirstChild(transform());
    if (body != nullptr) {
        if (Transform* found = body->Find(kShield)) shield = &found->gameObject();
        if (Transform* found = body->Find(kMagnet)) magnet = &found->gameObject();
    }
    FindDisplay();
    ShowScore();
    // Each scene draws a fresh threshold, while the kills already counted towards the next drop
    // are kept from the stage before.
    collectableNumber = DrawCollectableNumber(platform::Engine::Current().preferences().HasKey(kMaxStageKey));
    tovikHealthBar = GameObject::Find(kHealthBar);
    tovikArmorBar = GameObject::Find(kArmorBar);
    ShowStageLabel();

    // Everything below depends on the levels, so the profile comes first. With no upgrade record
    // at all, a new game profile is set whatever the stage.
    if (platform::Engine::Current().preferences().HasKey(kUpgradeRecordKey)) {
        InitialisePlaneState();
    } else {
        SetNewGameProfile();
    }
    enemyLevelIndex = CalculateEnemyIndex();
    if (body != nullptr) tovikPlaneAnimation = body->gameObject().GetComponent<platform::Animation>();
    if (armorLvl > 0) SetArmorBar();
    GenerateCollectableList();
    // Without an armor upgrade the armor display is hidden. The armor list entry above follows the
    // same level, so such a plane is offered no armor drops either.
    if (armorLvl < 1) {
        if (GameObject* armorDisplay = GameObject::Find(kArmorDisplay)) armorDisplay->SetActive(false);
    }
    // Must come before SetHealthBar, which applies the damaged look to the chosen holder and
    // records it as shown.
    ChooseDamagedHolder();
    SetHealthBar();
    maceDamage = MaceDamage(LevelGenerator::currentStage);
}

void TovikPlane::Start() {
    // Guns, pools and the armor look follow the profile loaded above.
    if (PlaneManager* controller = PlaneManager::Instance()) controller->DetermineGunsAndArmorLevel();
}

void TovikPlane::FindDisplay() {
    healthText = ComponentOfFound<platform::Text>(kHealthText);
    armorText = ComponentOfFound<platform::Text>(kArmorText);
    scoreText = ComponentOfFound<platform::Text>(kScoreText);
    indicatorDoubleStars = ComponentOfFound<platform::Animator>(kIndicatorDoubleStars);
    indicatorMagnet = ComponentOfFound<platform::Animator>(kIndicatorMagnet);
    indicatorShield = ComponentOfFound<platform::Animator>(kIndicatorShield);
    dangerZone = ComponentOfFound<platform::Animator>(kDangerZone);
}

void TovikPlane::ShowStageLabel() {
    // The weapon screen's stage label: second child of the second child of
    // its first child.
    GameObject* screen = GameObject::Find(MenuManager::kSlowTimeScreen);
    Transform* node = screen != nullptr ? FirstChild(screen->transform()) : nullptr;
    // Each step moves to the second child. If a level has fewer than two children the walk ends
    // with null and the label is left alone.
    for (int step = 0; step < 2 && node != nullptr; ++step) {
        node = node->childCount() > 1 ? &node->GetChild(1) : nullptr;
    }
    if (node == nullptr) return;
    if (auto* label = node->gameObject().GetComponent<platform::Text>()) {
        label->text = kStageLabelPrefix + std::to_string(LevelGenerator::currentStage);
    }
}

void TovikPlane::ChooseDamagedHolder() {
    const char* name = kDamagedPlaneHolders[static_cast<std::size_t>(DamagedHolderIndex(armorLvl))];
    damagedPlaneHolder = FindBelow(transform(), name);
}

// ----- bars and looks

void TovikPlane::ShowScore() {
    if (platform::Text* text = scoreText.Get()) text->text = ScoreLabel(score);
}

void TovikPlane::SetHealthBar() {
    const float ratio = FillRatio(health, healthStart);
    healthFillRate = ratio;

    // The flag makes the blink start once on entering the danger range instead of restarting with
    // every hit. It also lets the default state play only when the plane climbs back out.
    if (ratio <= kDangerRatio && !dangerZoneBlinking) {
        PlayState(dangerZone, kDangerZoneBlink);
        dangerZoneBlinking = true;
    } else if (ratio > kDangerRatio && dangerZoneBlinking) {
        PlayState(dangerZone, kDangerZoneDefault);
        dangerZoneBlinking = false;
    }
    // An empty bar stops the blink in the same call that may have started it, and clearing the
    // flag lets a later low bar blink again.
    if (ratio <= 0.0f && dangerZoneBlinking) {
        if (platform::Animator* zone = dangerZone.Get()) zone->SetTrigger(kDangerZoneStop);
        dangerZoneBlinking = false;
    }

    // The look is applied only when it changes, so hits within one band do not walk the children
    // again.
    if (const std::optional<int> look = DamagedLookFor(ratio); look && *look != lastDamagedState) {
        ApplyDamagedLook(*look);
        lastDamagedState = *look;
    }

    SetFill(tovikHealthBar, ratio);
    SetText(healthText, health);
}

void TovikPlane::SetArmorBar() {
    armorFillRate = FillRatio(armor, armorStart);
    SetFill(tovikArmorBar, armorFillRate);
    SetText(armorText, armor);
}

void TovikPlane::ApplyDamagedLook(int look) {
    GameObject* holder = damagedPlaneHolder.Get();
    if (holder == nullptr) return;
    const int count = holder->transform().childCount();
    for (int i = 0; i < count; ++i) {
        // A child without an answer is skipped, so it keeps whatever state it was in.
        if (const std::optional<bool> shown = DamagedLookShowsChild(look, i)) {
            holder->transform().GetChild(i).gameObject().SetActive(*shown);
        }
    }
}

void TovikPlane::AddHealth(int healthToAdd) {
    // The cap comes from the table at the current level. With 90 health, a repair of 30 and a full
    // value of 100, the result is 100.
    health = AddCapped(health, healthToAdd, balance::AtLevel(healthValues, healthLvl));
    SetHealthBar();
}

void TovikPlane::AddArmor(int armorToAdd) {
    armor = AddCapped(armor, armorToAdd, balance::AtLevel(armorValues, armorLvl));
    SetArmorBar();
}

void TovikPlane::AddHealthPercent(int percent) {
    // The percentage is of the full value, not of what is left, so the same pick-up repairs the
    // same amount however damaged the plane is.
    AddHealth(PercentOf(percent, balance::AtLevel(healthValues, healthLvl)));
}

void TovikPlane::AddArmorPercent(int percent) { AddArmor(PercentOf(percent, balance::AtLevel(armorValues, armorLvl))); }

// ----- hits

void TovikPlane::TakeDamage(int damage) {
    // The single gate for all damage. A plane that is already down ignores further hits, so
    // several contacts in one frame cannot run DestroyPlane twice and count two losses.
    if (invincible || isDown()) return;
    // Taken before armor is overwritten, so a hit that uses up the last armor still redraws the
    // armor bar.
    const bool armored = armor > 0;
    const HitResult hit = ResolveHit(health, armor, damage);
    if (armored) {
        SoundManager::Call(&SoundManager::Play_PlayerHit);
        // Both values are stored before DestroyPlane runs, because it redraws the health bar from
        // them.
        armor = hit.armor;
        health = hit.health;
        if (hit.destroyed) DestroyPlane();
        SetHealthBar();
        SetArmorBar();
        StartHitFlash();
    } else if (!hit.destroyed) {
        SoundManager::Call(&SoundManager::Play_PlayerHit);
        StartHitFlash();
        health = hit.health;
        SetHealthBar();
    } else {
        health = 0;
        DestroyPlane();
    }
}

void TovikPlane::RammedBy(int enemyHealth) {
    if (shieldActive) return;
    TakeDamage(RamDamage(enemyHealth));
}

void TovikPlane::DestroyPlane() {
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(false);
    continuousDamage = false;
    // Ends the laser routines too: each one finds its contact gone when it next wakes. This can
    // run from inside such a routine, through TakeDamage, which works because the routine holds no
    // iterator into the list.
    laserContacts_.clear();
    SoundManager::Call(&SoundManager::Play_TovikPlaneExplode);
    if (platform::Animation* animation = tovikPlaneAnimation.Get()) animation->Play(kDeathClip);
    PlaneManager* controller = PlaneManager::Instance();
    // Both run on the plane, which outlives the weapon it switches off.
    if (controller != nullptr) StartRoutine(controller->TurnOffWeapon(0.0f));
    StartRoutine(MoveCameraSlowly(0.0f));
    if (controller != nullptr) controller->DisablePlayer();
    SetHealthBar();
    numberOfKills = SaturatingAdd(numberOfKills, 1);
    // numberOfKills counts the plane's own losses. With the start value of 1 allowed, the first
    // loss offers to keep playing and the second is game over.
    if (numberOfKills > allowedKeepPlayingNumber) {
        ShowGameOverScreen();
    } else {
        ShowKeepPlayingScreen();
    }
}

void TovikPlane::StartHitFlash() {
    // A new hit restarts the flash, so an earlier one cannot cut it short.
    StopRoutine(hitFlash_);
    hitFlash_ = StartRoutine(HitFlash());
}

platform::Routine TovikPlane::HitFlash() {
    GameObject* look = planeHit.Get();
    auto* renderer = look != nullptr ? look->GetComponent<platform::Renderer>() : nullptr;
    if (renderer == nullptr) co_return;
    renderer->SetEnabled(true);
    co_await platform::Seconds{kHitFlashTime};
    // Looked up again after the wait, since the flash object may have been destroyed in the
    // meantime and the earlier pointer would dangle.
    if (GameObject* still = planeHit.Get()) {
        if (auto* flash = still->GetComponent<platform::Renderer>()) flash->SetEnabled(false);
    }
}

void TovikPlane::NewPlane() {
    // The keep-playing offer can pay twice (stars, then a late video); the
    // plane flies in once.
    if (!isDown()) return;
    // Undoes what DestroyPlane hid. The bar update below then picks the undamaged look for the
    // refilled health.
    if (GameObject* holder = damagedPlaneHolder.Get()) holder->SetActive(true);
    // A death clip still running would hide what the fly-in shows.
    if (platform::Animation* animation = tovikPlaneAnimation.Get()) animation->Stop(kDeathClip);
    // Only health is refilled. A destroying hit has always used up the armor first, so the plane
    // comes back with none.
    health = healthStart;
    SetHealthBar();
    ShowInRunDisplay();
    if (PlaneManager* controller = PlaneManager::Instance()) controller->EnablePlayer();
    StartRoutine(MoveCameraSlowly(kScrollAfterComeback));
}

platform::Routine TovikPlane::MoveCameraSlowly(float time) {
    // Each easing takes a new number and stops once it is no longer the latest. Without that, the
    // slow-down from a loss and the speed-up from a comeback would pull the scroll speed against
    // each other.
    const std::uint32_t mine = ++scrollEasing_;
    const platform::Ref<TovikPlane> self(this);
    for (;;) {
        co_await platform::NextFrame{};
        // A later easing has taken over, or the plane is gone with its scene.
        if (self.Get() == nullptr || scrollEasing_ != mine) co_return;
        GameManager* rig = GameManager::Instance();
        // `time` is the scroll speed to reach, not a duration. The exact comparison works because
        // MoveTowards lands on the target itself once it is within one step. The change is per
        // frame, not per second.
        if (rig == nullptr || rig->speed == time) co_return;
        rig->speed = platform::Mathf::MoveTowards(rig->speed, time, kScrollEaseStep);
    }
}

void TovikPlane::ShowKeepPlayingScreen() {
    if (GameObject* popUps = GameObject::Find(kPopUpsObject)) popUps->SendMessage(kShowKeepPlayingScreen);
}

void TovikPlane::ShowGameOverScreen() {
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowGameOverScreen();
}

void TovikPlane::ShowInRunDisplay() {
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->ShowMenu();
}

// ----- contacts

void TovikPlane::OnTriggerEnter2D(Collider2D& other) {
    GameObject& object = other.gameObject();
    // The layer decides first, so a tag counts only within its layer: an enemy laser and the
    // player's own share a tag but take different paths.
    if (object.layer == enemyPlaneLayer_) {
        HitByEnemyPlane(other);
    } else if (object.layer == enemyBulletLayer_) {
        HitByEnemyBullet(other);
    } else {
        PickUp(other);
    }
}

void TovikPlane::OnTriggerExit2D(Collider2D& other) { EndLaserContact(other.gameObject()); }

void TovikPlane::HitByEnemyPlane(Collider2D& other) {
    static const platform::Name meteor{kTagMeteor};
    if (other.gameObject().CompareTag(meteor)) {
        // A meteor is on the enemy layer but is no ram: it does fixed damage and is not damaged in
        // return.
        if (!shieldActive) TakeDamage(kMeteorDamage);
        return;
    }
    auto* enemy = other.gameObject().GetComponent<Enemy>();
    if (enemy == nullptr) return;
    // The ram is priced from the enemy's health, so it must be worked out before the enemy takes
    // its own damage on the line below.
    RammedBy(enemy->health);
    // Shield or not, the rammer does not survive the ram.
    enemy->TakeDamage(kShieldDamage);
}

int TovikPlane::CarriedDamage(const GameObject& object) {
    const auto* carried = object.GetComponent<EnemyDamage>();
    // An object without the component does no damage, yet its other effects still take place.
    return carried != nullptr ? carried->damage : 0;
}

void TovikPlane::HitByEnemyBullet(Collider2D& other) {
    static const platform::Name laser{kTagLaser};
    static const platform::Name mace{kTagMace};
    static const platform::Name mine{kTagMineExplosion};
    static const platform::Name longBullet{kTagLongBullet};
    static const platform::Name blades{kTagBlades};

    GameObject& object = other.gameObject();
    // The side effects on the projectile happen whether or not the shield is
    // up; only the damage is held off.
    auto hurt = [this](int damage) {
        if (!shieldActive) TakeDamage(damage);
    };

    if (object.CompareTag(laser)) {
        if (!shieldActive) StartLaserContact(object, CarriedDamage(object));
    } else if (object.CompareTag(mace)) {
        hurt(maceDamage);
    } else if (object.CompareTag(mine)) {
        // Switched off so one explosion cannot hurt the plane a second time.
        other.SetEnabled(false);
        hurt(kMineExplosionDamage);
    } else if (object.CompareTag(longBullet)) {
        // Read before the object is destroyed or its parent is changed, and applied only at the
        // end.
        const int damage = CarriedDamage(object);
        if (NameContains(object, kRocketMark)) {
            // A rocket's collider sits on a child, while the animation and the steering belong to
            // the parent. The parent is left to play its death clip, where other long bullets are
            // destroyed at once.
            if (Transform* parent = object.transform().parent()) {
                GameObject& rocket = parent->gameObject();
                if (auto* animation = rocket.GetComponent<platform::Animation>()) animation->Play(Homming::kDeathClip);
                // It stops steering at the plane, and its own countdown is off.
                if (auto* homing = rocket.GetComponent<Homming>()) {
                    homing->SetEnabled(false);
                    homing->AvoidAutoDestruction();
                }
            }
            SoundManager::Call(&SoundManager::Play_EnemyPlaneExplode);
        } else {
            platform::Destroy(object);
        }
        hurt(damage);
    } else if (object.CompareTag(blades)) {
        hurt(CarriedDamage(object));
        other.SetEnabled(false);
    } else {
        // Taken before the reset message, so the hit does not depend on what the receiver does to
        // the object.
        const int damage = CarriedDamage(object);
        object.SendMessage(EnemyBullet::kResetBullet);
        hurt(damage);
    }
}

// ----- repeating laser damage

void TovikPlane::StartLaserContact(GameObject& source, int damage) {
    continuousDamage = true;
    for (LaserContact& contact : laserContacts_) {
        // The same weapon touching with another collider: still one rate.
        if (contact.source.Get() == &source) {
            // A beam with two colliders enters twice but gets one entry and one routine, so it
            // does not hurt at double rate. The count tells EndLaserContact when the last collider
            // has left.
            ++contact.colliders;
            return;
        }
    }
    const std::uint32_t serial = ++nextLaserSerial_;
    // The entry must be in the list before the routine starts, because the routine first checks
    // that its serial is there and would otherwise end at once.
    laserContacts_.push_back({.source = &source, .colliders = 1, .serial = serial});
    StartRoutine(RepeatingLaserDamage(&source, damage, serial));
}

void TovikPlane::EndLaserContact(const GameObject& source) {
    // Called for every exit, whatever left. An object that is not in the list changes no entry.
    for (auto it = laserContacts_.begin(); it != laserContacts_.end(); ++it) {
        if (it->source.Get() != &source) continue;
        // After two enters the first exit lowers the count to 1 and the second removes the entry.
        // The loop has to stop here, since erasing invalidates the iterator.
        if (--it->colliders <= 0) laserContacts_.erase(it);
        break;
    }
    if (laserContacts_.empty()) continuousDamage = false;
}

bool TovikPlane::LaserContactLive(std::uint32_t serial) const {
    return std::any_of(laserContacts_.begin(), laserContacts_.end(),
                       [serial](const LaserContact& contact) { return contact.serial == serial; });
}

void TovikPlane::DropLaserContact(std::uint32_t serial) {
    // Removal goes by serial, not by object, so an old routine that wakes late cannot drop a newer
    // contact of the same laser.
    std::erase_if(laserContacts_, [serial](const LaserContact& contact) { return contact.serial == serial; });
    if (laserContacts_.empty()) continuousDamage = false;
}

platform::Routine TovikPlane::RepeatingLaserDamage(platform::Ref<GameObject> source, int damage,
                                                   std::uint32_t serial) {
    for (;;) {
        // Ended by its own contact's exit (a newer contact of the same laser
        // has a routine of its own), or by whoever cleared continuousDamage.
        if (!LaserContactLive(serial)) co_return;
        GameObject* object = source.Get();
        // A laser that is destroyed or switched off while touching the plane ends here, without
        // relying on an exit event.
        if (!continuousDamage || object == nullptr || !object->activeInHierarchy()) {
            DropLaserContact(serial);
            co_return;
        }
        // The first damage falls at once on contact, then again after each interval, with the
        // amount fixed when the contact began.
        TakeDamage(damage);
        co_await platform::Seconds{kRepeatingDamageInterval};
    }
}

// ----- pick-ups

void TovikPlane::PickUp(Collider2D& other) {
    static const platform::Name star{kTagStar};
    if (other.gameObject().CompareTag(star)) {
        PickUpStar(other);
        return;
    }
    // Zero means the name holds no known power-up, and the contact is ignored.
    if (const int powerUp = PowerUpFromName(other.gameObject().name); powerUp != 0) PickUpPowerUp(other, powerUp);
}

void TovikPlane::PickUpStar(Collider2D& other) {
    GameObject& star = other.gameObject();
    SoundManager::Call(&SoundManager::Play_CollectStar);
    // Ends the pull on the star, so the collect clip plays without it being dragged along.
    if (auto* pull = star.GetComponent<StarDestroyer>()) pull->dragging = false;
    const StarPayout payout = StarPayoutFor(doubleStarsActive);
    AddStars(payout.stars);
    AddScore(payout.score);
    // The collider goes off at once because the star stays in the scene while its clip plays.
    // Otherwise a second contact could pay out again.
    other.SetEnabled(false);
    // The star's parent carries the animation and the grandparent is the whole object. It is
    // removed after a delay so the clip can be seen; without these parents the star still pays.
    Transform* holder = star.transform().parent();
    if (holder == nullptr) return;
    if (auto* animation = holder->gameObject().GetComponent<platform::Animation>()) animation->Play(kStarCollectClip);
    if (Transform* root = holder->parent()) platform::Destroy(root->gameObject(), kStarRemoveDelay);
}

void TovikPlane::PickUpPowerUp(Collider2D& other, int powerUp) {
    GameObject& object = other.gameObject();
    SoundManager::Call(&SoundManager::Play_CollectPowerUp);
    // As with stars, this keeps the pick-up from counting twice during the delay before it is
    // destroyed.
    other.SetEnabled(false);
    if (Transform* look = FirstChild(object.transform())) {
        if (auto* animation = look->gameObject().GetComponent<platform::Animation>()) {
            animation->Play(kPowerUpCollectClip);
        }
    }
    platform::Destroy(object, kPowerUpRemoveDelay);

    switch (powerUp) {
        case kPowerUpShield: StartTimedPowerUp(Timed::Shield); break;
        case kPowerUpMagnet: StartTimedPowerUp(Timed::Magnet); break;
        case kPowerUpDoubleStars: StartTimedPowerUp(Timed::DoubleStars); break;
        case kPowerUpHealth: AddHealthPercent(kPowerUpRepairPercent); break;
        case kPowerUpArmor: AddArmorPercent(kPowerUpRepairPercent); break;
        default: break;
    }
}

// ----- timed power-ups

bool& TovikPlane::TimedFlag(Timed which) {
    // Returns a reference, so starting and ending a power-up write the same member through one
    // function. Double stars leave the switch and are returned below it, which gives every path a
    // return.
    switch (which) {
        case Timed::Shield: return shieldActive;
        case Timed::Magnet: return magnetActive;
        case Timed::DoubleStars: break;
    }
    return doubleStarsActive;
}

platform::Animator* TovikPlane::TimedIndicator(Timed which) const {
    switch (which) {
        case Timed::Shield: return indicatorShield.Get();
        case Timed::Magnet: return indicatorMagnet.Get();
        case Timed::DoubleStars: break;
    }
    return indicatorDoubleStars.Get();
}

GameObject* TovikPlane::TimedObject(Timed which) const {
    switch (which) {
        case Timed::Shield: return shield.Get();
        case Timed::Magnet: return magnet.Get();
        case Timed::DoubleStars: break;
    }
    return nullptr;  // double stars show only their indicator
}

void TovikPlane::StartTimedPowerUp(Timed which) {
    // The effect holds from this moment until ClearTimedPowerUp, which is the duration less
    // kTimedPowerUpEarlyEnd plus kTimedPowerUpDeparture, counted from the pick-up.
    TimedFlag(which) = true;
    if (GameObject* shown = TimedObject(which)) shown->SetActive(true);
    if (platform::Animator* indicator = TimedIndicator(which)) indicator->Play(kIndicatorArrival);
    // A second pick-up while one runs schedules a second end; the first end
    // still ends the power-up.
    switch (which) {
        case Timed::Shield:
            Invoke("TurnOffShieldAnimation", shieldDuration - kTimedPowerUpEarlyEnd);
            break;
        case Timed::Magnet:
            Invoke("TurnOffMagnetAnimation", magnetDuration - kTimedPowerUpEarlyEnd);
            break;
        case Timed::DoubleStars:
            Invoke("TurnOffDoubleStarsAnimation", doubleStarsDuration - kTimedPowerUpEarlyEnd);
            break;
    }
}

void TovikPlane::EndTimedPowerUp(Timed which) {
    // Only the indicator starts to leave here. The flag stays set and the object stays visible
    // until the departure time has passed, so the effect still works while its end is being shown.
    if (platform::Animator* indicator = TimedIndicator(which)) indicator->Play(kIndicatorDeparting);
    StartRoutine(ClearTimedPowerUp(which));
}

platform::Routine TovikPlane::ClearTimedPowerUp(Timed which) {
    co_await platform::Seconds{kTimedPowerUpDeparture};
    // The flag and the object are cleared in the same step, so the shield or magnet on screen
    // matches what the contact code tests.
    TimedFlag(which) = false;
    if (GameObject* shown = TimedObject(which)) shown->SetActive(false);
}

// Invoke is given only a method name and a delay, so each power-up needs its own entry point to
// say which one ends.
void TovikPlane::TurnOffShieldAnimation() { EndTimedPowerUp(Timed::Shield); }
void TovikPlane::TurnOffMagnetAnimation() { EndTimedPowerUp(Timed::Magnet); }
void TovikPlane::TurnOffDoubleStarsAnimation() { EndTimedPowerUp(Timed::DoubleStars); }

}  // namespace gw
