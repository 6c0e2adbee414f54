#include "enemies/SetEnemyWaveRules.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/RandomSource.h"

namespace gw {

namespace {

// Stages come in pairs (1-2, 3-4, ...); from 13 on they all read as 13.
constexpr int kStageBrackets = 7;

std::size_t StageBracket(int stage) {
    const int bracket = std::clamp((stage - 1) / 2, 0, kStageBrackets - 1);
    return static_cast<std::size_t>(bracket);
}

constexpr NumberRange kNone{};

// Terrain counts 0 to 2: always basic, the last number by stage bracket.
constexpr std::array<int, kStageBrackets> kEarlyBasicLast{5, 8, 11, 14, 17, 20, 24};

// Terrain counts 3 to 6: the basic numbers start at twice the count.
struct MiddleRow {
    int levelLast;
    int basicLast;
    int intermediateLast;
    int advancedLast;  // 0: no advanced waves yet
};
constexpr std::array<MiddleRow, kStageBrackets> kMiddleRows{{
    {2, 15, 5, 0},
    {2, 17, 5, 0},
    {2, 19, 7, 0},
    {2, 20, 10, 0},
    {3, 21, 13, 2},
    {3, 22, 8, 4},
    {3, 24, 20, 5},
}};

// Terrain counts 7 and 8: the stage's hardest waves.
struct LateRow {
    int levelLast;
    NumberRange basic;
    NumberRange intermediate;
    NumberRange advanced;
};
constexpr std::array<LateRow, kStageBrackets> kLateRows{{
    {2, {5, 24}, {1, 5}, kNone},
    {2, {14, 24}, {1, 8}, kNone},
    {3, {17, 24}, {1, 11}, {1, 5}},
    {3, {20, 24}, {1, 14}, {1, 6}},
    {3, {23, 24}, {1, 17}, {4, 7}},
    {3, {18, 24}, {4, 19}, {5, 8}},
    {3, {19, 24}, {5, 22}, {6, 10}},
}};

// A uniform pick from a range through the engine's integer draw, whose upper
// bound is excluded.
int DrawFrom(NumberRange range, platform::RandomSource& random) { return random.Range(range.first, range.last + 1); }

}  // namespace

NumberRange WaveDraw::NumbersOf(int waveLevel) const {
    switch (waveLevel) {
        case kWaveLevelBasic:
            return basic;
        case kWaveLevelIntermediate:
            return intermediate;
        default:
            return advanced;
    }
}

std::optional<WaveDraw> WaveDrawFor(int stage, int terrainsPassed) {
    if (terrainsPassed > kLastDrawingTerrainCount) return std::nullopt;
    const std::size_t bracket = StageBracket(stage);
    if (terrainsPassed <= 2) {
        return WaveDraw{.level = {kWaveLevelBasic, kWaveLevelBasic},
                        .basic = {1, kEarlyBasicLast[bracket]},
                        .intermediate = kNone,
                        .advanced = kNone};
    }
    if (terrainsPassed <= 6) {
        const MiddleRow& row = kMiddleRows[bracket];
        return WaveDraw{.level = {kWaveLevelBasic, row.levelLast},
                        .basic = {2 * terrainsPassed, row.basicLast},
                        .intermediate = {1, row.intermediateLast},
                        .advanced = row.advancedLast > 0 ? NumberRange{1, row.advancedLast} : kNone};
    }
    const LateRow& row = kLateRows[bracket];
    return WaveDraw{.level = {kWaveLevelBasic, row.levelLast},
                    .basic = row.basic,
                    .intermediate = row.intermediate,
                    .advanced = row.advanced};
}

int DrawNumberExcept(NumberRange range, int excluded, platform::RandomSource& random) {
    if (range.size() <= 1) return range.first;  // nothing else to offer
    if (!range.Contains(excluded)) return DrawFrom(range, random);
    // One value fewer to choose from; those from the excluded one on shift up by one.
    const int drawn = random.Range(range.first, range.last);
    return drawn >= excluded ? drawn + 1 : drawn;
}

WaveChoice DrawWave(const WaveDraw& draw, int previousNumber, platform::RandomSource& random) {
    WaveChoice choice;
    choice.level = draw.level.size() > 1 ? DrawFrom(draw.level, random) : draw.level.first;
    choice.number = DrawNumberExcept(draw.NumbersOf(choice.level), previousNumber, random);
    return choice;
}

std::string WaveTemplatePath(int waveLevel, int number) {
    const char* levelPath = waveLevel == kWaveLevelBasic          ? kBasicWavePath
                            : waveLevel == kWaveLevelIntermediate ? kIntermediateWavePath
                                                                  : kAdvancedWavePath;
    return std::string(kWavePathRoot) + levelPath + std::to_string(number);
}

bool WaveIsRecoloured(int waveLevel, int number) {
    switch (waveLevel) {
        case kWaveLevelBasic:
            return (number >= 1 && number <= 16) || number == 24;
        case kWaveLevelIntermediate:
            return number == 6 || number == 7 || number == 8 || number == 10;
        default:
            return number == 2;
    }
}

}  // namespace gw
