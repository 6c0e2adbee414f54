#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace gw::balance {

// Every upgrade runs from level 0 to level 10; each table has one entry per level.
inline constexpr int kMinLevel = 0;
inline constexpr int kMaxLevel = 10;
inline constexpr std::size_t kLevelCount = kMaxLevel - kMinLevel + 1;

template <class T>
using LevelTable = std::array<T, kLevelCount>;

inline constexpr LevelTable<int> mainGunDamageValues{50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300};
// The wing and side guns are balanced alike today, but they are tuned apart, so
// they keep a table each.
inline constexpr LevelTable<int> wingGunDamageValues{0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115};
inline constexpr LevelTable<int> sideGunDamageValues{0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115};
// Entry 1 also sets the enemies' shot damage and the mace damage, whatever the
// player's own health level.
inline constexpr LevelTable<int> healthValues{1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
inline constexpr LevelTable<int> armorValues{0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
inline constexpr LevelTable<float> magnetDurationValues{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline constexpr LevelTable<float> shieldDurationValues{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline constexpr LevelTable<float> doubleStarsDurationValues{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline constexpr LevelTable<int> bombDamageValues{0, 150, 200, 250, 300, 375, 450, 525, 600, 700, 800};
inline constexpr LevelTable<int> laserDamageValues{0, 30, 45, 60, 75, 90, 105, 120, 135, 150, 180};
inline constexpr LevelTable<int> teslaDamageValues{0, 15, 25, 35, 45, 55, 65, 75, 85, 95, 120};
inline constexpr LevelTable<int> bladesDamageValues{0, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};

// A level that strayed out of range (a bad hangar write, a future level cap)
// reads the nearest end of the table instead of memory beyond it.
constexpr int ClampLevel(int level) { return std::clamp(level, kMinLevel, kMaxLevel); }

template <class T>
constexpr T AtLevel(const LevelTable<T>& table, int level) {
    return table[static_cast<std::size_t>(ClampLevel(level) - kMinLevel)];
}

}  // namespace gw::balance
