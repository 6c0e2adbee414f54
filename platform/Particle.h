#pragma once

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace platform {

// One live particle, in its system's simulation space. A game reads and
// rewrites these to steer a stream.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float remainingLifetime = 0.0f;  // it dies when this runs out
    float startLifetime = 0.0f;      // what remainingLifetime was at emission
    float startSize = 1.0f;
    Color startColor{};
};

}  // namespace platform
