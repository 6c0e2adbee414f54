/*
 * Tests the splitting of an outline into convex pieces that Box2D can take as polygon shapes.
 * Hand-made outlines are checked for piece count, winding, total area and point-by-point coverage,
 * in both directions of travel. Degenerate outlines must give no pieces, and thousands of random
 * ones from tiny to huge must give only pieces Box2D accepts. The helpers at the top measure areas
 * and turns on their own, so that coverage and convexity are not judged by the splitter itself.
 */
#include <gtest/gtest.h>

#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/PolygonPieces.h"
#include "platform/Vector2.h"
#include "tests/SeededSequence.h"

namespace {

using platform::SignedArea2;
using platform::SplitIntoConvexPieces;
using platform::Vector2;
using Outline = std::vector<Vector2>;
using Pieces = std::vector<Outline>;

constexpr std::size_t kMaxCorners = b2_maxPolygonVertices;

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a. For
// (0,0), (1,0), (1,1) it is 1 × 1 - 0 × 1 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Looks at every three corners in a row, wrapping round at the end. The small tolerance lets a
// corner on a straight edge pass, and the area test then rejects a piece so flat that all its
// turns fall within that tolerance.
bool IsConvexCounterClockwise(const Outline& piece) {
    for (std::size_t i = 0, n = piece.size(); i < n; ++i) {
        if (Cross(piece[i], piece[(i + 1) % n], piece[(i + 2) % n]) < -1e-6f) return false;
    }
    return SignedArea2(piece) > 0.0f;
}

// Even-odd rule; the sample points never lie on an outline's edges.
bool Inside(const Outline& outline, Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is counted as well.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // Counts edges crossed to the right of p. An edge qualifies only if its ends lie on
        // different sides of p's height, which also rules out a horizontal edge and with it a
        // division by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Outline Reversed(Outline outline) { return {outline.rbegin(), outline.rend()}; }

// Corners run counter-clockwise, starting at (radius, 0).
Outline RegularPolygon(int corners, float radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const double turn = 2.0 * 3.14159265358979 * i / corners;
        outline.push_back({radius * static_cast<float>(std::cos(turn)), radius * static_cast<float>(std::sin(turn))});
    }
    return outline;
}

// Even corners lie on the outer radius and odd ones on the inner, so five points give ten corners,
// with a dent at every second one.
Outline Star(int points, float outer, float inner) {
    Outline outline;
    for (int i = 0; i < points * 2; ++i) {
        const double turn = 3.14159265358979 * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back({r * static_cast<float>(std::cos(turn)), r * static_cast<float>(std::sin(turn))});
    }
    return outline;
}

// SignedArea2 is twice the area, hence the half. The sign is kept, so a clockwise piece would
// lower the sum instead of hiding in it.
float Area(const Pieces& pieces) {
    float area = 0.0f;
    for (const Outline& piece : pieces) area += SignedArea2(piece) * 0.5f;
    return area;
}

// Box2D must take each piece as it is. It welds corners closer than a
// quarter of a centimetre and stops the program on an assertion when fewer
// than three are left, so that is checked before the piece is handed over.
void ExpectBox2DTakesEveryPiece(const Pieces& pieces, bool simpleOutline = true) {
    constexpr float kBox2DWeld = 0.5f * b2_linearSlop;
    for (const Outline& piece : pieces) {
        // A failed ASSERT leaves only this helper, not the test that called it; a caller that must
        // stop has to ask HasFatalFailure.
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), kMaxCorners);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // All pairs are measured, not just neighbours, because Box2D welds any two corners
            // that are close enough.
            for (std::size_t j = 0; j < i; ++j) {
                ASSERT_GE(Vector2::Distance(piece[i], piece[j]), kBox2DWeld)
                    << "corners at " << piece[i].x << ", " << piece[i].y;
            }
        }
        b2Vec2 points[b2_maxPolygonVertices];
        // The array has room for the library's limit, which the size check above has already
        // enforced.
        for (std::size_t i = 0; i < piece.size(); ++i) points[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape shape;
        shape.Set(points, static_cast<int32>(piece.size()));
        Outline kept;
        for (int i = 0; i < shape.m_count; ++i) kept.push_back({shape.m_vertices[i].x, shape.m_vertices[i].y});
        // Box2D may drop a corner that lies on an edge, nothing more. (A
        // tangled outline has no inside to keep; only its safety counts.)
        if (simpleOutline) {
            // The tolerance is a thousandth of the piece's own area, since pieces range from
            // fractions of a millimetre to hundreds of metres.
            EXPECT_NEAR(SignedArea2(kept), SignedArea2(piece), 1e-3f * SignedArea2(piece));
        }
    }
}

