/*
 * Describes the ship boss as compile-time data, from holder paths through part places and three
 * graded lists to one family record. Each list copies its places, and the record joins a list with
 * the healths of its part kinds, the ground the grade needs and its scrolling speed, while the
 * looks are shared by all three grades. The turret builders read the side, name and holder from a
 * place, so a path changed here also moves what they look up.
 */
#pragma once

#include <array>

#include "bosses/ship/ShipFamily.h"
#include "content/bosses/BossTemplate.h"

namespace content {

// Every value of the ship boss's three templates, in one place.

using ShipPart = gw::ShipFamily::Part;
using ShipPlace = BossPartPlace<gw::ShipFamily>;

namespace ship_places {
inline constexpr const char* kBody = "AnimationHolder/ShipBodyHolder";
// The laser, bottom gun and upper turret holders are nested in the body holder, whereas the two
// wings stand beside it, directly under "AnimationHolder".
inline constexpr const char* kBottomGun = "AnimationHolder/ShipBodyHolder/MainLaser";
// BuildMiddleTurret appends "/Normal" and "/Damaged" to the wing paths, so both looks are expected
// under each wing holder.
inline constexpr const char* kWingLeft = "AnimationHolder/LeftWingHolder";
inline constexpr const char* kWingRight = "AnimationHolder/RightWingHolder";
inline constexpr const char* kLaserLeft = "AnimationHolder/ShipBodyHolder/LaserLeftHolder";
inline constexpr const char* kLaserRight = "AnimationHolder/ShipBodyHolder/LaserRightHolder";
inline constexpr const char* kUpperLeft = "AnimationHolder/ShipBodyHolder/TurretUpperHolderLeft";
inline constexpr const char* kUpperRight = "AnimationHolder/ShipBodyHolder/TurretUpperHolderRight";

// Both bottom turrets hang on the body holder, so unlike the other pairs they carry the side in
// their names. Given one name, the two would differ by side and position alone.
inline constexpr ShipPlace kBottomTurretLeft{ShipPart::BottomTurret, PartSide::Left, kBody, "BottomTurretLeft",
                                             -2.0f, -3.0f};
inline constexpr ShipPlace kBottomTurretRight{ShipPart::BottomTurret, PartSide::Right, kBody, "BottomTurretRight",
                                              2.0f, -3.0f};
// This gun sits on the middle line with x at 0, so it has one place where the turrets have a
// mirrored pair.
inline constexpr ShipPlace kBottomLaserGun{ShipPart::BottomLaserGun, PartSide::Middle, kBottomGun, "BottomLaserGun",
                                           0.0f, -4.5f};
// The side matters beyond the position: BuildMiddleTurret sets leftWing from it, so a side that
// disagrees with the holder would pair one wing's flag with the other wing's looks.
inline constexpr ShipPlace kMiddleTurretLeft{ShipPart::MiddleTurret, PartSide::Left, kWingLeft, "MiddleTurret",
                                             -4.5f, 0.0f};
inline constexpr ShipPlace kMiddleTurretRight{ShipPart::MiddleTurret, PartSide::Right, kWingRight, "MiddleTurret",
                                              4.5f, 0.0f};
// The middle laser guns have holders inside the body, not on the wings, though they stand well off
// the middle line at 3.2.
inline constexpr ShipPlace kMiddleLaserGunLeft{ShipPart::MiddleLaserGun, PartSide::Left, kLaserLeft,
                                               "MiddleLaserGun", -3.2f, -1.0f};
inline constexpr ShipPlace kMiddleLaserGunRight{ShipPart::MiddleLaserGun, PartSide::Right, kLaserRight,
                                                "MiddleLaserGun", 3.2f, -1.0f};
inline constexpr ShipPlace kTopTurretLeft{ShipPart::TopTurret, PartSide::Left, kUpperLeft, "TopTurret", -1.8f, 2.5f};
inline constexpr ShipPlace kTopTurretRight{ShipPart::TopTurret, PartSide::Right, kUpperRight, "TopTurret", 1.8f,
                                           2.5f};
// The main gun uses the body holder together with the bottom turrets and comes last in all three
// lists.
inline constexpr ShipPlace kMainGun{ShipPart::MainGun, PartSide::Middle, kBody, "ShipMainGun", 0.0f, 1.0f};
}  // namespace ship_places

// The lists in wave order: the first wave, the second, the main gun.
inline constexpr std::array<ShipPlace, 5> kShipGrade1Parts{{
    ship_places::kBottomTurretLeft, ship_places::kBottomTurretRight,
    ship_places::kMiddleTurretLeft, ship_places::kMiddleTurretRight,
    ship_places::kMainGun,
}};
// Grade 2 adds the bottom laser gun and the pair of middle ones, each kind with its health in the
// record. The healths add up to 250 + 2 x 140 + 2 x 170 + 2 x 200 + 220 = 1490 before any stage
// bonus.
inline constexpr std::array<ShipPlace, 8> kShipGrade2Parts{{
    ship_places::kBottomTurretLeft, ship_places::kBottomTurretRight, ship_places::kBottomLaserGun,
    ship_places::kMiddleTurretLeft, ship_places::kMiddleTurretRight,
    ship_places::kMiddleLaserGunLeft, ship_places::kMiddleLaserGunRight,
    ship_places::kMainGun,
}};
// The top turrets appear in this grade alone, as does a top turret health. Four pairs, the bottom
// laser gun and the main gun make the 10 entries, with healths of 2340 in all.
inline constexpr std::array<ShipPlace, 10> kShipGrade3Parts{{
    ship_places::kBottomTurretLeft, ship_places::kBottomTurretRight, ship_places::kBottomLaserGun,
    ship_places::kMiddleTurretLeft, ship_places::kMiddleTurretRight,
    ship_places::kMiddleLaserGunLeft, ship_places::kMiddleLaserGunRight,
    ship_places::kTopTurretLeft, ship_places::kTopTurretRight,
    ship_places::kMainGun,
}};

// The ship needs the kind the first bridge leads to (2, after
// "TerrainBossBridge"), water under it.
inline constexpr BossFamilyContent<gw::ShipFamily> kShipBoss{
    .look = {.arrivalClip = "BossShipArrival",
             .arrivalLength = 3.0f,
             .arrivalDrop = 12.0f,
             .planeSoundEvents = false,
             .movementLength = 6.0f,
             .movementSway = 1.0f,
             .deathLength = 0.0f,
             .deathShrink = 1.0f,
             .spriteSize = 2.0f,
             .bodySize = 8.0f,
             .partSize = 1.6f,
             .mainGunSize = 2.4f,
             .partSprite = "BossShipPart"},
    .grades = {{
        {.level = 1,
         .availableTerrainType = 2,
         .bgMovingSpeed = 3.5f,
         .healths = {.turretBottomHealth = 120, .turretMiddleHealth = 150, .mainGunHealth = 150},
         .parts = kShipGrade1Parts},
        {.level = 2,
         .availableTerrainType = 2,
         .bgMovingSpeed = 3.5f,
         .healths = {.bottomGunHealth = 250,
                     .turretBottomHealth = 140,
                     .turretMiddleHealth = 170,
                     .middleLaserGunHealth = 200,
                     .mainGunHealth = 220},
         .parts = kShipGrade2Parts},
        {.level = 3,
         .availableTerrainType = 2,
         .bgMovingSpeed = 4.0f,
         .healths = {.bottomGunHealth = 300,
                     .turretBottomHealth = 160,
                     .turretMiddleHealth = 200,
                     .turretTopHealth = 240,
                     .middleLaserGunHealth = 260,
                     .mainGunHealth = 320},
         .parts = kShipGrade3Parts},
    }},
};

}  // namespace content
