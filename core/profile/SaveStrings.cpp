/*
 * Turns upgrade levels and purse values into "#"-separated text and back, and moves that text in
 * and out of the preference store. Encoding shifts each value by a fixed addend and joins the
 * results; decoding splits the text, parses the fields and undoes the shift, giving nullopt as
 * soon as a field fails. The member-pointer tables serve both directions, so a field keeps its
 * position when written and read. The shifts go through the saturating helpers, so values near the
 * ends of int are held there instead of overflowing.
 */
#include "core/profile/SaveStrings.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "core/profile/BalanceTables.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

// The upgrade record's positions, first to twelfth.
constexpr std::array<int UpgradeLevels::*, kUpgradeRecordFields> kLevelOrder{
    &UpgradeLevels::healthLvl,  &UpgradeLevels::armorLvl,       &UpgradeLevels::mainGunLvl,
    &UpgradeLevels::wingGunLvl, &UpgradeLevels::sideGunLvl,     &UpgradeLevels::magnetLvl,
    &UpgradeLevels::shieldLvl,  &UpgradeLevels::doubleStarsLvl, &UpgradeLevels::laserLvl,
    &UpgradeLevels::teslaLvl,   &UpgradeLevels::bladesLvl,      &UpgradeLevels::bombLvl,
};

// Entry i is field 2 + i of the purse record, after stars and high score. Reordering it would swap
// charges between weapons in records already stored.
constexpr std::array<int Purse::*, 4> kChargeOrder{&Purse::laser, &Purse::tesla, &Purse::blades, &Purse::bomb};

// Takes the sum or difference in 64 bits, where two ints cannot overflow, so the comparison sees
// the true result.
int Clamped(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

// Reads the first N fields of a record; fewer fields, or any of them not a
// valid number, gives nullopt. What follows the Nth field is not looked at.
template <std::size_t N>
std::optional<std::array<int, N>> ReadFields(std::string_view record) {
    std::array<int, N> values{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (start > record.size()) return std::nullopt;  // ran out of fields
        const std::size_t end = record.find(kRecordSeparator, start);
        const std::size_t stop = end == std::string_view::npos ? record.size() : end;
        const std::optional<int> value = ParseRecordField(record.substr(start, stop - start));
        if (!value) return std::nullopt;
        values[i] = *value;
        // One past the end marks that no field is left: after "7" start is 2, beyond the size of
        // 1, and the next turn fails. After "7#" start is 2, equal to the size, so an empty field
        // is read and refused by the parser.
        start = end == std::string_view::npos ? record.size() + 1 : end + 1;
    }
    return values;
}

template <std::size_t N>
std::string Join(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += kRecordSeparator;
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

int SaturatingAdd(int a, int b) { return Clamped(std::int64_t{a} + std::int64_t{b}); }

int SaturatingSubtract(int a, int b) { return Clamped(std::int64_t{a} - std::int64_t{b}); }

std::optional<int> ParseRecordField(std::string_view text) {
    // from_chars takes an optional "-" and digits, never "+" or spaces; it
    // flags values beyond int. The whole field must be consumed.
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// Levels that are all zero give the bare addends, "2#2#3#5#7#11#13#17#19#23#29#31".
std::string EncodeUpgradeLevels(const UpgradeLevels& levels) {
    std::array<int, kUpgradeRecordFields> fields{};
    for (std::size_t i = 0; i < kUpgradeRecordFields; ++i) {
        fields[i] = SaturatingAdd(levels.*kLevelOrder[i], save_addends::kLevel[i]);
    }
    return Join(fields);
}

std::optional<UpgradeLevels> DecodeUpgradeLevels(std::string_view record) {
    const auto fields = ReadFields<kUpgradeRecordFields>(record);
    if (!fields) return std::nullopt;
    UpgradeLevels levels;
    for (std::size_t i = 0; i < kUpgradeRecordFields; ++i) {
        const int level = SaturatingSubtract((*fields)[i], save_addends::kLevel[i]);
        // One level out of range rejects the whole record. The last field has addend 31, so 41
        // reads as level 10 and 42 is refused.
        if (level < balance::kMinLevel || level > balance::kMaxLevel) return std::nullopt;
        levels.*kLevelOrder[i] = level;
    }
    return levels;
}

std::string EncodePurse(const Purse& purse) {
    std::array<int, kPurseRecordFields> fields{};
    fields[0] = SaturatingAdd(purse.stars, save_addends::kStars);
    // The high score is shifted down while the other fields go up, so a default purse becomes
    // "37#-41#5#5#5#5"; DecodePurse must mirror these signs.
    fields[1] = SaturatingSubtract(purse.highScore, save_addends::kHighScore);
    for (std::size_t i = 0; i < kChargeOrder.size(); ++i) {
        fields[2 + i] = SaturatingAdd(purse.*kChargeOrder[i], save_addends::kCharges);
    }
    return Join(fields);
}

std::optional<Purse> DecodePurse(std::string_view record) {
    const auto fields = ReadFields<kPurseRecordFields>(record);
    if (!fields) return std::nullopt;
    Purse purse;
    // Undoing the shift is not exact at the ends: 2147483647 stars are stored unchanged and read
    // back as 2147483610.
    purse.stars = SaturatingSubtract((*fields)[0], save_addends::kStars);
    purse.highScore = SaturatingAdd((*fields)[1], save_addends::kHighScore);
    for (std::size_t i = 0; i < kChargeOrder.size(); ++i) {
        purse.*kChargeOrder[i] = SaturatingSubtract((*fields)[2 + i], save_addends::kCharges);
    }
    return purse;
}

std::optional<UpgradeLevels> ReadUpgradeRecord(const platform::Preferences& prefs) {
    if (!prefs.HasKey(kUpgradeRecordKey)) return std::nullopt;
    return DecodeUpgradeLevels(prefs.GetString(kUpgradeRecordKey));
}

std::optional<Purse> ReadPurseRecord(const platform::Preferences& prefs) {
    if (!prefs.HasKey(kPurseRecordKey)) return std::nullopt;
    return DecodePurse(prefs.GetString(kPurseRecordKey));
}

void WriteUpgradeRecord(platform::Preferences& prefs, const UpgradeLevels& levels) {
    prefs.SetString(kUpgradeRecordKey, EncodeUpgradeLevels(levels));
}

void WritePurseRecord(platform::Preferences& prefs, const Purse& purse) {
    prefs.SetString(kPurseRecordKey, EncodePurse(purse));
}

}  // namespace gw
