#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/stage/MoveBg.h"

namespace platform {
class Preferences;
}

namespace gw {

// The terrain kind of a boss that needs no particular kind (also the kind
// until a boss answers).
inline constexpr int kAnyTerrainType = -1;

// Names of the two bridge pieces, direct children of the stage builder.
inline constexpr const char* kBossBridge = "TerrainBossBridge";
inline constexpr const char* kBossBridge2 = "TerrainBossBridge2";

// The bridge a stage gets when boss time begins, from the look of the piece
// just counted, the kind of the strip's last piece and the terrain kind the
// boss needs; null when the stage gets none. A boss that takes any terrain
// (kind -1, also when no boss answered) needs no bridge to lead to it.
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

// ---------------------------------------------------------------- bosses

// The three bosses take turns by stage: 1, 4, 7... the plane, 2, 5, 8... the
// ship, 3, 6, 9... the tank.
enum class BossKind { Plane, Ship, Tank };

struct BossKindValues {
    BossKind kind;
    const char* templatePrefix;  // followed by the boss's level, 1 to 3
    int offsetAboveCamera;       // where the boss holds itself while it fights
    float depth;                 // its z
};

inline constexpr int kLowestBossLevel = 1;
inline constexpr int kHighestBossLevel = 3;

inline constexpr std::array<BossKindValues, 3> kBossKinds{{
    {BossKind::Plane, "Boss/BossPlaneHOLDER", 7, -19.5f},
    {BossKind::Ship, "Boss/BossShipHOLDER", 7, -21.0f},
    {BossKind::Tank, "Boss/BossTankHOLDER", 3, -30.0f},
}};

// The table row of a kind; the rows are in the kinds' order.
constexpr const BossKindValues& ValuesOf(BossKind kind) { return kBossKinds[static_cast<std::size_t>(kind)]; }
static_assert(ValuesOf(BossKind::Plane).kind == BossKind::Plane && ValuesOf(BossKind::Ship).kind == BossKind::Ship &&
              ValuesOf(BossKind::Tank).kind == BossKind::Tank);

// By the stage modulo 3: remainder 1 the plane, 2 the ship, anything else the
// tank. Preparation and placing both read it, so a boss is always placed as
// the kind it was made.
const BossKindValues& BossKindFor(int stage);

// "Boss/BossPlaneHOLDER2" and the like. A level outside 1..3 (a run state
// written wrongly) loads the nearest level that exists.
std::string BossTemplatePath(const BossKindValues& kind, int level);

// The level of that kind's next appearance: one higher, at most 3.
int NextBossLevel(int level);

// ---------------------------------------------------------------- stage clear

inline constexpr int kStageClearBonusPerStage = 200;

// 200 for each stage number, held at the top of int.
int StageClearBonus(int stage);

// The highest stage cleared, written by the stage clear. The power-up count
// asks only whether the key exists.
inline constexpr const char* kMaxStageKey = "MaxStage";
// "MaxStage" counts only while both its shadow keys agree with it; anything
// else (missing, tampered, half written) reads as 1.
inline constexpr const char* kMaxStageShadowKeyA = "ghE67+=as23";
inline constexpr const char* kMaxStageShadowKeyB = "Fsdfs+=as23";
inline constexpr int kMaxStageShadowAddendA = 3;
inline constexpr int kMaxStageShadowAddendB = 7;
int RecordedHighestStage(const platform::Preferences& prefs);

// Records `clearedStage` as the highest stage when it beats the recorded one
// (which counts only while both shadow keys agree with it), writing "MaxStage"
// and both shadow keys together. Does not save the store. True when a new
// record was written.
bool RecordHighestStage(platform::Preferences& prefs, int clearedStage);
// Writes `stage` as the highest stage with both shadow keys, whatever is
// stored. Does not save the store.
void WriteHighestStage(platform::Preferences& prefs, int stage);

}  // namespace gw
