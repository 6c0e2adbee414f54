#pragma once

#include "bosses/BossFamily.h"

namespace gw {

// The rules of a boss's health pool, waves and scroll, free of any scene.

// The defaults of the set-up bonus: a part gains factorY + factorX × the
// player's main-gun level, growing with the stage from stage 10 on.
inline constexpr int kBossFactorX = -20;
inline constexpr int kBossFactorY = 1300;
inline constexpr int kLastStageOfFlatBonus = 9;

// Added at set-up to every part kind but the main gun whose health is not 0.
// Stages 1 to 9: factorY + factorX × m; later, factorY × stage / 9 (truncated)
// + factorX × m.
int PartBonus(int stage, int mainGunLevel, int factorX = kBossFactorX, int factorY = kBossFactorY);

// The main gun's own bonus, worked in single-precision floats: one and a half
// times the part bonus's base.
int MainGunBonus(int stage, int mainGunLevel, int factorX = kBossFactorX, int factorY = kBossFactorY);

// The grade a template's `bossLevel` stands for: 1 to 3, a value outside
// clamped to the nearest.
int BossGrade(int bossLevel);

// The share of the pool left, for the bar: within 0..1, and 0 for a pool
// that started at 0 or below.
float HealthFill(int health, int healthStart);

// What a part and the pool hold after a hit of `damage` on the part: both lose
// the damage while the part outlives it; a hit that kills takes only what was
// left of the part off the pool. A part already at 0 or below, or a damage
// below 0, changes nothing.
struct PartHit {
    int partHealth = 0;
    int pool = 0;
    bool killed = false;  // this hit brought the part to 0 or below
};
PartHit ApplyPartHit(int partHealth, int pool, int damage);

// The indices of a wave in a grade's part list: [begin, end).
struct WaveRange {
    int begin = 0;
    int end = 0;
};
WaveRange WaveIndices(const WaveSizes& sizes, BossWave wave);
int WaveSize(const WaveSizes& sizes, BossWave wave);

// A burst of stars: from `min` to `max` - 1, drawn by `draw` (a random
// integer from its first argument up to, not including, its second); `min`
// alone when max is not above min.
template <class Draw>
int StarBurstCount(int min, int max, Draw&& draw) {
    return max > min ? draw(min, max) : min;
}

}  // namespace gw
