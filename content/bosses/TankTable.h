/*
 * Lays out the tank boss as compile-time data in four steps: holder paths, part places, three
 * graded lists and the family record. A list decides which parts a grade has and in what order,
 * and the record adds the healths for those kinds, the ground and the speed. Turret builders
 * extend some of these paths to find looks, but take the wheel looks of the bottom and top turrets
 * from paths of their own. A change to the tank's tree can therefore touch both places.
 */
#pragma once

#include <array>

#include "bosses/tank/TankFamily.h"
#include "content/bosses/BossTemplate.h"

namespace content {

// Every value of the tank boss's three templates, in one place.

using TankPart = gw::TankFamily::Part;
using TankPlace = BossPartPlace<gw::TankFamily>;

namespace tank_places {
// All the tank's holders lie directly under "AnimationHolder"; none is nested in the body as on
// the ship.
inline constexpr const char* kLowerLeft = "AnimationHolder/TurretLower1HolderLeft";
inline constexpr const char* kLowerRight = "AnimationHolder/TurretLower1HolderRight";
// BuildMiddleTurretTank appends "/Normal" and "/Damaged" to this path, so it has to match the
// holder's name letter for letter, the double t included.
inline constexpr const char* kWingLeft = "AnimationHolder/WingLefttHolder";
inline constexpr const char* kWingRight = "AnimationHolder/WingRightHolder";
inline constexpr const char* kLaserLeft = "AnimationHolder/MainLaserLeft";
inline constexpr const char* kLaserRight = "AnimationHolder/MainLaserRight";
inline constexpr const char* kUpperLeft = "AnimationHolder/TurretUpper1HolderLeft";
inline constexpr const char* kUpperRight = "AnimationHolder/TurretUpper1HolderRight";
inline constexpr const char* kCannonHolder = "AnimationHolder/TankMainCanonHolder";
inline constexpr const char* kBody = "AnimationHolder/TankBodyHolder";

// The holder only places the turret: the damaged looks it works with belong to the lower wheel on
// the same side, which BuildBottomTurretTank finds from the side given here.
inline constexpr TankPlace kBottomTurretLeft{TankPart::BottomTurret, PartSide::Left, kLowerLeft, "BottomTurretTank",
                                             -2.2f, -3.0f};
inline constexpr TankPlace kBottomTurretRight{TankPart::BottomTurret, PartSide::Right, kLowerRight,
                                              "BottomTurretTank", 2.2f, -3.0f};
// The side sets leftWing and the holder leads to the wing's looks, so the two have to name the
// same wing.
inline constexpr TankPlace kMiddleTurretLeft{TankPart::MiddleTurret, PartSide::Left, kWingLeft, "MiddleTurretTank",
                                             -4.5f, 0.0f};
inline constexpr TankPlace kMiddleTurretRight{TankPart::MiddleTurret, PartSide::Right, kWingRight,
                                              "MiddleTurretTank", 4.5f, 0.0f};
// The laser guns enter with grade 2, and grade 1 accordingly sets no health for them.
inline constexpr TankPlace kLaserGunLeft{TankPart::LaserGun, PartSide::Left, kLaserLeft, "LaserGunTank", -3.2f,
                                         -1.5f};
inline constexpr TankPlace kLaserGunRight{TankPart::LaserGun, PartSide::Right, kLaserRight, "LaserGunTank", 3.2f,
                                          -1.5f};
// As with the bottom turrets, the side chooses the wheel bumper whose looks go with the turret,
// and any side but Left gets the right bumper.
inline constexpr TankPlace kTopTurretLeft{TankPart::TopTurret, PartSide::Left, kUpperLeft, "TopTurretTank", -2.0f,
                                          2.5f};
inline constexpr TankPlace kTopTurretRight{TankPart::TopTurret, PartSide::Right, kUpperRight, "TopTurretTank", 2.0f,
                                           2.5f};
// The cannon is a single part on the middle line. It is in all three grades, just before the main
// gun in each list.
inline constexpr TankPlace kCannon{TankPart::Cannon, PartSide::Middle, kCannonHolder, "CannonTank", 0.0f, -4.5f};
inline constexpr TankPlace kMainGun{TankPart::MainGun, PartSide::Middle, kBody, "TankMainGun", 0.0f, 1.0f};
}  // namespace tank_places

// The lists in wave order: the first wave, the second, the main gun.
inline constexpr std::array<TankPlace, 6> kTankGrade1Parts{{
    tank_places::kBottomTurretLeft, tank_places::kBottomTurretRight,
    tank_places::kMiddleTurretLeft, tank_places::kMiddleTurretRight, tank_places::kCannon,
    tank_places::kMainGun,
}};
// Three pairs, the cannon and the main gun make 8 entries. Their healths add up to 280 + 2 x 150 +
// 2 x 180 + 2 x 210 + 240 = 1600 before any stage bonus, against 980 in grade 1.
inline constexpr std::array<TankPlace, 8> kTankGrade2Parts{{
    tank_places::kBottomTurretLeft, tank_places::kBottomTurretRight,
    tank_places::kMiddleTurretLeft, tank_places::kMiddleTurretRight,
    tank_places::kLaserGunLeft, tank_places::kLaserGunRight, tank_places::kCannon,
    tank_places::kMainGun,
}};
// The top turrets join before the cannon, so the cannon and the main gun keep the last two
// entries. The array size has to follow the list, and the healths of grade 3 come to 2380.
inline constexpr std::array<TankPlace, 10> kTankGrade3Parts{{
    tank_places::kBottomTurretLeft, tank_places::kBottomTurretRight,
    tank_places::kMiddleTurretLeft, tank_places::kMiddleTurretRight,
    tank_places::kLaserGunLeft, tank_places::kLaserGunRight,
    tank_places::kTopTurretLeft, tank_places::kTopTurretRight, tank_places::kCannon,
    tank_places::kMainGun,
}};

// The tank needs the kind the second bridge leads to (0, after
// "TerrainBossBridge2"), solid ground under it.
inline constexpr BossFamilyContent<gw::TankFamily> kTankBoss{
    .look = {.arrivalClip = "BossTankArrival",
             .arrivalLength = 3.0f,
             .arrivalDrop = 12.0f,
             .planeSoundEvents = false,
             .movementLength = 8.0f,
             .movementSway = 0.8f,
             .deathLength = 0.0f,
             .deathShrink = 1.0f,
             .spriteSize = 2.0f,
             .bodySize = 8.0f,
             .partSize = 1.6f,
             .mainGunSize = 2.4f,
             .partSprite = "BossTankPart"},
    .grades = {{
        {.level = 1,
         .availableTerrainType = 0,
         .bgMovingSpeed = 3.0f,
         .healths = {.cannonHealth = 250, .turretBottomHealth = 130, .turretMiddleHealth = 150, .mainGunHealth = 170},
         .parts = kTankGrade1Parts},
        {.level = 2,
         .availableTerrainType = 0,
         .bgMovingSpeed = 3.0f,
         .healths = {.cannonHealth = 280,
                     .turretBottomHealth = 150,
                     .turretMiddleHealth = 180,
                     .laserGunHealth = 210,
                     .mainGunHealth = 240},
         .parts = kTankGrade2Parts},
        {.level = 3,
         .availableTerrainType = 0,
         .bgMovingSpeed = 3.5f,
         .healths = {.cannonHealth = 320,
                     .turretBottomHealth = 180,
                     .turretMiddleHealth = 200,
                     .turretTopHealth = 230,
                     .laserGunHealth = 250,
                     .mainGunHealth = 340},
         .parts = kTankGrade3Parts},
    }},
};

}  // namespace content
