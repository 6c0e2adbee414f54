#pragma once

#include "core/MoveBg.h"

namespace gw {

// Names of the two bridge pieces, direct children of the stage builder.
inline constexpr const char* kBossBridge = "TerrainBossBridge";
inline constexpr const char* kBossBridge2 = "TerrainBossBridge2";

// The bridge a stage gets when boss time begins, from the look of the piece
// just counted, the kind of the strip's last piece and the terrain kind the
// boss needs; null when the stage gets none.
const char* BridgeFor(MoveBg::stage look, int lastPieceKind, int bossTerrainKind);

// What counting one more terrain piece leads to, once the piece is freed and
// `terrainsPassed` already includes it.
enum class CountOutcome {
    Nothing,
    EnterBossTime,   // attach the bridge (if any) and set boss time
    SummonAtBridge,  // a bridge piece has passed
    SummonByCount,   // the last piece of the initial chain has passed in a stage without a bridge
};

CountOutcome CountedPieceOutcome(int piecesInChain, int terrainsPassed, bool bossTime, bool pieceIsBridge,
                                 bool hasBridge);

}  // namespace gw
