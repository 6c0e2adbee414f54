#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Preferences;
}

namespace gw {

// The two records that carry the player's progress from one start of the game
// to the next. Every reader and writer (gameplay, hangar, stage map, rewards,
// tutorial) goes through the functions below, so the format and the addends
// live in this one place. Players' stored records depend on both: never change
// a key, the field order or an addend.
inline constexpr const char* kUpgradeRecordKey = "Sarma";
inline constexpr const char* kPurseRecordKey = "Uzengije";
inline constexpr char kRecordSeparator = '#';

// The twelve upgrade levels, declared in the order the upgrade record stores
// them (which is not the order the hangar lists them in).
struct UpgradeLevels {
    int healthLvl = 0;
    int armorLvl = 0;
    int mainGunLvl = 0;
    int wingGunLvl = 0;
    int sideGunLvl = 0;
    int magnetLvl = 0;
    int shieldLvl = 0;
    int doubleStarsLvl = 0;
    int laserLvl = 0;
    int teslaLvl = 0;
    int bladesLvl = 0;
    int bombLvl = 0;

    friend bool operator==(const UpgradeLevels&, const UpgradeLevels&) = default;
};

// The star balance, the best score and the four super-weapon charge counts, in
// the order the purse record stores them.
struct Purse {
    int stars = 0;
    int highScore = 0;
    int laser = 0;
    int tesla = 0;
    int blades = 0;
    int bomb = 0;

    friend bool operator==(const Purse&, const Purse&) = default;
};

inline constexpr std::size_t kUpgradeRecordFields = 12;
inline constexpr std::size_t kPurseRecordFields = 6;

// The stored text is shifted away from the plain values so that a casual look
// at the store does not read as "stars = 120". The numbers are arbitrary but
// fixed forever: stored records are read back with them.
namespace save_addends {
// One per position of the upgrade record; the first two positions share theirs.
inline constexpr std::array<int, kUpgradeRecordFields> kLevel{2, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
inline constexpr int kStars = 37;
// Taken off the high score (so a fresh best score of 0 is stored negative).
inline constexpr int kHighScore = 41;
// Shared by the four charge counts.
inline constexpr int kCharges = 5;

constexpr bool LevelAddendsWellFormed() {
    if (kLevel[0] <= 0 || kLevel[0] != kLevel[1]) return false;
    for (std::size_t i = 2; i < kLevel.size(); ++i) {
        if (kLevel[i] <= kLevel[i - 1]) return false;
    }
    return true;
}
static_assert(LevelAddendsWellFormed(), "level addends: first two shared, then strictly growing");
static_assert(kStars > 0 && kHighScore > 0 && kCharges > 0);
}  // namespace save_addends

// a + b, held at the ends of int instead of overflowing.
int SaturatingAdd(int a, int b);
// a - b, held at the ends of int instead of overflowing.
int SaturatingSubtract(int a, int b);

// One stored field: decimal digits with an optional leading "-", nothing else
// (no "+", no spaces), within the range of int. Anything else is nullopt.
std::optional<int> ParseRecordField(std::string_view text);

// Each level plus its position's addend, joined by "#".
std::string EncodeUpgradeLevels(const UpgradeLevels& levels);
// Needs at least twelve fields (later ones are ignored), each a valid field
// whose level, once the addend is off, lies within 0..10; otherwise nullopt,
// which every reader treats like a missing record.
std::optional<UpgradeLevels> DecodeUpgradeLevels(std::string_view record);

// Stars plus their addend, high score less its amount, the four counts plus the
// shared addend, joined by "#". Values at the ends of int are held there rather
// than wrapping, so a huge balance stays huge.
std::string EncodePurse(const Purse& purse);
// Needs at least six valid fields (later ones are ignored); otherwise nullopt.
std::optional<Purse> DecodePurse(std::string_view record);

// The records in the preference store. A key that is absent, holds no string
// or does not decode reads as nullopt. The writers do not save the store: each
// caller saves it at its own moment.
std::optional<UpgradeLevels> ReadUpgradeRecord(const platform::Preferences& prefs);
std::optional<Purse> ReadPurseRecord(const platform::Preferences& prefs);
void WriteUpgradeRecord(platform::Preferences& prefs, const UpgradeLevels& levels);
void WritePurseRecord(platform::Preferences& prefs, const Purse& purse);

}  // namespace gw
