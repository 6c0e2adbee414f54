/*
 * Measures the triangles AddShape puts in a DrawList and compares their summed area with the area
 * computed from the look's own outline. One test does this for the looks in GameSpriteLooks, the
 * other for a partly filled and a rimmed bar. Both draw into the same box, so expected areas and
 * edges are plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/art/SpriteLooks.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/ShapeMesh.h"

// The shapes the stand-in looks are drawn with cover their outlines exactly:
// no gap, no triangle over another, whatever the outline's shape.

namespace {

using platform::Color;
using platform::SpriteLook;
using platform::SpriteShape;
using platform::Vector2;
using platform::desktop::DrawBox;
using platform::desktop::DrawList;

constexpr float kPi = 3.14159265f;

// Areas are summed as absolute values: winding does not matter, and a triangle lying over another
// adds to the total instead of cancelling.
double TriangleArea(const DrawList& list) {
    double area = 0.0;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].position;
        const Vector2 b = v[i + 1].position;
        const Vector2 c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    }
    return area;
}

// The area the look's outline encloses in its box, -1 to 1 on each axis.
double OutlineArea(const SpriteLook& look) {
    switch (look.shape) {
        case SpriteShape::Rectangle: return 4.0;
        case SpriteShape::Triangle: return 2.0;
        // This gives about 3.121, not pi. Scaled to the box, a true circle would be about 200
        // square units larger, far outside the tolerance of 1.
        case SpriteShape::Circle: return 32.0 * 0.5 * std::sin(2.0 * kPi / 32.0);  // the 32 corners drawn
        case SpriteShape::Polygon: break;
    }
    double twice = 0.0;
    for (std::size_t i = 0; i < look.points.size(); ++i) {
        const Vector2 a = look.points[i];
        // The modulo joins the last point to the first, closing the outline for the shoelace sum.
        const Vector2 b = look.points[(i + 1) % look.points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice) * 0.5;
}

// Centre, then the two half axes: x runs from 100 to 300, and the outline's up is towards smaller
// y.
const DrawBox kBox{{200.0f, 200.0f}, {100.0f, 0.0f}, {0.0f, -100.0f}};

TEST(ShapeMeshTest, EveryLookFillsItsOutlineWithoutOverlaps) {
    int polygons = 0;
    content::GameSpriteLooks().ForEach([&](const std::string& name, const SpriteLook& look) {
        DrawList list;
        platform::desktop::AddShape(list, look, kBox, Color::white(), Color::clear());
        EXPECT_NEAR(TriangleArea(list), OutlineArea(look) * 100.0 * 100.0, 1.0) << name;
        if (look.shape == SpriteShape::Polygon) ++polygons;
    });
    EXPECT_GT(polygons, 20) << "the plane, the goblins, the bosses and the stars are outlines";
}

TEST(ShapeMeshTest, ABarFilledToAShareCoversThatShareFromTheLeft) {
    SpriteLook bar;
    for (const float fill : {1.0f, 0.5f, 0.25f, 0.0f}) {
        DrawList list;
        platform::desktop::AddShape(list, bar, kBox, Color::white(), Color::clear(), fill);
        EXPECT_NEAR(TriangleArea(list), 40000.0 * fill, 1.0) << fill;
        for (const auto& vertex : list.vertices()) {
            EXPECT_LE(vertex.position.x, 100.0f + 200.0f * fill + 1e-3f) << fill;
        }
    }
    // With a rim: the rim's colour over the whole box, the fill's inside it.
    DrawList rimmed;
    platform::desktop::AddShape(rimmed, bar, kBox, Color::white(), Color::black());
    // Two rectangles of two triangles each, the rim first so that the fill is drawn over it.
    ASSERT_EQ(rimmed.vertices().size(), 12u);
    EXPECT_EQ(rimmed.vertices().front().color, Color::black());
    EXPECT_EQ(rimmed.vertices().back().color, Color::white());
}

}  // namespace
