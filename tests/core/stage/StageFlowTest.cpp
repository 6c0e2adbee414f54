/*
 * These tests check how a stage's terrain strip is built, moved on and turned over to the boss.
 * Two rules are tried as plain functions: which bridge fits, and what each counted piece brings
 * about. The rest runs them in a scene, where a passing piece is freed and counted, and the count
 * starts boss time, appends pieces and summons the boss. A test fills look and pieces before Load
 * and sets canMove after it, since loading stops the strip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/stage/StageScene.h"
#include "content/stage/TerrainPiece.h"
#include "core/ProcessState.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "core/stage/StageRules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using content::TerrainPiece;
using gw::CountOutcome;
using gw::GameManager;
using gw::LevelGenerator;
using gw::MoveBg;
using platform::GameObject;
using platform::Harness;
using platform::Log;
using platform::LogLevel;
using platform::World;
using Look = MoveBg::stage;

// ---------------------------------------------------------------- rules

struct BridgeCase {
    // The look of the stage, the kind of the last piece in the strip and the terrain kind of the
    // boss together decide the bridge.
    Look look;
    int lastKind;
    int bossKind;
    const char* bridge;  // null: none
};

// The switch has no default, so a compiler can warn when a look is added without a name; the last
// return serves values outside the enum.
const char* LookName(Look look) {
    switch (look) {
        case Look::woods: return "woods";
        case Look::ice: return "ice";
        case Look::lava: return "lava";
        case Look::sea: return "sea";
        case Look::tropic: return "tropic";
        case Look::jungle: return "jungle";
        case Look::wasteland: return "wasteland";
        case Look::darkWoods: return "darkWoods";
    }
    return "?";
}

void PrintTo(const BridgeCase& c, std::ostream* os) {
    *os << LookName(c.look) << " last kind " << c.lastKind << " boss kind " << c.bossKind;
}

class BridgeTable : public ::testing::TestWithParam<BridgeCase> {};

// The null case is split off because EXPECT_STREQ on the name would hide whether a bridge was
// chosen at all.
TEST_P(BridgeTable, ChoosesTheBridgeByLookAndKinds) {
    const BridgeCase& c = GetParam();
    const char* chosen = gw::BridgeFor(c.look, c.lastKind, c.bossKind);
    if (c.bridge == nullptr) {
        EXPECT_EQ(chosen, nullptr);
    } else {
        ASSERT_NE(chosen, nullptr);
        EXPECT_STREQ(chosen, c.bridge);
    }
}

// For boss kind 2 the woods bridge follows last kinds 0, 3 and 5, but in the dark woods only 0 and
// 3. For boss kind 0 the second bridge follows 1, 2 and 4, in the woods alone. The other looks
// give none, even with pairs that work in the woods, and boss kind -1 gives none either.
INSTANTIATE_TEST_SUITE_P(
    WoodsDarkWoodsAndOthers, BridgeTable,
    ::testing::Values(BridgeCase{Look::darkWoods, 0, 2, gw::kBossBridge},
                      BridgeCase{Look::darkWoods, 3, 2, gw::kBossBridge}, BridgeCase{Look::darkWoods, 5, 2, nullptr},
                      BridgeCase{Look::darkWoods, 1, 0, nullptr}, BridgeCase{Look::darkWoods, 0, 0, nullptr},
                      BridgeCase{Look::woods, 0, 2, gw::kBossBridge}, BridgeCase{Look::woods, 3, 2, gw::kBossBridge},
                      BridgeCase{Look::woods, 5, 2, gw::kBossBridge}, BridgeCase{Look::woods, 1, 0, gw::kBossBridge2},
                      BridgeCase{Look::woods, 2, 0, gw::kBossBridge2}, BridgeCase{Look::woods, 4, 0, gw::kBossBridge2},
                      BridgeCase{Look::woods, 1, 2, nullptr}, BridgeCase{Look::woods, 0, 0, nullptr},
                      BridgeCase{Look::woods, 0, -1, nullptr}, BridgeCase{Look::ice, 0, 2, nullptr},
                      BridgeCase{Look::lava, 1, 0, nullptr}, BridgeCase{Look::sea, 3, 2, nullptr},
                      BridgeCase{Look::tropic, 2, 0, nullptr}, BridgeCase{Look::jungle, 5, 2, nullptr},
                      BridgeCase{Look::wasteland, 4, 0, nullptr}),
                         test_names::FromPrinted{});

// The inputs are the count, whether boss time has begun, whether the counted piece has a bridge's
// name, and whether a bridge was placed.
struct CountCase {
    int passed;
    bool bossTime;
    bool bridgeName;
    bool hasBridge;
    CountOutcome expected;
};

// With a chain of 8, boss time begins at count 6, two before the end. Count 8 summons the boss
// unless a bridge is in the strip; then the bridge does so when it passes, whatever the count. At
// count 6 the start of boss time wins over a bridge's name, but once boss time runs that count
// does nothing more.
TEST(CountedPiece, OutcomeFollowsTheCountWithTheDefaultChainOfEight) {
    const std::array cases{
        CountCase{5, false, false, false, CountOutcome::Nothing},
        CountCase{6, false, false, false, CountOutcome::EnterBossTime},
        CountCase{6, true, false, false, CountOutcome::Nothing},
        CountCase{6, false, true, false, CountOutcome::EnterBossTime},  // boss time comes first
        CountCase{7, true, false, true, CountOutcome::Nothing},
        CountCase{8, true, false, false, CountOutcome::SummonByCount},
        CountCase{8, true, false, true, CountOutcome::Nothing},  // the bridge will summon
        CountCase{9, true, true, true, CountOutcome::SummonAtBridge},
        CountCase{12, true, true, true, CountOutcome::SummonAtBridge},
        CountCase{9, true, false, false, CountOutcome::Nothing},
        CountCase{3, false, true, false, CountOutcome::SummonAtBridge},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(gw::CountedPieceOutcome(8, c.passed, c.bossTime, c.bridgeName, c.hasBridge), c.expected)
            << "passed " << c.passed << " bossTime " << c.bossTime << " bridge " << c.bridgeName;
    }
}

// ---------------------------------------------------------------- strips

constexpr std::array<const char*, 7> kChainNames{"Chain1", "Chain2", "Chain3", "Chain4", "Chain5", "Chain6", "Chain7"};
// Four names, so a strip can ask for at most four arena pieces.
constexpr std::array<const char*, 4> kArenaNames{"Arena1", "Arena2", "Arena3", "Arena4"};
constexpr float kShortPiece = 8.0f;  // short pieces keep the runs short

// The first piece and seven more of `chainKind`, each followed only by its own
// kind; `arenas` pieces of `bossKind` kept for boss time; and the two bridges.
std::vector<TerrainPiece> Strip(int chainKind, int bossKind, int arenas = 3) {
    std::vector<TerrainPiece> pieces;
    // The first piece is stored as taken because it already lies in the strip when the builder
    // starts, and the chain grows from it.
    pieces.push_back({.name = LevelGenerator::kFirstPieceName,
                      .kind = chainKind,
                      .follows = {chainKind},
                      .storedTaken = true,
                      .length = kShortPiece});
    for (const char* name : kChainNames) {
        pieces.push_back({.name = name, .kind = chainKind, .follows = {chainKind}, .length = kShortPiece});
    }
    // These are held back until boss time, so a test can tell by their availability which phase
    // placed them.
    for (int i = 0; i < arenas; ++i) {
        pieces.push_back({.name = kArenaNames[static_cast<std::size_t>(i)],
                          .kind = bossKind,
                          .follows = {bossKind},
                          .notAvailableUntilBoss = true,
                          .length = kShortPiece});
    }
    // Each bridge leads to one boss kind, this one to 2 and the next to 0. Their own kind 6 is in
    // no other piece's follows list, so ordinary chaining never picks them and they get in only by
    // the bridge rule.
    pieces.push_back(
        {.name = gw::kBossBridge, .kind = 6, .follows = {2}, .notAvailableUntilBoss = true, .length = kShortPiece});
    pieces.push_back(
        {.name = gw::kBossBridge2, .kind = 6, .follows = {0}, .notAvailableUntilBoss = true, .length = kShortPiece});
    return pieces;
}

// Goes through every root and not just the builder, because copies made for the chain are roots of
// their own.
std::vector<MoveBg*> AllPieces(Harness& h) {
    std::vector<MoveBg*> pieces;
    for (GameObject* root : h.world().roots()) root->GetComponentsInChildren(pieces, true);
    return pieces;
}

// A piece is taken from its placement until it passes, so this is the number of pieces in the
// strip at the moment, copies included.
int TakenPieces(Harness& h) {
    int taken = 0;
    for (MoveBg* piece : AllPieces(h)) taken += piece->isAvailable ? 0 : 1;
    return taken;
}

// Looks only below the builder, so it finds the pieces the scene was built with and not their
// copies.
MoveBg& Piece(const char* name) {
    platform::Transform* found = LevelGenerator::Instance()->transform().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found->gameObject().GetComponent<MoveBg>();
}

// Counts entries by a part of their text, whatever their level, so a test can tell one summons
// from two.
std::size_t LogCount(const std::string& fragment) {
    std::size_t count = 0;
    for (const auto& entry : Log::Entries()) count += entry.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// Holds an engine with a scene that has a camera and a builder but no boss banner. The scene is
// built from look and pieces at the time of Load, so changing them afterwards has no effect.
class StripTest : public ::testing::Test {
protected:
    // The count, the stage and canMove are statics that outlive a scene, so they are reset before
    // each test.
    void SetUp() override {
        gw::ResetProcessState();
        Log::SetEcho(false);
        Log::Clear();
        h.SetFrameTime(1.0f / 64.0f);
        h.engine().scenes().Add("Strip", 1, [this](World& w) {
            content::BuildCameraRig(w);
            content::BuildLevelGenerator(w, look, pieces);
        });
    }
    void TearDown() override { Log::SetEcho(true); }

    // Loads the strip; the boss's terrain kind is set before the chain is built.
    LevelGenerator& Load(int bossKind) {
        EXPECT_TRUE(h.LoadScene("Strip"));
        LevelGenerator& builder = *LevelGenerator::Instance();
        // Stands in for a boss's answer, as these tests register no boss templates. It must come
        // between loading and the first frame, because the builder starts in that frame.
        builder.currentBossAvailableTerrainType = bossKind;
        h.RunFrames(1);
        return builder;
    }

    // Runs frames until the count is reached or two minutes have gone by. Tests assert the result,
    // so a strip that stands still fails and does not hang.
    bool RunUntilPassed(int count) {
        return h.RunUntil([count] { return LevelGenerator::terrainsPassed >= count; }, 120.0f);
    }

    Harness h;
    Look look = Look::ice;
    std::vector<TerrainPiece> pieces;
};

TEST_F(StripTest, InitialChainPlacesEightPiecesEndToEnd) {
    pieces = Strip(0, 2);
    LevelGenerator& builder = Load(2);

    // Eight counts the first piece, so seven have been added to it.
    EXPECT_EQ(TakenPieces(h), 8);
    // Walk the strip from the first piece: each taken piece starts where another ends.
    MoveBg& first = Piece(LevelGenerator::kFirstPieceName);
    EXPECT_FLOAT_EQ(first.transform().position().y, -12.8f);
    std::vector<float> starts;
    for (MoveBg* piece : AllPieces(h)) {
        if (piece->isAvailable) continue;
        starts.push_back(piece->transform().position().y);
        EXPECT_FLOAT_EQ(piece->transform().position().x, 0.0f);
    }
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_FLOAT_EQ(starts[i], -12.8f + kShortPiece * static_cast<float>(i));
    }
    // The point where the next piece will be joined lies at the end of the eighth: -12.8 + 64 =
    // 51.2. Later placements depend on it.
    EXPECT_FLOAT_EQ(builder.snapObject->transform().position().y, -12.8f + 8 * kShortPiece);
    // Boss-only pieces and bridges stay out of the initial chain.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Piece(kArenaNames[i]).isAvailable) << kArenaNames[i];
    EXPECT_TRUE(Piece(gw::kBossBridge).isAvailable);
    EXPECT_TRUE(Piece(gw::kBossBridge2).isAvailable);
    EXPECT_TRUE(builder.bossPrepared());
}

// The chain needs eight pieces but only four are in stock, so the other four must be copies, each
// of them marked as taken.
TEST_F(StripTest, InitialChainCopiesAPieceWhenEveryFittingOneIsTaken) {
    pieces = Strip(0, 2);
    // Index 0 is the first piece and 1 to 7 are the chain, so this removes Chain4 to Chain7.
    pieces.erase(pieces.begin() + 4, pieces.begin() + 8);  // three chain pieces left besides the first
    Load(2);

    int copies = 0;
    for (GameObject* root : h.world().roots()) {
        // The stock pieces hang below the builder, so a root that carries a MoveBg itself must be
        // a copy.
        if (root->GetComponent<MoveBg>() != nullptr) {
            ++copies;
            EXPECT_NE(root->name.find("(Clone)"), std::string::npos);
            EXPECT_FALSE(root->GetComponent<MoveBg>()->isAvailable);
        }
    }
    EXPECT_EQ(copies, 4);
    EXPECT_EQ(TakenPieces(h), 8);
}

TEST_F(StripTest, InitialChainWithNoFittingPieceEndsAndSaysSo) {
    pieces = Strip(0, 2);
    // Only the first piece's followers are changed, so the search fails at the very first step.
    pieces[0].follows = {5};  // no piece of kind 5 anywhere
    LevelGenerator& builder = Load(2);

    EXPECT_EQ(TakenPieces(h), 1);
    EXPECT_EQ(builder.activeTerrain->name, LevelGenerator::kFirstPieceName);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "initial chain"));
    // Copying helps only when a fitting piece exists but is taken; here none exists, so no copy
    // may be made.
    for (GameObject* root : h.world().roots()) EXPECT_EQ(root->GetComponent<MoveBg>(), nullptr);
}

TEST_F(StripTest, StripWaitsBehindTheStartCircle) {
    pieces = Strip(0, 2);
    // Set before Load on purpose: the start of the scene has to clear it, or the strip would move
    // before the start circle is done.
    GameManager::canMove = true;  // left over from an earlier scene
    Load(2);
    EXPECT_FALSE(GameManager::canMove);
    // Two seconds are ample for movement to show in the manager's height or in the count.
    h.Run(2.0f);
    EXPECT_FLOAT_EQ(GameManager::Instance()->transform().position().y, 0.0f);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
}

// The strip starts with eight taken pieces and each counted piece frees one. The first five append
// nothing, which leaves 3, and the sixth leaves 2. From then on one is freed and one appended each
// time, so the number stays at 2.
TEST_F(StripTest, BossTimeBeginsAtTheSixthCountedPieceWhichAppendsNothing) {
    pieces = Strip(0, 2);
    Load(2);
    // Set after Load, which puts it back to false; without it no piece would ever pass.
    GameManager::canMove = true;

    ASSERT_TRUE(RunUntilPassed(5));
    EXPECT_FALSE(GameManager::Instance()->bossTime);
    EXPECT_EQ(TakenPieces(h), 3);

    ASSERT_TRUE(RunUntilPassed(6));
    EXPECT_TRUE(GameManager::Instance()->bossTime);
    EXPECT_EQ(TakenPieces(h), 2);  // ice: no bridge, nothing appended

    // From the seventh on every counted piece appends one.
    for (int count = 7; count <= 10; ++count) {
        ASSERT_TRUE(RunUntilPassed(count));
        EXPECT_EQ(TakenPieces(h), 2) << count;
    }
}

// A freed piece stays below the view until it is placed again, so the position alone would count
// it in every frame. One more second of running must leave the count at 1.
TEST_F(StripTest, APieceIsCountedOncePerPlacement) {
    pieces = Strip(0, 2);
    Load(2);
    GameManager::canMove = true;
    ASSERT_TRUE(RunUntilPassed(1));
    // The first piece stays below the view, free: it is not counted again.
    h.Run(1.0f);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 1);
    EXPECT_TRUE(Piece(LevelGenerator::kFirstPieceName).isAvailable);
}

struct BridgeStripCase {
    Look look;
    int chainKind;
    int bossKind;
    const char* bridge;  // null: none
    // Nine with a bridge, because it is placed behind the eight pieces of the first chain and so
    // is the ninth to pass; eight without one.
    int summonedAt;      // the counted piece that summons the boss
};

void PrintTo(const BridgeStripCase& c, std::ostream* os) {
    *os << LookName(c.look) << " chain kind " << c.chainKind << " boss kind " << c.bossKind;
}

class BridgeStrip : public StripTest, public ::testing::WithParamInterface<BridgeStripCase> {};

// Runs the strip through boss time for one look and pair of kinds, checking first the placing of
// the bridge and then the one count at which the boss is summoned.
TEST_P(BridgeStrip, BossIsSummonedOnceAtTheBridgeOrTheEighthPiece) {
    const BridgeStripCase& c = GetParam();
    // Both members are read while the scene is built, so they come before Load.
    look = c.look;
    pieces = Strip(c.chainKind, c.bossKind);
    LevelGenerator& builder = Load(c.bossKind);
    GameManager::canMove = true;

    // Six is the count at which boss time begins and the bridge is chosen, so it can be looked at
    // here before anything is put behind it.
    ASSERT_TRUE(RunUntilPassed(6));
    EXPECT_EQ(MoveBg::hasBridge, c.bridge != nullptr);
    // The bridge the case names is placed at the end of the strip; the other
    // (both, without one) stays free.
    for (const char* bridge : {gw::kBossBridge, gw::kBossBridge2}) {
        const bool placed = c.bridge != nullptr && std::string(c.bridge) == bridge;
        EXPECT_EQ(Piece(bridge).isAvailable, !placed) << bridge;
        EXPECT_EQ(builder.activeTerrain->name == bridge, placed) << bridge;
    }

    // One piece earlier nothing may have been summoned; this pins the exact count and not just the
    // fact that it happens.
    ASSERT_TRUE(RunUntilPassed(c.summonedAt - 1));
    EXPECT_FALSE(builder.bossSummoned());
    ASSERT_TRUE(RunUntilPassed(c.summonedAt));
    EXPECT_TRUE(builder.bossSummoned());

    // Three more pieces give a second summons the chance to show in the log.
    ASSERT_TRUE(RunUntilPassed(c.summonedAt + 3));
    EXPECT_EQ(LogCount("is called"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Looks, BridgeStrip,
                         ::testing::Values(BridgeStripCase{Look::woods, 1, 0, gw::kBossBridge2, 9},
                                           BridgeStripCase{Look::woods, 0, 2, gw::kBossBridge, 9},
                                           BridgeStripCase{Look::darkWoods, 3, 2, gw::kBossBridge, 9},
                                           BridgeStripCase{Look::darkWoods, 5, 2, nullptr, 8},
                                           BridgeStripCase{Look::woods, 1, 2, nullptr, 8},
                                           BridgeStripCase{Look::ice, 0, 2, nullptr, 8},
                                           BridgeStripCase{Look::lava, 1, 0, nullptr, 8}),
                         test_names::FromPrinted{});

TEST_F(StripTest, ALaterPieceNamedBridgeDoesNotSummonAgain) {
    // With no arena pieces, the crossing added next is the only stock piece of the boss's kind, so
    // boss time has to choose it.
    pieces = Strip(0, 3, 0);
    pieces.push_back(
        {.name = "OldBridgeCrossing", .kind = 3, .follows = {3}, .notAvailableUntilBoss = true, .length = kShortPiece});
    LevelGenerator& builder = Load(3);
    GameManager::canMove = true;

    // In the ice look no bridge is placed at count 6, so the eighth piece itself does the
    // summoning.
    ASSERT_TRUE(RunUntilPassed(8));
    EXPECT_TRUE(builder.bossSummoned());
    EXPECT_TRUE(MoveBg::hasBridge);  // set by the count rule
    // The crossing was appended at the seventh count and passes now.
    ASSERT_TRUE(RunUntilPassed(10));
    // The crossing comes ninth and its name asks for another summons. The builder turns that down
    // with a log entry, so one real call and at least one refusal are expected.
    EXPECT_EQ(LogCount("is called"), 1u);
    EXPECT_GE(LogCount("already summoned"), 1u);
}

TEST_F(StripTest, APlacedBridgeIsNotMoved) {
    look = Look::woods;
    pieces = Strip(1, 0);
    LevelGenerator& builder = Load(0);
    MoveBg& bridge = Piece(gw::kBossBridge2);
    // The builder goes by this flag alone, so the bridge counts as placed without being moved into
    // the strip.
    bridge.isAvailable = false;  // as if it were already in the strip ahead
    const platform::Vector3 where = bridge.transform().position();
    GameObject* last = builder.activeTerrain.Get();

    builder.RepositionTerrainForBoss(Look::woods);

    EXPECT_FLOAT_EQ(bridge.transform().position().x, where.x);
    EXPECT_FLOAT_EQ(bridge.transform().position().y, where.y);
    // The end of the strip must not change either, or the next piece would be joined to the wrong
    // one. The flag for a bridge is still set, since one lies ahead.
    EXPECT_EQ(builder.activeTerrain.Get(), last);
    EXPECT_TRUE(MoveBg::hasBridge);
}

// Kinds 0 -> 1 -> 2 -> 3 -> 0 in turn, four pieces of each.
std::vector<TerrainPiece> CycleStrip() {
    // Built once and kept for the whole run, so the strings outlive the list that is returned.
    static const std::array<std::array<std::string, 4>, 4> names = [] {
        std::array<std::array<std::string, 4>, 4> n;
        for (int kind = 0; kind < 4; ++kind) {
            for (int i = 0; i < 4; ++i) n[kind][i] = "Kind" + std::to_string(kind) + "_" + std::to_string(i);
        }
        return n;
    }();
    std::vector<TerrainPiece> pieces;
    // The first piece has kind 0 as well, so the chain goes on with kind 1.
    pieces.push_back({.name = LevelGenerator::kFirstPieceName, .kind = 0, .follows = {1}, .storedTaken = true});
    for (int kind = 0; kind < 4; ++kind) {
        for (const std::string& name : names[static_cast<std::size_t>(kind)]) {
            // The remainder closes the circle: kind 3 is followed by kind 0. Each piece has just
            // one possible follower, so the order of kinds is fixed even where the choice among
            // four pieces is not.
            pieces.push_back({.name = name, .kind = kind, .follows = {(kind + 1) % 4}});
        }
    }
    return pieces;
}

// The eight pieces of the first chain run 0, 1, 2, 3 twice, so the last has kind 3 and would be
// followed by 0. In boss time the boss's kind decides instead, and both new pieces must have kind
// 2.
TEST_F(StripTest, BossTimeChainingFollowsTheBossKind) {
    pieces = CycleStrip();
    LevelGenerator& builder = Load(2);
    for (int i = 0; i < 2; ++i) {
        // Read before the call, which moves the joining point on to the end of the new piece.
        const float end = builder.snapObject->transform().position().y;
        builder.RepositionSingleTerrainForBoss();
        EXPECT_EQ(builder.activeTerrainProperties->TerrainType, 2) << "whatever the last piece";
        EXPECT_FLOAT_EQ(builder.activeTerrain->transform().position().y, end);
    }
}

// With the boss kind open, the last piece's followers decide again. Starting after kind 3, the
// four new pieces have kinds 0, 1, 2 and 3.
TEST_F(StripTest, BossTimeChainingOfAnyKindFollowsTheLastPiece) {
    pieces = CycleStrip();
    LevelGenerator& builder = Load(gw::kAnyTerrainType);
    for (int i = 0; i < 4; ++i) {
        // Worked out before the call, because the call makes the new piece the last one.
        const int expected = (builder.activeTerrainProperties->TerrainType + 1) % 4;
        builder.RepositionSingleTerrainForBoss();
        EXPECT_EQ(builder.activeTerrainProperties->TerrainType, expected);
    }
}

TEST_F(StripTest, BossTimeWithNoCandidateAppendsNothingAndSaysSo) {
    pieces = CycleStrip();
    // No piece has kind 9, so the search must come up empty. The first chain is built all the
    // same, as the boss's kind plays no part in it.
    LevelGenerator& builder = Load(9);
    GameObject* last = builder.activeTerrain.Get();
    GameObject* end = builder.snapObject.Get();
    builder.RepositionSingleTerrainForBoss();
    // Both the last piece and the joining point must stay, so that a later placement can still go
    // on from a valid end.
    EXPECT_EQ(builder.activeTerrain.Get(), last);
    EXPECT_EQ(builder.snapObject.Get(), end);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "boss time"));
}

TEST_F(StripTest, PiecesOfLaterStagesAreLeftOut) {
    pieces = Strip(0, 2);
    // Indexes 1 to 7 are the chain pieces. The first piece keeps its default and remains the only
    // one that fits.
    for (std::size_t i = 1; i < 8; ++i) pieces[i].minimumStage = 2;
    Load(2);
    // On stage 1 only the first piece fits: the chain is made of its copies.
    for (std::size_t i = 0; i < kChainNames.size(); ++i) EXPECT_TRUE(Piece(kChainNames[i]).isAvailable) << kChainNames[i];
    // The first piece and seven copies of it make up the usual eight.
    EXPECT_EQ(TakenPieces(h), 8);
}

}  // namespace
