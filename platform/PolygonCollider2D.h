#pragma once

#include <vector>

#include "platform/Collider2D.h"

namespace platform {

// A closed outline, convex or not; it is split into convex pieces for testing.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() : Collider2D(ColliderShape::Polygon) {}
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); Touch(); }
};

}  // namespace platform
