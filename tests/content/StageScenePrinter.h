#pragma once

// A stage scene of the build list as tests show it: its name and build index.
// Every test that takes the build list as its cases includes this, so the
// scenes print the same way everywhere.

#include <ostream>

#include "content/stage/StageTable.h"

namespace content {

inline void PrintTo(const StageSceneEntry& entry, std::ostream* os) {
    *os << entry.name << " (" << entry.buildIndex << ")";
}

}  // namespace content
