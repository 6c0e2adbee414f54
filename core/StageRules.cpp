#include "core/StageRules.h"

#include <array>
#include <span>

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
    for (const BridgeRule& rule : kBridgeRules) {
        if (rule.look != look || rule.bossKind != bossTerrainKind) continue;
        for (int kind : rule.kinds()) {
            if (kind == lastPieceKind) return rule.bridge;
        }
    }
    return nullptr;
}

CountOutcome CountedPieceOutcome(int piecesInChain, int terrainsPassed, bool bossTime, bool pieceIsBridge,
                                 bool hasBridge) {
    // Two pieces before the end of the initial chain: the boss bridge, if any,
    // still fits in before the strip runs out.
    if (piecesInChain == terrainsPassed + 2) return bossTime ? CountOutcome::Nothing : CountOutcome::EnterBossTime;
    if (pieceIsBridge) return CountOutcome::SummonAtBridge;
    if (terrainsPassed == piecesInChain && !hasBridge) return CountOutcome::SummonByCount;
    return CountOutcome::Nothing;
}

}  // namespace gw
