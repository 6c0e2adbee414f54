#include "platform/PolygonPieces.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kWeldDistance = 0.005f;  // closer points are one point
constexpr float kMinArea2 = 1e-6f;
constexpr float kMinFlatness = 1e-5f;  // twice the area over the longest side squared

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool IsConvex(const std::vector<Vector2>& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) < 0.0f) return false;
    }
    return true;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Box2D welds corners closer than a quarter of a centimetre and cannot take a
// piece left with fewer than three, or one so flat that its rounding decides
// the winding: it stops the program on an assertion. Pieces of a tiny outline
// (an object scaled up from nothing) or corners meeting across a thin slot
// would do that, so a piece goes out only with its corners apart and a height
// well above rounding; what is dropped is a sliver.
void Keep(std::vector<std::vector<Vector2>>& pieces, const std::vector<Vector2>& corners) {
    std::vector<Vector2> piece;
    piece.reserve(corners.size());
    for (const Vector2& p : corners) {
        bool apart = true;
        for (const Vector2& q : piece) apart = apart && Vector2::Distance(p, q) > kWeldDistance;
        if (apart) piece.push_back(p);
    }
    if (piece.size() < 3) return;
    float longest = 0.0f;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        longest = std::max(longest, Vector2::Distance(piece[i], piece[(i + 1) % piece.size()]));
    }
    const float area2 = SignedArea2(piece);
    if (area2 < kMinArea2 || area2 < kMinFlatness * longest * longest) return;
    pieces.push_back(std::move(piece));
}

}  // namespace

float SignedArea2(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::vector<Vector2>> SplitIntoConvexPieces(const std::vector<Vector2>& outline,
                                                        std::size_t maxVertices) {
    std::vector<Vector2> ring;
    ring.reserve(outline.size());
    for (const Vector2& p : outline) {
        if (ring.empty() || Vector2::Distance(ring.back(), p) > kWeldDistance) ring.push_back(p);
    }
    while (ring.size() > 1 && Vector2::Distance(ring.front(), ring.back()) <= kWeldDistance) ring.pop_back();
    std::vector<std::vector<Vector2>> pieces;
    if (ring.size() < 3 || std::fabs(SignedArea2(ring)) < kMinArea2) return pieces;
    if (SignedArea2(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    if (ring.size() <= maxVertices && IsConvex(ring)) {
        Keep(pieces, ring);
        return pieces;
    }
    // Ear clipping: cut off a convex corner that holds no other point, until a
    // triangle is left.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool cut = false;
        for (std::size_t i = 0; i < n && !cut; ++i) {
            const Vector2 a = ring[(i + n - 1) % n];
            const Vector2 b = ring[i];
            const Vector2 c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                empty = !InsideTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            Keep(pieces, {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) {
            // Not a simple outline: drop a collinear or reflex point and go on.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) Keep(pieces, ring);
    return pieces;
}

}  // namespace platform
