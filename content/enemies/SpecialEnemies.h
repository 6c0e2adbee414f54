#pragma once

#include <array>

#include "content/enemies/EnemyTable.h"
#include "platform/Vector3.h"

namespace platform {
class AnimationClip;
class Transform;
class World;
}  // namespace platform

namespace gw {
class Enemy;
}

namespace content {

// The values of the special enemies' parts. Positions are in the enemy's own
// frame (world units), times in seconds of game time, shares of a member's
// flight time where they say so.
struct SpecialEnemyValues {
    // ----- homing rockets (carriers, jetpack rockets, the helicopter)
    float rocketSpeed;           // along the nose, world units per second
    float rocketTurn;            // degrees per frame
    float rocketSize;
    float rocketRadius;
    float rocketDeathLength;
    int rocketsPerCarrier;
    platform::Vector3 rackAt;
    std::array<float, 3> rocketLaunchShares;  // of the flight: while it hovers
    int missilesPerHelicopter;
    platform::Vector3 missileAt;
    std::array<float, 2> missileLaunchShares;
    // ----- the kamikaze
    float kamikazeSpeed;
    float kamikazeTurn;
    float kamikazeHomesFromShare;  // of the flight: it steers once it is in
    // ----- tesla arcs and lines (the plane takes their damage every 0.1 s while touching)
    int teslaDamage;
    float teslaHeadSpacing;        // the tesla goblin's heads, each side of its body
    platform::Vector3 teslaArcAt;  // under the goblin
    platform::Vector2 teslaArcSize;
    float teslaBuzzLength;
    float teslaPairSpacing;        // each plane of a pair, each side of the pair
    float teslaPairPull;           // share of the way a wreck is pulled in per second
    float teslaLineWidth;
    // ----- the maze
    int mazeDamage;
    std::array<platform::Vector3, 4> mazeNodes;  // one holder, a zigzag under the goblin
    float mazeLineWidth;
    // ----- fireballs
    int fireballs;
    float fireballRowScale;       // the lanes, 5 apart, shrunk to fit around the thrower
    float fireballSize;           // in the row's own (shrunk) units
    float fireballFall;           // how far each falls, in the row's units
    float fireballFallTime;
    float fireballEvery;          // seconds between two fireballs
    float fireballsFromShare;     // of the flight: the row drops once the thrower hovers
    int fireballDamage;
    // ----- shield parts
    std::array<platform::Vector3, 5> shieldParts;  // an arc under the goblin
    platform::Vector2 shieldPartSize;
    // ----- the countdown mine
    float countdownLength;        // from coming into view to the blast
    float blastRadius;
    float blastLength;
    // ----- the jetpack goblin
    platform::Vector3 jetpackArcAt;
    platform::Vector2 jetpackArcSize;
    float jetpackArcPeriod;       // the arc flashes on for the middle third of each period
    float jetpackBuzzLength;
    std::array<float, 2> jetpackBuzzShares;
    int longBullets;
    float longBulletsFromShare;   // of the flight: the row fires once it hovers
    float longBulletFall;
    float longBulletFallTime;
    platform::Vector2 longBulletSize;
    // ----- the mace goblin
    platform::Vector3 maceAt;
    float maceRadius;
    float maceSwing;              // degrees each way
    float maceSwingPeriod;
    // ----- turrets
    float gunTurn;                // degrees per frame
    float gunSize;
};

inline constexpr SpecialEnemyValues kSpecialEnemies{
    .rocketSpeed = 6.0f,
    .rocketTurn = 2.0f,
    .rocketSize = 0.9f,
    .rocketRadius = 0.3f,
    .rocketDeathLength = 0.3f,
    .rocketsPerCarrier = 3,
    .rackAt = {0.0f, -0.8f, 0.0f},
    .rocketLaunchShares = {0.35f, 0.5f, 0.65f},
    .missilesPerHelicopter = 2,
    .missileAt = {0.0f, -1.2f, 0.0f},
    .missileLaunchShares = {0.4f, 0.6f},
    .kamikazeSpeed = 5.0f,
    .kamikazeTurn = 2.5f,
    .kamikazeHomesFromShare = 0.25f,
    .teslaDamage = 20,
    .teslaHeadSpacing = 1.3f,
    .teslaArcAt = {0.0f, -2.4f, 0.0f},
    .teslaArcSize = {0.6f, 3.6f},
    .teslaBuzzLength = 2.0f,
    .teslaPairSpacing = 2.5f,
    .teslaPairPull = 1.5f,
    .teslaLineWidth = 0.3f,
    .mazeDamage = 15,
    .mazeNodes = {{{-2.0f, -1.2f, 0.0f}, {-0.7f, -2.6f, 0.0f}, {0.7f, -1.2f, 0.0f}, {2.0f, -2.6f, 0.0f}}},
    .mazeLineWidth = 0.25f,
    .fireballs = 5,
    .fireballRowScale = 0.4f,
    .fireballSize = 2.0f,
    .fireballFall = 60.0f,
    .fireballFallTime = 2.5f,
    .fireballEvery = 0.5f,
    .fireballsFromShare = 0.3f,
    .fireballDamage = 40,
    .shieldParts = {{{-1.6f, -1.0f, 0.0f},
                     {-0.8f, -1.5f, 0.0f},
                     {0.0f, -1.7f, 0.0f},
                     {0.8f, -1.5f, 0.0f},
                     {1.6f, -1.0f, 0.0f}}},
    .shieldPartSize = {0.8f, 0.5f},
    .countdownLength = 3.0f,
    .blastRadius = 2.5f,
    .blastLength = 0.6f,
    .jetpackArcAt = {0.0f, -3.0f, 0.0f},
    .jetpackArcSize = {0.5f, 5.0f},
    .jetpackArcPeriod = 2.4f,
    .jetpackBuzzLength = 0.8f,
    .jetpackBuzzShares = {0.33f, 0.63f},
    .longBullets = 3,
    .longBulletsFromShare = 0.3f,
    .longBulletFall = 30.0f,
    .longBulletFallTime = 2.0f,
    .longBulletSize = {0.3f, 1.2f},
    .maceAt = {0.0f, -2.2f, 0.0f},
    .maceRadius = 0.6f,
    .maceSwing = 60.0f,
    .maceSwingPeriod = 1.6f,
    .gunTurn = 3.0f,
    .gunSize = 1.4f,
};

// The enemy of `entry` under a wave member's flight holder (the member's
// first child, whose default clip is the member's path), with the parts of
// its layout. A plain enemy is built as BuildEnemy builds it; the special
// layouts put it deeper where their components look for it.
gw::Enemy& BuildWaveEnemy(platform::World& world, platform::Transform& flight, const EnemyTemplate& entry);

// What a layout adds to its members' path clip: its clip events at shares of
// the path, and parts switched on along it. A clip so changed belongs to the
// layout's members alone.
void AddLayoutToFlight(platform::AnimationClip& clip, const EnemyTemplate& entry);
bool LayoutChangesFlight(EnemyLayout layout);

// A ground enemy with the parts of its layout (a turret's turning gun).
gw::Enemy& BuildGroundEnemy(platform::World& world, platform::Transform& holder, const EnemyTemplate& entry);

}  // namespace content
