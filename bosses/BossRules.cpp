/*
 * Works out the numbers of a boss fight as pure functions: set-up bonuses, grade, bar fill, hits
 * and wave ranges. Nothing is stored, so a caller must keep the returned values itself.
 */
#include "bosses/BossRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gw {

namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// Truncated toward zero, held within int.
int TruncateToInt(float value) {
    // Infinity becomes the largest int; NaN and minus infinity fail the comparison and give 0.
    if (!std::isfinite(value)) return value > 0.0f ? std::numeric_limits<int>::max() : 0;
    return ClampToInt(static_cast<std::int64_t>(std::trunc(static_cast<double>(value))));
}

}  // namespace

// With the default factors and gun level 5, stage 9 gives 1300 - 100 = 1200, and stage 12 gives
// 15600 / 9 = 1733.33, cut to 1733, less 100 = 1633.
int PartBonus(int stage, int mainGunLevel, int factorX, int factorY) {
    const std::int64_t perLevel = static_cast<std::int64_t>(factorX) * mainGunLevel;
    if (stage <= kLastStageOfFlatBonus) return ClampToInt(factorY + perLevel);
    // The whole-number product, then a float division by 9.
    const std::int64_t product = static_cast<std::int64_t>(factorY) * stage;
    const float grown = static_cast<float>(product) / 9.0f;
    return ClampToInt(TruncateToInt(grown) + perLevel);
}

int MainGunBonus(int stage, int mainGunLevel, int factorX, int factorY) {
    const float base = 1.5f * static_cast<float>(factorY);
    if (stage <= kLastStageOfFlatBonus) {
        // Here the sum is truncated, while the later stages truncate the grown base before adding
        // the level's share; with a fractional base and a negative sum the two orders differ by
        // one.
        return TruncateToInt(base + static_cast<float>(factorX * mainGunLevel));
    }
    const float grown = base * static_cast<float>(stage) / 9.0f;
    return ClampToInt(TruncateToInt(grown) + static_cast<std::int64_t>(factorX) * mainGunLevel);
}

int BossGrade(int bossLevel) { return std::clamp(bossLevel, kLowestBossGrade, kHighestBossGrade); }

float HealthFill(int health, int healthStart) {
    if (healthStart <= 0) return 0.0f;
    const float share = static_cast<float>(health) / static_cast<float>(healthStart);
    return std::clamp(share, 0.0f, 1.0f);
}

PartHit ApplyPartHit(int partHealth, int pool, int damage) {
    if (partHealth <= 0 || damage <= 0) return {partHealth, pool, false};
    if (damage < partHealth) return {partHealth - damage, pool - damage, false};
    // The part keeps its negative remainder, the pool does not pay for it: part 30, pool 100,
    // damage 50 leaves -20 and 70.
    return {partHealth - damage, pool - partHealth, true};
}

WaveRange WaveIndices(const WaveSizes& sizes, BossWave wave) {
    switch (wave) {
        case BossWave::First: return {0, sizes.first};
        case BossWave::Second: return {sizes.first, sizes.first + sizes.second};
        case BossWave::Third: break;
    }
    // The third wave starts where the second ends: with sizes 4 and 2 the ranges are [0, 4), [4,
    // 6) and from 6 on.
    return {sizes.first + sizes.second, sizes.total()};
}

int WaveSize(const WaveSizes& sizes, BossWave wave) {
    const WaveRange range = WaveIndices(sizes, wave);
    return range.end - range.begin;
}

}  // namespace gw
