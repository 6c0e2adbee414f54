/*
 * Checks that ShapeBounds computes the same bounding boxes as Box2D's ComputeAABB, down to the
 * last bit. Random polygons, circles and edges are each placed in many poses, and both results are
 * compared there. One seeded sequence feeds shapes and poses alike, so a run can be repeated, and
 * an added or removed draw changes everything drawn after it.
 */
#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Physics2DBounds.h"
#include "tests/SeededSequence.h"

namespace {

using platform::ShapeBounds;

using Seeded = gwtest::SeededSequence;

// Bit for bit: the tree's fattened boxes and so the candidate order hang on it.
void ExpectSameBits(const b2AABB& ours, const b2AABB& library) {
    // Comparing the bits as integers tells 0.0 from -0.0, which a comparison of floats would call
    // equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.lowerBound.x), std::bit_cast<std::uint32_t>(library.lowerBound.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.lowerBound.y), std::bit_cast<std::uint32_t>(library.lowerBound.y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.upperBound.x), std::bit_cast<std::uint32_t>(library.upperBound.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.upperBound.y), std::bit_cast<std::uint32_t>(library.upperBound.y));
}

// Unturned poses (the common case, where signed zeros meet), quarter turns,
// and any angle, at any place.
std::vector<b2Transform> Poses(Seeded& random) {
    std::vector<b2Transform> poses;
    for (const float angle : {0.0f, -0.0f, 1.5707964f, 3.1415927f, -1.5707964f}) {
        b2Transform xf;
        xf.Set(b2Vec2(random.Uniform(-50, 50), random.Uniform(-50, 50)), angle);
        poses.push_back(xf);
    }
    // Wider places and angles beyond a full turn either way. With the five fixed angles above and
    // the identity below, that makes 46 poses.
    for (int i = 0; i < 40; ++i) {
        b2Transform xf;
        xf.Set(b2Vec2(random.Uniform(-500, 500), random.Uniform(-500, 500)), random.Uniform(-7, 7));
        poses.push_back(xf);
    }
    b2Transform origin;
    origin.SetIdentity();
    poses.push_back(origin);
    return poses;
}

TEST(ShapeBounds, MatchTheShapesOwnBoxesToTheBit) {
    Seeded random(0xb0c5);
    // Each round tests 6 shapes in 46 poses, so 20 rounds make 5520 comparisons.
    for (int round = 0; round < 20; ++round) {
        b2PolygonShape box;
        box.SetAsBox(random.Uniform(0.01f, 20), random.Uniform(0.01f, 20),
                     b2Vec2(random.Uniform(-3, 3), random.Uniform(-3, 3)), 0.0f);
        // SetAsBox gives a polygon the library's small skin radius. It is cleared here and kept in
        // the next box, so both cases are covered.
        box.m_radius = 0.0f;
        b2PolygonShape skinned;
        skinned.SetAsBox(random.Uniform(0.1f, 2), random.Uniform(0.1f, 2));
        b2PolygonShape polygon;
        b2Vec2 points[6];
        // Six corners a sixth of a turn apart at random distances, moved off the origin. Set keeps
        // only their convex hull, so the polygon may end up with fewer than six.
        for (int k = 0; k < 6; ++k) {
            const float turn = 6.2831853f * static_cast<float>(k) / 6.0f;
            const float reach = random.Uniform(0.5f, 4);
            points[k].Set(reach * std::cos(turn) + 1.0f, reach * std::sin(turn) - 2.0f);
        }
        polygon.Set(points, 6);
        polygon.m_radius = 0.0f;
        b2CircleShape circle;
        circle.m_p.Set(random.Uniform(-2, 2), random.Uniform(-2, 2));
        circle.m_radius = random.Uniform(0.01f, 10);
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(random.Uniform(-5, 5), random.Uniform(-5, 5)),
                         b2Vec2(random.Uniform(-5, 5), random.Uniform(-5, 5)));
        // The same edge twice, once with the library's radius and once with none.
        b2EdgeShape line = edge;
        line.m_radius = 0.0f;

        for (const b2Transform& xf : Poses(random)) {
            b2AABB library;
            for (const b2PolygonShape* shape : {&box, &skinned, &polygon}) {
                shape->ComputeAABB(&library, xf, 0);
                ExpectSameBits(ShapeBounds(*shape, xf), library);
            }
            circle.ComputeAABB(&library, xf, 0);
            ExpectSameBits(ShapeBounds(circle, xf), library);
            for (const b2EdgeShape* shape : {&edge, &line}) {
                shape->ComputeAABB(&library, xf, 0);
                ExpectSameBits(ShapeBounds(*shape, xf), library);
            }
        }
    }
}

}  // namespace
