#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "enemies/Enemy.h"
#include "platform/Vector3.h"

namespace content {

// Every enemy kind and sub-kind of the game, in one place: what the template
// sets on its Enemy and how it looks. One builder (BuildEnemy) makes them all.

using EnemyType = gw::Enemy::EnemyType;

// What a wave member (or a ground enemy) carries beyond the plain goblin: the
// special enemies' parts, laid out as their components expect.
enum class EnemyLayout : std::uint8_t {
    Plain,
    RocketCarrier,  // homing rockets on a rack, let go one by one while it hovers
    Helicopter,     // homing missiles let go mid-flight
    Kamikaze,       // steers at the plane once it is in
    TeslaGoblin,    // two heads and a tesla arc under them
    TeslaPair,      // two planes joined by a tesla line
    Maze,           // carries an electric maze
    Fireballs,      // drops a row of fireballs in lanes
    Shielded,       // a shield of parts under it that main-gun shots break
    CountdownMine,  // counts down once in view, then blows up
    JetPack,        // a tesla arc and a row of long bullets
    MaceGoblin,     // swings a mace under it
    Turret,         // its gun turns to the plane
};

struct EnemyTemplate {
    std::string_view name;  // the object's name: the sub-kind's own
    EnemyType type = EnemyType::AirBasic;
    int subKind = 0;        // the stored value within its kind
    bool hasGun = false;    // fires from the scene's shared pool
    std::string_view sprite = "EnemyBlue1";
    float size = 2.0f;      // drawn size, world units; the collider follows it
    EnemyLayout layout = EnemyLayout::Plain;
};

// The plain goblin planes wear the first blue until a wave recolours them.
inline constexpr std::array<EnemyTemplate, 61> kEnemyTemplates{{
    // ----- AirBasic
    {.name = "AirBasic1StraighForward", .type = EnemyType::AirBasic, .subKind = 0, .hasGun = true},
    {.name = "AirBasic2UpperLeftLowerRight", .type = EnemyType::AirBasic, .subKind = 1, .hasGun = true},
    {.name = "AirBasic3UpperRightLowerLeft", .type = EnemyType::AirBasic, .subKind = 2, .hasGun = true},
    {.name = "AirBasic4Upper180RightToLeft", .type = EnemyType::AirBasic, .subKind = 3, .hasGun = true},
    {.name = "AirBasic5LeftMiddleRightMiddlePlusOffset", .type = EnemyType::AirBasic, .subKind = 4, .hasGun = true},
    {.name = "AirBasic6RightMiddleLeftMiddlePlusOffset", .type = EnemyType::AirBasic, .subKind = 5, .hasGun = true},
    {.name = "AirBasic7MiddleLeftToRightWithJump", .type = EnemyType::AirBasic, .subKind = 6, .hasGun = true},
    {.name = "AirBasic8LeftToRightMiddleDown", .type = EnemyType::AirBasic, .subKind = 7, .hasGun = true},
    {.name = "AirBasic9TwoEnemiesMiddleThenLeftRight", .type = EnemyType::AirBasic, .subKind = 8, .hasGun = true},
    {.name = "AirBasic10FromRightAndLeftToMiddle", .type = EnemyType::AirBasic, .subKind = 9, .hasGun = true},
    {.name = "AirBasic11UpperLeftMiddleRightTwoWaves", .type = EnemyType::AirBasic, .subKind = 10, .hasGun = true},
    {.name = "AirBasic12MiddleToRightTurnAndBackStraightLine",
     .type = EnemyType::AirBasic,
     .subKind = 11,
     .hasGun = true},
    {.name = "AirBasic13CikCak", .type = EnemyType::AirBasic, .subKind = 12, .hasGun = true},
    {.name = "AirBasic14TwoWavesStraightForwardAndLeftToRight",
     .type = EnemyType::AirBasic,
     .subKind = 13,
     .hasGun = true},
    {.name = "AirBasic15TwoWavesStraightForwardLeftAndRight",
     .type = EnemyType::AirBasic,
     .subKind = 14,
     .hasGun = true},
    {.name = "AirBasic16Loop", .type = EnemyType::AirBasic, .subKind = 15, .hasGun = true},
    {.name = "AirBasic17Fireballs",
     .type = EnemyType::AirBasic,
     .subKind = 16,
     .sprite = "GoblinFireball",
     .layout = EnemyLayout::Fireballs},
    {.name = "AirBasic18AirMines", .type = EnemyType::AirBasic, .subKind = 17, .sprite = "GoblinAirMine"},
    {.name = "AirBasic19Rockets",
     .type = EnemyType::AirBasic,
     .subKind = 18,
     .sprite = "GoblinRocketCarrier",
     .layout = EnemyLayout::RocketCarrier},
    {.name = "AirBasic20JetPackOne",
     .type = EnemyType::AirBasic,
     .subKind = 19,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::JetPack},
    {.name = "AirBasic21JetPackTwo",
     .type = EnemyType::AirBasic,
     .subKind = 20,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::JetPack},
    {.name = "AirBasic22Tesla",
     .type = EnemyType::AirBasic,
     .subKind = 21,
     .sprite = "GoblinTesla",
     .layout = EnemyLayout::TeslaPair},
    {.name = "AirBasic23JetPackRockets",
     .type = EnemyType::AirBasic,
     .subKind = 22,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::RocketCarrier},
    // ----- AirIntermediate
    {.name = "AirIntermediate1Fireballs",
     .type = EnemyType::AirIntermediate,
     .subKind = 0,
     .sprite = "GoblinFireball",
     .layout = EnemyLayout::Fireballs},
    {.name = "AirIntermediate2AirMines", .type = EnemyType::AirIntermediate, .subKind = 1, .sprite = "GoblinAirMine"},
    {.name = "AirIntermediate3AirLavirint",
     .type = EnemyType::AirIntermediate,
     .subKind = 2,
     .sprite = "GoblinMaze",
     .layout = EnemyLayout::Maze},
    {.name = "AirIntermediate4GroundThunder",
     .type = EnemyType::AirIntermediate,
     .subKind = 3,
     .sprite = "GoblinThunder"},
    {.name = "AirIntermediate5DumbSentinels",
     .type = EnemyType::AirIntermediate,
     .subKind = 4,
     .sprite = "GoblinSentinel"},
    {.name = "AirIntermediate6OneAndFire", .type = EnemyType::AirIntermediate, .subKind = 5, .hasGun = true},
    {.name = "AirIntermediate7TwoAndFire", .type = EnemyType::AirIntermediate, .subKind = 6, .hasGun = true},
    {.name = "AirIntermediate8BottomLeftThenBottomRight",
     .type = EnemyType::AirIntermediate,
     .subKind = 7,
     .hasGun = true},
    {.name = "AirIntermediate9AirplaneBombKamikaza",
     .type = EnemyType::AirIntermediate,
     .subKind = 8,
     .sprite = "GoblinBomber"},
    {.name = "AirIntermediate10CikCakWithPauseAndFire",
     .type = EnemyType::AirIntermediate,
     .subKind = 9,
     .hasGun = true},
    {.name = "AirIntermediate11Rockets",
     .type = EnemyType::AirIntermediate,
     .subKind = 10,
     .sprite = "GoblinRocketCarrier",
     .layout = EnemyLayout::RocketCarrier},
    {.name = "AirIntermediate12UpperRightToMiddleWithFire",
     .type = EnemyType::AirIntermediate,
     .subKind = 11,
     .hasGun = true},
    {.name = "AirIntermediate13Helicopter",
     .type = EnemyType::AirIntermediate,
     .subKind = 12,
     .hasGun = true,
     .sprite = "GoblinHelicopter",
     .size = 2.6f,
     .layout = EnemyLayout::Helicopter},
    {.name = "AirIntermediate14RightUpToCenterPauseFireToLeftDown",
     .type = EnemyType::AirIntermediate,
     .subKind = 13,
     .hasGun = true},
    {.name = "AirIntermediate15JetPackOne",
     .type = EnemyType::AirIntermediate,
     .subKind = 14,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::JetPack},
    {.name = "AirIntermediate16JetPackTwo",
     .type = EnemyType::AirIntermediate,
     .subKind = 15,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::JetPack},
    {.name = "AirIntermediate17Kamikaza",
     .type = EnemyType::AirIntermediate,
     .subKind = 16,
     .sprite = "GoblinKamikaze",
     .layout = EnemyLayout::Kamikaze},
    {.name = "AirIntermediate18CountdownMine",
     .type = EnemyType::AirIntermediate,
     .subKind = 17,
     .sprite = "GoblinCountdownMine",
     .layout = EnemyLayout::CountdownMine},
    {.name = "AirIntermediate19Tesla",
     .type = EnemyType::AirIntermediate,
     .subKind = 18,
     .sprite = "GoblinTesla",
     .layout = EnemyLayout::TeslaPair},
    {.name = "AirIntermediate20MaceGoblin",
     .type = EnemyType::AirIntermediate,
     .subKind = 19,
     .sprite = "GoblinMace",
     .layout = EnemyLayout::MaceGoblin},
    {.name = "AirIntermediate21JetPackRockets",
     .type = EnemyType::AirIntermediate,
     .subKind = 20,
     .sprite = "GoblinJetPack",
     .layout = EnemyLayout::RocketCarrier},
    // ----- AirAdvanced
    {.name = "AirAdvanced1Tesla",
     .type = EnemyType::AirAdvanced,
     .subKind = 0,
     .sprite = "GoblinTesla",
     .size = 2.6f,
     .layout = EnemyLayout::TeslaGoblin},
    {.name = "AirAdvanced2OneToMany", .type = EnemyType::AirAdvanced, .subKind = 1, .hasGun = true},
    {.name = "AirAdvanced3WithDestructableObjectShield",
     .type = EnemyType::AirAdvanced,
     .subKind = 2,
     .hasGun = true,
     .sprite = "GoblinShielded",
     .size = 2.6f,
     .layout = EnemyLayout::Shielded},
    {.name = "AirAdvanced4WithBlades", .type = EnemyType::AirAdvanced, .subKind = 3, .sprite = "GoblinBlades"},
    {.name = "AirAdvanced5FireWithRotation",
     .type = EnemyType::AirAdvanced,
     .subKind = 4,
     .hasGun = true,
     .sprite = "GoblinSpinner"},
    {.name = "AirAdvanced6FireForwardAllDirections",
     .type = EnemyType::AirAdvanced,
     .subKind = 5,
     .hasGun = true,
     .sprite = "GoblinGunship",
     .size = 2.6f},
    {.name = "AirAdvanced7AirplaneWithLaser", .type = EnemyType::AirAdvanced, .subKind = 6, .sprite = "GoblinLaser"},
    {.name = "AirAdvanced8MaceGoblin",
     .type = EnemyType::AirAdvanced,
     .subKind = 7,
     .sprite = "GoblinMace",
     .layout = EnemyLayout::MaceGoblin},
    {.name = "AirAdvanced9AirMines", .type = EnemyType::AirAdvanced, .subKind = 8, .sprite = "GoblinAirMine"},
    {.name = "AirAdvanced10Kamikaza",
     .type = EnemyType::AirAdvanced,
     .subKind = 9,
     .sprite = "GoblinKamikaze",
     .layout = EnemyLayout::Kamikaze},
    {.name = "AirAdvanced11CountdownMine",
     .type = EnemyType::AirAdvanced,
     .subKind = 10,
     .sprite = "GoblinCountdownMine",
     .layout = EnemyLayout::CountdownMine},
    // ----- GroundAndWaterStatic
    {.name = "TankStatic",
     .type = EnemyType::GroundAndWaterStatic,
     .subKind = 0,
     .hasGun = true,
     .sprite = "GoblinTank",
     .size = 2.4f},
    {.name = "Turret1",
     .type = EnemyType::GroundAndWaterStatic,
     .subKind = 1,
     .hasGun = true,
     .sprite = "GoblinTurret1",
     .layout = EnemyLayout::Turret},
    {.name = "Turret2",
     .type = EnemyType::GroundAndWaterStatic,
     .subKind = 2,
     .hasGun = true,
     .sprite = "GoblinTurret2",
     .layout = EnemyLayout::Turret},
    {.name = "Catapult",
     .type = EnemyType::GroundAndWaterStatic,
     .subKind = 3,
     .hasGun = true,
     .sprite = "GoblinCatapult",
     .size = 2.4f},
    // ----- GroundAndWaterMobile
    {.name = "TankMobile",
     .type = EnemyType::GroundAndWaterMobile,
     .subKind = 0,
     .hasGun = true,
     .sprite = "GoblinTank",
     .size = 2.4f},
    {.name = "ShipMobile",
     .type = EnemyType::GroundAndWaterMobile,
     .subKind = 1,
     .hasGun = true,
     .sprite = "GoblinShip",
     .size = 3.0f},
}};

// The template of a kind and sub-kind; null when the table has none.
constexpr const EnemyTemplate* FindEnemyTemplate(EnemyType type, int subKind) {
    for (const EnemyTemplate& entry : kEnemyTemplates) {
        if (entry.type == type && entry.subKind == subKind) return &entry;
    }
    return nullptr;
}

// Enemy templates are also registered by resource path, this folder + name.
inline constexpr std::string_view kEnemyTemplateFolder = "Enemies/";

// The scene's shared pool and the enemy side of a stage scene.
struct EnemySceneValues {
    int bulletPoolSize;       // enough for the busiest wave and the ground enemies under it
    int bulletSpeed;          // world units per second
    float bulletSize;
    float bulletRadius;
    int aimedEvery;           // one bullet in this many is aimed at the plane; the others fly straight
    platform::Vector3 poolPosition;  // out of view; its depth is the plane's aim depth, so aimed shots stay flat
    platform::Vector3 spriteCarriersPosition;
    float colliderShare;      // an enemy's collider radius, as a share of its drawn size
    float deathClipLength;
    float deathSwell;         // the scale the dying enemy swells to
    float rotorLoopLength;
};

inline constexpr EnemySceneValues kEnemyScene{
    .bulletPoolSize = 60,
    .bulletSpeed = 12,
    .bulletSize = 0.5f,
    .bulletRadius = 0.25f,
    .aimedEvery = 2,
    .poolPosition = {-700.0f, 0.0f, -15.0f},
    .spriteCarriersPosition = {-800.0f, 0.0f, 0.0f},
    .colliderShare = 0.4f,
    .deathClipLength = 0.4f,
    .deathSwell = 1.3f,
    .rotorLoopLength = 1.0f,
};

}  // namespace content
