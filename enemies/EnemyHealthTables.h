/*
 * Holds the constants from which an enemy's hit points are built. EnemyHitPoints takes a kind's
 * row of seven table pointers, reads one entry from each at the matching upgrade level and adds
 * them up. SubKindBonus picks from the kind's bonus array, and AppliedSubKindBonus puts the ground
 * constant in its place while the highest stage is below 2. Position carries the meaning: rows
 * follow EnemyType and bonus entries follow the sub-kind enums, so inserting or reordering an
 * entry silently changes other enemies.
 */
#pragma once

#include <array>
#include <cstddef>

#include "core/profile/BalanceTables.h"

namespace gw {

// An enemy's hit points grow with the player's upgrades: each of the seven
// weapon upgrades adds its table's entry at the player's level of that
// weapon. Seven tables per enemy kind, indexed by level 0 to 10.
using EnemyHealthTable = balance::LevelTable<int>;

// The six weapons other than the main gun share their values within a kind
// today, but each is its own table so it can be tuned apart.

inline constexpr EnemyHealthTable healthValuesMainGunForAirBasic{50, 100, 200, 300, 400, 500,
                                                                 600, 700, 800, 900, 1000};
// Each entry is 10 × (level + 1), so a weapon still at level 0 already adds 10. Together with the
// main gun's table, the six give this kind 110 hit points with all upgrades at 0 and 1660 with all
// at 10, before bonus and stage.
inline constexpr EnemyHealthTable healthValuesWingGunLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
inline constexpr EnemyHealthTable healthValuesSideGunLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
inline constexpr EnemyHealthTable healthValuesBombLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
inline constexpr EnemyHealthTable healthValuesTeslaLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
inline constexpr EnemyHealthTable healthValuesLaserLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
inline constexpr EnemyHealthTable healthValuesBladesLvlForAirBasic{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};

// 150 per level from level 1 on; level 0 gives 100, not 0, so the first main gun upgrade adds 50
// and each later one 150.
inline constexpr EnemyHealthTable healthValuesMainGunForAirIntermediate{100, 150, 300,  450,  600, 750,
                                                                        900, 1050, 1200, 1350, 1500};
// Starts at 10 and climbs 15 a level: level 4 gives 10 + 4 × 15 = 70. The seven tables together
// run from 160 at level 0 throughout to 2460 at level 10 throughout.
inline constexpr EnemyHealthTable healthValuesWingGunLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                           100, 115, 130, 145, 160};
inline constexpr EnemyHealthTable healthValuesSideGunLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                           100, 115, 130, 145, 160};
inline constexpr EnemyHealthTable healthValuesBombLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                        100, 115, 130, 145, 160};
inline constexpr EnemyHealthTable healthValuesTeslaLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                         100, 115, 130, 145, 160};
inline constexpr EnemyHealthTable healthValuesLaserLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                         100, 115, 130, 145, 160};
inline constexpr EnemyHealthTable healthValuesBladesLvlForAirIntermediate{10,  25,  40,  55,  70, 85,
                                                                          100, 115, 130, 145, 160};

// 200 per level from level 1 on, with 150 at level 0.
inline constexpr EnemyHealthTable healthValuesMainGunForAirAdvanced{150,  200,  400,  600,  800, 1000,
                                                                    1200, 1400, 1600, 1800, 2000};
// Not a straight line: 30 per level from 1 to 5, then 20 for each further level, so level 5 gives
// 150 and level 6 gives 170. The kind's seven tables sum to 270 at level 0 throughout and 3500 at
// level 10 throughout.
inline constexpr EnemyHealthTable healthValuesWingGunLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                       170, 190, 210, 230, 250};
inline constexpr EnemyHealthTable healthValuesSideGunLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                       170, 190, 210, 230, 250};
inline constexpr EnemyHealthTable healthValuesBombLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                    170, 190, 210, 230, 250};
inline constexpr EnemyHealthTable healthValuesTeslaLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                     170, 190, 210, 230, 250};
inline constexpr EnemyHealthTable healthValuesLaserLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                     170, 190, 210, 230, 250};
inline constexpr EnemyHealthTable healthValuesBladesLvlForAirAdvanced{20,  30,  60,  90,  120, 150,
                                                                      170, 190, 210, 230, 250};

// Levels 0 and 1 (70 and 130) stand outside the 50 × (level + 1) pattern that holds from level 2
// on, where the main gun counts the same as any other weapon for this kind.
inline constexpr EnemyHealthTable healthValuesMainGunForGroundAndWaterStatic{70,  130, 150, 200, 250, 300,
                                                                             350, 400, 450, 500, 550};
// 50 × (level + 1), so for ground kinds the other weapons outweigh the main gun: at level 0
// throughout they give 300 of 370 hit points, at level 10 throughout 3300 of 3850.
inline constexpr EnemyHealthTable healthValuesWingGunLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                                350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesSideGunLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                                350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesBombLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                             350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesTeslaLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                              350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesLaserLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                              350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesBladesLvlForGroundAndWaterStatic{50,  100, 150, 200, 250, 300,
                                                                               350, 400, 450, 500, 550};

// Differs from the static kind's main gun table only at levels 0 and 1, with 90 and 140 against 70
// and 130. Once the main gun is at level 2, only the sub-kind bonus can set the two ground kinds
// apart.
inline constexpr EnemyHealthTable healthValuesMainGunForGroundAndWaterMobile{90,  140, 150, 200, 250, 300,
                                                                             350, 400, 450, 500, 550};
