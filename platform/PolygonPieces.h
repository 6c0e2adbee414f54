#pragma once

#include <cstddef>
#include <vector>

#include "platform/Vector2.h"

namespace platform {

// Splits a simple closed outline (either winding, convex or not) into convex
// pieces of at most `maxVertices` corners, each wound counter-clockwise.
// Repeated points and degenerate slivers are dropped, so every piece is one
// Box2D takes as it is (corners apart, not flat); an outline of fewer than
// three distinct points gives no pieces.
std::vector<std::vector<Vector2>> SplitIntoConvexPieces(const std::vector<Vector2>& outline,
                                                        std::size_t maxVertices);

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(const std::vector<Vector2>& outline);

}  // namespace platform
