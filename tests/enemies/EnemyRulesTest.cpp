/*
 * Pins down the enemy rules with worked cases: hit points from upgrade levels, bonus, stage and
 * record; shot damage; the stored highest stage; explosion sounds, power-up paths and colour
 * tiers. Most rules are called directly with plain values and need no running scene. Hit points
 * run as parameterised suites sharing three upgrade profiles, while the other rules loop over
 * local case tables. The random colour draw has its own fixture, which resets process state and
 * judges many draws together.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/stage/StageRules.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDamage.h"
#include "enemies/EnemyHealthTables.h"
#include "platform/Harness.h"
#include "platform/Preferences.h"
#include "tests/ParamNames.h"

namespace gw {
// So a wrong tier reads as "orange, set 2" rather than as bytes.
void PrintTo(const EnemyColourTier& tier, std::ostream* out) {
    // Indexed by the enumerator's value, so the order must follow EnemyColour, and a new colour
    // needs an entry here or the read runs past the end.
    const char* colours[] = {"blue", "yellow", "orange"};
    *out << colours[static_cast<int>(tier.colour)] << ", set " << tier.spriteSet;
}
}  // namespace gw

namespace {

using gw::Enemy;
using gw::EnemyColour;
using gw::EnemyColourTier;
using gw::UpgradeLevels;
using Type = Enemy::EnemyType;

// Takes any of the sub-kind enumerations, since each kind has its own type, and gives the plain
// number the rules work with.
constexpr int Sub(auto value) { return static_cast<int>(value); }

// ---------------------------------------------------------------- hit points

struct HitPointCase {
    // Printed for the case and used to build its test name, so it must differ from the others in
    // the same suite.
    const char* what;
    Type type;
    int subKind;
    // Each stage after the first adds 20 hit points, so stage 1 adds none.
    int stage;
    // Only whether this is above 1 matters for the bonus: records 2 and 9 both give 200 for
    // AirBasic1 on stage 3, while record 1 gives 150.
    int highestStage;
    UpgradeLevels levels;
    int expected;
};

void PrintTo(const HitPointCase& c, std::ostream* os) { *os << c.what; }

class EnemyHitPoints : public ::testing::TestWithParam<HitPointCase> {};

// The sum is seven table entries, the applied bonus and 20 for each stage after the first.
// AirBasic1 on stage 3 with record 2 and no upgrades: 50 + 6 × 10 + 50 + 2 × 20 = 200.
TEST_P(EnemyHitPoints, SumOfTheKindsTablesBonusAndStage) {
    const HitPointCase& c = GetParam();
    EXPECT_EQ(gw::EnemyHitPoints(c.type, c.subKind, c.levels, c.stage, c.highestStage), c.expected) << c.what;
}

// Every level at its default, which reads the first entry of each table: 50 + 6 × 10 = 110 for
// AirBasic.
constexpr UpgradeLevels kNewPlayer{};
// Level 10 is the last of the eleven entries in each table. Designated initialisers must follow
// the order in which the struct declares its members.
constexpr UpgradeLevels kMaxed{.healthLvl = 10,
                               .armorLvl = 10,
                               .mainGunLvl = 10,
                               .wingGunLvl = 10,
                               .sideGunLvl = 10,
                               .magnetLvl = 10,
                               .shieldLvl = 10,
                               .doubleStarsLvl = 10,
                               .laserLvl = 10,
                               .teslaLvl = 10,
                               .bladesLvl = 10,
                               .bombLvl = 10};
// Each weapon at its own level, so a table read at the wrong level shows.
constexpr UpgradeLevels kMixed{.healthLvl = 9,
                               .armorLvl = 9,
                               .mainGunLvl = 1,
                               .wingGunLvl = 2,
                               .sideGunLvl = 3,
                               .magnetLvl = 9,
                               .shieldLvl = 9,
                               .doubleStarsLvl = 9,
                               .laserLvl = 6,
                               .teslaLvl = 5,
                               .bladesLvl = 7,
                               .bombLvl = 4};

// With record 1 the AirBasic and AirIntermediate kinds get no bonus, AirAdvanced keeps its own,
// and ground and water kinds lose 150 instead. TankStatic: 70 + 6 × 50 - 150 = 220; AirAdvanced3:
// 150 + 6 × 20 + 100 = 370. Catapult equals TankStatic because the loss does not depend on the
// sub-kind.
INSTANTIATE_TEST_SUITE_P(
    NewPlayerStageOne, EnemyHitPoints,
    ::testing::Values(
        HitPointCase{"AirBasic", Type::AirBasic, Sub(Enemy::AirBasic::AirBasic1StraighForward), 1, 1, kNewPlayer, 110},
        HitPointCase{"AirIntermediate", Type::AirIntermediate,
                     Sub(Enemy::AirIntermediate::AirIntermediate6OneAndFire), 1, 1, kNewPlayer, 160},
        HitPointCase{"AirAdvanced3 always has its bonus", Type::AirAdvanced,
                     Sub(Enemy::AirAdvanced::AirAdvanced3WithDestructableObjectShield), 1, 1, kNewPlayer, 370},
        HitPointCase{"TankStatic", Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::TankStatic), 1, 1,
                     kNewPlayer, 220},
        HitPointCase{"TankMobile", Type::GroundAndWaterMobile, Sub(Enemy::GroundAndWaterMobile::TankMobile), 1, 1,
                     kNewPlayer, 240},
        HitPointCase{"Catapult", Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::Catapult), 1, 1,
                     kNewPlayer, 220}),
                         test_names::FromPrinted{});

// From record 2 on, the ground and water kinds get their own bonus in place of the loss:
// ShipMobile on stage 4 has 90 + 6 × 50 + 40 + 3 × 20 = 490. A sub-kind past the enumeration adds
// nothing, yet on the ground it still takes the loss at record 1, since that goes by kind.
INSTANTIATE_TEST_SUITE_P(
    LaterStagesAndRecords, EnemyHitPoints,
    ::testing::Values(
        HitPointCase{"AirBasic1, stage 3, record 2", Type::AirBasic, 0, 3, 2, kNewPlayer, 200},
        HitPointCase{"AirBasic1, stage 3, record 9", Type::AirBasic, 0, 3, 9, kNewPlayer, 200},
        HitPointCase{"AirBasic1, stage 3, no record", Type::AirBasic, 0, 3, 1, kNewPlayer, 150},
        HitPointCase{"AirBasic20 jetpack, record 2", Type::AirBasic, Sub(Enemy::AirBasic::AirBasic20JetPackOne), 1,
                     2, kNewPlayer, 710},
        HitPointCase{"AirIntermediate21 has no bonus", Type::AirIntermediate,
                     Sub(Enemy::AirIntermediate::AirIntermediate21JetPackRockets), 2, 5, kNewPlayer, 180},
        HitPointCase{"AirAdvanced1 Tesla", Type::AirAdvanced, Sub(Enemy::AirAdvanced::AirAdvanced1Tesla), 1, 1,
                     kNewPlayer, 1270},
        HitPointCase{"Turret1 after a record", Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::Turret1),
                     2, 2, kNewPlayer, 450},
        HitPointCase{"ShipMobile after a record", Type::GroundAndWaterMobile,
                     Sub(Enemy::GroundAndWaterMobile::ShipMobile), 4, 3, kNewPlayer, 490},
        HitPointCase{"unknown sub-kind: no bonus", Type::AirBasic, 23, 1, 5, kNewPlayer, 110},
        HitPointCase{"unknown ground sub-kind still loses 150", Type::GroundAndWaterStatic, 9, 1, 1, kNewPlayer, 220}),
                         test_names::FromPrinted{});

// The mixed profile gives the seven weapons levels 1 to 7 and everything else 9, so a swapped
// weapon or a level that should not count changes the total.
INSTANTIATE_TEST_SUITE_P(
    UpgradedPlayer, EnemyHitPoints,
    ::testing::Values(
        // 1000 + 6 × 110 + 50 + 20 × 4
        HitPointCase{"AirBasic maxed", Type::AirBasic, 0, 5, 5, kMaxed, 1790},
        // 2000 + 6 × 250 + 600 + 0
        HitPointCase{"AirAdvanced10 maxed", Type::AirAdvanced, Sub(Enemy::AirAdvanced::AirAdvanced10Kamikaza), 1, 1,
                     kMaxed, 4100},
        // main 150 + wing 40 + side 55 + bomb 70 + tesla 85 + laser 100 + blades 115 + 800 + 20
        HitPointCase{"AirIntermediate15 mixed", Type::AirIntermediate,
                     Sub(Enemy::AirIntermediate::AirIntermediate15JetPackOne), 2, 2, kMixed, 1435},
        // main 130 + wing 150 + side 200 + bomb 250 + tesla 300 + laser 350 + blades 400 - 150
        HitPointCase{"TankStatic mixed", Type::GroundAndWaterStatic, 0, 1, 1, kMixed, 1630}),
                         test_names::FromPrinted{});

// Strictly rising means two equal neighbours fail as well: every upgrade step must make enemies
// tougher.
TEST(EnemyHealthTables, EveryTableHasElevenRisingEntries) {
    for (const gw::EnemyHealthTableSet& set : gw::kEnemyHealthTables) {
        for (const gw::EnemyHealthTable* table :
             {set.mainGun, set.wingGun, set.sideGun, set.bomb, set.tesla, set.laser, set.blades}) {
            ASSERT_EQ(table->size(), 11u);
            // Starts at 1 because each entry is compared with the one before it.
            for (std::size_t i = 1; i < table->size(); ++i) EXPECT_GT((*table)[i], (*table)[i - 1]);
        }
    }
}

// Level 14 reads the main gun's last entry, 1000, and level -3 the blades' first, 10. The five
// untouched weapons add 10 each, so the total is 1060. Without this clamping both levels would
// index outside their tables.
TEST(EnemyHitPoints, LevelsOutsideTheTablesReadTheNearestEnd) {
    UpgradeLevels wild{};
    wild.mainGunLvl = 14;
    wild.bladesLvl = -3;
    EXPECT_EQ(gw::EnemyHitPoints(Type::AirBasic, 0, wild, 1, 1), 1000 + 60);
}

// Looks at the bonus apart from the tables. The cases come in pairs of record 1 and record 2, so
// each kind shows both sides of the switch.
TEST(EnemyBonus, AppliesByKindAndRecord) {
    struct Case {
        Type type;
        int subKind;
        int highestStage;
        int expected;
    };
    // AirAdvanced is the kind whose bonus ignores the record: sub-kind 7 gives 850 in both rows.
    // The last two cases lie just past and just before its range, and both must give 0.
    const std::array cases{
        Case{Type::AirBasic, 17, 1, 0},      Case{Type::AirBasic, 17, 2, 150},
        Case{Type::AirIntermediate, 1, 1, 0}, Case{Type::AirIntermediate, 1, 2, 250},
        Case{Type::AirAdvanced, 7, 1, 850},  Case{Type::AirAdvanced, 7, 2, 850},
        Case{Type::GroundAndWaterStatic, 3, 1, -150}, Case{Type::GroundAndWaterStatic, 3, 2, 140},
        Case{Type::GroundAndWaterMobile, 1, 1, -150}, Case{Type::GroundAndWaterMobile, 1, 2, 40},
        Case{Type::AirAdvanced, 11, 1, 0},   Case{Type::AirAdvanced, -1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gw::AppliedSubKindBonus(c.type, c.subKind, c.highestStage), c.expected)
            << static_cast<int>(c.type) << "/" << c.subKind << " record " << c.highestStage;
    }
}

// The laugh follows the same record rule as the bonus: the intermediate goblin needs record 2, the
// advanced one laughs from record 1.
TEST(EnemyBonus, OnlyTheKamikazeGoblinsLaughWhenTheirBonusApplies) {
    const int intermediateKamikaze = Sub(Enemy::AirIntermediate::AirIntermediate17Kamikaza);
    const int advancedKamikaze = Sub(Enemy::AirAdvanced::AirAdvanced10Kamikaza);
    EXPECT_FALSE(gw::LaughsOnSetUp(Type::AirIntermediate, intermediateKamikaze, 1));
    EXPECT_TRUE(gw::LaughsOnSetUp(Type::AirIntermediate, intermediateKamikaze, 2));
    EXPECT_TRUE(gw::LaughsOnSetUp(Type::AirAdvanced, advancedKamikaze, 1));
    // Sub-kind numbers mean nothing without their kind. The intermediate goblin's number must not
    // match under AirAdvanced or AirBasic, even with a record high enough for the bonus.
    EXPECT_FALSE(gw::LaughsOnSetUp(Type::AirAdvanced, intermediateKamikaze, 5));
    EXPECT_FALSE(gw::LaughsOnSetUp(Type::AirBasic, intermediateKamikaze, 5));
}

// ---------------------------------------------------------------- shots and records

TEST(EnemyShotDamage, FollowsTheStageAlone) {
    // The damage is 20 × stage + 2, so stage 3 gives 62 and stage 12 gives 242, with no cap
    // reached by then.
    const std::array<std::pair<int, int>, 6> cases{{{1, 22}, {2, 42}, {3, 62}, {4, 82}, {7, 142}, {12, 242}}};
    for (auto [stage, expected] : cases) EXPECT_EQ(gw::EnemyShotDamage(stage), expected) << "stage " << stage;
}

// The highest stage is stored three times: plainly, and as two shadows that each add their own
// constant. Unless all three are present and agree, the result falls back to 1, the same as for a
// player with no record.
TEST(RecordedHighestStage, CountsOnlyWhenBothShadowsAgree) {
    struct Case {
        const char* what;
        // An empty value means the key is never written, which is a different case from storing a
        // number that does not fit.
        std::optional<int> stored, shadowA, shadowB;
        int expected;
    };
    // With a record of 4, the shadows must be 4 plus addend A and 4 plus addend B. The swapped row
    // can fail only because the two addends differ, so they must not be made equal.
    const std::vector<Case> cases{
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, 1},
        {"consistent", 4, 4 + gw::kMaxStageShadowAddendA, 4 + gw::kMaxStageShadowAddendB, 4},
        {"first shadow off", 4, 5 + gw::kMaxStageShadowAddendA, 4 + gw::kMaxStageShadowAddendB, 1},
        {"second shadow off", 4, 4 + gw::kMaxStageShadowAddendA, 4, 1},
        {"second shadow missing", 4, 4 + gw::kMaxStageShadowAddendA, std::nullopt, 1},
        {"shadows without the record", std::nullopt, 3, 7, 1},
        {"shadows swapped", 2, 2 + gw::kMaxStageShadowAddendB, 2 + gw::kMaxStageShadowAddendA, 1},
    };
    for (const Case& c : cases) {
        platform::Preferences prefs;
        if (c.stored) prefs.SetInt(gw::kMaxStageKey, *c.stored);
        if (c.shadowA) prefs.SetInt(gw::kMaxStageShadowKeyA, *c.shadowA);
        if (c.shadowB) prefs.SetInt(gw::kMaxStageShadowKeyB, *c.shadowB);
        EXPECT_EQ(gw::RecordedHighestStage(prefs), c.expected) << c.what;
    }
}

// The name is searched for parts in a fixed order and the first match decides, so the order of the
// checks matters for names that contain two of them.
TEST(EnemyDamageRaise, ByNameInOrderRocketJetPackLongBullet) {
    struct Case {
        const char* name;
        int stage;
        int expected;
    };
    // At stage 3, LongBulletJepPack gives 36 and LongBullet (3) gives 45, which shows that JepPack
    // is tested before LongBullet. The spelling JepPack is the one the rule matches. A name with
    // none of the parts raises nothing.
    const std::array cases{
        Case{"HomingRocket", 1, 100},
        Case{"RocketLongBullet", 2, 120},  // a rocket first
        Case{"LongBulletJepPack", 3, 36},
        Case{"LongBullet (3)", 3, 45},
        Case{"EnemyBullet", 5, 0},
        Case{"rocket", 5, 0},  // the test is case-sensitive, as the templates are
    };
    for (const Case& c : cases) EXPECT_EQ(gw::EnemyDamageRaise(c.name, c.stage), c.expected) << c.name;
}

// ---------------------------------------------------------------- sounds and drops

TEST(EnemyExplosion, ByKindAndSubKind) {
    using gw::ExplosionSound;
    struct Case {
        Type type;
        int subKind;
        ExplosionSound expected;
    };
    // Air kinds share one sound whatever their sub-kind, while ground and water kinds choose by
    // sub-kind. Catapult and the unknown mobile sub-kind 7 get None, so callers must be ready for
    // an enemy without a sound.
    const std::array cases{
        Case{Type::AirBasic, 0, ExplosionSound::EnemyPlane},
        Case{Type::AirIntermediate, 12, ExplosionSound::EnemyPlane},
        Case{Type::AirAdvanced, 10, ExplosionSound::EnemyPlane},
        Case{Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::TankStatic), ExplosionSound::Tank},
        Case{Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::Turret1), ExplosionSound::Turret},
        Case{Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::Turret2), ExplosionSound::Turret},
        Case{Type::GroundAndWaterStatic, Sub(Enemy::GroundAndWaterStatic::Catapult), ExplosionSound::None},
        Case{Type::GroundAndWaterMobile, Sub(Enemy::GroundAndWaterMobile::TankMobile), ExplosionSound::Tank},
        Case{Type::GroundAndWaterMobile, Sub(Enemy::GroundAndWaterMobile::ShipMobile), ExplosionSound::Ship},
        Case{Type::GroundAndWaterMobile, 7, ExplosionSound::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gw::ExplosionSoundFor(c.type, c.subKind), c.expected)
            << static_cast<int>(c.type) << "/" << c.subKind;
    }
}

// An id that belongs to no power-up, such as 0 or 6 here, gives an empty path instead of a default
// template, so callers can tell that there is nothing to load.
TEST(PowerUpTemplatePath, ByIdFromTheCollectablesFolder) {
    EXPECT_EQ(gw::PowerUpTemplatePath(gw::kPowerUpHealth), "Collectables/PowerUp_Health");
    EXPECT_EQ(gw::PowerUpTemplatePath(gw::kPowerUpDoubleStars), "Collectables/PowerUp_DoubleStars");
    EXPECT_EQ(gw::PowerUpTemplatePath(gw::kPowerUpMagnet), "Collectables/PowerUp_Magnet");
    EXPECT_EQ(gw::PowerUpTemplatePath(gw::kPowerUpShield), "Collectables/PowerUp_Shield");
    EXPECT_EQ(gw::PowerUpTemplatePath(gw::kPowerUpArmor), "Collectables/PowerUp_Armor");
    EXPECT_EQ(gw::PowerUpTemplatePath(0), "");
    EXPECT_EQ(gw::PowerUpTemplatePath(6), "");
}

// ---------------------------------------------------------------- colour tiers

// The tier table, one row per stage bracket: blue below the first bound,
// orange above the second, yellow between, and the sprite set. Every stage of
// a bracket is tried on both sides of both bounds.
TEST(EnemyColourTier, BoundsAndSetsByStage) {
    // Both bounds are exclusive: a value equal to blueBelow or to orangeAbove is still yellow.
    struct TierRow {
        int firstStage;
        int lastStage;
        int blueBelow;
        int orangeAbove;
        int spriteSet;
    };
    // As the stage rises both bounds move down or stay, so the same value turns orange sooner. The
    // sprite set stops at 3, and stages 5 and 7 differ in their bounds only.
    const std::array rows{
        TierRow{1, 2, 20, 29, 1},
        TierRow{3, 4, 17, 27, 2},
        TierRow{5, 6, 16, 27, 3},
        TierRow{7, 14, 15, 26, 3},  // and every stage after
    };
    for (const TierRow& row : rows) {
        for (int stage = row.firstStage; stage <= row.lastStage; ++stage) {
            SCOPED_TRACE("colour tiers of stages " + std::to_string(row.firstStage) + " to " +
                         std::to_string(row.lastStage) + ", stage " + std::to_string(stage));
            // For stages 1 and 2 the four checks are 19 blue, 20 yellow, 29 yellow and 30 orange.
            // The parentheses around the expected tier keep its comma from splitting the macro's
            // arguments.
            EXPECT_EQ(gw::ColourTierFor(row.blueBelow - 1, stage), (EnemyColourTier{EnemyColour::Blue, row.spriteSet}));
            EXPECT_EQ(gw::ColourTierFor(row.blueBelow, stage), (EnemyColourTier{EnemyColour::Yellow, row.spriteSet}));
            EXPECT_EQ(gw::ColourTierFor(row.orangeAbove, stage),
                      (EnemyColourTier{EnemyColour::Yellow, row.spriteSet}));
            EXPECT_EQ(gw::ColourTierFor(row.orangeAbove + 1, stage),
                      (EnemyColourTier{EnemyColour::Orange, row.spriteSet}));
        }
    }
    // A stage far beyond the last row must still use that row's upper bound of 26 and set 3.
    EXPECT_EQ(gw::ColourTierFor(26, 40), (EnemyColourTier{EnemyColour::Yellow, 3}));
    EXPECT_EQ(gw::ColourTierFor(27, 40), (EnemyColourTier{EnemyColour::Orange, 3}));
}

// The names are compared as text and must match the scene letter for letter, EnemyYelow2 included,
// because objects are looked up by them. A hit sprite's name carries the set but not the colour:
// orange in set 1 gives Enemy1Hit.
TEST(EnemyColourTier, SpriteNamesAsTheSceneSpellsThem) {
    EXPECT_STREQ(gw::BodySpriteName({EnemyColour::Blue, 1}), "EnemyBlue1");
    EXPECT_STREQ(gw::BodySpriteName({EnemyColour::Yellow, 2}), "EnemyYelow2");
    EXPECT_STREQ(gw::BodySpriteName({EnemyColour::Orange, 3}), "EnemyOrange3");
    EXPECT_STREQ(gw::HitSpriteName({EnemyColour::Orange, 1}), "Enemy1Hit");
    EXPECT_STREQ(gw::HitSpriteName({EnemyColour::Blue, 3}), "Enemy3Hit");
}

class EnemyColourDraw : public ::testing::Test {
protected:
    // Clears state left by earlier tests before any value is drawn.
    void SetUp() override { gw::ResetProcessState(); }

    // Every tier that comes out of many draws for an index on a stage.
    std::set<EnemyColour> ColoursOver(int index, int stage, std::set<int>* values = nullptr) {
        std::set<EnemyColour> colours;
        // The tests expect both ends of the range to turn up. The widest range used has 36 values,
        // so 2000 draws make a missed end practically impossible as long as the draw is roughly
        // even.
        for (int i = 0; i < 2000; ++i) {
            // One draw feeds both sets, so the values and the colours describe the same sample.
            const int v = gw::DrawColourValue(index);
            if (values != nullptr) values->insert(v);
            colours.insert(gw::ColourTierFor(v, stage).colour);
        }
        return colours;
    }

    platform::Harness h;
};

// An index n draws from n to 2n - 1, here 12 to 23. On stage 1, 12 to 19 are blue and 20 to 23
// yellow, and orange would need at least 30.
TEST_F(EnemyColourDraw, IndexTwelveOnStageOneIsBlueOrYellowNeverOrange) {
    std::set<int> values;
    const std::set<EnemyColour> colours = ColoursOver(12, 1, &values);
    EXPECT_EQ(colours, (std::set<EnemyColour>{EnemyColour::Blue, EnemyColour::Yellow}));
    // The set is sorted, so its first and last elements are the smallest and largest values drawn.
    EXPECT_EQ(*values.begin(), 12);
    EXPECT_EQ(*values.rbegin(), 23);
}

// The range is 36 to 71, wholly above the stage 1 bound of 29, so no draw can give another colour.
TEST_F(EnemyColourDraw, IndexThirtySixOnStageOneIsAlwaysOrange) {
    std::set<int> values;
    EXPECT_EQ(ColoursOver(36, 1, &values), std::set<EnemyColour>{EnemyColour::Orange});
    EXPECT_EQ(*values.begin(), 36);
    EXPECT_EQ(*values.rbegin(), 71);
}

// Zero and negative indices leave no range to draw from and come back unchanged. An index of 1 has
// the single value 1, since 2 × 1 - 1 = 1.
TEST_F(EnemyColourDraw, AnIndexOfZeroDrawsFromNothing) {
    EXPECT_EQ(gw::DrawColourValue(0), 0);
    EXPECT_EQ(gw::DrawColourValue(-4), -4);
    EXPECT_EQ(gw::DrawColourValue(1), 1);
}

}  // namespace
