/*
 * Turns a sprite's look into triangles in a draw list. Corners are given in a square from -1 to 1,
 * and the DrawBox places them, so one outline serves every size and rotation. AddShape picks the
 * corners and passes them to AddOutline, once for a plain shape or twice for a rimmed one;
 * AddOutline has them split by ear clipping and applies the partial fill. AddQuad skips all this
 * and adds two triangles directly.
 */
#include "platform/desktop/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace platform::desktop {

namespace {

constexpr int kCircleCorners = 32;

// Built on the first call and shared afterwards; the corners lie 360 / 32 = 11.25 degrees apart.
const std::array<Vector2, kCircleCorners>& CircleCorners() {
    static const std::array<Vector2, kCircleCorners> corners = [] {
        std::array<Vector2, kCircleCorners> made{};
        for (int i = 0; i < kCircleCorners; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / kCircleCorners;
            made[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(angle)),
                                                 static_cast<float>(std::sin(angle))};
        }
        return made;
    }();
    return corners;
}

constexpr std::array<Vector2, 4> kRectangle{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
constexpr std::array<Vector2, 3> kTriangle{{{0.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}}};

// A polygon's span points into the look itself, so it must not be kept beyond the look's life.
std::span<const Vector2> Corners(const SpriteLook& look) {
    switch (look.shape) {
        case SpriteShape::Rectangle: return kRectangle;
        case SpriteShape::Circle: return CircleCorners();
        case SpriteShape::Triangle: return kTriangle;
        case SpriteShape::Polygon: return look.points;
    }
    return kRectangle;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise with
// y upwards, zero when the three lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a, b, c counter-clockwise. A point exactly on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping: the corners of a simple outline (either way round, convex or
// not) as triangles, three indices each.
void Triangulate(std::span<const Vector2> corners, std::vector<int>& triangles) {
    triangles.clear();
    const int n = static_cast<int>(corners.size());
    if (n < 3) return;
    // Sums to twice the signed area, so only the sign matters here: kRectangle gives 8, and the
    // same corners listed backwards give -8 and are read in reverse.
    float area = 0.0f;
    for (int i = 0; i < n; ++i) area += Cross({}, corners[static_cast<std::size_t>(i)],
                                             corners[static_cast<std::size_t>((i + 1) % n)]);
    thread_local std::vector<int> left;
    left.clear();
    for (int i = 0; i < n; ++i) left.push_back(area >= 0.0f ? i : n - 1 - i);  // counter-clockwise
    auto at = [&](int i) { return corners[static_cast<std::size_t>(i)]; };
    // An outline that offers no ear, such as one with all corners in a line, would loop forever; n
    // * n tries bound the search, and the triangles found so far are kept.
    std::size_t guard = left.size() * left.size();
    std::size_t i = 0;
    while (left.size() > 3 && guard-- > 0) {
        const std::size_t m = left.size();
        const int a = left[(i + m - 1) % m];
        const int b = left[i % m];
        const int c = left[(i + 1) % m];
        // Corner b can be cut off if it bends outwards and no other remaining corner lies in the
        // triangle it makes with its neighbours.
        bool ear = Cross(at(a), at(b), at(c)) > 0.0f;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const int p = left[k];
            if (p != a && p != b && p != c && InTriangle(at(p), at(a), at(b), at(c))) ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % m));
        } else {
            ++i;
        }
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
}

// The outline's triangles, the corners pushed in to the fill's edge.
void AddOutline(DrawList& list, std::span<const Vector2> corners, const DrawBox& box, Color color, float fillEdge) {
    if (corners.size() < 3 || !(color.a > 0.0f)) return;
    thread_local std::vector<int> triangles;
    Triangulate(corners, triangles);
    auto at = [&](int i) {
        const Vector2 p = corners[static_cast<std::size_t>(i)];
        // Corners right of the fill's edge slide back to it. With fillEdge 0, a rectangle's right
        // corners move from x = 1 to 0, leaving the left half. The triangles are chosen from the
        // unmoved corners.
        return DrawVertex{box.At(std::min(p.x, fillEdge), p.y), color};
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        list.AddTriangle(at(triangles[t]), at(triangles[t + 1]), at(triangles[t + 2]));
    }
}

}  // namespace

// AddShape divides by both axis lengths, so this test must come before that.
bool DrawBox::degenerate() const { return Length(axisX) < 0.25f || Length(axisY) < 0.25f; }

void AddShape(DrawList& list, const SpriteLook& look, const DrawBox& box, Color color, Color outline, float fill) {
    if (box.degenerate() || !(fill > 0.0f)) return;
    // Maps a fill of 0 to 1 onto x from -1 to 1: 0.75 puts the edge at 0.5. Anything above 1
    // counts as full.
    const float fillEdge = -1.0f + 2.0f * std::min(fill, 1.0f);
    const std::span<const Vector2> corners = Corners(look);
    if (!(outline.a > 0.0f)) {
        AddOutline(list, corners, box, color, fillEdge);
        return;
    }
    // The whole shape goes down in the outline's colour first, and the smaller one over it leaves
    // the rim showing.
    AddOutline(list, corners, box, outline, fillEdge);
    // The rim is a few pixels wide whatever the drawing's size.
    const float lx = Length(box.axisX);
    const float ly = Length(box.axisY);
    // The axes run from the centre to the sides, so lengths 20 and 10 give a rim of 10 * 0.15 =
    // 1.5 and scales of 0.925 and 0.85. An axis no longer than the rim scales to 0.
    const float rim = std::clamp(std::min(lx, ly) * 0.15f, 1.5f, 4.0f);
    const float sx = std::max(0.0f, 1.0f - rim / lx);
    const float sy = std::max(0.0f, 1.0f - rim / ly);
    const DrawBox inner{box.center, {box.axisX.x * sx, box.axisX.y * sx}, {box.axisY.x * sy, box.axisY.y * sy}};
    // The fill's edge stays where the outer shape's is.
    AddOutline(list, corners, inner, color, sx > 0.0f ? fillEdge / sx : fillEdge);
}

// The corners must follow each other round the quad, as both triangles share the diagonal from a
// to c.
void AddQuad(DrawList& list, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color ca, Color cb, Color cc, Color cd) {
    list.AddTriangle({a, ca}, {b, cb}, {c, cc});
    list.AddTriangle({a, ca}, {c, cc}, {d, cd});
}

}  // namespace platform::desktop
