#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

namespace platform {

// The box of a shape at a pose, worked out with the very operations of the
// shapes' own ComputeAABB, so the tree gets the same boxes to the last bit,
// but inline: the contacts work them out for every moved collider each frame,
// and the virtual call into the library was a good part of that.

inline b2AABB ShapeBounds(const b2CircleShape& circle, const b2Transform& xf) {
    const b2Vec2 p = xf.p + b2Mul(xf.q, circle.m_p);
    b2AABB box;
    box.lowerBound.Set(p.x - circle.m_radius, p.y - circle.m_radius);
    box.upperBound.Set(p.x + circle.m_radius, p.y + circle.m_radius);
    return box;
}

inline b2AABB ShapeBounds(const b2PolygonShape& polygon, const b2Transform& xf) {
    b2Vec2 lower = b2Mul(xf, polygon.m_vertices[0]);
    b2Vec2 upper = lower;
    for (int32 i = 1; i < polygon.m_count; ++i) {
        const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
        lower = b2Min(lower, v);
        upper = b2Max(upper, v);
    }
    const b2Vec2 r(polygon.m_radius, polygon.m_radius);
    b2AABB box;
    box.lowerBound = lower - r;
    box.upperBound = upper + r;
    return box;
}

inline b2AABB ShapeBounds(const b2EdgeShape& edge, const b2Transform& xf) {
    const b2Vec2 v1 = b2Mul(xf, edge.m_vertex1);
    const b2Vec2 v2 = b2Mul(xf, edge.m_vertex2);
    const b2Vec2 r(edge.m_radius, edge.m_radius);
    b2AABB box;
    box.lowerBound = b2Min(v1, v2) - r;
    box.upperBound = b2Max(v1, v2) + r;
    return box;
}

}  // namespace platform
