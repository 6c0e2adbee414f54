#pragma once

#include <optional>
#include <string>

namespace platform {
class RandomSource;
}

namespace gw {

// ---------------------------------------------------------------------------
// Rules of the wave points, free of any scene.

// A range of whole numbers, both ends possible outcomes. Empty when last < first.
struct NumberRange {
    int first = 0;
    int last = -1;

    constexpr bool empty() const { return last < first; }
    constexpr int size() const { return empty() ? 0 : last - first + 1; }
    constexpr bool Contains(int value) const { return value >= first && value <= last; }
    friend constexpr bool operator==(NumberRange, NumberRange) = default;
};

// The wave levels as the wave points store them; 0 before a point's first draw.
inline constexpr int kWaveLevelNone = 0;
inline constexpr int kWaveLevelBasic = 1;
inline constexpr int kWaveLevelIntermediate = 2;
inline constexpr int kWaveLevelAdvanced = 3;

// How many wave templates of each level exist.
inline constexpr int kBasicWaveCount = 24;
inline constexpr int kIntermediateWaveCount = 22;
inline constexpr int kAdvancedWaveCount = 10;

// Beyond this terrain count (boss time keeps counting pieces) nothing is drawn.
inline constexpr int kLastDrawingTerrainCount = 8;

// What a wave point may draw at a stage and terrain count: first the level,
// then a number from that level's range. A level that cannot come out has an
// empty range.
struct WaveDraw {
    NumberRange level;
    NumberRange basic;
    NumberRange intermediate;
    NumberRange advanced;

    NumberRange NumbersOf(int waveLevel) const;
    friend constexpr bool operator==(const WaveDraw&, const WaveDraw&) = default;
};

// nullopt above terrain count 8: the point reuses what was drawn last.
std::optional<WaveDraw> WaveDrawFor(int stage, int terrainsPassed);

struct WaveChoice {
    int level = kWaveLevelNone;
    int number = 0;
};

// Draws the level, then a number that differs from `previousNumber` (the
// number drawn last by any wave point, whatever its level). One draw among the
// other numbers, which gives the same odds as drawing again until it differs
// and cannot spin when a range holds nothing else.
WaveChoice DrawWave(const WaveDraw& draw, int previousNumber, platform::RandomSource& random);

// A number of `range` other than `excluded` (when the range offers another one).
int DrawNumberExcept(NumberRange range, int excluded, platform::RandomSource& random);

// "EnemyWaves/Basic/EnemyWaveBasic7" and the like; any level but basic and
// intermediate reads as advanced, also a point that has never drawn.
inline constexpr const char* kWavePathRoot = "EnemyWaves/";
inline constexpr const char* kBasicWavePath = "Basic/EnemyWaveBasic";
inline constexpr const char* kIntermediateWavePath = "Intermediate/EnemyWaveIntermediate";
inline constexpr const char* kAdvancedWavePath = "Advanced/EnemyWaveAdvanced";
std::string WaveTemplatePath(int waveLevel, int number);

// ---------------------------------------------------------------------------
// Goblin colours (the tier itself is the enemy's rule, beside Enemy).

// Only the waves of plain goblin planes take the tier's colours; the others
// keep their template's looks.
bool WaveIsRecoloured(int waveLevel, int number);

}  // namespace gw
