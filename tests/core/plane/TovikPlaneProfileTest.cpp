/*
 * Checks the plane's profile from end to end: loading and saving the upgrade and purse records,
 * then the enemy index, power-up drops, stars, score and damage by tag. The plane's state sits in
 * static members shared by the whole process, so the fixture resets it around each test. Most
 * loading tests put text into the preferences, fill memory with other values, call
 * InitialisePlaneState, and then compare both memory and the stored text. Rules with several edge
 * cases run as parameterised suites whose rows carry input and expected result. The random draws
 * are tested by repeating them until the set of seen values can be compared with the possible
 * ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/stage/LevelGenerator.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "tests/ParamNames.h"
#include "tests/core/profile/ProfilePrinters.h"

namespace {

namespace fs = std::filesystem;
using gw::LevelGenerator;
using gw::Purse;
using gw::TovikPlane;
using gw::UpgradeLevels;

// The exact text stored under "Sarma" when the twelve upgrade levels are zero. Tests compare the
// raw string, so a change in the record's format shows up here even if writer and reader still
// agree with each other.
constexpr const char* kAllZeroLevels = "2#2#3#5#7#11#13#17#19#23#29#31";

// Gives each test its own preferences and world through the harness. The harness is a member, so
// it exists before SetUp and outlives TearDown, and both resets run while it is alive.
class TovikPlaneProfileTest : public testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        // Stage 1 is where InitialisePlaneState reads the records even without a checkpoint. Tests
        // of later stages change these two values themselves.
        LevelGenerator::currentStage = 1;
        LevelGenerator::checkpoint = false;
    }
    void TearDown() override {
        // The stage and checkpoint are static too, so a test that moved to stage 5 would otherwise
        // pass that on to whatever runs next in the process.
        LevelGenerator::currentStage = 1;
        LevelGenerator::checkpoint = false;
        gw::ResetProcessState();
    }

    // A profile in memory that no load or new game would produce, so a test
    // sees which parts were replaced.
    static void FillMemoryWithLeftovers() {
        // Every level is 5, which differs from the new-game zeros and leaves no field able to pass
        // a check by accident.
        TovikPlane::ApplyLevels(UpgradeLevels{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        TovikPlane::ApplyPurse(Purse{.stars = 77, .highScore = 66, .laser = 1, .tesla = 1, .blades = 1, .bomb = 1});
        // Health and armor are set last so that they hold 3 whatever the calls above do with them.
        TovikPlane::health = 3;
        TovikPlane::armor = 3;
    }

    // Checks levels and derived values but not the purse, because callers expect different purses:
    // defaults when that record is lost too, the stored one when it is readable.
    void ExpectNewGameValues() {
        EXPECT_EQ(TovikPlane::CurrentLevels(), UpgradeLevels{});
        EXPECT_EQ(TovikPlane::health, 1000);
        EXPECT_EQ(TovikPlane::healthStart, 1000);
        EXPECT_EQ(TovikPlane::armor, 0);
        EXPECT_EQ(TovikPlane::armorStart, 0);
        EXPECT_EQ(TovikPlane::mainGunDamage, 50);
        EXPECT_EQ(TovikPlane::wingGunDamage, 0);
        EXPECT_EQ(TovikPlane::sideGunDamage, 0);
        EXPECT_EQ(TovikPlane::bombDamage, 0);
        EXPECT_EQ(TovikPlane::bladesDamage, 0);
        EXPECT_EQ(TovikPlane::laserDamage, 0);
        EXPECT_EQ(TovikPlane::teslaDamage, 0);
        EXPECT_FLOAT_EQ(TovikPlane::magnetDuration, 4);
        EXPECT_FLOAT_EQ(TovikPlane::shieldDuration, 4);
        EXPECT_FLOAT_EQ(TovikPlane::doubleStarsDuration, 4);
    }

    platform::Harness h;
};

// ---------------------------------------------------------------------------
// Loading, new game, saving

TEST_F(TovikPlaneProfileTest, FreshInstallationGetsTheNewGameProfileAndBothRecords) {
    // The set-up takes the new-game branch when "Sarma" is absent; a direct
    // load on stage 1 must end the same way.
    const std::vector<std::pair<const char*, std::function<void()>>> entries{
        {"SetNewGameProfile", [] { TovikPlane::SetNewGameProfile(); }},
        {"InitialisePlaneState", [] { TovikPlane::InitialisePlaneState(); }},
    };
    for (const auto& [name, enter] : entries) {
        SCOPED_TRACE(name);
        // The first entry writes both records, so without clearing them the second would load a
        // saved profile instead of meeting an empty store.
        h.prefs().DeleteAll();
        FillMemoryWithLeftovers();

        enter();

        ExpectNewGameValues();
        EXPECT_EQ(TovikPlane::CurrentPurse(), Purse{});
        // The new-game profile is also stored at once, so the next load finds a readable record
        // rather than taking this branch again.
        EXPECT_EQ(h.prefs().GetString("Sarma"), kAllZeroLevels);
        EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), Purse{});
    }
}

TEST_F(TovikPlaneProfileTest, SavedProfileLoadsBackOnStageOneWithFullHealthAndArmor) {
    // mkdtemp replaces the six X characters in place, which is why the path is kept in a
    // modifiable string. Afterwards it names a new directory that belongs to this run alone.
    std::string dir = (fs::temp_directory_path() / "gw-profile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path file = fs::path(dir) / "preferences.json";
    {
        // A second harness, backed by a file, takes over from the fixture's one for this block.
        // The block ends before the directory is removed, so the harness is gone by then.
        platform::Harness persistent(platform::EngineConfig{.preferencesFile = file});
        // The levels are mostly different from each other, so a record that swapped two fields
        // would be noticed in the comparison.
        const UpgradeLevels levels{.healthLvl = 2, .armorLvl = 3, .mainGunLvl = 4, .wingGunLvl = 5,
                                   .sideGunLvl = 6, .magnetLvl = 7, .shieldLvl = 8, .doubleStarsLvl = 9,
                                   .laserLvl = 1, .teslaLvl = 10, .bladesLvl = 2, .bombLvl = 3};
        const Purse purse{.stars = 2500, .highScore = 31000, .laser = 1, .tesla = 2, .blades = 3, .bomb = 4};
        TovikPlane::ApplyLevels(levels);
        TovikPlane::ApplyPurse(purse);
        TovikPlane::SavePlaneState();

        // The save reached the file, not only the store in memory.
        platform::Preferences onDisk(file);
        EXPECT_EQ(gw::ReadUpgradeRecord(onDisk), levels);
        EXPECT_EQ(gw::ReadPurseRecord(onDisk), purse);

        // Clears the applied values from memory, so that what is checked below can only have come
        // from the saved records.
        gw::ResetProcessState();
        TovikPlane::health = 1;  // a plane worn down in an earlier run
        TovikPlane::InitialisePlaneState();

        EXPECT_EQ(TovikPlane::CurrentLevels(), levels);
        EXPECT_EQ(TovikPlane::CurrentPurse(), purse);
        // Health is rebuilt from its level instead of keeping the worn-down 1: level 2 gives 1200,
        // where level 0 gives 1000 and level 10 gives 2000, so each level adds 100.
        EXPECT_EQ(TovikPlane::health, 1200);
        EXPECT_EQ(TovikPlane::healthStart, 1200);
        // Armor does not grow evenly from zero: level 0 gives 0, level 1 gives 300 and level 3
        // gives 500. The first level brings a larger step than the 100 of those after it.
        EXPECT_EQ(TovikPlane::armor, 500);
        EXPECT_EQ(TovikPlane::armorStart, 500);
        EXPECT_EQ(TovikPlane::mainGunDamage, 150);
        EXPECT_EQ(TovikPlane::wingGunDamage, 65);
        EXPECT_EQ(TovikPlane::sideGunDamage, 75);
        EXPECT_FLOAT_EQ(TovikPlane::magnetDuration, 11);
        EXPECT_FLOAT_EQ(TovikPlane::shieldDuration, 12);
        EXPECT_FLOAT_EQ(TovikPlane::doubleStarsDuration, 13);
        EXPECT_EQ(TovikPlane::laserDamage, 30);
        EXPECT_EQ(TovikPlane::teslaDamage, 120);
        EXPECT_EQ(TovikPlane::bladesDamage, 200);
        EXPECT_EQ(TovikPlane::bombDamage, 250);
    }
    fs::remove_all(dir);
}

// A set checkpoint makes the load happen even on stage 5, where the stage number alone would leave
// memory untouched.
TEST_F(TovikPlaneProfileTest, RunStartedFromAMenuLoadsOnAnyStage) {
    gw::WriteUpgradeRecord(h.prefs(), UpgradeLevels{.healthLvl = 10});
    gw::WritePurseRecord(h.prefs(), Purse{.stars = 900});
    LevelGenerator::currentStage = 5;
    LevelGenerator::checkpoint = true;

    TovikPlane::InitialisePlaneState();

    EXPECT_EQ(TovikPlane::healthLvl, 10);
    EXPECT_EQ(TovikPlane::health, 2000);
    EXPECT_EQ(TovikPlane::stars, 900);
}

TEST_F(TovikPlaneProfileTest, LaterStageOfARunReadsNothing) {
    // The stored values are deliberately unlike those in memory. A wrong load would show as level
    // 10, health 2000 and 5 stars.
    gw::WriteUpgradeRecord(h.prefs(), UpgradeLevels{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    gw::WritePurseRecord(h.prefs(), Purse{.stars = 5});
    TovikPlane::ApplyLevels(UpgradeLevels{.healthLvl = 2});
    TovikPlane::healthStart = 1200;
    TovikPlane::health = 300;  // stage 1 ended with this much
    TovikPlane::stars = 640;   // collected in the run, not yet stored
    // Stage 2 with the checkpoint still false means the run is going on, so damage taken and stars
    // collected must survive the set-up.
    LevelGenerator::currentStage = 2;

    TovikPlane::InitialisePlaneState();

    EXPECT_EQ(TovikPlane::health, 300);
    EXPECT_EQ(TovikPlane::healthStart, 1200);
    EXPECT_EQ(TovikPlane::healthLvl, 2);
    EXPECT_EQ(TovikPlane::stars, 640);
}

// Missing records on a later stage must not trigger the new-game branch, which would write
// defaults and wipe the progress of the run.
TEST_F(TovikPlaneProfileTest, LaterStageWithoutRecordsWritesNone) {
    LevelGenerator::currentStage = 3;
    TovikPlane::InitialisePlaneState();
    EXPECT_FALSE(h.prefs().HasKey("Sarma"));
    EXPECT_FALSE(h.prefs().HasKey("Uzengije"));
}

// Only the upgrade record is lost: the player keeps the stars and charges.
class UnreadableUpgradeRecordTest : public TovikPlaneProfileTest,
                                    public testing::WithParamInterface<std::optional<std::string>> {};

// Both ways into the profile must treat the two records separately. A bad upgrade record resets
// the levels to zero, while a readable purse is loaded into memory and its text stays untouched.
TEST_P(UnreadableUpgradeRecordTest, KeepsThePurseAndRewritesOnlyTheUpgradeRecord) {
    const Purse stored{.stars = 4321, .highScore = 9999, .laser = 2, .tesla = 0, .blades = 5, .bomb = 1};
    // Written by hand, with an extra field, to show the purse text is left as it was.
    const std::string purseText = gw::EncodePurse(stored) + "#7";
    // The reader accepts the extra seventh field, but encoding the purse again would drop it.
    // Comparing the raw text later therefore reveals even a rewrite with equal values.
    h.prefs().SetString("Uzengije", purseText);

    const std::vector<std::pair<const char*, std::function<void()>>> entries{
        {"InitialisePlaneState", [] { TovikPlane::InitialisePlaneState(); }},
        {"SetNewGameProfile", [] { TovikPlane::SetNewGameProfile(); }},
    };
    for (const auto& [name, enter] : entries) {
        SCOPED_TRACE(name);
        if (GetParam()) {
            h.prefs().SetString("Sarma", *GetParam());
        } else {
            // The previous pass has stored a fresh upgrade record, so the missing case needs the
            // key removed again each time.
            h.prefs().DeleteKey("Sarma");
        }
        FillMemoryWithLeftovers();

        enter();

        ExpectNewGameValues();
        EXPECT_EQ(TovikPlane::CurrentPurse(), stored);
        EXPECT_EQ(h.prefs().GetString("Sarma"), kAllZeroLevels);
        EXPECT_EQ(h.prefs().GetString("Uzengije"), purseText);
    }
}

// An absent record and a present but empty one are separate rows. The last row has the full twelve
// fields and differs from the all-zero text in the first field alone, so a correct field count is
// not enough to be readable.
INSTANTIATE_TEST_SUITE_P(Records, UnreadableUpgradeRecordTest,
                         testing::Values(std::nullopt, std::optional<std::string>(""),
                                         std::optional<std::string>("garbage"),
                                         std::optional<std::string>("2#2#3"),
                                         std::optional<std::string>("13#2#3#5#7#11#13#17#19#23#29#31")),
                         [](const testing::TestParamInfo<std::optional<std::string>>& row) {
                             return row.param ? test_names::Spelled(*row.param) : std::string("missing");
                         });

// The mirror case: a purse record with too few fields must not cost the player any upgrades.
// Levels 5 and 1 still give health 1500 and armor 300.
TEST_F(TovikPlaneProfileTest, UnreadablePurseRecordIsDefaultedAndRewrittenAloneKeepingTheLevels) {
    const UpgradeLevels levels{.healthLvl = 5, .armorLvl = 1};
    gw::WriteUpgradeRecord(h.prefs(), levels);
    const std::string upgradeText = h.prefs().GetString("Sarma");
    h.prefs().SetString("Uzengije", "37#-41#5");
    FillMemoryWithLeftovers();

    TovikPlane::InitialisePlaneState();

    EXPECT_EQ(TovikPlane::CurrentLevels(), levels);
    EXPECT_EQ(TovikPlane::health, 1500);
    EXPECT_EQ(TovikPlane::armor, 300);
    EXPECT_EQ(TovikPlane::CurrentPurse(), Purse{});
    EXPECT_EQ(h.prefs().GetString("Sarma"), upgradeText);
    EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), Purse{});
}

// One pair of stored texts, where an empty optional means that the key is absent.
struct BothBad {
    std::optional<std::string> upgrade;
    std::optional<std::string> purse;
};

// The parentheses around each choice are needed because << binds tighter than ?:. gtest finds this
// function by argument-dependent lookup, so it must stay in the namespace of its type.
void PrintTo(const BothBad& c, std::ostream* os) {
    *os << "upgrade " << (c.upgrade ? "\"" + *c.upgrade + "\"" : "missing") << ", purse "
        << (c.purse ? "\"" + *c.purse + "\"" : "missing");
}

class UnreadableRecordsTest : public TovikPlaneProfileTest, public testing::WithParamInterface<BothBad> {};

TEST_P(UnreadableRecordsTest, BothLostGivesTheNewGameProfileAndWritesBoth) {
    // An absent text needs no delete here, since each parameter row gets a fresh fixture and makes
    // a single load.
    if (GetParam().upgrade) h.prefs().SetString("Sarma", *GetParam().upgrade);
    if (GetParam().purse) h.prefs().SetString("Uzengije", *GetParam().purse);
    FillMemoryWithLeftovers();

    TovikPlane::InitialisePlaneState();

    ExpectNewGameValues();
    EXPECT_EQ(TovikPlane::CurrentPurse(), Purse{});
    EXPECT_EQ(h.prefs().GetString("Sarma"), kAllZeroLevels);
    EXPECT_EQ(gw::ReadPurseRecord(h.prefs()), Purse{});
}

// The rows mix absent and malformed records on both sides, since the two faults are detected
// separately but must end in the same profile.
INSTANTIATE_TEST_SUITE_P(Records, UnreadableRecordsTest,
                         testing::Values(BothBad{std::nullopt, std::nullopt}, BothBad{"x", "y"},
                                         BothBad{std::nullopt, "37#-41#5#5#5#+5"},
                                         BothBad{"2#2#3#5#7#11#13#17#19#23#29#-1", std::nullopt}),
                         [](const testing::TestParamInfo<BothBad>& row) {
                             auto part = [](const std::optional<std::string>& text) {
                                 return text ? test_names::Spelled(*text) : std::string("missing");
                             };
                             return "upgrade_" + part(row.param.upgrade) + "_purse_" + part(row.param.purse);
                         });

// ---------------------------------------------------------------------------
// Enemy index

struct IndexCase {
    UpgradeLevels levels;
    int index;
};

void PrintTo(const IndexCase& c, std::ostream* os) { profile_print::Levels(c.levels, *os); }

class EnemyIndexTest : public TovikPlaneProfileTest, public testing::WithParamInterface<IndexCase> {};

// Each of the twelve levels counts 1 for levels 0 to 3, 2 for 4 to 6 and 3 for 7 to 10. The index
// thus runs from 12 to 36.
TEST_P(EnemyIndexTest, SumsTheTierOfEveryLevel) {
    TovikPlane::ApplyLevels(GetParam().levels);
    EXPECT_EQ(TovikPlane::CalculateEnemyIndex(), GetParam().index);
}

// Fills the twelve fields by position, so a new field in UpgradeLevels would stay at its default
// until it is added here.
constexpr UpgradeLevels AllAt(int level) {
    return UpgradeLevels{level, level, level, level, level, level, level, level, level, level, level, level};
}

// The uniform rows sit on both sides of each tier edge. With one level raised, eleven levels give
// 11 and the raised one adds its tier: bomb at 7 makes 11 + 3 = 14, health at 4 makes 11 + 2 = 13.
INSTANTIATE_TEST_SUITE_P(
    Levels, EnemyIndexTest,
    testing::Values(IndexCase{AllAt(0), 12}, IndexCase{AllAt(3), 12}, IndexCase{AllAt(4), 24},
                    IndexCase{AllAt(6), 24}, IndexCase{AllAt(7), 36}, IndexCase{AllAt(10), 36},
                    // tiers 1 1 2 2 3 3 1 2 3 1 3 1
                    IndexCase{UpgradeLevels{0, 3, 4, 6, 7, 10, 1, 5, 8, 2, 9, 0}, 23},
                    // one level at each tier edge, the rest at 0
                    IndexCase{UpgradeLevels{.bombLvl = 7}, 14}, IndexCase{UpgradeLevels{.healthLvl = 4}, 13}),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------------------
// Power-ups

TEST_F(TovikPlaneProfileTest, PowerUpListOffersArmorOnlyWithArmor) {
    TovikPlane::armorLvl = 0;
    TovikPlane::GenerateCollectableList();
    EXPECT_EQ(TovikPlane::collectables, (std::vector<int>{1, 2, 3, 4}));

    // The lowest and the highest armor level must both add entry 5. Calling twice shows that the
    // list is cleared first, as appending would leave ten entries.
    for (int level : {1, 10}) {
        TovikPlane::armorLvl = level;
        TovikPlane::GenerateCollectableList();
        TovikPlane::GenerateCollectableList();  // every set-up fills it afresh
        EXPECT_EQ(TovikPlane::collectables, (std::vector<int>{1, 2, 3, 4, 5})) << level;
    }
}

struct DueCase {
    int kills;
    int needed;
    bool due;
};

void PrintTo(const DueCase& c, std::ostream* os) { *os << c.kills << " kills of " << c.needed; }

// The rule is a plain function of two numbers, so this suite needs neither the fixture nor its
// resets.
class PowerUpDropDueTest : public testing::TestWithParam<DueCase> {};

TEST_P(PowerUpDropDueTest, IsDueOnceTheKillsReachOrPassTheCount) {
    EXPECT_EQ(gw::PowerUpDropDue(GetParam().kills, GetParam().needed), GetParam().due);
}

// The row with 20 kills of 15 matters most: a test for equality would miss it, and the drop would
// never come.
INSTANTIATE_TEST_SUITE_P(Counts, PowerUpDropDueTest,
                         testing::Values(DueCase{7, 8, false}, DueCase{8, 8, true}, DueCase{20, 15, true},
                                         DueCase{0, 15, false}),
                         test_names::FromPrinted{});

TEST_F(TovikPlaneProfileTest, DropComesOnTheKillThatReachesTheCount) {
    TovikPlane::collectables = {1, 2, 3, 4};
    // With the kill count at 0 after the reset, kills 1 and 2 stay below 3 and the third reaches
    // it.
    TovikPlane::collectableNumber = 3;
    TovikPlane::lastGeneratedCollectable = 1;

    EXPECT_EQ(TovikPlane::CountKillTowardsPowerUp(), std::nullopt);
    EXPECT_EQ(TovikPlane::CountKillTowardsPowerUp(), std::nullopt);
    const std::optional<int> dropped = TovikPlane::CountKillTowardsPowerUp();

    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    // Position 1 was the previous drop and the list has other entries, so it may not come up
    // again.
    EXPECT_NE(TovikPlane::generatedCollectable, 1);
    EXPECT_EQ(TovikPlane::lastGeneratedCollectable, TovikPlane::generatedCollectable);
    // The state holds the position in the list, while the call returns the entry there. Position
    // 2, for example, returns 3.
    EXPECT_EQ(*dropped, TovikPlane::collectables[static_cast<std::size_t>(TovikPlane::generatedCollectable)]);
    // The drop also draws the next count, from 8 to 15 here because no "MaxStage" is stored.
    EXPECT_GE(TovikPlane::collectableNumber, 8);
    EXPECT_LE(TovikPlane::collectableNumber, 15);
}

TEST_F(TovikPlaneProfileTest, SmallerRedrawBelowTheKillsAlreadyMadeCannotStopDrops) {
    // The kills carry over between stages while every set-up redraws the count.
    TovikPlane::collectables = {1, 2, 3, 4};
    TovikPlane::enemiesKilledFromLastCollectable = 20;
    TovikPlane::collectableNumber = 15;
    // With this value stored the next count comes from the higher range, 15 to 25. The kill itself
    // makes 21, already past the 15 needed.
    h.prefs().SetInt("MaxStage", 3);

    EXPECT_TRUE(TovikPlane::CountKillTowardsPowerUp().has_value());
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    EXPECT_GE(TovikPlane::collectableNumber, 15);
    EXPECT_LE(TovikPlane::collectableNumber, 25);
}

// Avoiding the previous position is impossible with a single entry, so it repeats rather than
// giving nothing or searching without end.
TEST_F(TovikPlaneProfileTest, OneEntryListDropsItsEntryEveryTime) {
    TovikPlane::collectables = {4};
    TovikPlane::lastGeneratedCollectable = 0;
    for (int drop = 0; drop < 3; ++drop) {
        // Each drop draws a new count of at least 8, so it is put back to 1 to make every single
        // kill a drop.
        TovikPlane::collectableNumber = 1;
        EXPECT_EQ(TovikPlane::CountKillTowardsPowerUp(), 4);
        EXPECT_EQ(TovikPlane::lastGeneratedCollectable, 0);
    }
}

// The reset leaves the list empty. The count must restart all the same, or each later kill would
// find a drop due again.
TEST_F(TovikPlaneProfileTest, EmptyListDropsNothingButStillRestartsTheCount) {
    TovikPlane::collectableNumber = 1;
    EXPECT_EQ(TovikPlane::CountKillTowardsPowerUp(), std::nullopt);
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    EXPECT_GE(TovikPlane::collectableNumber, 8);
}

TEST_F(TovikPlaneProfileTest, CollectableNumberDrawsEveryValueOfItsRangeIncludingBothEnds) {
    for (const bool maxStage : {false, true}) {
        std::set<int> seen;
        // The widest range has eleven values, so 2000 draws make it practically certain that each
        // appears. Comparing whole sets catches a missing end as well as a value outside the
        // range.
        for (int i = 0; i < 2000; ++i) seen.insert(gw::DrawCollectableNumber(maxStage));
        std::set<int> expected;
        for (int v = maxStage ? 15 : 8; v <= (maxStage ? 25 : 15); ++v) expected.insert(v);
        EXPECT_EQ(seen, expected) << "maxStage " << maxStage;
    }
}

// Positions count from 0 and -1 stands for an empty list. The set holds exactly the positions that
// may be drawn, so a missing one fails the test just like a forbidden one.
struct PositionCase {
    int listSize;
    int previous;
    std::set<int> possible;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << "list of " << c.listSize << " after " << c.previous; }

class DropPositionTest : public TovikPlaneProfileTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(DropPositionTest, AvoidsThePreviousPositionWheneverThereIsAnother) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(gw::DrawDropPosition(GetParam().listSize, GetParam().previous));
    EXPECT_EQ(seen, GetParam().possible);
}

// A previous position outside the list excludes nothing: after 4 in a list of four, all of 0 to 3
// remain possible. With two entries the draw is forced to the other one.
INSTANTIATE_TEST_SUITE_P(Lists, DropPositionTest,
                         testing::Values(PositionCase{5, 2, {0, 1, 3, 4}}, PositionCase{5, 0, {1, 2, 3, 4}},
                                         PositionCase{5, 4, {0, 1, 2, 3}}, PositionCase{2, 1, {0}},
                                         // previous drop from a longer list (armor since lost)
                                         PositionCase{4, 4, {0, 1, 2, 3}}, PositionCase{1, 0, {0}},
                                         PositionCase{1, 3, {0}}, PositionCase{0, 0, {-1}}),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------------------
// Stars and score

struct TakeCase {
    int stars;
    int take;
    int left;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.take << " of " << c.stars; }

class TakeAwayStarsTest : public TovikPlaneProfileTest, public testing::WithParamInterface<TakeCase> {};

TEST_P(TakeAwayStarsTest, NeverGoesBelowZero) {
    TovikPlane::stars = GetParam().stars;
    TovikPlane::TakeAwayStars(GetParam().take);
    EXPECT_EQ(TovikPlane::stars, GetParam().left);
}

// Taking more than there is leaves 0, as with 400 of 399, instead of refusing or going negative.
// The INT_MAX rows cover both ends of the range.
INSTANTIATE_TEST_SUITE_P(Amounts, TakeAwayStarsTest,
                         testing::Values(TakeCase{1000, 400, 600}, TakeCase{400, 400, 0}, TakeCase{399, 400, 0},
                                         TakeCase{0, 600, 0}, TakeCase{5, INT_MAX, 0}, TakeCase{INT_MAX, 1, INT_MAX - 1}),
                         test_names::FromPrinted{});

// The sum would pass INT_MAX by 5, and signed overflow is undefined in C++, so the addition has to
// stop at the limit.
TEST_F(TovikPlaneProfileTest, StarsHoldAtTheTopInsteadOfWrapping) {
    TovikPlane::stars = INT_MAX - 5;
    TovikPlane::AddStars(10);
    EXPECT_EQ(TovikPlane::stars, INT_MAX);

    // ... and the saved record keeps them at the top too.
    TovikPlane::SavePlaneState();
    const std::optional<Purse> stored = gw::ReadPurseRecord(h.prefs());
    ASSERT_TRUE(stored.has_value());
    // A count that wrapped on its way through the record would come back negative.
    EXPECT_GT(stored->stars, 0);
}

TEST_F(TovikPlaneProfileTest, AddScoreShowsTheNewScoreInTheScoreText) {
    platform::GameObject& planeObject = h.world().Create("TovikPlane");
    TovikPlane& plane = planeObject.AddComponent<TovikPlane>();
    platform::Text& text = h.world().Create("ScoreText").AddComponent<platform::Text>();
    // The text is linked by hand through a plain pointer; AddScore writes to it when it is set and
    // skips it otherwise.
    plane.scoreText = &text;

    TovikPlane::score = 100;
    plane.AddScore(25);

    EXPECT_EQ(TovikPlane::score, 125);
    EXPECT_EQ(text.text, "SCORE: 125");
    // Adding the component is enough to make it the current instance.
    EXPECT_EQ(TovikPlane::Instance(), &plane);

    // The score already stands at 125, so this addition would overflow and must stop at the limit,
    // in the number and in the text.
    plane.AddScore(INT_MAX);
    EXPECT_EQ(TovikPlane::score, INT_MAX);
    EXPECT_EQ(text.text, "SCORE: 2147483647");
}

TEST_F(TovikPlaneProfileTest, AddScoreWithoutAScoreTextStillCounts) {
    TovikPlane& plane = h.world().Create("TovikPlane").AddComponent<TovikPlane>();
    plane.AddScore(5);
    EXPECT_EQ(TovikPlane::score, 5);
}

// ---------------------------------------------------------------------------
// Damage by tag

struct TagCase {
    const char* tag;
    std::optional<int> damage;
    bool repeats = false;
    bool switchesOffShot = false;
    bool enemiesOnly = false;
};

// The empty tag gets words of its own, since it would otherwise print as nothing.
void PrintTo(const TagCase& c, std::ostream* os) { *os << (*c.tag != '\0' ? c.tag : "no tag"); }

class DamageForTagTest : public TovikPlaneProfileTest, public testing::WithParamInterface<TagCase> {};

TEST_P(DamageForTagTest, ReadsTheProfileAtTheMomentOfContact) {
    // Each damage gets its own value, so a tag that read the wrong weapon's field would return a
    // visibly different number.
    TovikPlane::mainGunDamage = 11;
    TovikPlane::wingGunDamage = 12;
    TovikPlane::sideGunDamage = 13;
    TovikPlane::laserDamage = 14;
    TovikPlane::teslaDamage = 15;
    TovikPlane::bladesDamage = 16;
    TovikPlane::bombDamage = 17;

    const std::optional<gw::TagDamage> hit = gw::DamageForTag(platform::Name(GetParam().tag), TovikPlane::Derived());

    ASSERT_EQ(hit.has_value(), GetParam().damage.has_value());
    // Tags without damage have nothing further to compare, and reading the empty optional would be
    // undefined.
    if (!hit) return;
    EXPECT_EQ(hit->damage, *GetParam().damage);
    EXPECT_EQ(hit->repeats, GetParam().repeats);
    EXPECT_EQ(hit->switchesOffShot, GetParam().switchesOffShot);
    EXPECT_EQ(hit->enemiesOnly, GetParam().enemiesOnly);
}

// The three bullets switch off their shot on contact, while the laser and tesla repeat their
// damage. The shield's 5000 comes from none of the profile values set above, and it alone is
// limited to enemies.
INSTANTIATE_TEST_SUITE_P(Tags, DamageForTagTest,
                         testing::Values(TagCase{"PlayerBullet", 11, false, true}, TagCase{"WingBullet", 12, false, true},
                                         TagCase{"SideBullet", 13, false, true}, TagCase{"Laser", 14, true},
                                         TagCase{"Tesla", 15, true}, TagCase{"Blades", 16}, TagCase{"Bomb", 17},
                                         TagCase{"Shield", 5000, false, false, true}, TagCase{"Enemy", std::nullopt},
                                         TagCase{"Star", std::nullopt}, TagCase{"", std::nullopt}),
                         test_names::FromPrinted{});

// ---------------------------------------------------------------------------
// Process start

TEST_F(TovikPlaneProfileTest, ResetRestoresTheProcessStartValues) {
    // Values unlike the defaults come first, so the reset has something to undo. The prices and
    // durations not changed here are checked as the reset leaves them.
    TovikPlane::laserWeaponPrice = 1;
    TovikPlane::bladesDuration = 1;
    TovikPlane::allowedKeepPlayingNumber = 9;
    TovikPlane::collectables = {1};
    TovikPlane::enemiesKilledFromLastCollectable = 4;
    TovikPlane::numberOfKills = 2;

    gw::ResetProcessState();

    EXPECT_EQ(TovikPlane::teslaWeaponPrice, 400);
    EXPECT_EQ(TovikPlane::laserWeaponPrice, 400);
    EXPECT_EQ(TovikPlane::bladesWeaponPrice, 200);
    EXPECT_EQ(TovikPlane::bombWeaponPrice, 600);
    EXPECT_FLOAT_EQ(TovikPlane::teslaDuration, 3);
    EXPECT_FLOAT_EQ(TovikPlane::laserDuration, 5);
    EXPECT_FLOAT_EQ(TovikPlane::bladesDuration, 7);
    EXPECT_EQ(TovikPlane::allowedKeepPlayingNumber, 1);
    EXPECT_TRUE(TovikPlane::collectables.empty());
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    EXPECT_EQ(TovikPlane::numberOfKills, 0);
}

}  // namespace
