/*
 * Carries one ray hit, or a miss while collider is null, as it is by default.
 */
#pragma once

#include "platform/Vector2.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
