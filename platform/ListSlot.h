#pragma once

#include <cstdint>

namespace platform {

// Where a component sits in one of the engine's per-frame lists. A copy of the
// component is a new entry to be added on its own wake-up, so a copy starts
// outside every list instead of claiming the original's place.
struct ListSlot {
    std::int32_t index = -1;

    ListSlot() = default;
    ListSlot(const ListSlot&) {}
    ListSlot& operator=(const ListSlot&) { return *this; }

    bool listed() const { return index >= 0; }
};

}  // namespace platform
