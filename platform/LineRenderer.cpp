/*
 * Holds a line's points and keeps the local rectangle around them that the visibility test reads.
 * Each change to the points refits it at once, and LateUpdate refits it again because the object's
 * transform can change without passing through these setters. The fit is done in world space,
 * whichever space the points are in, and then converted back.
 */
#include "platform/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end and keeps the rest.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
    FitBounds();
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on \"" + gameObject().name + "\": no point " + std::to_string(index) + " of " +
                   std::to_string(positionCount()));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    FitBounds();
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged here.
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
    FitBounds();
}

void LineRenderer::LateUpdate() { FitBounds(); }

void LineRenderer::FitBounds() {
    const Transform& t = transform();
    if (positions_.empty()) {
        // Nothing to draw: a point at the object, of no size.
        SetLocalSize({0.0f, 0.0f});
        SetLocalCenter({0.0f, 0.0f});
        return;
    }
    // The world rectangle of the points, then expressed in the terms the
    // visibility test reads: a centre in local space and a size before scale.
    Vector3 first = useWorldSpace ? positions_.front() : t.TransformPoint(positions_.front());
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Vector3& p : positions_) {
        const Vector3 w = useWorldSpace ? p : t.TransformPoint(p);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    // The wider end pads every side. Points from x = 1 to 5 with widths 0.2 and 0.4 give a half
    // width of 0.2 and a world width of 4.4; at scale 2 the local width is 2.2.
    const float halfWidth = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
    const Vector3 scale = t.lossyScale();
    const Vector3 center = t.InverseTransformPoint({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, t.position().z});
    SetLocalCenter({center.x, center.y});
    // A scale of 0 gives size 0 instead of a division by zero, and the absolute value keeps a
    // mirrored object's size positive.
    const auto unscale = [](float size, float s) { return s != 0.0f ? size / std::fabs(s) : 0.0f; };
    SetLocalSize({unscale(maxX - minX + 2.0f * halfWidth, scale.x), unscale(maxY - minY + 2.0f * halfWidth, scale.y)});
}

}  // namespace platform
