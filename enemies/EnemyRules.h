#pragma once

#include <array>

#include "core/profile/SaveStrings.h"

namespace gw {

// The rules of the enemies, free of any scene: their kinds, hit points, shot
// damage, explosions and colour tiers. Enemy applies them.

// The stored values are the templates' own: never renumber.
enum class EnemyType {
    AirBasic = 0,
    AirIntermediate = 1,
    AirAdvanced = 2,
    GroundAndWaterStatic = 3,
    GroundAndWaterMobile = 4,
};

enum class AirBasic {
    AirBasic1StraighForward = 0,
    AirBasic2UpperLeftLowerRight = 1,
    AirBasic3UpperRightLowerLeft = 2,
    AirBasic4Upper180RightToLeft = 3,
    AirBasic5LeftMiddleRightMiddlePlusOffset = 4,
    AirBasic6RightMiddleLeftMiddlePlusOffset = 5,
    AirBasic7MiddleLeftToRightWithJump = 6,
    AirBasic8LeftToRightMiddleDown = 7,
    AirBasic9TwoEnemiesMiddleThenLeftRight = 8,
    AirBasic10FromRightAndLeftToMiddle = 9,
    AirBasic11UpperLeftMiddleRightTwoWaves = 10,
    AirBasic12MiddleToRightTurnAndBackStraightLine = 11,
    AirBasic13CikCak = 12,
    AirBasic14TwoWavesStraightForwardAndLeftToRight = 13,
    AirBasic15TwoWavesStraightForwardLeftAndRight = 14,
    AirBasic16Loop = 15,
    AirBasic17Fireballs = 16,
    AirBasic18AirMines = 17,
    AirBasic19Rockets = 18,
    AirBasic20JetPackOne = 19,
    AirBasic21JetPackTwo = 20,
    AirBasic22Tesla = 21,
    AirBasic23JetPackRockets = 22,
};

enum class AirIntermediate {
    AirIntermediate1Fireballs = 0,
    AirIntermediate2AirMines = 1,
    AirIntermediate3AirLavirint = 2,
    AirIntermediate4GroundThunder = 3,
    AirIntermediate5DumbSentinels = 4,
    AirIntermediate6OneAndFire = 5,
    AirIntermediate7TwoAndFire = 6,
    AirIntermediate8BottomLeftThenBottomRight = 7,
    AirIntermediate9AirplaneBombKamikaza = 8,
    AirIntermediate10CikCakWithPauseAndFire = 9,
    AirIntermediate11Rockets = 10,
    AirIntermediate12UpperRightToMiddleWithFire = 11,
    AirIntermediate13Helicopter = 12,
    AirIntermediate14RightUpToCenterPauseFireToLeftDown = 13,
    AirIntermediate15JetPackOne = 14,
    AirIntermediate16JetPackTwo = 15,
    AirIntermediate17Kamikaza = 16,
    AirIntermediate18CountdownMine = 17,
    AirIntermediate19Tesla = 18,
    AirIntermediate20MaceGoblin = 19,
    AirIntermediate21JetPackRockets = 20,
};

enum class AirAdvanced {
    AirAdvanced1Tesla = 0,
    AirAdvanced2OneToMany = 1,
    AirAdvanced3WithDestructableObjectShield = 2,
    AirAdvanced4WithBlades = 3,
    AirAdvanced5FireWithRotation = 4,
    AirAdvanced6FireForwardAllDirections = 5,
    AirAdvanced7AirplaneWithLaser = 6,
    AirAdvanced8MaceGoblin = 7,
    AirAdvanced9AirMines = 8,
    AirAdvanced10Kamikaza = 9,
    AirAdvanced11CountdownMine = 10,
};

enum class GroundAndWaterStatic { TankStatic = 0, Turret1 = 1, Turret2 = 2, Catapult = 3 };

enum class GroundAndWaterMobile { TankMobile = 0, ShipMobile = 1 };

// The sub-kind's bonus from its kind's table; 0 for a value outside it.
int SubKindBonus(EnemyType type, int subKind);

// The bonus as it applies for the player's highest stage: the air kinds other
// than advanced earn theirs only once a stage above 1 has been reached (0
// before), the ground kinds get kGroundBonusBeforeFirstClear before, the
// advanced ones always have theirs.
int AppliedSubKindBonus(EnemyType type, int subKind, int highestStage);

// Does the bonus that applies come with the kamikaze goblin's laugh?
bool LaughsOnSetUp(EnemyType type, int subKind, int highestStage);

// The seven tables of the kind at the player's levels, the applied bonus and
// kHealthPerStage for every stage after the first.
int EnemyHitPoints(EnemyType type, int subKind, const UpgradeLevels& levels, int stage, int highestStage);

// The damage each enemy shot carries: it follows the stage alone (22 on stage
// 1, 20 more each stage), from entry 1 of the plane's health table.
int EnemyShotDamage(int stage);

// The explosion a dying enemy makes.
enum class ExplosionSound { None, EnemyPlane, Turret, Tank, Ship };
ExplosionSound ExplosionSoundFor(EnemyType type, int subKind);

// ----- colour tiers of the goblins of a wave

enum class EnemyColour { Blue, Yellow, Orange };

struct EnemyColourTier {
    EnemyColour colour = EnemyColour::Blue;
    int spriteSet = 1;  // 1 to 3

    friend bool operator==(const EnemyColourTier&, const EnemyColourTier&) = default;
};

// The tier for a drawn value on a stage: blue below the stage's lower bound,
// orange above its upper bound, yellow between.
EnemyColourTier ColourTierFor(int drawnValue, int stage);

// The drawn value for the player's upgrade index i: i plus a random share
// from 0 to i - 1 (none for an index of 0 or below).
int DrawColourValue(int enemyLevelIndex);

// The scene's sprite carriers, by the names they have in the scene.
inline constexpr std::array<const char*, 3> kBlueSprites{"EnemyBlue1", "EnemyBlue2", "EnemyBlue3"};
inline constexpr std::array<const char*, 3> kYellowSprites{"EnemyYelow1", "EnemyYelow2", "EnemyYelow3"};
inline constexpr std::array<const char*, 3> kOrangeSprites{"EnemyOrange1", "EnemyOrange2", "EnemyOrange3"};
inline constexpr std::array<const char*, 3> kHitSprites{"Enemy1Hit", "Enemy2Hit", "Enemy3Hit"};

// The carrier names of a tier's body sprite and of its set's hit sprite.
const char* BodySpriteName(EnemyColourTier tier);
const char* HitSpriteName(EnemyColourTier tier);

}  // namespace gw
