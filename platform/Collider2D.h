#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

enum class ColliderShape : std::uint8_t { Box, Circle, Polygon, Edge };

// The common part of the 2D trigger colliders. The geometry lives here, in the
// collider's own space (before the object's scale); the kinds only choose
// which of it they use. Contacts are reported only when at least one side is
// a trigger.
class Collider2D : public Behaviour {
public:
    bool isTrigger = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ColliderShape shape() const { return shape_; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; Touch(); }

    // Bumped by every change of geometry, so the contact layer rebuilds shapes lazily.
    std::uint32_t geometryVersion() const { return version_; }
    Vector2 boxSize() const { return size_; }
    float circleRadius() const { return radius_; }
    const std::vector<Vector2>& pathPoints() const { return points_; }

    // The contact layer's slot for this collider; kept while the collider exists
    // so a pooled object switched on and off does not allocate.
    std::int32_t bodySlot = -1;

protected:
    explicit Collider2D(ColliderShape shape) : shape_(shape) {}
    Collider2D(const Collider2D& other)
        : Behaviour(other), isTrigger(other.isTrigger), shape_(other.shape_), offset_(other.offset_),
          size_(other.size_), radius_(other.radius_), points_(other.points_) {}

    void Touch() { ++version_; }

    ColliderShape shape_;
    Vector2 offset_{};
    Vector2 size_{1, 1};
    float radius_ = 0.5f;
    std::vector<Vector2> points_;
    std::uint32_t version_ = 1;
};

}  // namespace platform
