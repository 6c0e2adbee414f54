/*
 * Decides how a stage leads up to its boss and what clearing it leaves behind. CountedPieceOutcome
 * turns the piece counts into the next step, and BridgeFor looks up the bridge for boss time in a
 * small table. The boss kind follows from the stage number, its level is kept in range. No state
 * is held here; the record functions work on the Preferences passed in.
 */
#include "core/stage/StageRules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "core/profile/SaveStrings.h"
#include "platform/Preferences.h"

namespace gw {

namespace {

struct BridgeRule {
    MoveBg::stage look;
    std::array<int, 3> lastKinds;
    std::size_t lastKindCount;
    int bossKind;
    const char* bridge;

    std::span<const int> kinds() const { return {lastKinds.data(), lastKindCount}; }
};

// Only the two woods looks have bridges; every other case gets none.
constexpr std::array<BridgeRule, 3> kBridgeRules{{
    {MoveBg::stage::darkWoods, {0, 3, 0}, 2, 2, kBossBridge},
    {MoveBg::stage::woods, {0, 3, 5}, 3, 2, kBossBridge},
    {MoveBg::stage::woods, {1, 2, 4}, 3, 0, kBossBridge2},
}};

}  // namespace

const char* BridgeFor(MoveBg::stage look, int lastPieceKind, int bossTerrainKind) {
    // Without a kind to lead to, a bridge would only delay the boss.
    if (bossTerrainKind == kAnyTerrainType) return nullptr;
    // A row that misses does not end the search: woods with last kind 1 and boss kind 0 passes two
    // rows and takes kBossBridge2, while last kind 1 with boss kind 2 gets none.
    for (const BridgeRule& rule : kBridgeRules) {
        if (rule.look != look || rule.bossKind != bossTerrainKind) continue;
        for (int kind : rule.kinds()) {
            if (kind == lastPieceKind) return rule.bridge;
        }
    }
    return nullptr;
}

// With a chain of 10, 8 passed enters boss time and 10 passed summons the boss when there is no
// bridge. The first test wins, so a bridge piece counted at 8 does not summon.
CountOutcome CountedPieceOutcome(int piecesInChain, int terrainsPassed, bool bossTime, bool pieceIsBridge,
                                 bool hasBridge) {
    // Two pieces before the end of the initial chain: the boss bridge, if any,
    // still fits in before the strip runs out.
    if (piecesInChain == terrainsPassed + 2) return bossTime ? CountOutcome::Nothing : CountOutcome::EnterBossTime;
    if (pieceIsBridge) return CountOutcome::SummonAtBridge;
    if (terrainsPassed == piecesInChain && !hasBridge) return CountOutcome::SummonByCount;
    return CountOutcome::Nothing;
}

const BossKindValues& BossKindFor(int stage) {
    switch (stage % 3) {
        case 1: return ValuesOf(BossKind::Plane);
        case 2: return ValuesOf(BossKind::Ship);
        default: return ValuesOf(BossKind::Tank);
    }
}

std::string BossTemplatePath(const BossKindValues& kind, int level) {
    return kind.templatePrefix + std::to_string(std::clamp(level, kLowestBossLevel, kHighestBossLevel));
}

int NextBossLevel(int level) {
    // Clamping to 1..2 before adding keeps the result in range: 0 gives 2, and 3 stays 3.
    return std::clamp(level, kLowestBossLevel, kHighestBossLevel - 1) + 1;
}

int StageClearBonus(int stage) {
    // Multiplied in 64 bits because stage 10737419 times 200 no longer fits an int; a negative
    // stage pays 0.
    const long long bonus = static_cast<long long>(std::max(stage, 0)) * kStageClearBonusPerStage;
    return static_cast<int>(std::min<long long>(bonus, INT_MAX));
}

int RecordedHighestStage(const platform::Preferences& prefs) {
    if (!prefs.HasKey(kMaxStageKey) || !prefs.HasKey(kMaxStageShadowKeyA) ||
        !prefs.HasKey(kMaxStageShadowKeyB)) {
        return 1;
    }
    const std::int64_t stored = prefs.GetInt(kMaxStageKey);
    const bool agreesA = prefs.GetInt(kMaxStageShadowKeyA) == stored + kMaxStageShadowAddendA;
    const bool agreesB = prefs.GetInt(kMaxStageShadowKeyB) == stored + kMaxStageShadowAddendB;
    return agreesA && agreesB ? static_cast<int>(stored) : 1;
}

bool RecordHighestStage(platform::Preferences& prefs, int clearedStage) {
    // An absent or disagreeing record reads as 1, so stage 2 is the lowest that gets written over
    // it.
    if (RecordedHighestStage(prefs) >= clearedStage) return false;
    WriteHighestStage(prefs, clearedStage);
    return true;
}

void WriteHighestStage(platform::Preferences& prefs, int stage) {
    prefs.SetInt(kMaxStageKey, stage);
    prefs.SetInt(kMaxStageShadowKeyA, SaturatingAdd(stage, kMaxStageShadowAddendA));
    prefs.SetInt(kMaxStageShadowKeyB, SaturatingAdd(stage, kMaxStageShadowAddendB));
}

}  // namespace gw
