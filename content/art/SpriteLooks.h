#pragma once

#include "platform/SpriteCatalogue.h"

namespace content {

// The drawing layers of the stand-in art, bottom to top: among sprites with
// the same sorting order, the layer decides before the distance does.
enum SpriteLayer : int {
    kLayerGround = 0,
    kLayerGroundEnemies = 10,
    kLayerShadows = 20,
    kLayerPickups = 30,
    kLayerBosses = 35,
    kLayerEnemies = 40,
    kLayerPlane = 50,
    kLayerPlaneFields = 55,
    kLayerShots = 60,
    kLayerEffects = 70,
    kLayerClouds = 80,
    kLayerInterface = 100,
};

// The game's pictures as flat shapes, for the desktop window: every sprite name
// the content uses, so the plane, the goblins, the shots, the stars, the
// bosses and the interface are told apart at a glance. Built once per process.
const platform::SpriteCatalogue& GameSpriteLooks();

}  // namespace content