// Equal to the static kind's values but held separately, so a change to one kind does not reach
// the other. Level 0 throughout gives 90 + 6 × 50 = 390, or 240 while the -150 applies.
inline constexpr EnemyHealthTable healthValuesWingGunLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                                350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesSideGunLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                                350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesBombLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                             350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesTeslaLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                              350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesLaserLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                              350, 400, 450, 500, 550};
inline constexpr EnemyHealthTable healthValuesBladesLvlForGroundAndWaterMobile{50,  100, 150, 200, 250, 300,
                                                                               350, 400, 450, 500, 550};

// One kind's seven tables, in the order the weapons are summed.
struct EnemyHealthTableSet {
    // Rows are filled by position and all seven members share one type, so two swapped pointers
    // still compile and would read a table at another weapon's level. EnemyHitPoints dereferences
    // each without a null check, and a row left short would end in null pointers.
    const EnemyHealthTable* mainGun;
    const EnemyHealthTable* wingGun;
    const EnemyHealthTable* sideGun;
    const EnemyHealthTable* bomb;
    const EnemyHealthTable* tesla;
    const EnemyHealthTable* laser;
    const EnemyHealthTable* blades;
};

// By kind, in the order of the kinds' stored values (AirBasic 0 ...
// GroundAndWaterMobile 4).
inline constexpr std::array<EnemyHealthTableSet, 5> kEnemyHealthTables{{
    {&healthValuesMainGunForAirBasic, &healthValuesWingGunLvlForAirBasic, &healthValuesSideGunLvlForAirBasic,
     &healthValuesBombLvlForAirBasic, &healthValuesTeslaLvlForAirBasic, &healthValuesLaserLvlForAirBasic,
     &healthValuesBladesLvlForAirBasic},
    {&healthValuesMainGunForAirIntermediate, &healthValuesWingGunLvlForAirIntermediate,
     &healthValuesSideGunLvlForAirIntermediate, &healthValuesBombLvlForAirIntermediate,
     &healthValuesTeslaLvlForAirIntermediate, &healthValuesLaserLvlForAirIntermediate,
     &healthValuesBladesLvlForAirIntermediate},
    {&healthValuesMainGunForAirAdvanced, &healthValuesWingGunLvlForAirAdvanced,
     &healthValuesSideGunLvlForAirAdvanced, &healthValuesBombLvlForAirAdvanced,
     &healthValuesTeslaLvlForAirAdvanced, &healthValuesLaserLvlForAirAdvanced,
     &healthValuesBladesLvlForAirAdvanced},
    {&healthValuesMainGunForGroundAndWaterStatic, &healthValuesWingGunLvlForGroundAndWaterStatic,
     &healthValuesSideGunLvlForGroundAndWaterStatic, &healthValuesBombLvlForGroundAndWaterStatic,
     &healthValuesTeslaLvlForGroundAndWaterStatic, &healthValuesLaserLvlForGroundAndWaterStatic,
     &healthValuesBladesLvlForGroundAndWaterStatic},
    {&healthValuesMainGunForGroundAndWaterMobile, &healthValuesWingGunLvlForGroundAndWaterMobile,
     &healthValuesSideGunLvlForGroundAndWaterMobile, &healthValuesBombLvlForGroundAndWaterMobile,
     &healthValuesTeslaLvlForGroundAndWaterMobile, &healthValuesLaserLvlForGroundAndWaterMobile,
     &healthValuesBladesLvlForGroundAndWaterMobile},
}};

// The sub-kind bonus, by the sub-kind's stored value within its kind; the
// kamikaze goblins' laugh is marked in the enemy's own rules.
inline constexpr std::array<int, 23> kAirBasicBonus{50, 50, 50, 50, 50, 40, 40, 40, 50, 50, 50, 40,
                                                    60, 40, 45, 45, 45, 150, 150, 600, 300, 400, 400};
// Indexed by AirIntermediate. The last entry, value 20, is 0, the same result as a sub-kind
// outside the table. A new enumerator needs both a larger size and a value here: without the size
// it counts as outside, without the value it is filled with 0.
inline constexpr std::array<int, 21> kAirIntermediateBonus{15,  250, 20,  20,  25, 800, 400, 200, 200, 400, 200,
                                                           150, 60,  60,  800, 400, 350, 400, 800, 800, 0};
// Indexed by AirAdvanced, and applied whatever the player's highest stage. Value 0 adds 1000,
// while values 2 to 6 add 100 each.
inline constexpr std::array<int, 11> kAirAdvancedBonus{1000, 600, 100, 100, 100, 100, 100, 850, 300, 600, 600};
// Indexed by GroundAndWaterStatic. The bonus replaces the -150 rather than joining it, so a
// Catapult goes from -150 to 140, a gain of 290, when the highest stage moves from 1 to 2.
inline constexpr std::array<int, 4> kGroundAndWaterStaticBonus{40, 60, 50, 140};
// Indexed by GroundAndWaterMobile, tank then ship.
inline constexpr std::array<int, 2> kGroundAndWaterMobileBonus{50, 40};

// What a ground enemy of a player who has not yet cleared a stage gets instead
// of its bonus.
inline constexpr int kGroundBonusBeforeFirstClear = -150;
// Hit points every stage after the first adds.
inline constexpr int kHealthPerStage = 20;

}  // namespace gw
