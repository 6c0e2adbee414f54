#pragma once

#include <array>

#include "core/plane/TovikPlane.h"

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
inline constexpr const char* kLayerPickUp = "PickUp";            // stars and power-ups
// The rig's "Spawn" and "EnemyKill" bars and what they wake or clear: the
// wave points and the ground groups' activators.
inline constexpr const char* kLayerWaveTrigger = "WaveTrigger";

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
