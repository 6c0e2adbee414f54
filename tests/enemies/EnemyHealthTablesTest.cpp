/*
 * Compares the game's enemy hit-point tables and sub-kind bonuses with a sheet of literal values
 * written out here. The hit-point half joins each kind's row with the seven weapons to make one
 * test case per table; the bonus half runs one case per kind and walks its members by position.
 * The expected numbers are deliberately separate from the game's tables, so a balance change has
 * to be made in both places.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemyHealthTables.h"
#include "tests/TableCheck.h"

namespace {

using gw::Enemy;
using gw::EnemyHealthTable;
using gw::EnemyHealthTableSet;
using Type = Enemy::EnemyType;
using Levels = std::array<int, 11>;

// ---------------------------------------------------------------- hit points by upgrade level

// The enemies' sheet, one row per kind: the main-gun table and the values the
// six other weapons' tables share.
struct KindSheet {
    // Becomes the end of a test name, so it may hold only letters, digits and underscores. It is a
    // label only; the type field picks the table.
    const char* kind;
    Type type;
    // Indexed by upgrade level 0 to 10, hence eleven values.
    Levels mainGun;
    Levels otherWeapons;
};

// Rows may stand in any order, since each finds its table through its type. The steps are uneven
// (AirBasic's main gun goes 50, 100, 200), so the values are listed rather than computed.
const std::array kHitPointSheet{
    KindSheet{"AirBasic", Type::AirBasic,
              {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
              {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
    KindSheet{"AirIntermediate", Type::AirIntermediate,
              {100, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500},
              {10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160}},
    KindSheet{"AirAdvanced", Type::AirAdvanced,
              {150, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000},
              {20, 30, 60, 90, 120, 150, 170, 190, 210, 230, 250}},
    KindSheet{"GroundAndWaterStatic", Type::GroundAndWaterStatic,
              {70, 130, 150, 200, 250, 300, 350, 400, 450, 500, 550},
              {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}},
    KindSheet{"GroundAndWaterMobile", Type::GroundAndWaterMobile,
              {90, 140, 150, 200, 250, 300, 350, 400, 450, 500, 550},
              {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}},
};

// The seven tables of a kind, in the order the hit points sum them, with the
// part of the name that tells the weapon.
struct WeaponTable {
    const char* part;
    // Points to a member of the set, not to a table, so one weapon row serves every kind: applied
    // to a kind's set, it yields that kind's table.
    const EnemyHealthTable* EnemyHealthTableSet::*table;
};
// The main gun's part has no Lvl, so its table is named healthValuesMainGunForAirBasic while the
// wing gun's is healthValuesWingGunLvlForAirBasic.
constexpr std::array<WeaponTable, 7> kWeapons{{
    {"MainGun", &EnemyHealthTableSet::mainGun},
    {"WingGunLvl", &EnemyHealthTableSet::wingGun},
    {"SideGunLvl", &EnemyHealthTableSet::sideGun},
    {"BombLvl", &EnemyHealthTableSet::bomb},
    {"TeslaLvl", &EnemyHealthTableSet::tesla},
    {"LaserLvl", &EnemyHealthTableSet::laser},
    {"BladesLvl", &EnemyHealthTableSet::blades},
}};

// One of the 35 tables: the table the hit points read for a kind and weapon,
// and the sheet's values for it.
struct HitPointTableCase {
    std::string table;  // healthValuesWingGunLvlForAirBasic and the like
    // Borrowed from the game's table set and not owned. The test checks it for null before reading
    // through it.
    const EnemyHealthTable* actual;
    Levels sheet;
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as the struct;
// without it a failing case would print as raw bytes.
void PrintTo(const HitPointTableCase& c, std::ostream* out) { *out << c.table; }

// Crosses five kinds with seven weapons to give the 35 cases, kind by kind.
std::vector<HitPointTableCase> AllHitPointTables() {
    std::vector<HitPointTableCase> cases;
    for (const KindSheet& kind : kHitPointSheet) {
        // The enumerator's value is the index, so the game's table sets must stand in the order of
        // the enumeration.
        const EnemyHealthTableSet& set = gw::kEnemyHealthTables[static_cast<std::size_t>(kind.type)];
        for (const WeaponTable& weapon : kWeapons) {
            // Comparing member pointers tells which column applies: the main gun has its own, and
            // the other six weapons expect the same values.
            const bool mainGun = weapon.table == &EnemyHealthTableSet::mainGun;
            cases.push_back({std::string("healthValues") + weapon.part + "For" + kind.kind, set.*weapon.table,
                             mainGun ? kind.mainGun : kind.otherWeapons});
        }
    }
    return cases;
}

class EnemyHitPointTable : public ::testing::TestWithParam<HitPointTableCase> {};

// The null check has to be an ASSERT, because the comparison below it dereferences the pointer.
TEST_P(EnemyHitPointTable, EveryLevelHoldsTheSheetsValue) {
    const HitPointTableCase& c = GetParam();
    ASSERT_NE(c.actual, nullptr) << c.table;
    gwtest::ExpectTable(c.table, *c.actual, c.sheet);
}

INSTANTIATE_TEST_SUITE_P(Sheet, EnemyHitPointTable, ::testing::ValuesIn(AllHitPointTables()),
                         [](const auto& row) { return row.param.table; });

// ---------------------------------------------------------------- sub-kind bonus

struct SubKindBonus {
    // Used in failure messages only. The position in the list, not this text, decides which
    // sub-kind is checked.
    const char* member;
    int bonus;
};

// One row per kind: every member of its sub-kind enumeration, in the order of
// their stored values 0, 1, 2 ..., with the hit points it adds.
struct BonusSheet {
    const char* kind;
    Type type;
    // The index is the sub-kind's stored value: AirBasic18AirMines stands eighteenth, so it is
    // checked as value 17 with a bonus of 150. A row inserted or dropped in the middle shifts
    // every one after it.
    std::vector<SubKindBonus> members;
};

void PrintTo(const BonusSheet& sheet, std::ostream* out) { *out << sheet.kind; }

// AirIntermediate21JetPackRockets is listed although it adds 0, because the list's length must
// match the enumeration for the check one past the end to land outside it.
const std::vector<BonusSheet> kBonusSheet{
    {"AirBasic",
     Type::AirBasic,
     {{"AirBasic1StraighForward", 50},
      {"AirBasic2UpperLeftLowerRight", 50},
      {"AirBasic3UpperRightLowerLeft", 50},
      {"AirBasic4Upper180RightToLeft", 50},
      {"AirBasic5LeftMiddleRightMiddlePlusOffset", 50},
      {"AirBasic6RightMiddleLeftMiddlePlusOffset", 40},
      {"AirBasic7MiddleLeftToRightWithJump", 40},
      {"AirBasic8LeftToRightMiddleDown", 40},
      {"AirBasic9TwoEnemiesMiddleThenLeftRight", 50},
      {"AirBasic10FromRightAndLeftToMiddle", 50},
      {"AirBasic11UpperLeftMiddleRightTwoWaves", 50},
      {"AirBasic12MiddleToRightTurnAndBackStraightLine", 40},
      {"AirBasic13CikCak", 60},
      {"AirBasic14TwoWavesStraightForwardAndLeftToRight", 40},
      {"AirBasic15TwoWavesStraightForwardLeftAndRight", 45},
      {"AirBasic16Loop", 45},
      {"AirBasic17Fireballs", 45},
      {"AirBasic18AirMines", 150},
      {"AirBasic19Rockets", 150},
      {"AirBasic20JetPackOne", 600},
      {"AirBasic21JetPackTwo", 300},
      {"AirBasic22Tesla", 400},
      {"AirBasic23JetPackRockets", 400}}},
    {"AirIntermediate",
     Type::AirIntermediate,
     {{"AirIntermediate1Fireballs", 15},
      {"AirIntermediate2AirMines", 250},
      {"AirIntermediate3AirLavirint", 20},
      {"AirIntermediate4GroundThunder", 20},
      {"AirIntermediate5DumbSentinels", 25},
      {"AirIntermediate6OneAndFire", 800},
      {"AirIntermediate7TwoAndFire", 400},
      {"AirIntermediate8BottomLeftThenBottomRight", 200},
      {"AirIntermediate9AirplaneBombKamikaza", 200},
      {"AirIntermediate10CikCakWithPauseAndFire", 400},
      {"AirIntermediate11Rockets", 200},
      {"AirIntermediate12UpperRightToMiddleWithFire", 150},
      {"AirIntermediate13Helicopter", 60},
      {"AirIntermediate14RightUpToCenterPauseFireToLeftDown", 60},
      {"AirIntermediate15JetPackOne", 800},
      {"AirIntermediate16JetPackTwo", 400},
      {"AirIntermediate17Kamikaza", 350},
      {"AirIntermediate18CountdownMine", 400},
      {"AirIntermediate19Tesla", 800},
      {"AirIntermediate20MaceGoblin", 800},
      {"AirIntermediate21JetPackRockets", 0}}},
    {"AirAdvanced",
     Type::AirAdvanced,
     {{"AirAdvanced1Tesla", 1000},
      {"AirAdvanced2OneToMany", 600},
      {"AirAdvanced3WithDestructableObjectShield", 100},
      {"AirAdvanced4WithBlades", 100},
      {"AirAdvanced5FireWithRotation", 100},
      {"AirAdvanced6FireForwardAllDirections", 100},
      {"AirAdvanced7AirplaneWithLaser", 100},
      {"AirAdvanced8MaceGoblin", 850},
      {"AirAdvanced9AirMines", 300},
      {"AirAdvanced10Kamikaza", 600},
      {"AirAdvanced11CountdownMine", 600}}},
    {"GroundAndWaterStatic",
     Type::GroundAndWaterStatic,
     {{"TankStatic", 40}, {"Turret1", 60}, {"Turret2", 50}, {"Catapult", 140}}},
    {"GroundAndWaterMobile", Type::GroundAndWaterMobile, {{"TankMobile", 50}, {"ShipMobile", 40}}},
};

class EnemyBonusTable : public ::testing::TestWithParam<BonusSheet> {};

// Reads the plain bonus, before the player's record decides whether it applies. AirBasic, for
// example, is checked for values 0 to 22 and then for 23, which must add nothing.
TEST_P(EnemyBonusTable, EveryMemberAddsTheSheetsBonusAndNoOtherValueAddsAny) {
    const BonusSheet& sheet = GetParam();
    for (std::size_t value = 0; value < sheet.members.size(); ++value) {
        const SubKindBonus& member = sheet.members[value];
        gwtest::ExpectEntry(std::string(sheet.kind) + " bonus of " + member.member, value,
                            gw::SubKindBonus(sheet.type, static_cast<int>(value)), member.bonus);
    }
    // The first value past the enumeration, as a template written by a later
    // version could hold it.
    EXPECT_EQ(gw::SubKindBonus(sheet.type, static_cast<int>(sheet.members.size())), 0) << sheet.kind;
}

// The kind is the case name, so a second row for the same kind would clash.
INSTANTIATE_TEST_SUITE_P(Sheet, EnemyBonusTable, ::testing::ValuesIn(kBonusSheet),
                         [](const auto& row) { return std::string(row.param.kind); });

}  // namespace
