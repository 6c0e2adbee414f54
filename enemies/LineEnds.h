#pragma once

#include "platform/Vector3.h"

namespace platform {
class LineRenderer;
}

namespace gw {

// Makes `line` a two-point line from `from` to `to`, both world points, in
// the space the line draws in: a line in its object's own space moves with
// the object from then on.
void SetLineEnds(platform::LineRenderer& line, const platform::Vector3& from, const platform::Vector3& to);

}  // namespace gw
