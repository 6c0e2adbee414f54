#pragma once

#include <array>

#include "core/TovikPlane.h"
#include "platform/LayerMask.h"

namespace platform {
class Engine;
}

namespace content {

// The layers of the game's colliders, by role, and which of them touch.
inline constexpr const char* kLayerPlayer = "Player";            // the plane, its shield and magnet
inline constexpr const char* kLayerPlayerShot = "PlayerShot";    // the plane's shots and super weapons
// The plane tells what hit it by these two.
inline constexpr const char* kLayerEnemyPlane = gw::kLayerEnemyPlane;    // enemy bodies: a contact is a ram
inline constexpr const char* kLayerEnemyBullet = gw::kLayerEnemyBullet;  // enemy and boss shots, lasers, weapon parts
// What a ray must never stop at (the laser burns the first thing above the
// plane): stars and power-ups, the rig's "Spawn" and "EnemyKill" bars and what
// they wake or clear, the wave points and the ground groups' activators. They
// sit on the engine's "Ignore Raycast" layer, which rays pass through.
inline constexpr const char* kLayerNeverTargeted = "Ignore Raycast";
inline constexpr const char* kLayerPickUp = kLayerNeverTargeted;
inline constexpr const char* kLayerWaveTrigger = kLayerNeverTargeted;

struct LayerEntry {
    int index;
    const char* name;
};

inline constexpr std::array<LayerEntry, 5> kLayers{{
    {platform::kIgnoreRaycastLayer, kLayerNeverTargeted},
    {8, kLayerPlayer},
    {9, kLayerPlayerShot},
    {10, kLayerEnemyPlane},
    {11, kLayerEnemyBullet},
}};

// Pairs of layers whose colliders never touch; all others do. The plane's
// own parts never meet each other, nor its shots; the enemy side neither
// rams nor shoots itself; what rays pass through meets only itself (the bars
// and what they wake) and the plane's side (the pick-ups).
struct LayerPair {
    const char* a;
    const char* b;
};

inline constexpr std::array<LayerPair, 9> kLayersApart{{
    {kLayerPlayer, kLayerPlayer},
    {kLayerPlayer, kLayerPlayerShot},
    {kLayerPlayerShot, kLayerPlayerShot},
    {kLayerEnemyPlane, kLayerEnemyPlane},
    {kLayerEnemyPlane, kLayerEnemyBullet},
    {kLayerEnemyBullet, kLayerEnemyBullet},
    {kLayerNeverTargeted, kLayerPlayerShot},
    {kLayerNeverTargeted, kLayerEnemyPlane},
    {kLayerNeverTargeted, kLayerEnemyBullet},
}};

// Names the layers and sets the matrix on the engine.
void RegisterLayers(platform::Engine& engine);

// The index of a layer of kLayers; 0 (the default layer) for any other name.
int LayerIndex(const char* name);

}  // namespace content
