/*
 * Checks the bosses' number rules and fixed tables against values written out here, without
 * loading a scene or running a frame. Bonus, damage, bar fill, grade and star rules are called
 * directly with inputs at and around their limits. The wave, part, phase and tint tables of the
 * plane, ship and tank families are read as constants and compared entry by entry, with templates
 * serving the checks the three families share. The literals repeat the game's balance data on
 * purpose, so a change to a family table has to be made here as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <string>
#include <string_view>

#include "bosses/BossRules.h"
#include "bosses/plane/PlaneFamily.h"
#include "bosses/ship/ShipFamily.h"
#include "bosses/tank/TankFamily.h"
#include "platform/RandomSource.h"

namespace {

using gw::BossPhase;
using gw::BossWave;
using gw::PartCount;
using gw::WaveSizes;

// ---------------------------------------------------------------- set-up bonus

struct BonusCase {
    int stage;
    int partBase;  // at main-gun level 0
    // Also at main-gun level 0. It scales on its own rather than from the rounded part bonus: at
    // stage 12 it is 1950 × 12 / 9 = 2600, while one and a half times the truncated 1733 would
    // give 2599.
    int gunBase;
};

// Every stage from 1 to 9 gains the flat bonus; later ones grow with the stage.
const std::array kBonusCases{
    BonusCase{1, 1300, 1950},  BonusCase{2, 1300, 1950},  BonusCase{3, 1300, 1950},  BonusCase{4, 1300, 1950},
    BonusCase{5, 1300, 1950},  BonusCase{6, 1300, 1950},  BonusCase{7, 1300, 1950},  BonusCase{8, 1300, 1950},
    BonusCase{9, 1300, 1950},  BonusCase{10, 1444, 2166}, BonusCase{12, 1733, 2600}, BonusCase{18, 2600, 3900},
};

// The deduction does not grow with the stage. At stage 18 a main gun of level 10 costs 200,
// leaving 2400 for a part and 3700 for the main gun.
TEST(BossSetUpBonus, TableByStageLessTwentyPerMainGunLevel) {
    for (const BonusCase& c : kBonusCases) {
        for (int m = 0; m <= 10; ++m) {
            // One loop covers 132 pairs, so a failure has to name its stage and level.
            SCOPED_TRACE("stage " + std::to_string(c.stage) + ", main gun " + std::to_string(m));
            EXPECT_EQ(gw::PartBonus(c.stage, m), c.partBase - 20 * m);
            EXPECT_EQ(gw::MainGunBonus(c.stage, m), c.gunBase - 20 * m);
        }
    }
}

// The third argument is added once per main-gun level with its own sign, and the fourth is the
// flat part bonus. At level 2 that is 1000 - 20 = 980. The main gun starts from one and a half
// times the flat bonus, so it gets 1500 - 20 = 1480.
TEST(BossSetUpBonus, TemplateFactorsReplaceTheDefaults) {
    EXPECT_EQ(gw::PartBonus(3, 2, -10, 1000), 980);
    EXPECT_EQ(gw::MainGunBonus(3, 2, -10, 1000), 1480);
    // 1000 × 11 / 9 = 1222.2, truncated.
    EXPECT_EQ(gw::PartBonus(11, 0, -10, 1000), 1222);
    // 1500 × 11 / 9 = 1833.3, truncated too.
    EXPECT_EQ(gw::MainGunBonus(11, 0, -10, 1000), 1833);
}

// ---------------------------------------------------------------- pool and bar

TEST(BossPool, AHitTakesAtMostWhatIsLeftOfThePartAndNeverHeals) {
    // The braces for the result hold the part's health, the pool and the killed flag, in that
    // order.
    struct HitCase {
        const char* what;
        int part;
        int pool;
        int damage;
        gw::PartHit after;
    };
    // The part may end below 0, but the pool pays just for the health that was left: 250 damage on
    // a part with 100 gives -150 and takes 100 from the pool. The killed flag marks the hit that
    // brings the part down, not the state of being down, so a further hit on a fallen part reports
    // false and changes nothing. Callers can therefore count a kill once.
    const std::array cases{
        HitCase{"below its health", 100, 1000, 30, {70, 970, false}},
        HitCase{"exactly its health", 100, 1000, 100, {0, 900, true}},
        HitCase{"above its health", 100, 1000, 250, {-150, 900, true}},
        HitCase{"a part already down", 0, 900, 50, {0, 900, false}},
        HitCase{"a part below 0", -150, 900, 50, {-150, 900, false}},
        HitCase{"a damage below 0", 100, 1000, -40, {100, 1000, false}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const gw::PartHit hit = gw::ApplyPartHit(c.part, c.pool, c.damage);
        EXPECT_EQ(hit.partHealth, c.after.partHealth);
        EXPECT_EQ(hit.pool, c.after.pool);
        EXPECT_EQ(hit.killed, c.after.killed);
    }
}

// The result is clamped at both ends, and a starting health of 0 or less gives 0 instead of a
// division by it.
TEST(BossPool, TheBarFillStaysWithinZeroAndOneAndAZeroStartShowsEmpty) {
    EXPECT_FLOAT_EQ(gw::HealthFill(500, 1000), 0.5f);
    EXPECT_FLOAT_EQ(gw::HealthFill(1000, 1000), 1.0f);
    EXPECT_FLOAT_EQ(gw::HealthFill(-20, 1000), 0.0f);
    EXPECT_FLOAT_EQ(gw::HealthFill(1200, 1000), 1.0f);
    EXPECT_FLOAT_EQ(gw::HealthFill(400, 0), 0.0f);
    EXPECT_FLOAT_EQ(gw::HealthFill(0, -5), 0.0f);
}

// Pairs of level and expected grade. Grades count from 1, and the clamp keeps grade less one
// within tables of three entries: level 4 reads the third entry, level -7 the first.
TEST(BossGrades, ALevelOutsideOneToThreeIsTheNearestGrade) {
    const std::array<std::array<int, 2>, 6> cases{{{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-7, 1}, {4, 3}}};
    for (const auto& [level, grade] : cases) EXPECT_EQ(gw::BossGrade(level), grade) << level;
}

// ---------------------------------------------------------------- waves

struct WaveCase {
    // Used just to label failures; the position in the list picks the family.
    const char* boss;
    // One entry per grade, holding the sizes of the first, second and third wave.
    std::array<WaveSizes, 3> waves;
    // Wing parts on one side of the boss, per grade.
    std::array<int, 3> wings;
};

// At grade 3 the sizes agree with the part tables further down, a doubled kind counting as two.
// The plane's second wave has four doubled kinds, which makes 8; the tank's has three doubled
// kinds and a single cannon, which makes 7. A change to one table usually needs the other to
// follow.
TEST(BossWaves, SizesAndWingsByFamilyAndGrade) {
    const std::array cases{
        WaveCase{"plane", {{{2, 2, 1}, {3, 4, 1}, {3, 8, 1}}}, {1, 2, 4}},
        WaveCase{"ship", {{{2, 2, 1}, {3, 4, 1}, {3, 6, 1}}}, {1, 2, 2}},
        WaveCase{"tank", {{{2, 3, 1}, {2, 5, 1}, {2, 7, 1}}}, {1, 2, 2}},
    };
    // These two lists must keep the order of the cases above, because one index reads all three.
    const std::array<std::array<WaveSizes, 3>, 3> families{gw::PlaneFamily::kWaves, gw::ShipFamily::kWaves,
                                                            gw::TankFamily::kWaves};
    const std::array<std::array<int, 3>, 3> wings{gw::PlaneFamily::kWingsPerSide, gw::ShipFamily::kWingsPerSide,
                                                   gw::TankFamily::kWingsPerSide};
    for (std::size_t f = 0; f < cases.size(); ++f) {
        for (std::size_t grade = 0; grade < 3; ++grade) {
            SCOPED_TRACE(std::string(cases[f].boss) + " grade " + std::to_string(grade + 1));
            EXPECT_EQ(families[f][grade], cases[f].waves[grade]);
            EXPECT_EQ(wings[f][grade], cases[f].wings[grade]);
        }
    }
}

TEST(BossWaves, EachWaveTakesTheNextIndicesOfTheList) {
    const WaveSizes sizes{3, 8, 1};
    // Rows are begin, end and size, with the end not included. Sizes 3, 8 and 1 split twelve parts
    // into 0 to 2, 3 to 10, and 11 alone, so no part is skipped or shared between waves.
    const std::array<std::array<int, 3>, 3> ranges{{{0, 3, 3}, {3, 11, 8}, {11, 12, 1}}};
    const std::array waves{BossWave::First, BossWave::Second, BossWave::Third};
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const gw::WaveRange range = gw::WaveIndices(sizes, waves[w]);
        EXPECT_EQ(range.begin, ranges[w][0]);
        EXPECT_EQ(range.end, ranges[w][1]);
        EXPECT_EQ(gw::WaveSize(sizes, waves[w]), ranges[w][2]);
    }
}

// ---------------------------------------------------------------- descriptors

struct KindCase {
    std::string_view field;
    std::string_view partClass;
    PartCount count;
    BossWave wave;
    // Marks a kind that belongs to a wing. The number of marked kinds equals the wings per side at
    // grade 3: four for the plane, two for the ship and the tank.
    bool wing;
};

// The table length is deduced from the argument, so a caller names just the family.
template <class Family, std::size_t N>
void ExpectKinds(const std::array<KindCase, N>& expected) {
    // Stops the helper before the loop can index past the end of a shorter table. It leaves this
    // helper alone; the calling test goes on to its next family.
    ASSERT_EQ(Family::kParts.size(), N);
    for (std::size_t k = 0; k < N; ++k) {
        SCOPED_TRACE(std::string(expected[k].field));
        EXPECT_EQ(Family::kParts[k].field, expected[k].field);
        EXPECT_EQ(Family::kParts[k].partClass, expected[k].partClass);
        EXPECT_EQ(Family::kParts[k].count, expected[k].count);
        EXPECT_EQ(Family::kParts[k].wave, expected[k].wave);
        EXPECT_EQ(Family::kParts[k].wing, expected[k].wing);
    }
}

constexpr auto S = PartCount::Single;
constexpr auto D = PartCount::Doubled;
constexpr auto W1 = BossWave::First;
constexpr auto W2 = BossWave::Second;
constexpr auto W3 = BossWave::Third;

// Rows are matched by position, so swapping two kinds fails even if nothing else changes. The
// class name does not identify a kind: the plane's small and large wing turrets share one class
// but have separate health fields.
TEST(BossDescriptors, PartKindsInTheOrderOfTheirHealthFields) {
    ExpectKinds<gw::PlaneFamily>(std::array{
        KindCase{"smallWingTurretHealth", "SmallWingTurret", D, W1, false},
        KindCase{"tailGunHealth", "TailGun", S, W1, false},
        KindCase{"wingTurretSmallHealth", "WingTurret", D, W2, true},
        KindCase{"wingTurretLargeHealth", "WingTurret", D, W2, true},
        KindCase{"wingLaserGunSmallHealth", "WingLaserGun", D, W2, true},
        KindCase{"wingLaserGunLargeHealth", "WingLaserGun", D, W2, true},
        KindCase{"mainGunHealth", "MainGun", S, W3, false},
    });
    ExpectKinds<gw::ShipFamily>(std::array{
        KindCase{"bottomGunHealth", "BottomLaserGun", S, W1, false},
        KindCase{"turretBottomHealth", "BottomTurret", D, W1, false},
        KindCase{"turretMiddleHealth", "MiddleTurret", D, W2, true},
        KindCase{"turretTopHealth", "TopTurret", D, W2, false},
        KindCase{"middleLaserGunHealth", "MiddleLaserGun", D, W2, true},
        KindCase{"mainGunHealth", "ShipMainGun", S, W3, false},
    });
    // The order is not that of the waves: the cannon comes first in the list but stands in the
    // second wave.
    ExpectKinds<gw::TankFamily>(std::array{
        KindCase{"cannonHealth", "CannonTank", S, W2, false},
        KindCase{"turretBottomHealth", "BottomTurretTank", D, W1, false},
        KindCase{"turretMiddleHealth", "MiddleTurretTank", D, W2, true},
        KindCase{"turretTopHealth", "TopTurretTank", D, W2, false},
        KindCase{"laserGunHealth", "LaserGunTank", D, W2, true},
        KindCase{"mainGunHealth", "TankMainGun", S, W3, false},
    });
}

// Collects the seconds of a family's phases and checks on the way that entry p describes phase p,
// which lets the table be indexed by phase. EXPECT is used because ASSERT cannot appear in a
// function that returns a value.
template <class Family>
std::array<float, gw::kBossPhases> Times() {
    std::array<float, gw::kBossPhases> times{};
    for (std::size_t p = 0; p < times.size(); ++p) {
        EXPECT_EQ(Family::kPhases[p].phase, static_cast<BossPhase>(p));
        times[p] = Family::kPhases[p].seconds;
    }
    return times;
}

TEST(BossDescriptors, PhaseTablesOfTheLife) {
    // Arrival, three waves, then the destruction counted from DestroyBoss:
    // explosion fades, warp zone, stage clear, hand-back.
    using Times9 = std::array<float, gw::kBossPhases>;
    // The times are not one running clock: the fifth entry goes back to 0, where the destruction
    // starts counting. The ship and the tank reach each later step of it 2 seconds after the plane
    // does.
    EXPECT_EQ(Times<gw::PlaneFamily>(), (Times9{1.0f, 0.0f, 0.75f, 0.75f, 0.0f, 5.0f, 9.0f, 9.5f, 10.5f}));
    EXPECT_EQ(Times<gw::ShipFamily>(), (Times9{1.0f, 0.0f, 0.75f, 0.75f, 0.0f, 7.0f, 11.0f, 11.5f, 12.5f}));
    EXPECT_EQ(Times<gw::TankFamily>(), (Times9{1.0f, 0.0f, 0.75f, 0.75f, 0.0f, 7.0f, 11.0f, 11.5f, 12.5f}));
}

template <class Family>
std::set<std::string> TintPaths() {
    // Holder and sprite are joined, so one sprite name under two holders counts as two paths,
    // while a repeated pair collapses into one.
    std::set<std::string> paths;
    for (const gw::TintPath& path : Family::kTint) {
        paths.insert(std::string(path.holder) + "/" + std::string(path.sprite));
    }
    return paths;
}

TEST(BossDescriptors, TintListsNameEachSpriteOnce) {
    EXPECT_EQ(TintPaths<gw::PlaneFamily>().size(), 18u);
    EXPECT_EQ(TintPaths<gw::ShipFamily>().size(), 36u);
    EXPECT_EQ(TintPaths<gw::TankFamily>().size(), 84u);
    // Spelled as the templates spell them.
    EXPECT_TRUE(TintPaths<gw::TankFamily>().contains("AnimationHolder/WingLefttHolder/Damaged/ColorWingRightDamaged"));
    EXPECT_TRUE(TintPaths<gw::ShipFamily>().contains(
        "AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft/AnimationHolder/Hatch/ColorBossShipSmallPart8"));
}

// The order is part of the check, since the arrays are compared position by position.
TEST(BossDescriptors, DefaultColours) {
    const std::array<platform::Color, 6> expected{{{1.0f, 0.89f, 0.0f, 1.0f},
                                                   {0.86f, 0.85f, 0.78f, 1.0f},
                                                   {0.87f, 0.12f, 0.0f, 1.0f},
                                                   {0.9f, 0.71f, 0.4f, 1.0f},
                                                   {0.1f, 0.56f, 0.56f, 1.0f},
                                                   {0.34f, 0.4f, 0.33f, 1.0f}}};
    EXPECT_EQ(gw::kDefaultBossColors, expected);
}

// ---------------------------------------------------------------- stars

TEST(BossStarCount, DrawnFromMinUpToNotIncludingMaxAndMinWhenTheRangeIsEmpty) {
    // A fixed seed makes the draws the same on each run.
    platform::RandomSource random(7);
    // Captured by reference so that successive draws move the one generator forward.
    auto draw = [&random](int low, int high) { return random.Range(low, high); };
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(gw::StarBurstCount(10, 21, draw));
    // The set is sorted, so its ends are the lowest and highest draw; a size of 11 then proves
    // that no value from 10 to 20 is missing.
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 20);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(gw::StarBurstCount(25, 25, draw), 25);
    // A reversed range counts as empty as well and gives its lower argument, 25, not the smaller
    // number.
    EXPECT_EQ(gw::StarBurstCount(25, 12, draw), 25);
}

}  // namespace
