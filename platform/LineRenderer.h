#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Vector3.h"

namespace platform {

// A line through a list of points, in world space or in the object's own
// space. Its bounds follow the points (widened by half the line's width), so
// it becomes visible when any part of it enters the camera's view.
class LineRenderer final : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor;
    Color endColor;
    // Off: the points are in the object's own space and move with it.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a shorter count drops the last points.
    void SetPositionCount(int count);
    // An index outside the line is a fault of the caller: logged and ignored.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces the whole line, count included.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

    // The bounds are fitted again each frame where the transform and the
    // settings now stand, before the visibility test reads them.
    void LateUpdate() override;

private:
    void FitBounds();

    std::vector<Vector3> positions_;
    Material material_;
};

}  // namespace platform
