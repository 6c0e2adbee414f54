#pragma once

#include <cstdint>

#include "platform/LayerMask.h"
#include "platform/RaycastHit2D.h"
#include "platform/Vector2.h"

namespace platform {

// 2D queries and the layer matrix from game code, through the running engine.
class Physics2D {
public:
    // Without a mask, every layer but "Ignore Raycast".
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f,
                                std::uint32_t layerMask = kDefaultRaycastLayers);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace platform
