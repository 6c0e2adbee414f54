#pragma once

#include <array>

#include "core/TagsAndLayers.h"
#include "platform/LayerMask.h"

namespace platform {
class Engine;
}

namespace content {

// The layers of the game's colliders, by role (the game names them), and
// which of them touch.
inline constexpr const char* kLayerPlayer = gw::kLayerPlayer;
inline constexpr const char* kLayerPlayerShot = gw::kLayerPlayerShot;
inline constexpr const char* kLayerEnemyPlane = gw::kLayerEnemyPlane;
inline constexpr const char* kLayerEnemyBullet = gw::kLayerEnemyBullet;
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
