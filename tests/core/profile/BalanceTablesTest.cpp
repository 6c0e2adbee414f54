/*
 * Compares balance numbers with expected figures written out in full, so a change to a table entry
 * fails at the exact level it touches. A row of kBalanceSheet carries those figures together with
 * two ways to reach them: straight from a TovikPlane table, and out of the DerivedProfile that
 * DeriveFromLevels builds. GoogleTest runs one test per row, and its body walks the levels and
 * holds both readings to the same number.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "core/plane/TovikPlane.h"
#include "core/profile/BalanceTables.h"
#include "core/profile/SaveStrings.h"
#include "tests/TableCheck.h"

namespace {

using gw::DerivedProfile;
using gw::TovikPlane;

// The player's balance sheet: one row per table, the value at every level
// 0 to 10 written out. Each table is read twice: by the name the game reads
// it by, and through the derivation that fills the profile from the levels.
struct BalanceRow {
    // Doubles as the GoogleTest case name, so it must be unique among the rows and use only
    // letters, digits and underscores.
    const char* table;
    // Plain function pointers are enough because the lambdas in the rows capture nothing.
    float (*entry)(std::size_t level);
    float (*derived)(const DerivedProfile& profile);
    // The index is the level. A row given fewer than eleven numbers still compiles, with zeros at
    // the end.
    std::array<float, 11> sheet;
};

void PrintTo(const BalanceRow& row, std::ostream* out) { *out << row.table; }

// Brings int and float tables to one return type so all rows can share a signature. The sheet's
// whole numbers, up to 2000, are exact in float. There is no range check here, so the caller keeps
// level within 0 to 10.
template <class T>
constexpr float At(const gw::balance::LevelTable<T>& table, std::size_t level) {
    return static_cast<float>(table[level]);
}

// The array's size is deduced from its rows. Values are spelled out because steps can change
// within a row: bomb damage rises by 50 up to 300 at level 4, by 75 up to 600 at level 8, then by
// 100.
const std::array kBalanceSheet{
    BalanceRow{"mainGunDamageValues", [](std::size_t l) { return At(TovikPlane::mainGunDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.mainGunDamage); },
               {50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300}},
    BalanceRow{"wingGunDamageValues", [](std::size_t l) { return At(TovikPlane::wingGunDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.wingGunDamage); },
               {0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115}},
    BalanceRow{"sideGunDamageValues", [](std::size_t l) { return At(TovikPlane::sideGunDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.sideGunDamage); },
               {0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115}},
    BalanceRow{"healthValues", [](std::size_t l) { return At(TovikPlane::healthValues, l); },
               [](const DerivedProfile& p) { return float(p.health); },
               {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000}},
    BalanceRow{"armorValues", [](std::size_t l) { return At(TovikPlane::armorValues, l); },
               [](const DerivedProfile& p) { return float(p.armor); },
               {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}},
    BalanceRow{"magnetDurationValues", [](std::size_t l) { return At(TovikPlane::magnetDurationValues, l); },
               [](const DerivedProfile& p) { return p.magnetDuration; }, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    BalanceRow{"shieldDurationValues", [](std::size_t l) { return At(TovikPlane::shieldDurationValues, l); },
               [](const DerivedProfile& p) { return p.shieldDuration; }, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    BalanceRow{"doubleStarsDurationValues",
               [](std::size_t l) { return At(TovikPlane::doubleStarsDurationValues, l); },
               [](const DerivedProfile& p) { return p.doubleStarsDuration; },
               {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    BalanceRow{"bombDamageValues", [](std::size_t l) { return At(TovikPlane::bombDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.bombDamage); },
               {0, 150, 200, 250, 300, 375, 450, 525, 600, 700, 800}},
    BalanceRow{"laserDamageValues", [](std::size_t l) { return At(TovikPlane::laserDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.laserDamage); },
               {0, 30, 45, 60, 75, 90, 105, 120, 135, 150, 180}},
    BalanceRow{"teslaDamageValues", [](std::size_t l) { return At(TovikPlane::teslaDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.teslaDamage); },
               {0, 15, 25, 35, 45, 55, 65, 75, 85, 95, 120}},
    BalanceRow{"bladesDamageValues", [](std::size_t l) { return At(TovikPlane::bladesDamageValues, l); },
               [](const DerivedProfile& p) { return float(p.bladesDamage); },
               {0, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600}},
};

class PlayerBalanceTable : public ::testing::TestWithParam<BalanceRow> {};

TEST_P(PlayerBalanceTable, EveryLevelHoldsTheSheetsValue) {
    const BalanceRow& row = GetParam();
    for (std::size_t level = 0; level < row.sheet.size(); ++level) {
        gwtest::ExpectEntry(row.table, level, row.entry(level), row.sheet[level]);

        const int l = static_cast<int>(level);
        // Every upgrade gets the same level, so one profile serves any row, whichever level its
        // value depends on. For the bombDamageValues row at level 5, both checks expect 375.
        const gw::UpgradeLevels allAtLevel{l, l, l, l, l, l, l, l, l, l, l, l};
        gwtest::ExpectEntry("profile derived from " + std::string(row.table), level,
                            row.derived(gw::DeriveFromLevels(allAtLevel)), row.sheet[level]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheet, PlayerBalanceTable, ::testing::ValuesIn(kBalanceSheet),
                         [](const auto& row) { return std::string(row.param.table); });

}  // namespace
