#pragma once

#include <array>

#include "core/TagsAndLayers.h"

namespace platform {
class Engine;
}

namespace content {

// The layers of the game's colliders, by role (their names are the game's),
// and which of them touch.
inline constexpr const char* kLayerPlayer = gw::kLayerPlayer;
inline constexpr const char* kLayerPlayerShot = gw::kLayerPlayerShot;
inline constexpr const char* kLayerEnemyPlane = gw::kLayerEnemyPlane;
inline constexpr const char* kLayerEnemyBullet = gw::kLayerEnemyBullet;
inline constexpr const char* kLayerPickUp = gw::kLayerPickUp;
inline constexpr const char* kLayerWaveTrigger = gw::kLayerWaveTrigger;

struct LayerEntry {
    int index;
    const char* name;
};

inline constexpr std::array<LayerEntry, 6> kLayers{{
    {8, kLayerPlayer},
    {9, kLayerPlayerShot},
    {10, kLayerEnemyPlane},
    {11, kLayerEnemyBullet},
    {12, kLayerPickUp},
    {13, kLayerWaveTrigger},
}};

// Pairs of layers whose colliders never touch; all others do. The plane's
// own parts never meet each other, nor its shots; the enemy side neither
// rams nor shoots itself; a pick-up is only for the plane; the wave triggers
// meet only each other.
struct LayerPair {
    const char* a;
    const char* b;
};

inline constexpr std::array<LayerPair, 15> kLayersApart{{
    {kLayerPlayer, kLayerPlayer},
    {kLayerPlayer, kLayerPlayerShot},
    {kLayerPlayerShot, kLayerPlayerShot},
    {kLayerEnemyPlane, kLayerEnemyPlane},
    {kLayerEnemyPlane, kLayerEnemyBullet},
    {kLayerEnemyBullet, kLayerEnemyBullet},
    {kLayerPickUp, kLayerPickUp},
    {kLayerPickUp, kLayerPlayerShot},
    {kLayerPickUp, kLayerEnemyPlane},
    {kLayerPickUp, kLayerEnemyBullet},
    {kLayerWaveTrigger, kLayerPlayer},
    {kLayerWaveTrigger, kLayerPlayerShot},
    {kLayerWaveTrigger, kLayerEnemyPlane},
    {kLayerWaveTrigger, kLayerEnemyBullet},
    {kLayerWaveTrigger, kLayerPickUp},
}};

// Names the layers and sets the matrix on the engine.
void RegisterLayers(platform::Engine& engine);

// The index of a layer of kLayers; 0 (the default layer) for any other name.
int LayerIndex(const char* name);

}  // namespace content
