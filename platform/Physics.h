#pragma once

#include <cstdint>
#include <vector>

#include "platform/LayerMask.h"
#include "platform/Ray.h"
#include "platform/Vector3.h"

namespace platform {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point{};
    float distance = 0.0f;
};

// The 3D boxes of the scene and the rays cast at them.
class Physics3DWorld {
public:
    void Add(BoxCollider& box);
    void Remove(BoxCollider& box);
    // The nearest enabled box the ray enters within `maxDistance`; a box the ray
    // starts inside is not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const;

private:
    std::vector<BoxCollider*> boxes_;
};

// From game code, through the running engine.
class Physics {
public:
    // Without a mask, every layer but "Ignore Raycast".
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
