#pragma once

#include <array>

#include "core/plane/PlaneManagerRules.h"

namespace platform {
class Engine;
}

namespace content {

// How the shots of a pool look and fly at one level of its gun. A main or
// wing shot is a pair of shots either side of the fire point; a side shot is
// a pair that leaves at `angle` above the horizontal to both sides, steep
// enough to clear the view at the top yet never straight up, so that both
// always leave the play area at their sides and come back to the pool.
struct ShotPoolEntry {
    gw::Gun gun;
    int level;
    float spread = 0.0f;     // half the distance between the two shots of a pair
    float width = 0.2f;      // size of a shot, world units
    float length = 0.8f;
    float angle = 60.0f;     // side shots only
};

// Shots per pool: more than can be in flight at once at the gun's fastest
// interval (a main shot crosses the play area in under 0.4 s, a side pair in
// under 1.2 s).
inline constexpr int kMainPoolShots = 6;
inline constexpr int kWingPoolShots = 6;
inline constexpr int kSidePoolShots = 5;
inline constexpr float kShotLaunchClipLength = 0.08f;
inline constexpr const char* kShotLaunchClip = "BulletLaunch";

// Every pool template: "Bullets/BulletPool" 0 to 10, "Bullets/WingBulletPool"
// and "Bullets/SideBulletPool" 1 to 10 (those guns have no pool at level 0).
inline constexpr std::array<ShotPoolEntry, 31> kShotPools{{
    {.gun = gw::Gun::Main, .level = 0, .spread = 0.0f, .width = 0.2f},
    {.gun = gw::Gun::Main, .level = 1, .spread = 0.12f, .width = 0.2f},
    {.gun = gw::Gun::Main, .level = 2, .spread = 0.14f, .width = 0.22f},
    {.gun = gw::Gun::Main, .level = 3, .spread = 0.16f, .width = 0.24f},
    {.gun = gw::Gun::Main, .level = 4, .spread = 0.2f, .width = 0.26f},
    {.gun = gw::Gun::Main, .level = 5, .spread = 0.22f, .width = 0.28f},
    {.gun = gw::Gun::Main, .level = 6, .spread = 0.24f, .width = 0.3f},
    {.gun = gw::Gun::Main, .level = 7, .spread = 0.26f, .width = 0.32f},
    {.gun = gw::Gun::Main, .level = 8, .spread = 0.3f, .width = 0.34f, .length = 1.0f},
    {.gun = gw::Gun::Main, .level = 9, .spread = 0.32f, .width = 0.36f, .length = 1.0f},
    {.gun = gw::Gun::Main, .level = 10, .spread = 0.34f, .width = 0.38f, .length = 1.0f},
    {.gun = gw::Gun::Wing, .level = 1, .spread = 0.8f, .width = 0.18f},
    {.gun = gw::Gun::Wing, .level = 2, .spread = 0.8f, .width = 0.2f},
    {.gun = gw::Gun::Wing, .level = 3, .spread = 0.8f, .width = 0.22f},
    {.gun = gw::Gun::Wing, .level = 4, .spread = 0.9f, .width = 0.24f},
    {.gun = gw::Gun::Wing, .level = 5, .spread = 0.9f, .width = 0.26f},
    {.gun = gw::Gun::Wing, .level = 6, .spread = 0.9f, .width = 0.28f},
    {.gun = gw::Gun::Wing, .level = 7, .spread = 0.9f, .width = 0.3f},
    {.gun = gw::Gun::Wing, .level = 8, .spread = 1.0f, .width = 0.32f, .length = 1.0f},
    {.gun = gw::Gun::Wing, .level = 9, .spread = 1.0f, .width = 0.34f, .length = 1.0f},
    {.gun = gw::Gun::Wing, .level = 10, .spread = 1.0f, .width = 0.36f, .length = 1.0f},
    {.gun = gw::Gun::Side, .level = 1, .width = 0.2f, .length = 0.6f, .angle = 60.0f},
    {.gun = gw::Gun::Side, .level = 2, .width = 0.22f, .length = 0.6f, .angle = 60.0f},
    {.gun = gw::Gun::Side, .level = 3, .width = 0.24f, .length = 0.6f, .angle = 60.0f},
    {.gun = gw::Gun::Side, .level = 4, .width = 0.26f, .length = 0.7f, .angle = 55.0f},
    {.gun = gw::Gun::Side, .level = 5, .width = 0.28f, .length = 0.7f, .angle = 55.0f},
    {.gun = gw::Gun::Side, .level = 6, .width = 0.3f, .length = 0.7f, .angle = 55.0f},
    {.gun = gw::Gun::Side, .level = 7, .width = 0.32f, .length = 0.7f, .angle = 55.0f},
    {.gun = gw::Gun::Side, .level = 8, .width = 0.34f, .length = 0.8f, .angle = 50.0f},
    {.gun = gw::Gun::Side, .level = 9, .width = 0.36f, .length = 0.8f, .angle = 50.0f},
    {.gun = gw::Gun::Side, .level = 10, .width = 0.38f, .length = 0.8f, .angle = 50.0f},
}};

// Registers every pool of kShotPools as a resource template under its path.
void RegisterShotPools(platform::Engine& engine);

}  // namespace content
