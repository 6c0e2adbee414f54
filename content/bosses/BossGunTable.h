#pragma once

#include <array>
#include <string_view>

#include "core/stage/StageRules.h"

namespace content {

// The looks and times of the bosses' bullet turrets and laser guns, in one
// place: what every turret and gun assembly is made of, and the laser
// timings each family's templates set.

// Every part's assembly below its holder in the boss, at the place the
// family table gives it:
//   "<name>Holder"                 the whole part (`wholeParent`)
//     "<name>Shot"                 the laser guns' shot clip and beam driver; a turret's arrival clip
//       ("<name>Barrel")           the cannon's, between its shot clip and its mount
//         "<name>Mount"            the part's parent, off at its death
//           "<name>"               the part: its sprite, its collider (off until its wave), its hit flashes
//       "Laser"                    the laser guns' beam, "LaserLaunch" (the cannon's hangs from the cannon)
//     "<name>Damaged"              the wreck, drawn off until the death
//     "<name>Explosion"            off until the death
//     "BulletPool"                 the turrets' template bullet, kept off
//     "<name>Door"                 the door of the ship's bottom gun and the tank's cannon
struct BossGunLooks {
    std::string_view turretSprite;
    std::string_view turretGunSprite;
    std::string_view laserGunSprite;
    std::string_view flashSprite;
    std::string_view wreckSprite;
    std::string_view explosionSprite;
    std::string_view doorSprite;
    std::string_view bulletSprite;
    std::string_view beamSprite;
    float turretSize;        // sprite and collider
    float turretGunLength;   // the barrel, pointing down from the turret's middle
    float laserGunSize;
    float cannonSize;
    float bulletRadius;
    float beamWidth;
    float beamLength;        // downward from the gun, fully out
    float explosionSize;
    float doorSize;
    // Clips.
    float arrivalTime;       // a turret rises out of its hatch
    float arrivalStartScale;
    float shotLength;        // a laser gun's shot clip
    float shotEventAt;       // its "FireLaser"
    float shotRecoil;
    float launchTime;        // "LaserLaunch": the beam comes out
    float doorOpenTime;
    float doorSlide;
};

inline constexpr BossGunLooks kBossGunLooks{
    .turretSprite = "BossTurret",
    .turretGunSprite = "BossTurretGun",
    .laserGunSprite = "BossLaserGun",
    .flashSprite = "BossPartHit",
    .wreckSprite = "BossPartWreck",
    .explosionSprite = "BossPartExplosion",
    .doorSprite = "BossGunDoor",
    .bulletSprite = "BossTurretBullet",
    .beamSprite = "BossLaserBeam",
    .turretSize = 1.6f,
    .turretGunLength = 1.2f,
    .laserGunSize = 1.6f,
    .cannonSize = 2.0f,
    .bulletRadius = 0.25f,
    .beamWidth = 0.7f,
    .beamLength = 22.0f,
    .explosionSize = 2.4f,
    .doorSize = 1.8f,
    .arrivalTime = 1.0f,
    .arrivalStartScale = 0.3f,
    .shotLength = 0.6f,
    .shotEventAt = 0.3f,
    .shotRecoil = 0.25f,
    .launchTime = 0.25f,
    .doorOpenTime = 0.5f,
    .doorSlide = 1.6f,
};

// The laser timings a family's templates give its guns: the first shot after
// firing begins, the time between shots, and how long a beam stays out. A
// beam is drawn in `laserDuration` after it came out and rewound a second
// later, so the next shot waits at least that long and a little more.
struct BossLaserTimes {
    float laserInitialTime;
    float laserInterval;
    float laserDuration;
};

inline constexpr float kLaserRewound = 3.0f;  // from the launch to the last step of a shot, past laserDuration

inline constexpr std::array<BossLaserTimes, 3> kBossLaserTimes{{
    {.laserInitialTime = 2.0f, .laserInterval = 7.0f, .laserDuration = 2.0f},  // plane
    {.laserInitialTime = 2.0f, .laserInterval = 7.0f, .laserDuration = 2.0f},  // ship
    {.laserInitialTime = 2.0f, .laserInterval = 7.0f, .laserDuration = 2.0f},  // tank
}};

constexpr bool LaserShotsApart(const BossLaserTimes& times) {
    return times.laserInterval >= times.laserDuration + kLaserRewound;
}
static_assert(LaserShotsApart(kBossLaserTimes[0]) && LaserShotsApart(kBossLaserTimes[1]) &&
                  LaserShotsApart(kBossLaserTimes[2]),
              "a laser gun's next shot comes only once its beam is rewound");

constexpr const BossLaserTimes& LaserTimesOf(gw::BossKind kind) {
    return kBossLaserTimes[static_cast<std::size_t>(kind)];
}

}  // namespace content
