#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "enemies/Enemy.h"
#include "enemies/SetEnemyWaveRules.h"

namespace content {

// Every value of the air waves and the ground groups, in one place.

// ---------------------------------------------------------------- where things meet

// The rig carries two bars: "Spawn" a little above the view, so what it
// reaches comes alive just out of sight, and "EnemyKill" well below it, so a
// ground group it reaches has left the view whole.
struct WaveTriggerValues {
    float spawnAboveCamera;      // the "Spawn" bar's height over the camera
    float enemyKillBelowCamera;  // the "EnemyKill" bar's depth under the camera
    float barWidth;              // wide enough for every sideways pan of the rig
    float barHeight;
    float pointSize;             // the square trigger of a wave point or an activator
};

inline constexpr WaveTriggerValues kWaveTriggers{
    .spawnAboveCamera = 14.0f,
    .enemyKillBelowCamera = 21.0f,
    .barWidth = 40.0f,
    .barHeight = 1.0f,
    .pointSize = 1.0f,
};

// ---------------------------------------------------------------- flight paths

// A wave's paths are keyed in the wave's own frame: its origin is where the
// "Spawn" bar met the wave point, 14 units over the camera, and the wave rides
// with the view. So in that frame the view spans y -1.2 (top) to -26.8
// (bottom) and x -7.2 to 7.2; every path starts outside it and leaves it.
enum class PathShape : std::uint8_t {
    Dive,          // straight down the middle
    Diagonal,      // upper left to lower right
    Sweep,         // an arc across the top, left to right
    SideCross,     // across the middle, left to right, slightly falling
    SideTurnDown,  // in from the left, then straight down the middle
    Jump,          // across the middle with a hop
    ZigZag,        // down in four swings
    Hover,         // down to the upper third, a pause to fire, then on down
    UTurn,         // down, turn right and back up out of the top
    Loop,          // down, one loop, on down
    RiseAcross,    // up from the lower left, out at the upper right
};

struct PathPoint {
    float share;  // of the path's duration, 0 to 1
    float x;
    float y;
};

struct PathShapeData {
    PathShape shape;
    const char* name;  // part of the clip's name
    std::array<PathPoint, 7> points;
    std::size_t pointCount;

