#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

// The cells an interface grid lays its children out in. Game code reads the
// cell size and spacing to size a scroll list's content; nothing is laid out.
class GridLayoutGroup final : public Behaviour {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
};

}  // namespace platform