struct OutlineCase {
    const char* name;
    Outline outline;
    std::size_t pieces;  // 0: more than one, any number
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutlineCase. Failures then show the name instead of raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }

class Outlines : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(Outlines, PiecesAreConvexCounterClockwiseAndCoverTheOutlineExactly) {
    const OutlineCase& c = GetParam();
    // The same corners in reverse must give the same number of pieces, still counter-clockwise,
    // whichever way the input runs.
    for (const Outline& outline : {c.outline, Reversed(c.outline)}) {
        SCOPED_TRACE(SignedArea2(outline) > 0 ? "counter-clockwise" : "clockwise");
        const Pieces pieces = SplitIntoConvexPieces(outline, kMaxCorners);
        if (c.pieces == 0) {
            EXPECT_GT(pieces.size(), 1u);
        } else {
            EXPECT_EQ(pieces.size(), c.pieces);
        }
        for (const Outline& piece : pieces) {
            EXPECT_LE(piece.size(), kMaxCorners);
            EXPECT_TRUE(IsConvexCounterClockwise(piece));
        }
        // The reversed outline has a negative area, hence the absolute value. Area alone would
        // miss an overlap balanced by a gap, so the grid below checks single points.
        EXPECT_NEAR(Area(pieces), std::fabs(SignedArea2(outline)) * 0.5f, 1e-4f);
        // Inside the outline: in exactly one piece; outside: in none.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vector2& p : outline) {
            minX = std::fmin(minX, p.x);
            minY = std::fmin(minY, p.y);
            maxX = std::fmax(maxX, p.x);
            maxY = std::fmax(maxY, p.y);
        }
        // A grid of 37 by 41 points that reaches 0.1 beyond the outline's box on each side, so
        // points outside are tried too.
        for (int i = 0; i < 37; ++i) {
            for (int j = 0; j < 41; ++j) {
                const Vector2 p{minX - 0.1f + (maxX - minX + 0.2f) * (static_cast<float>(i) + 0.37f) / 37.0f,
                                minY - 0.1f + (maxY - minY + 0.2f) * (static_cast<float>(j) + 0.41f) / 41.0f};
                int holders = 0;
                for (const Outline& piece : pieces) holders += Inside(piece, p) ? 1 : 0;
                EXPECT_EQ(holders, Inside(outline, p) ? 1 : 0) << "at " << p.x << ", " << p.y;
            }
        }
        ExpectBox2DTakesEveryPiece(pieces);
    }
}

// An outline that is convex and within the corner limit must stay whole, as the octagon with
// exactly eight corners does. The 13-sided one is convex as well but over the limit, so it has to
// be cut. The others have inward corners. The lambda names each test after its case, so the names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    PolygonPieces, Outlines,
    ::testing::Values(OutlineCase{"Triangle", {{0, 0}, {2, 0}, {0, 1}}, 1},
                      OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      OutlineCase{"Octagon", RegularPolygon(8, 1.0f), 1},
                      // A collinear corner keeps a convex outline whole.
                      OutlineCase{"SquareWithAPointOnAnEdge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      OutlineCase{"ConvexBeyondTheCornerLimit", RegularPolygon(13, 1.0f), 0},
                      OutlineCase{"L", {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}}, 0},
                      OutlineCase{"Cup",
                                  {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1},
                                   {-1, 1}},
                                  0},
                      OutlineCase{"Star", Star(5, 1.0f, 0.4f), 0},
                      OutlineCase{"Comb",
                                  {{0, 0}, {5, 0}, {5, 2}, {4.5f, 2}, {4.5f, 0.5f}, {3.5f, 0.5f}, {3.5f, 2}, {3, 2},
                                   {3, 0.5f}, {2, 0.5f}, {2, 2}, {1.5f, 2}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 2},
                                   {0, 2}},
                                  0},
                      OutlineCase{"NarrowSlot",
                                  {{-1, -1}, {1, -1}, {1, 1}, {0.01f, 1}, {0.01f, -0.5f}, {-0.01f, -0.5f},
                                   {-0.01f, 1}, {-1, 1}},
                                  0}),
    [](const ::testing::TestParamInfo<OutlineCase>& param) { return std::string(param.param.name); });

TEST(PolygonPieces, RepeatedPointsAreWeldedIntoOne) {
    // The three points at the origin become one, the last of them closing the outline onto its
    // start. The two near (1,0) are a millimetre apart and also merge, which leaves the square's
    // four corners.
    const Pieces pieces = SplitIntoConvexPieces({{0, 0}, {0, 0}, {1, 0}, {1, 0.001f}, {1, 1}, {0, 1}, {0, 0}}, 8);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
}

