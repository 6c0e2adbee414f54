/*
 * These tests check the stage rules as plain functions first, then play the boss summons and the
 * stage clear through a small scene. A probe boss stands in for the real ones: the builder
 * messages it by name, it answers, and each message lands in the shared list handShake with the
 * state of that moment. Stage, boss levels, score and dialog flags are process-wide statics, so
 * SetUp resets them, and a test sets stage, levels and templates before Load, because the boss is
 * made while the scene starts. Time then has to be run forward for the banner to call the boss in.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bosses/DialogTovik.h"
#include "content/bosses/BossTable.h"
#include "content/bosses/Bosses.h"
#include "content/stage/StageScene.h"
#include "content/stage/TerrainPiece.h"
#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "enemies/Enemy.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Preferences.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::BossKind;
using gw::LevelGenerator;
using gw::TovikPlane;
using platform::GameObject;
using platform::Harness;
using platform::Log;
using platform::LogLevel;
using platform::World;

// ---------------------------------------------------------------- rules

struct KindCase {
    // The stage is the input; the other three fields are the values the rule must give for it.
    int stage;
    BossKind kind;
    int offset;
    float depth;
};

// Stages 1, 4 and 7 share one row of values, 2 and 5 the next, 3, 6 and 30 the last. Stage 30
// leaves remainder 0 like stage 3, so it must give the tank at offset 3 and depth -30.
TEST(BossRules, KindOffsetAndDepthFollowTheStageModuloThree) {
    const std::array cases{
        KindCase{1, BossKind::Plane, 7, -19.5f}, KindCase{2, BossKind::Ship, 7, -21.0f},
        KindCase{3, BossKind::Tank, 3, -30.0f},  KindCase{4, BossKind::Plane, 7, -19.5f},
        KindCase{5, BossKind::Ship, 7, -21.0f},  KindCase{6, BossKind::Tank, 3, -30.0f},
        KindCase{7, BossKind::Plane, 7, -19.5f}, KindCase{30, BossKind::Tank, 3, -30.0f},
    };
    for (const KindCase& c : cases) {
        const gw::BossKindValues& values = gw::BossKindFor(c.stage);
        EXPECT_EQ(values.kind, c.kind) << "stage " << c.stage;
        EXPECT_EQ(values.offsetAboveCamera, c.offset) << "stage " << c.stage;
        EXPECT_FLOAT_EQ(values.depth, c.depth) << "stage " << c.stage;
    }
}

// The level in the path is held to 1 to 3, so a level outside that range still names a template:
// level 0 gives HOLDER1 and level 4 gives HOLDER3.
TEST(BossRules, TemplatePathCarriesALevelThatExists) {
    struct PathCase {
        BossKind kind;
        int level;
        const char* path;
    };
    const std::array cases{
        PathCase{BossKind::Plane, 1, "Boss/BossPlaneHOLDER1"}, PathCase{BossKind::Ship, 2, "Boss/BossShipHOLDER2"},
        PathCase{BossKind::Tank, 3, "Boss/BossTankHOLDER3"},   PathCase{BossKind::Tank, 0, "Boss/BossTankHOLDER1"},
        PathCase{BossKind::Ship, 4, "Boss/BossShipHOLDER3"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(gw::BossTemplatePath(gw::ValuesOf(c.kind), c.level), c.path) << c.level;
    }
}

// An input below the range counts as level 1 before it rises, so 0 gives 2 and not 1. At the top
// it stays, so both 3 and 9 give 3.
TEST(BossRules, LevelRisesByOneToAtMostThree) {
    const std::array<std::array<int, 2>, 5> cases{{{1, 2}, {2, 3}, {3, 3}, {0, 2}, {9, 3}}};
    for (const auto& [level, next] : cases) EXPECT_EQ(gw::NextBossLevel(level), next) << level;
}

// A plain INT_MAX * 200 would overflow a signed int, which is undefined behaviour in C++, so the
// bonus has to be capped and not just multiplied.
TEST(StageClearRules, BonusIsTwoHundredPerStageHeldAtTheTopOfInt) {
    const std::array<std::array<int, 2>, 5> cases{{{1, 200}, {4, 800}, {10, 2000}, {0, 0}, {INT_MAX, INT_MAX}}};
    for (const auto& [stage, bonus] : cases) EXPECT_EQ(gw::StageClearBonus(stage), bonus) << stage;
}

// Only the two woods looks have bridges in the rule's table, so they are the ones worth trying
// here. With the boss kind open, each last kind from 0 to 5 must give null, even those that lead
// to a bridge for a definite boss kind.
TEST(StageRulesForAnyKind, ABossOfAnyKindGetsNoBridge) {
    using Look = gw::MoveBg::stage;
    for (Look look : {Look::woods, Look::darkWoods}) {
        for (int last = 0; last <= 5; ++last) {
            EXPECT_EQ(gw::BridgeFor(look, last, gw::kAnyTerrainType), nullptr) << last;
        }
    }
}

// What the store holds before a stage is cleared; nullopt: the key is absent.
struct StoredStage {
    // The name goes into failure traces and printed parameters. The three numbers are optional
    // because a missing key and a stored 0 are different situations for the record.
    const char* name;
    std::optional<int> maxStage;
    std::optional<int> shadowA;
    std::optional<int> shadowB;
};

// Writes just the values that are present. An empty optional leaves its key out of the store, so a
// row can describe a record with one shadow missing.
void Store(platform::Preferences& prefs, const StoredStage& stored) {
    if (stored.maxStage) prefs.SetInt(gw::kMaxStageKey, *stored.maxStage);
    if (stored.shadowA) prefs.SetInt(gw::kMaxStageShadowKeyA, *stored.shadowA);
    if (stored.shadowB) prefs.SetInt(gw::kMaxStageShadowKeyB, *stored.shadowB);
}

// Checks the three raw keys and then the reading through the rule. The raw checks catch a wrong
// shadow that the last line would report just as a wrong stage.
void ExpectRecorded(const platform::Preferences& prefs, int stage) {
    EXPECT_EQ(prefs.GetInt(gw::kMaxStageKey), stage);
    EXPECT_EQ(prefs.GetInt(gw::kMaxStageShadowKeyA), stage + gw::kMaxStageShadowAddendA);
    EXPECT_EQ(prefs.GetInt(gw::kMaxStageShadowKeyB), stage + gw::kMaxStageShadowAddendB);
    EXPECT_EQ(gw::RecordedHighestStage(prefs), stage);
}

// Short names let the rows below show a shadow as the stage plus its addend, as in 3 + A.
constexpr int A = gw::kMaxStageShadowAddendA;
constexpr int B = gw::kMaxStageShadowAddendB;

// The stored state, the stage being cleared, and whether clearing it must write a new record.
struct RecordCase {
    StoredStage stored;
    int cleared;
    bool written;
};

// A record is believed when both shadows equal the stage plus their addends; otherwise it counts
// as stage 1. In "first shadow off" the key says 9 but the shadow fits 10, so clearing stage 2
// beats the record and is written, although 2 is less than 9. The last row is not believed either,
// yet stage 1 does not beat 1, so nothing is written.
const std::array kRecordCases{
    RecordCase{{"nothing stored", {}, {}, {}}, 1, false},
    RecordCase{{"nothing stored", {}, {}, {}}, 2, true},
    RecordCase{{"consistent 3", 3, 3 + A, 3 + B}, 2, false},
    RecordCase{{"consistent 3", 3, 3 + A, 3 + B}, 3, false},
    RecordCase{{"consistent 3", 3, 3 + A, 3 + B}, 4, true},
    RecordCase{{"first shadow off", 9, 10 + A, 9 + B}, 2, true},
    RecordCase{{"second shadow missing", 9, 9 + A, {}}, 3, true},
    RecordCase{{"shadows swapped", 9, 9 + B, 9 + A}, 5, true},
    RecordCase{{"shadows without the key", {}, 9 + A, 9 + B}, 2, true},
    RecordCase{{"tampered, clearing stage 1", 9, 0, 0}, 1, false},
};

TEST(StageClearRules, HighestStageIsWrittenWithBothShadowKeysOnlyWhenItBeatsTheTrustedRecord) {
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(std::string(c.stored.name) + ", clearing " + std::to_string(c.cleared));
        platform::Preferences prefs;
        Store(prefs, c.stored);
        // Taken before the call under test, since a write would change it.
        const int before = gw::RecordedHighestStage(prefs);
        EXPECT_EQ(gw::RecordHighestStage(prefs, c.cleared), c.written);
        if (c.written) {
            ExpectRecorded(prefs, c.cleared);
        } else {
            // A refused write must leave the reading as it was and must not create the key: with
            // nothing stored, clearing stage 1 still leaves the store without it.
            EXPECT_EQ(gw::RecordedHighestStage(prefs), before);
            EXPECT_EQ(prefs.HasKey(gw::kMaxStageKey), c.stored.maxStage.has_value());
        }
    }
}

// ---------------------------------------------------------------- scenes

// A boss that answers the hand-shake and writes down what reaches it.
struct HandShakeEntry {
    std::string what;
    // Whether the boss was active in the hierarchy when the message came, which tells the hidden
    // phase from the called-in phase.
    bool active = false;
    platform::Vector3 at{};
    int offset = 0;  // the builder's offset when the entry was made
};
// Kept outside the probe because the engine builds the boss from a template and a test has no
// handle on it beforehand. It outlives a test, so SetUp clears it.
std::vector<HandShakeEntry> handShake;

// Plays the boss's side of the hand-shake: it reports a terrain kind when it is made and asks for
// its place when it is told to adjust its speed.
class ProbeBoss : public platform::Behaviour {
public:
    // Set by the template's build function, so each template gives a different answer.
    int terrainKind = 0;
    bool answersAdjustSpeed = true;

    // Messages are sent by name, so a method can be reached only under the string given here,
    // which has to match what the builder sends.
    static void Methods(platform::MethodTable<ProbeBoss>& table) {
        table.Add("GetAvailableTerrainType", &ProbeBoss::GetAvailableTerrainType)
            .Add("AdjustSpeed", &ProbeBoss::AdjustSpeed)
            .Add("SetCameraOffsetY", &ProbeBoss::SetCameraOffsetY);
    }

    void GetAvailableTerrainType() {
        Note("GetAvailableTerrainType");
        // The answer goes into the builder's field, since a message has no return value.
        LevelGenerator::Instance()->currentBossAvailableTerrainType = terrainKind;
    }
    void AdjustSpeed() {
        Note("AdjustSpeed");
        if (!answersAdjustSpeed) return;
        // The request is sent from inside AdjustSpeed and is handled before SendMessage returns.
        // The builder places the boss and sends SetCameraOffsetY in the meantime, which is why
        // that entry comes before "PositionBoss answered".
        LevelGenerator::Instance()->gameObject().SendMessage("PositionBoss");
        Note("PositionBoss answered");
    }
    void SetCameraOffsetY() { Note("SetCameraOffsetY"); }

private:
    // Copies position, active state and the builder's offset at once, because later steps change
    // them and a test looks at the list only at the end.
    void Note(const char* what) {
        handShake.push_back({what, gameObject().activeInHierarchy(), transform().position(),
                             LevelGenerator::Instance()->currentBossCameraOffsetY});
    }
};

// Reduces the entries to their names, so a test can compare the whole order in one go.
std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (const HandShakeEntry& entry : handShake) steps.push_back(entry.what);
    return steps;
}

constexpr float kShortPiece = 8.0f;

// Every piece has kind 0 and accepts kind 0 after it, so the builder can form its first chain and
// the tests can attend to the boss alone.
std::vector<content::TerrainPiece> ShortStrip() {
    return {
        {.name = LevelGenerator::kFirstPieceName, .kind = 0, .follows = {0}, .storedTaken = true,
         .length = kShortPiece},
        {.name = "Chain1", .kind = 0, .follows = {0}, .length = kShortPiece},
        {.name = "Chain2", .kind = 0, .follows = {0}, .length = kShortPiece},
        {.name = "Chain3", .kind = 0, .follows = {0}, .length = kShortPiece},
    };
}

// A terrain kind per template, so the answer tells which boss gave it.
int ProbeKind(BossKind kind, int level) { return 10 * (static_cast<int>(kind) + 1) + level; }

// A fresh directory per test for the store's file, so a test can read back
// what was saved. The process id keeps two checkouts' runs apart.
std::filesystem::path FreshStoreDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("gw_boss_summons_") + std::to_string(::getpid()) + "_" +
                       test->test_suite_name() + "_" + test->name();
    // Parameterised tests have slashes in their suite and test names, and each slash would become
    // a directory level in the path.
    for (char& ch : name) {
        if (ch == '/') ch = '_';
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    // A run that broke off may have left a directory of the same name, and its preferences would
    // be read as this test's store.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Holds the store directory, the engine and the registered scene. The usual order in a test is
// statics, then templates, then Load, then the builder's calls with time run in between.
class BossSummonsTest : public ::testing::Test {
protected:
    ~BossSummonsTest() override { std::filesystem::remove_all(dir); }

    void SetUp() override {
        gw::ResetProcessState();
        handShake.clear();
        Log::SetEcho(false);
        Log::Clear();
        // 1/64 is exact in binary floating point, so adding up frames brings no rounding drift
        // into the timing.
        h.SetFrameTime(1.0f / 64.0f);
        // This only registers the scene; the function runs when Load asks for "Summons".
        h.engine().scenes().Add("Summons", 1, [this](World& w) {
            content::BuildCameraRig(w);
            content::BuildBossBanners(w, content::BuildGuiCamera(w).transform());
            content::BuildLevelGenerator(w, gw::MoveBg::stage::ice, pieces);
        });
    }
    void TearDown() override { Log::SetEcho(true); }

    // Call it before Load: the boss is copied from its template during the scene's start, and a
    // template added later would come too late.
    void RegisterProbes() {
        for (const content::BossTemplateEntry& boss : content::kBossTemplates) {
            const int kind = ProbeKind(boss.kind, boss.level);
            // The kind is captured by value because the function runs long after this loop
            // variable is gone.
            h.engine().resources().Add(content::BossTemplatePathOf(boss), [kind](GameObject& root) {
                root.AddComponent<ProbeBoss>().terrainKind = kind;
            });
        }
    }

    // The one frame after loading lets the builder start, and that is when it prepares the boss.
    // On return the boss exists if its template was registered.
    LevelGenerator& Load() {
        EXPECT_TRUE(h.LoadScene("Summons"));
        h.RunFrames(1);
        return *LevelGenerator::Instance();
    }

    // The animation sits on the banner's first child and not on the named object itself.
    static platform::Animation& Banner() {
        GameObject* banner = GameObject::Find(LevelGenerator::kBossTimeBanner);
        EXPECT_NE(banner, nullptr);
        return *banner->transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
    }

    // Until the banner's clip has called the boss in, and a frame more.
    void RunThroughTheBanner() {
        // The quarter second is sixteen frames of 1/64 second, enough for the clip's call and the
        // messages that follow it.
        h.Run(content::kBossTimeBanner.summonAt + 0.25f);
    }

    // Members are built in the order they are declared: the directory must exist before the file
    // path is formed, and the path before the engine is configured with it.
    std::filesystem::path dir = FreshStoreDirectory();
    std::filesystem::path storeFile = dir / "preferences.json";
    Harness h{platform::EngineConfig{.preferencesFile = storeFile}};
    std::vector<content::TerrainPiece> pieces = ShortStrip();
};

struct PreparationCase {
    // The stage picks the kind of boss, and that kind's entry in the levels picks the template.
    int stage;
    std::array<int, 3> levels;  // plane, ship, tank before
    const char* boss;           // the copy's name
    std::array<int, 3> after;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the same namespace as the struct.
void PrintTo(const PreparationCase& c, std::ostream* os) { *os << "stage " << c.stage << " -> " << c.boss; }

class BossPreparation : public BossSummonsTest, public ::testing::WithParamInterface<PreparationCase> {};

// Covers what one frame of a loaded stage has to leave behind: a hidden boss of the right
// template, its terrain answer in the builder, and a level raised for that kind alone.
TEST_P(BossPreparation, MakesTheStagesBossHiddenAndRaisesItsLevel) {
    const PreparationCase& c = GetParam();
    // All four statics must be set before Load, because the level is used and raised while the
    // scene starts.
    LevelGenerator::currentStage = c.stage;
    LevelGenerator::currentBossPlaneLevel = c.levels[0];
    LevelGenerator::currentBossShipLevel = c.levels[1];
    LevelGenerator::currentBossTankLevel = c.levels[2];
    RegisterProbes();
    LevelGenerator& builder = Load();

    GameObject* boss = builder.currentBoss.Get();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name, c.boss);
    EXPECT_FALSE(boss->activeSelf());
    EXPECT_EQ(boss->transform().parent(), nullptr);
    // The hidden boss waits at this spot; its place in the view is given only when it asks for it
    // after being called in.
    EXPECT_FLOAT_EQ(boss->transform().position().y, -50.0f);
    EXPECT_FLOAT_EQ(boss->transform().position().z, -30.0f);
    // It answered while it was still active.
    ASSERT_EQ(Steps(), std::vector<std::string>{"GetAvailableTerrainType"});
    // An inactive boss would not have been ready for the message, so it has to be asked first and
    // hidden afterwards.
    EXPECT_TRUE(handShake[0].active);
    const gw::BossKindValues& kind = gw::BossKindFor(c.stage);
    // The kind serves as an index here, so the arrays must keep the order plane, ship, tank. For
    // stage 5 with levels 2, 3, 2 the ship's level is 3, and the expected answer is 10 * 2 + 3 =
    // 23.
    const int level = c.levels[static_cast<std::size_t>(kind.kind)];
    EXPECT_EQ(builder.currentBossAvailableTerrainType, ProbeKind(kind.kind, level));

    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, c.after[0]);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, c.after[1]);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, c.after[2]);
}

// Stages 1 to 3 meet each kind at level 1 and stages 4 to 6 meet them again. Rows 5 to 7 start at
// level 3, where the template is HOLDER3 and the level stays.
INSTANTIATE_TEST_SUITE_P(
    StagesOneToSeven, BossPreparation,
    ::testing::Values(PreparationCase{1, {1, 1, 1}, "BossPlaneHOLDER1(Clone)", {2, 1, 1}},
                      PreparationCase{2, {1, 1, 1}, "BossShipHOLDER1(Clone)", {1, 2, 1}},
                      PreparationCase{3, {1, 1, 1}, "BossTankHOLDER1(Clone)", {1, 1, 2}},
                      PreparationCase{4, {2, 2, 2}, "BossPlaneHOLDER2(Clone)", {3, 2, 2}},
                      PreparationCase{5, {2, 3, 2}, "BossShipHOLDER3(Clone)", {2, 3, 2}},
                      PreparationCase{6, {3, 3, 3}, "BossTankHOLDER3(Clone)", {3, 3, 3}},
                      PreparationCase{7, {3, 2, 2}, "BossPlaneHOLDER3(Clone)", {3, 2, 2}}),
                         test_names::FromPrinted{});

TEST_F(BossSummonsTest, BannerThenCallThenPlacementInTheHandShakesOrder) {
    RegisterProbes();
    LevelGenerator& builder = Load();
    GameObject& boss = *builder.currentBoss;
    // Moves the view away from zero, so that a placement that ignored its height would give 7 and
    // not 44.
    gw::GameManager::Instance()->transform().SetPosition({0.0f, 37.0f, 0.0f});

    builder.SummonBoss();
    EXPECT_TRUE(Banner().IsPlaying(content::kBossTimeBanner.clip));
    // Stops half a second before the call is due, to prove that playing the banner alone does not
    // bring the boss in.
    h.Run(content::kBossTimeBanner.summonAt - 0.5f);
    EXPECT_FALSE(boss.activeSelf()) << "the taunts come first";
    EXPECT_EQ(Steps().size(), 1u);

    RunThroughTheBanner();
    EXPECT_TRUE(builder.bossCalled());
    const std::vector<std::string> expected{"GetAvailableTerrainType", "AdjustSpeed", "SetCameraOffsetY",
                                            "PositionBoss answered"};
    ASSERT_EQ(Steps(), expected);
    // Entry 1 is AdjustSpeed. The boss must be active by then, as it answers by sending a message
    // of its own.
    EXPECT_TRUE(handShake[1].active);
    // Placed before it is told to hold its height, with the offset to hold.
    const HandShakeEntry& placed = handShake[2];
    EXPECT_FLOAT_EQ(placed.at.x, 0.0f);
    EXPECT_FLOAT_EQ(placed.at.y, 37.0f + 7.0f);
    EXPECT_FLOAT_EQ(placed.at.z, -19.5f);
    EXPECT_EQ(placed.offset, 7);
    EXPECT_EQ(builder.currentBossCameraOffsetY, 7);
}

// Stage 3 gives a tank, whose offset and depth both differ from the plane's, so values fixed for
// one kind would fail here.
TEST_F(BossSummonsTest, TankIsPlacedThreeAboveTheCameraAtItsDepth) {
    LevelGenerator::currentStage = 3;
    RegisterProbes();
    LevelGenerator& builder = Load();
    builder.SummonBoss();
    RunThroughTheBanner();
    ASSERT_EQ(Steps().size(), 4u);
    // The expected height is taken from the camera itself, since this test leaves the view where
    // the scene put it.
    EXPECT_FLOAT_EQ(handShake[2].at.y, platform::Camera::main()->transform().position().y + 3.0f);
    EXPECT_FLOAT_EQ(handShake[2].at.z, -30.0f);
    EXPECT_EQ(handShake[2].offset, 3);
}

TEST_F(BossSummonsTest, SummonsAndCallHappenOncePerStage) {
    RegisterProbes();
    LevelGenerator& builder = Load();
    builder.SummonBoss();
    RunThroughTheBanner();
    ASSERT_EQ(Steps().size(), 4u);

    // The banner has ended; a second summons would play it and call again.
    builder.SummonBoss();
    EXPECT_FALSE(Banner().isPlaying());
    // Goes round the banner and calls directly, because the call has its own guard, apart from the
    // one in SummonBoss.
    builder.CallBoss();
    // Gives a wrongly repeated call the time to reach the probe before the entries are counted
    // again.
    RunThroughTheBanner();
    EXPECT_EQ(Steps().size(), 4u);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "already summoned"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "already called in"));
}

TEST_F(BossSummonsTest, WhileTheTutorialTalksTheBannerDoesNotCallTheBoss) {
    RegisterProbes();
    LevelGenerator& builder = Load();
    // This has to come after Load, because the start of a gameplay scene sets the flag back to
    // true.
    gw::DialogTovik::noTutorial = false;
    builder.SummonBoss();
    RunThroughTheBanner();
    EXPECT_FALSE(builder.bossCalled());
    EXPECT_FALSE(builder.currentBoss->activeSelf());
    EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(BossSummonsTest, AGameplaySceneSetsTheTutorialsDialogFlagsBackWhenItStarts) {
    // A tutorial left while its boss talked, before the hero could answer.
    gw::DialogTovik::noTutorial = false;
    gw::DialogTovik::tovikCanSpeak = false;
    // The flags are set before this and must be true after it. Otherwise the banner's call below
    // would be held back as it is during the tutorial.
    LevelGenerator& builder = Load();
    EXPECT_TRUE(gw::DialogTovik::noTutorial);
    EXPECT_TRUE(gw::DialogTovik::tovikCanSpeak);
    builder.SummonBoss();
    RunThroughTheBanner();
    EXPECT_TRUE(builder.bossCalled());
}

// A boss that can't be made must not stop the stage: the terrain kind stays open, the level still
// rises, and the call counts as done with a warning and no error.
TEST_F(BossSummonsTest, AMissingTemplateIsLoggedAndTheStageGoesOnWithoutABoss) {
    LevelGenerator::currentStage = 2;
    LevelGenerator& builder = Load();  // no boss templates registered

    EXPECT_FALSE(builder.currentBoss);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Boss/BossShipHOLDER1"));
    EXPECT_EQ(builder.currentBossAvailableTerrainType, gw::kAnyTerrainType);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, 2);  // the appearance counts

    builder.SummonBoss();
    RunThroughTheBanner();
    EXPECT_TRUE(builder.bossCalled());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no boss to call in"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(BossSummonsTest, ABossThatDoesNotAnswerLeavesAnyTerrainKind) {
    // The template exists but carries no component, so the boss is made and the question about its
    // terrain finds nobody to answer it.
    h.engine().resources().Add("Boss/BossPlaneHOLDER1", [](GameObject&) {});
    LevelGenerator& builder = Load();
    ASSERT_TRUE(builder.currentBoss);
    EXPECT_EQ(builder.currentBossAvailableTerrainType, gw::kAnyTerrainType);
}

TEST_F(BossSummonsTest, HideBossTextSwitchesTheBannersRendererOff) {
    LevelGenerator& builder = Load();
    auto* renderer = GameObject::Find(LevelGenerator::kBossTimeBanner)->GetComponent<platform::Renderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->SetEnabled(true);  // as a standalone boss shows it
    builder.HideBossText();
    EXPECT_FALSE(renderer->enabled());
}

// ---------------------------------------------------------------- stage clear

struct StageClearCase {
    // What is in the store before the stage starts, and the stage that is then cleared.
    StoredStage stored;
    int stage;
    bool record;  // a new highest stage: the keys are written and the checkpoint notice stays
};

void PrintTo(const StageClearCase& c, std::ostream* os) { *os << c.stored.name << ", clearing " << c.stage; }

// Adds readers for what the player sees on the screen, looked up by name each time so that they
// give the present state.
class StageClearInScene : public BossSummonsTest, public ::testing::WithParamInterface<StageClearCase> {
protected:
    // A hidden notice is recognised by Find returning null, so this tells whether it is active and
    // not merely whether it was built.
    static bool CheckpointShown() { return GameObject::Find(LevelGenerator::kCheckpointHolder) != nullptr; }
    static std::string StageText() {
        return GameObject::Find(LevelGenerator::kStageText)->GetComponent<platform::Text>()->text;
    }
    static bool BannerPlaying() {
        return GameObject::Find(LevelGenerator::kStageClearAnimation)->GetComponent<platform::Animation>()->isPlaying();
    }
};

// Follows one clear from the score and the screen to the file on disk, then clears again to show
// that the bonus is paid once.
TEST_P(StageClearInScene, PaysTheBonusRecordsTheHighestStageAndSavesThePurseOnce) {
    const StageClearCase& c = GetParam();
    LevelGenerator::currentStage = c.stage;
    Store(h.prefs(), c.stored);
    // A score other than zero shows that the bonus is added and does not replace it: for stage 5
    // the result is 1000 + 1000 = 2000.
    TovikPlane::score = 1000;
    TovikPlane::stars = 321;
    TovikPlane::bombWeaponNumber = 2;
    LevelGenerator& builder = Load();
    EXPECT_TRUE(CheckpointShown());
    EXPECT_FALSE(BannerPlaying());

    builder.StageClear();
    EXPECT_TRUE(builder.stageCleared);
    EXPECT_EQ(TovikPlane::score, 1000 + 200 * c.stage);
    EXPECT_EQ(StageText(), "STAGE " + std::to_string(c.stage));
    EXPECT_TRUE(BannerPlaying());
    EXPECT_EQ(CheckpointShown(), c.record);

    // What was saved, read back from the file.
    platform::Preferences saved(storeFile);
    const std::optional<gw::Purse> purse = gw::ReadPurseRecord(saved);
    ASSERT_TRUE(purse.has_value());
    EXPECT_EQ(*purse, TovikPlane::CurrentPurse());
    EXPECT_EQ(purse->stars, 321);
    if (c.record) {
        ExpectRecorded(saved, c.stage);
    } else {
        // Without a new record the clear must not create the key, and the record read from the
        // file must not lie above the cleared stage.
        EXPECT_EQ(saved.HasKey(gw::kMaxStageKey), c.stored.maxStage.has_value());
        EXPECT_LT(gw::RecordedHighestStage(saved), c.stage + 1);
    }

    // A second call from a boss pays nothing more.
    builder.StageClear();
    EXPECT_EQ(TovikPlane::score, 1000 + 200 * c.stage);
}

// In the last row the second shadow is 0, so the stored 9 is not believed and stage 3 counts as a
// new record. Clearing stage 4 over a consistent 4 only equals the record and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    StoredRecords, StageClearInScene,
    ::testing::Values(StageClearCase{{"nothing stored", {}, {}, {}}, 1, false},
                      StageClearCase{{"nothing stored", {}, {}, {}}, 2, true},
                      StageClearCase{{"consistent 4", 4, 4 + A, 4 + B}, 4, false},
                      StageClearCase{{"consistent 4", 4, 4 + A, 4 + B}, 5, true},
                      StageClearCase{{"tampered 9", 9, 9 + A, 0}, 3, true}),
    test_names::FromPrinted{});

}  // namespace
