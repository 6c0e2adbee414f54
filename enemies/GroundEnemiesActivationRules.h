#pragma once

#include <optional>

#include "enemies/SetEnemyWaveRules.h"

namespace platform {
class RandomSource;
}

namespace gw {

// How many members of a ground group of `groupSize` children (the activator
// among them) may be switched on at a terrain count: 2 to size / 2 - 1 early
// in the stage, 3 to size / 2 - 1 in its middle, 2 to size - 1 at its end.
// nullopt above terrain count 8: the group's previous count stands.
std::optional<NumberRange> GroundCountRange(int terrainsPassed, int groupSize);

// One draw from the range, kept within the group: a group too short for its
// range gets the range's lower bound, and never more members than it has.
int DrawGroundCount(NumberRange range, int groupSize, platform::RandomSource& random);

}  // namespace gw
