/*
 * Gives the shared 2D collider a box shape and calls Touch whenever SetSize stores a size.
 */
#pragma once

#include "platform/Collider2D.h"

namespace platform {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(ColliderShape::Box) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; Touch(); }
};

}  // namespace platform