    constexpr std::span<const PathPoint> keys() const { return {points.data(), pointCount}; }
};

inline constexpr std::array<PathShapeData, 11> kPathShapes{{
    {PathShape::Dive, "Dive", {{{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, -30.0f}}}, 2},
    {PathShape::Diagonal, "Diagonal", {{{0.0f, -5.5f, 1.0f}, {1.0f, 5.5f, -30.0f}}}, 2},
    {PathShape::Sweep, "Sweep", {{{0.0f, -10.0f, -3.0f}, {0.5f, 0.0f, -9.0f}, {1.0f, 10.0f, -3.0f}}}, 3},
    {PathShape::SideCross, "SideCross", {{{0.0f, -10.0f, -9.0f}, {1.0f, 10.0f, -14.0f}}}, 2},
    {PathShape::SideTurnDown, "SideTurnDown", {{{0.0f, -10.0f, -5.0f}, {0.35f, 0.0f, -9.0f}, {1.0f, 0.0f, -30.0f}}}, 3},
    {PathShape::Jump,
     "Jump",
     {{{0.0f, -10.0f, -9.0f}, {0.3f, -3.0f, -9.0f}, {0.45f, 0.0f, -5.0f}, {0.6f, 3.0f, -9.0f}, {1.0f, 10.0f, -9.0f}}},
     5},
    {PathShape::ZigZag,
     "ZigZag",
     {{{0.0f, -4.5f, 1.0f},
       {0.25f, 4.5f, -6.75f},
       {0.5f, -4.5f, -14.5f},
       {0.75f, 4.5f, -22.25f},
       {1.0f, -4.5f, -30.0f}}},
     5},
    {PathShape::Hover,
     "Hover",
     {{{0.0f, 0.0f, 1.0f}, {0.3f, 0.0f, -8.0f}, {0.7f, 0.0f, -8.0f}, {1.0f, 0.0f, -30.0f}}},
     4},
    {PathShape::UTurn,
     "UTurn",
     {{{0.0f, 0.0f, 1.0f}, {0.4f, 0.0f, -14.0f}, {0.55f, 3.0f, -17.0f}, {0.7f, 6.0f, -14.0f}, {1.0f, 6.0f, 2.0f}}},
     5},
    {PathShape::Loop,
     "Loop",
     {{{0.0f, -2.0f, 1.0f},
       {0.2f, -2.0f, -9.0f},
       {0.35f, 1.0f, -12.0f},
       {0.5f, 4.0f, -9.0f},
       {0.65f, 1.0f, -6.0f},
       {0.75f, -2.0f, -9.0f},
       {1.0f, -2.0f, -30.0f}}},
     7},
    {PathShape::RiseAcross, "RiseAcross", {{{0.0f, -9.0f, -29.0f}, {0.5f, -2.0f, -13.0f}, {1.0f, 9.0f, 2.0f}}}, 3},
}};

// How a group's members take the path: as keyed, mirrored left for right, or
// every second member mirrored (a pincer).
enum class Mirror : std::uint8_t { None, Mirrored, Alternate };

// Members that fly one path shape. The first member sits at (startX, startY)
// in the wave, each next one (stepX, stepY) further; a mirrored member has
// its offset mirrored too. With no step the members fly as a train, one
// start interval apart.
struct MemberGroup {
    PathShape shape = PathShape::Dive;
    Mirror mirror = Mirror::None;
    int count = 0;
    float startX = 0.0f;
    float startY = 0.0f;
    float stepX = 0.0f;
    float stepY = 0.0f;
};

// One wave template: every member is the same enemy and flies for the same
// time, so that member 0's path, which ends the wave, is as long as any.
struct WaveTemplate {
    int level;
    int number;
    gw::Enemy::EnemyType type;
    int subKind;
    float duration = 6.0f;  // seconds of each member's path
    float timeBetweenSpawn = 0.35f;
    MemberGroup first;
    MemberGroup second{};  // a second group follows the first; none when count is 0
};

namespace wave_rows {

using gw::Enemy;
using P = PathShape;
using M = Mirror;

constexpr int Sub(Enemy::AirBasic kind) { return static_cast<int>(kind); }
constexpr int Sub(Enemy::AirIntermediate kind) { return static_cast<int>(kind); }
constexpr int Sub(Enemy::AirAdvanced kind) { return static_cast<int>(kind); }

// Members one after another on one path.
constexpr MemberGroup Train(P shape, int count, M mirror = M::None) {
    return {.shape = shape, .mirror = mirror, .count = count};
}
// Members side by side across the view, `gap` apart, centred.
constexpr MemberGroup Row(P shape, int count, float gap, M mirror = M::None) {
    return {.shape = shape,
            .mirror = mirror,
            .count = count,
            .startX = -gap * static_cast<float>(count - 1) / 2.0f,
            .stepX = gap};
}
// Members one above the other, `gap` apart.
constexpr MemberGroup Column(P shape, int count, float gap, M mirror = M::None) {
    return {.shape = shape, .mirror = mirror, .count = count, .stepY = -gap};
}

constexpr WaveTemplate Basic(int number, Enemy::AirBasic kind, MemberGroup first, float duration = 6.0f,
                             MemberGroup second = {}) {
    return {.level = gw::kWaveLevelBasic,
            .number = number,
            .type = Enemy::EnemyType::AirBasic,
            .subKind = Sub(kind),
            .duration = duration,
            .first = first,
            .second = second};
}
constexpr WaveTemplate Intermediate(int number, Enemy::AirIntermediate kind, MemberGroup first,
                                    float duration = 6.0f, MemberGroup second = {}) {
    return {.level = gw::kWaveLevelIntermediate,
            .number = number,
            .type = Enemy::EnemyType::AirIntermediate,
            .subKind = Sub(kind),
            .duration = duration,
            .first = first,
            .second = second};
}
constexpr WaveTemplate Advanced(int number, Enemy::AirAdvanced kind, MemberGroup first, float duration = 6.0f,
                                MemberGroup second = {}) {
    return {.level = gw::kWaveLevelAdvanced,
            .number = number,
            .type = Enemy::EnemyType::AirAdvanced,
            .subKind = Sub(kind),
            .duration = duration,
            .first = first,
            .second = second};
}

using B = Enemy::AirBasic;
using I = Enemy::AirIntermediate;
using A = Enemy::AirAdvanced;

}  // namespace wave_rows

// Every wave the wave points can load: basic 1 to 24, intermediate 1 to 22,
// advanced 1 to 10. A wave's number names its enemy where the game has one of
// that number; the slower paths belong to the enemies that stop to fire.
inline constexpr std::size_t kWaveTemplateCount =
    gw::kBasicWaveCount + gw::kIntermediateWaveCount + gw::kAdvancedWaveCount;

inline constexpr std::array<WaveTemplate, kWaveTemplateCount> kWaveTemplates = [] {
    using namespace wave_rows;
    return std::array<WaveTemplate, kWaveTemplateCount>{{
        // clang-format off
        Basic(1, B::AirBasic1StraighForward, Train(P::Dive, 4)),
        Basic(2, B::AirBasic2UpperLeftLowerRight, Train(P::Diagonal, 5)),
        Basic(3, B::AirBasic3UpperRightLowerLeft, Train(P::Diagonal, 5, M::Mirrored)),
        Basic(4, B::AirBasic4Upper180RightToLeft, Train(P::Sweep, 5, M::Mirrored), 5.0f),
        Basic(5, B::AirBasic5LeftMiddleRightMiddlePlusOffset, Column(P::SideCross, 4, 1.5f), 5.0f),
        Basic(6, B::AirBasic6RightMiddleLeftMiddlePlusOffset, Column(P::SideCross, 4, 1.5f, M::Mirrored), 5.0f),
        Basic(7, B::AirBasic7MiddleLeftToRightWithJump, Train(P::Jump, 5), 5.0f),
        Basic(8, B::AirBasic8LeftToRightMiddleDown, Train(P::SideTurnDown, 5)),
        Basic(9, B::AirBasic9TwoEnemiesMiddleThenLeftRight, Row(P::Dive, 2, 3.0f), 6.0f, Train(P::Diagonal, 2, M::Alternate)),
        Basic(10, B::AirBasic10FromRightAndLeftToMiddle, Train(P::SideTurnDown, 6, M::Alternate)),
        Basic(11, B::AirBasic11UpperLeftMiddleRightTwoWaves, Train(P::Sweep, 3), 5.0f, Train(P::Sweep, 3, M::Mirrored)),
        Basic(12, B::AirBasic12MiddleToRightTurnAndBackStraightLine, Train(P::UTurn, 4)),
        Basic(13, B::AirBasic13CikCak, Train(P::ZigZag, 5), 7.0f),
        Basic(14, B::AirBasic14TwoWavesStraightForwardAndLeftToRight, Row(P::Dive, 3, 3.0f), 5.0f, Train(P::SideCross, 3)),
        Basic(15, B::AirBasic15TwoWavesStraightForwardLeftAndRight, Row(P::Dive, 2, 8.0f), 6.0f, Train(P::Diagonal, 2, M::Alternate)),
        Basic(16, B::AirBasic16Loop, Train(P::Loop, 4), 7.0f),
        Basic(17, B::AirBasic17Fireballs, Row(P::Hover, 3, 4.0f), 7.0f),
        Basic(18, B::AirBasic18AirMines, Row(P::Dive, 3, 4.0f), 9.0f),
        Basic(19, B::AirBasic19Rockets, Row(P::Hover, 2, 6.0f), 7.0f),
        Basic(20, B::AirBasic20JetPackOne, Train(P::Hover, 1), 8.0f),
        Basic(21, B::AirBasic21JetPackTwo, Row(P::Hover, 2, 6.0f), 8.0f),
        Basic(22, B::AirBasic22Tesla, Row(P::Dive, 2, 6.0f), 8.0f),
        Basic(23, B::AirBasic23JetPackRockets, Train(P::Hover, 1), 8.0f),
        Basic(24, B::AirBasic13CikCak, Train(P::ZigZag, 6, M::Alternate), 7.0f),

        Intermediate(1, I::AirIntermediate1Fireballs, Row(P::Hover, 2, 6.0f), 7.0f),
        Intermediate(2, I::AirIntermediate2AirMines, Row(P::Dive, 4, 3.6f), 9.0f),
        Intermediate(3, I::AirIntermediate3AirLavirint, Row(P::Dive, 3, 4.5f), 9.0f),
        Intermediate(4, I::AirIntermediate4GroundThunder, Row(P::Hover, 2, 6.0f), 8.0f),
        Intermediate(5, I::AirIntermediate5DumbSentinels, Row(P::Dive, 4, 3.6f), 8.0f),
        Intermediate(6, I::AirIntermediate6OneAndFire, Train(P::Hover, 1), 7.0f),
        Intermediate(7, I::AirIntermediate7TwoAndFire, Row(P::Hover, 2, 6.0f), 7.0f),
        Intermediate(8, I::AirIntermediate8BottomLeftThenBottomRight, Train(P::RiseAcross, 4, M::Alternate)),
        Intermediate(9, I::AirIntermediate9AirplaneBombKamikaza, Row(P::Dive, 3, 4.0f), 4.0f),
        Intermediate(10, I::AirIntermediate10CikCakWithPauseAndFire, Train(P::ZigZag, 4), 8.0f),
        Intermediate(11, I::AirIntermediate11Rockets, Row(P::Hover, 2, 6.0f), 7.0f),
        Intermediate(12, I::AirIntermediate12UpperRightToMiddleWithFire, Train(P::SideTurnDown, 3, M::Mirrored), 7.0f),
        Intermediate(13, I::AirIntermediate13Helicopter, Train(P::Hover, 1), 9.0f),
        Intermediate(14, I::AirIntermediate14RightUpToCenterPauseFireToLeftDown, Train(P::SideTurnDown, 2, M::Mirrored), 8.0f),
        Intermediate(15, I::AirIntermediate15JetPackOne, Train(P::Hover, 1), 8.0f),
        Intermediate(16, I::AirIntermediate16JetPackTwo, Row(P::Hover, 2, 6.0f), 8.0f),
        Intermediate(17, I::AirIntermediate17Kamikaza, Row(P::Dive, 3, 4.0f), 3.5f),
        Intermediate(18, I::AirIntermediate18CountdownMine, Row(P::Dive, 3, 4.5f), 9.0f),
        Intermediate(19, I::AirIntermediate19Tesla, Row(P::Dive, 2, 6.0f), 8.0f),
        Intermediate(20, I::AirIntermediate20MaceGoblin, Train(P::Loop, 1), 8.0f),
        Intermediate(21, I::AirIntermediate21JetPackRockets, Row(P::Hover, 2, 6.0f), 8.0f),
        Intermediate(22, I::AirIntermediate10CikCakWithPauseAndFire, Train(P::ZigZag, 6, M::Alternate), 8.0f),

        Advanced(1, A::AirAdvanced1Tesla, Row(P::Dive, 2, 6.0f), 8.0f),
        Advanced(2, A::AirAdvanced2OneToMany, Train(P::Hover, 1), 7.0f, Train(P::SideTurnDown, 4, M::Alternate)),
        Advanced(3, A::AirAdvanced3WithDestructableObjectShield, Train(P::Hover, 1), 9.0f),
        Advanced(4, A::AirAdvanced4WithBlades, Train(P::Loop, 2, M::Alternate), 8.0f),
        Advanced(5, A::AirAdvanced5FireWithRotation, Row(P::Hover, 2, 6.0f), 8.0f),
        Advanced(6, A::AirAdvanced6FireForwardAllDirections, Train(P::Hover, 1), 8.0f),
        Advanced(7, A::AirAdvanced7AirplaneWithLaser, Train(P::Hover, 1), 9.0f),
        Advanced(8, A::AirAdvanced8MaceGoblin, Train(P::Loop, 1), 8.0f),
        Advanced(9, A::AirAdvanced9AirMines, Row(P::Dive, 5, 3.0f), 9.0f),
        Advanced(10, A::AirAdvanced10Kamikaza, Row(P::Dive, 4, 3.6f), 3.5f),
        // clang-format on
    }};
}();

// The wave of a level and number; null where there is none.
const WaveTemplate* FindWaveTemplate(int level, int number);

// ---------------------------------------------------------------- ground groups

// What stands in a ground group: land enemies on dry pieces, ships on water.
enum class GroundGroupKind : std::uint8_t { Land, Water };

struct GroundMember {
    gw::Enemy::EnemyType type;
    int subKind;
};

// A group's members by kind, in child order; the activator follows them as
// the group's last child. Ten children in all, so that every count range
// (2 to 4 early in a stage, 3 to 4 in its middle, 2 to 9 at its end) can be
// met.
inline constexpr int kGroundGroupMembers = 9;

namespace ground_rows {
using gw::Enemy;
constexpr GroundMember Static(Enemy::GroundAndWaterStatic kind) {
    return {Enemy::EnemyType::GroundAndWaterStatic, static_cast<int>(kind)};
}
constexpr GroundMember Mobile(Enemy::GroundAndWaterMobile kind) {
    return {Enemy::EnemyType::GroundAndWaterMobile, static_cast<int>(kind)};
}
using S = Enemy::GroundAndWaterStatic;
using Mo = Enemy::GroundAndWaterMobile;
}  // namespace ground_rows

inline constexpr std::array<GroundMember, kGroundGroupMembers> kLandGroup{{
    ground_rows::Static(ground_rows::S::Turret1),
    ground_rows::Static(ground_rows::S::TankStatic),
    ground_rows::Mobile(ground_rows::Mo::TankMobile),
    ground_rows::Static(ground_rows::S::Turret2),
    ground_rows::Static(ground_rows::S::Catapult),
    ground_rows::Mobile(ground_rows::Mo::TankMobile),
    ground_rows::Static(ground_rows::S::Turret1),
    ground_rows::Static(ground_rows::S::TankStatic),
    ground_rows::Static(ground_rows::S::Turret2),
}};

inline constexpr std::array<GroundMember, kGroundGroupMembers> kWaterGroup{{
    ground_rows::Mobile(ground_rows::Mo::ShipMobile),
    ground_rows::Static(ground_rows::S::Turret1),
    ground_rows::Mobile(ground_rows::Mo::ShipMobile),
    ground_rows::Static(ground_rows::S::Turret2),
    ground_rows::Mobile(ground_rows::Mo::ShipMobile),
    ground_rows::Static(ground_rows::S::Turret1),
    ground_rows::Mobile(ground_rows::Mo::ShipMobile),
    ground_rows::Static(ground_rows::S::Turret2),
    ground_rows::Mobile(ground_rows::Mo::ShipMobile),
}};

// The members stand in three rows of three above the activator: 4 units
// apart across, 2.5 up. The activator sits at the group's bottom, so "Spawn"
// reaches it once the whole group is above the bar, and "EnemyKill" once the
// whole group is below the view.
inline constexpr float kGroundColumnGap = 4.0f;
inline constexpr float kGroundRowGap = 2.5f;
inline constexpr float kGroundFirstRowAboveActivator = 1.0f;

// Mobile members roll to and fro along their row.
inline constexpr float kGroundDriveDistance = 1.5f;
inline constexpr float kGroundDrivePeriod = 4.0f;

}  // namespace content
