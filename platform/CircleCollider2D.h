/*
 * Circle version of the 2D collider; changing the radius goes through SetRadius, which also calls
 * Touch.
 */
#pragma once

#include "platform/Collider2D.h"

namespace platform {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(ColliderShape::Circle) {}
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; Touch(); }
};

}  // namespace platform
