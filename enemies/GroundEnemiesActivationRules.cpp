/*
 * Turns a terrain count and a group size into a range, then draws one bounded number from it.
 */
#include "enemies/GroundEnemiesActivationRules.h"

#include <algorithm>

#include "platform/RandomSource.h"

namespace gw {

std::optional<NumberRange> GroundCountRange(int terrainsPassed, int groupSize) {
    if (terrainsPassed > kLastDrawingTerrainCount) return std::nullopt;
    const int half = groupSize / 2;
    if (terrainsPassed <= 2) return NumberRange{2, half - 1};
    if (terrainsPassed <= 6) return NumberRange{3, half - 1};
    return NumberRange{2, groupSize - 1};
}

int DrawGroundCount(NumberRange range, int groupSize, platform::RandomSource& random) {
    // Six children at terrain 1 give 2 to 2; four give 2 to 1, so 2 stands undrawn.
    const int drawn = range.empty() ? range.first : random.Range(range.first, range.last + 1);
    return std::clamp(drawn, 0, std::max(groupSize, 0));
}

}  // namespace gw
