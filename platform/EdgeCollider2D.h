#pragma once

#include <vector>

#include "platform/Collider2D.h"

namespace platform {

// An open line through its points; the points may change at run time (a beam
// that grows, an electric link between two moving ends).
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() : Collider2D(ColliderShape::Edge) { points_ = {{-0.5f, 0.0f}, {0.5f, 0.0f}}; }
    EdgeCollider2D(const EdgeCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(const std::vector<Vector2>& points) {
        points_.assign(points.begin(), points.end());  // keeps the capacity: no allocation per frame
        Touch();
    }
};

}  // namespace platform
