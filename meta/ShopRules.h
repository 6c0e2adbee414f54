#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/profile/SaveStrings.h"

namespace platform {
class Preferences;
}

namespace gw {

// The hangar's rules, free of any scene: the twelve upgrades with their price
// tables, the explanation flags, the mirror keys, the badge count and the
// plane's looks by level.

inline constexpr int kFullUpgradeLevel = 10;

// The animator state the hangar's header and the checkpoint panel's star
// count play when the balance cannot pay.
inline constexpr const char* kNotEnoughStarsState = "HangarNoStars";
inline constexpr std::size_t kUpgradeCount = 12;

// The hangar's own numbering of the upgrades (the explanation flags, the
// pop-up and the scroll list's children use it); the upgrade record stores
// them in another order.
enum class Upgrade : int {
    Health = 0,
    Armor,
    MainGun,
    WingGun,
    SideGun,
    Magnet,
    Shield,
    DoubleStars,
    Bomb,
    Tesla,
    Laser,
    Blades,
};

constexpr int IndexOf(Upgrade upgrade) { return static_cast<int>(upgrade); }

// Entry k is the price of going from level k to level k + 1.
using PriceTable = std::array<int, kFullUpgradeLevel>;

inline constexpr PriceTable kHealthPrice{200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000};
inline constexpr PriceTable kArmorPrice{200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500};
inline constexpr PriceTable kMainGunPrice{200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000};
inline constexpr PriceTable kWingGunPrice{200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700};
inline constexpr PriceTable kSideGunPrice{200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000};
// The three power-ups cost the same at every level.
inline constexpr PriceTable kPowerUpPrice{150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500};
inline constexpr PriceTable kBombPrice{600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000};
// So do the tesla and the laser.
inline constexpr PriceTable kTeslaLaserPrice{500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000};
inline constexpr PriceTable kBladesPrice{400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000};

// One upgrade of the hangar's list.
struct UpgradeRow {
    Upgrade upgrade;
    const char* operation;  // the buy operation its button calls
    const char* rowName;    // X of "Upgrade" X "Holder" and "Upgrade" X "Button"
    const char* mirrorKey;  // the plain level, written with every save
    int UpgradeLevels::*recordLevel;  // its place in the upgrade record
    const PriceTable* prices;
    bool explained;  // a pop-up stands before its first purchase
};

inline constexpr std::array<UpgradeRow, kUpgradeCount> kUpgradeRows{{
    {Upgrade::Health, "UpgradeHealth", "Health", "HealthLvl", &UpgradeLevels::healthLvl, &kHealthPrice, false},
    {Upgrade::Armor, "UpgradeArmor", "Armor", "ArmorLvl", &UpgradeLevels::armorLvl, &kArmorPrice, true},
    {Upgrade::MainGun, "UpgradeMainGun", "MainGun", "MainGunLvl", &UpgradeLevels::mainGunLvl, &kMainGunPrice, true},
    {Upgrade::WingGun, "UpgradeWingGun", "WingGun", "WingGunLvl", &UpgradeLevels::wingGunLvl, &kWingGunPrice, true},
    {Upgrade::SideGun, "UpgradeSideGun", "SideGun", "SideGunLvl", &UpgradeLevels::sideGunLvl, &kSideGunPrice, true},
    {Upgrade::Magnet, "UpgradeMagnet", "Magnet", "MagnetLvl", &UpgradeLevels::magnetLvl, &kPowerUpPrice, true},
    {Upgrade::Shield, "UpgradeShield", "Shield", "ShieldLvl", &UpgradeLevels::shieldLvl, &kPowerUpPrice, true},
    {Upgrade::DoubleStars, "UpgradeDoubleStars", "DoubleStars", "DoubleStarsLvl", &UpgradeLevels::doubleStarsLvl,
     &kPowerUpPrice, true},
    {Upgrade::Bomb, "UpgradeBomb", "Bomb", "BombLvl", &UpgradeLevels::bombLvl, &kBombPrice, true},
    {Upgrade::Tesla, "UpgradeTesla", "Tesla", "TeslaLvl", &UpgradeLevels::teslaLvl, &kTeslaLaserPrice, true},
    {Upgrade::Laser, "UpgradeLaser", "Laser", "LaserLvl", &UpgradeLevels::laserLvl, &kTeslaLaserPrice, true},
    {Upgrade::Blades, "UpgradeBlades", "Blades", "BladesLvl", &UpgradeLevels::bladesLvl, &kBladesPrice, true},
}};

constexpr bool RowsInIndexOrder() {
    for (std::size_t i = 0; i < kUpgradeRows.size(); ++i) {
        if (IndexOf(kUpgradeRows[i].upgrade) != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(RowsInIndexOrder(), "the rows are listed by the hangar's index");

// The row of an upgrade index, or null outside 0..11.
const UpgradeRow* RowAt(int index);
constexpr const UpgradeRow& RowOf(Upgrade upgrade) { return kUpgradeRows[static_cast<std::size_t>(upgrade)]; }

// The price of the next level; none for a full row or a level outside 0..9.
std::optional<int> NextPrice(const UpgradeRow& row, int level);
// Level below 10 and a balance that pays the next one.
bool Affordable(const UpgradeRow& row, int level, int stars);
// How many of the twelve upgrades the balance pays now.
int AffordableCount(const UpgradeLevels& levels, int stars);

// ---------------------------------------------------------------- explanation flags

// One flag per upgrade: true once its explanation has led to a purchase.
using ExplanationFlags = std::array<bool, kUpgradeCount>;
inline constexpr const char* kExplanationFlagsKey = "UpgradesStatesInfo";

// "0#0#...#0#": twelve fields, each followed by "#".
std::string EncodeExplanationFlags(const ExplanationFlags& flags);
// Always twelve flags: only a field "1" is set; missing, empty or odd fields
// read "0", later fields are ignored.
ExplanationFlags DecodeExplanationFlags(std::string_view stored);

// ---------------------------------------------------------------- mirror and milestone keys

inline constexpr const char* kStarsMirrorKey = "Stars";
// Despite its name it holds 5 × stars + magnet level × shield level.
inline constexpr const char* kHighScoreMirrorKey = "HighScore";
int HighScoreMirror(int stars, int magnetLvl, int shieldLvl);

// Writes the twelve level keys, "Stars" and "HighScore", in that order.
void WriteMirrorKeys(platform::Preferences& prefs, const UpgradeLevels& levels, int stars);

// "UpgradeLevel" followed by the level; written once, the first time any
// upgrade reaches it. Levels outside 1..10 write nothing. No save.
inline constexpr const char* kMilestoneKeyPrefix = "UpgradeLevel";
void WriteMilestone(platform::Preferences& prefs, int level);

// ---------------------------------------------------------------- stored profile

// The two records as the hangar loads them. A missing or unreadable upgrade
// record gives the new-game levels and a readable purse is kept; an
// unreadable purse gives the new-game one. `repaired` tells that what is
// stored differs from what was loaded, so the caller writes it back.
struct StoredProfile {
    UpgradeLevels levels{};
    Purse purse{};
    bool repaired = false;
};
StoredProfile LoadStoredProfile(const platform::Preferences& prefs);

// ---------------------------------------------------------------- explanation texts

struct Explanation {
    const char* title;
    std::array<const char*, 3> paragraphs;  // the last may be null
    const char* picture;                    // the scene's image whose sprite it shows
};

// Rows 1..11; none for health or an index outside.
const Explanation* ExplanationOf(int index);
// The paragraphs joined by an empty line; in rows 5..11 the first one is blue.
std::string ExplanationDescription(int index);

// ---------------------------------------------------------------- plane looks

// The sprite a gun image shows: the one the scene gave it, or a reference's.
enum class GunSprite { Scene, Reference1, Reference2, Reference3 };

struct GunLook {
    bool imageOn = true;
    GunSprite sprite = GunSprite::Scene;
    float scale = 1.0f;

    friend bool operator==(const GunLook&, const GunLook&) = default;
};

// What the hangar's plane shows: which of its three armor looks are up and
// the three gun images. Default-made it is the plane as the scene loads it.
struct PlaneLook {
    std::array<bool, 3> armor{true, false, false};
    GunLook mainGun{};
    GunLook wingGun{};
    GunLook sideGun{};

    friend bool operator==(const PlaneLook&, const PlaneLook&) = default;
};

// The look at a wake, for the stored levels.
PlaneLook LookAtWake(const UpgradeLevels& levels);
// What a purchase that reaches `level` changes; returns the particle system it
// plays, or null when it changes nothing.
const char* ApplyPurchaseLook(PlaneLook& look, Upgrade upgrade, int level);

}  // namespace gw