TEST(PolygonPieces, DegenerateOutlinesGiveNothing) {
    const Outline cases[] = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},            // collinear
        {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}},       // closer than the weld distance
        {{0, 0}, {1, 0}, {1, 0}, {0, 0}},              // there and back
        {{0, 0}, {1, 0}, {2, 0.0000001f}, {3, 0}},     // a sliver
    };
    for (const Outline& outline : cases) {
        SCOPED_TRACE(outline.size());
        EXPECT_TRUE(SplitIntoConvexPieces(outline, kMaxCorners).empty());
    }
}

TEST(PolygonPieces, OutlinesOfEverySizeGivePiecesBox2DTakes) {
    // An object scaled up from nothing (a pop-in tween) shrinks its outline
    // with it: a few millimetres across, an ear can hold two corners that
    // Box2D welds into one. This one did.
    const Outline found{{0.00125699607f, 0.000424860191f},  {0.00321671553f, 0.00320397224f},
                        {0.00181969686f, 0.00230542407f},   {0.000670420588f, 0.00474865455f},
                        {-0.00214181724f, 0.00448132167f},  {-0.00234062434f, 0.00145724788f},
                        {-0.0059722513f, 0.00064539758f},   {-0.00153048511f, -0.000310022297f},
                        {-0.0002546162f, -0.0002506444f},   {-0.00257715001f, -0.00543395104f},
                        {-0.000178833987f, -0.0021145686f}, {0.000519041903f, -0.00123146025f},
                        {0.000354743213f, -0.000287235016f}, {0.00299494946f, -0.000769489678f}};
    // The corners are only millimetres apart, close to the weld distance, yet pieces must remain:
    // returning nothing would pass Box2D's checks but lose the shape.
    const Pieces foundPieces = SplitIntoConvexPieces(found, kMaxCorners);
    EXPECT_FALSE(foundPieces.empty()) << "the collider would vanish";
    ExpectBox2DTakesEveryPiece(foundPieces);

    // And outlines of random corners, star-shaped or tangled, from 0.1 mm to 1 km.
    gwtest::SeededSequence random(12345);
    auto uniform = [&random] { return random.Uniform(0.0f, 1.0f); };
    for (int round = 0; round < 3000; ++round) {
        // Cycles through 3 to 16 corners, so both sides of Box2D's limit are covered.
        const int corners = 3 + round % 14;
        // Draws the exponent, not the size, so every power of ten gets its share: 0 gives 0.0001,
        // 0.5 about 0.32, and 1 gives 1000.
        const float size = std::pow(10.0f, -4.0f + 7.0f * uniform());
        Outline outline;
        for (int i = 0; i < corners; ++i) {
            if (round % 2 == 0) {
                // Each corner stays within the first 80% of its own sector, so the angles keep
                // rising and the outline does not cross itself. The smallest radius is a hundredth
                // of the size, which keeps corners off the centre.
                const float turn = 6.2831853f * (static_cast<float>(i) + 0.8f * uniform()) / static_cast<float>(corners);
                const float r = (0.01f + uniform()) * size;
                outline.push_back({r * std::cos(turn), r * std::sin(turn)});
            } else {
                // Corners anywhere in a square, joined in the order drawn, so edges may cross.
                outline.push_back({size * uniform(), size * uniform()});
            }
        }
        SCOPED_TRACE(round);
        const bool simple = round % 2 == 0;
        const Pieces pieces = SplitIntoConvexPieces(outline, kMaxCorners);
        // Corners closer than the weld distance become one, so an outline
        // under a centimetre across may rightly be welded away; a simple one of
        // ten centimetres or more never is.
        if (simple && size >= 0.1f) {
            EXPECT_FALSE(pieces.empty()) << "an outline " << size << " across";
        }
        ExpectBox2DTakesEveryPiece(pieces, simple);
        // Stops at the first round in which the helper gave up; without this the remaining rounds
        // would go on and bury the first failure.
        if (HasFatalFailure()) return;
    }
}

TEST(PolygonPieces, SignedAreaFollowsTheWinding) {
    const Outline square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // The square covers 4, and the function gives twice that, with the sign telling the direction.
    EXPECT_FLOAT_EQ(SignedArea2(square), 8.0f);
    EXPECT_FLOAT_EQ(SignedArea2(Reversed(square)), -8.0f);
}

}  // namespace
