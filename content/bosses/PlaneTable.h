/*
 * Holds the plane boss as compile-time data: holder paths, one place for each part, three part
 * lists and the family record that ties them to looks and healths. Paths feed the places, places
 * are copied into the lists, and each grade in the record names its list and the healths of the
 * part kinds in it. The turret builders take a place and extend its holder path to find further
 * looks, so these strings are keys shared with that code. A new part needs a place, an entry in a
 * list and a health in that grade.
 */
#pragma once

#include <array>

#include "bosses/plane/PlaneFamily.h"
#include "content/bosses/BossTemplate.h"

namespace content {

// Every value of the plane boss's three templates, in one place.

using PlanePart = gw::PlaneFamily::Part;
using PlanePlace = BossPartPlace<gw::PlaneFamily>;

namespace plane_places {
// BuildSmallWingTurret appends "/Normal" and "/Damaged" to the small wings' paths to reach the
// wing's two looks.
inline constexpr const char* kSmallWingLeft = "AnimationHolder/PlaneWingSmallLeftHolder";
inline constexpr const char* kSmallWingRight = "AnimationHolder/PlaneWingSmallRightHolder";
inline constexpr const char* kBody = "AnimationHolder/PlaneBodyHolder";
// BuildWingTurret builds on the two wing paths as well, adding "/PlaneWing" and the engine names
// below the wing.
inline constexpr const char* kWingLeft = "AnimationHolder/PlaneWingLeftHolder";
inline constexpr const char* kWingRight = "AnimationHolder/PlaneWingRightHolder";
// The gun holders sit inside the wing holders. BuildWingTurret puts the same paths together from
// the wing and the side instead of using these constants, so a rename here has to be made there
// too.
inline constexpr const char* kSmallGunLeft = "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunSmallLeft";
inline constexpr const char* kSmallGunRight = "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunSmallRight";
inline constexpr const char* kBigGunLeft = "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft";
inline constexpr const char* kBigGunRight = "AnimationHolder/PlaneWingRightHolder/PlaneEngineLaserGunBigRight";

// A place gives the kind, the side, the holder, the object's name, then x and y. The left and
// right places mirror each other in x only, here -2.4 against 2.4. Both carry one name and differ
// by side and holder.
inline constexpr PlanePlace kSmallWingTurretLeft{PlanePart::SmallWingTurret, PartSide::Left, kSmallWingLeft,
                                                 "SmallWingTurret", -2.4f, -2.0f};
inline constexpr PlanePlace kSmallWingTurretRight{PlanePart::SmallWingTurret, PartSide::Right, kSmallWingRight,
                                                  "SmallWingTurret", 2.4f, -2.0f};
// The tail gun shares the body holder with the main gun, so their names are what tells the two
// apart.
inline constexpr PlanePlace kTailGun{PlanePart::TailGun, PartSide::Middle, kBody, "TailGun", 0.0f, -4.0f};
// A wing turret whose name holds "1" is the large one.
inline constexpr PlanePlace kWingTurretSmallLeft{PlanePart::WingTurretSmall, PartSide::Left, kWingLeft,
                                                 "WingTurret2", -5.0f, 0.0f};
inline constexpr PlanePlace kWingTurretSmallRight{PlanePart::WingTurretSmall, PartSide::Right, kWingRight,
                                                  "WingTurret2", 5.0f, 0.0f};
// The large turret shares its wing holder with the small one and sits further in, at 3.6 from the
// middle against 5.0.
inline constexpr PlanePlace kWingTurretLargeLeft{PlanePart::WingTurretLarge, PartSide::Left, kWingLeft,
                                                 "WingTurret1", -3.6f, 0.8f};
inline constexpr PlanePlace kWingTurretLargeRight{PlanePart::WingTurretLarge, PartSide::Right, kWingRight,
                                                  "WingTurret1", 3.6f, 0.8f};
// A wing laser gun whose name holds "Small" is the small one.
inline constexpr PlanePlace kWingLaserGunSmallLeft{PlanePart::WingLaserGunSmall, PartSide::Left, kSmallGunLeft,
                                                   "WingLaserGunSmall", -6.2f, -1.0f};
inline constexpr PlanePlace kWingLaserGunSmallRight{PlanePart::WingLaserGunSmall, PartSide::Right, kSmallGunRight,
                                                    "WingLaserGunSmall", 6.2f, -1.0f};
// The large laser gun also lies further in than the small one, 4.3 against 6.2, but has a holder
// of its own.
inline constexpr PlanePlace kWingLaserGunLargeLeft{PlanePart::WingLaserGunLarge, PartSide::Left, kBigGunLeft,
                                                   "WingLaserGunLarge", -4.3f, -1.4f};
inline constexpr PlanePlace kWingLaserGunLargeRight{PlanePart::WingLaserGunLarge, PartSide::Right, kBigGunRight,
                                                    "WingLaserGunLarge", 4.3f, -1.4f};
// The main gun closes each of the three lists below, which keeps it in the last wave.
inline constexpr PlanePlace kMainGun{PlanePart::MainGun, PartSide::Middle, kBody, "MainGun", 0.0f, 1.5f};
}  // namespace plane_places

// The lists in wave order: the first wave, the second, the main gun.
inline constexpr std::array<PlanePlace, 5> kPlaneGrade1Parts{{
    plane_places::kSmallWingTurretLeft, plane_places::kSmallWingTurretRight,
    plane_places::kWingTurretSmallLeft, plane_places::kWingTurretSmallRight,
    plane_places::kMainGun,
}};
// The tail gun and the small laser guns join here, and grade 2 sets a health for both kinds. Its
// healths add up to 2 x 120 + 250 + 2 x 170 + 2 x 200 + 200 = 1430 before any stage bonus.
inline constexpr std::array<PlanePlace, 8> kPlaneGrade2Parts{{
    plane_places::kSmallWingTurretLeft, plane_places::kSmallWingTurretRight, plane_places::kTailGun,
    plane_places::kWingTurretSmallLeft, plane_places::kWingTurretSmallRight,
    plane_places::kWingLaserGunSmallLeft, plane_places::kWingLaserGunSmallRight,
    plane_places::kMainGun,
}};
// All the places are used: five pairs, the tail gun and the main gun make 12. The array size has
// to grow with the list, as one entry too many doesn't compile. The healths of grade 3 add up to
// 2900 before any stage bonus.
inline constexpr std::array<PlanePlace, 12> kPlaneGrade3Parts{{
    plane_places::kSmallWingTurretLeft, plane_places::kSmallWingTurretRight, plane_places::kTailGun,
    plane_places::kWingTurretSmallLeft, plane_places::kWingTurretSmallRight,
    plane_places::kWingTurretLargeLeft, plane_places::kWingTurretLargeRight,
    plane_places::kWingLaserGunSmallLeft, plane_places::kWingLaserGunSmallRight,
    plane_places::kWingLaserGunLargeLeft, plane_places::kWingLaserGunLargeRight,
    plane_places::kMainGun,
}};

// The plane flies over anything. Grade 1 at stage 1 with main-gun level 0
// makes a pool of 7775: two small wing turrets and two wing turrets at their
// health + 1300, the main gun at its health + 1950.
inline constexpr BossFamilyContent<gw::PlaneFamily> kPlaneBoss{
    .look = {.arrivalClip = "BossPlaneArrival",
             .arrivalLength = 3.0f,
             .arrivalDrop = 12.0f,
             .planeSoundEvents = true,
             .movementLength = 6.0f,
             .movementSway = 1.5f,
             .deathLength = 9.0f,
             .deathShrink = 0.5f,
             .spriteSize = 2.0f,
             .bodySize = 7.0f,
             .partSize = 1.6f,
             .mainGunSize = 2.4f,
             .partSprite = "BossPlanePart"},
    .grades = {{
        {.level = 1,
         .availableTerrainType = -1,
         .bgMovingSpeed = 4.5f,
         .healths = {.smallWingTurretHealth = 100, .wingTurretSmallHealth = 150, .mainGunHealth = 125},
         .parts = kPlaneGrade1Parts},
        {.level = 2,
         .availableTerrainType = -1,
         .bgMovingSpeed = 4.5f,
         .healths = {.smallWingTurretHealth = 120,
                     .tailGunHealth = 250,
                     .wingTurretSmallHealth = 170,
                     .wingLaserGunSmallHealth = 200,
                     .mainGunHealth = 200},
         .parts = kPlaneGrade2Parts},
        {.level = 3,
         .availableTerrainType = -1,
         .bgMovingSpeed = 5.0f,
         .healths = {.smallWingTurretHealth = 150,
                     .tailGunHealth = 300,
                     .wingTurretSmallHealth = 200,
                     .wingTurretLargeHealth = 260,
                     .wingLaserGunSmallHealth = 240,
                     .wingLaserGunLargeHealth = 300,
                     .mainGunHealth = 300},
         .parts = kPlaneGrade3Parts},
    }},
};

}  // namespace content
