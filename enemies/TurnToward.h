#pragma once

#include "platform/Vector3.h"

namespace platform {
struct Quaternion;
class Transform;
}  // namespace platform

namespace gw {

// The rotation that points an object's down axis at a target `way` off in
// the screen plane: (-57.29578 × atan2(way.y, way.x) - 90) degrees about
// (0, 0, -1).
platform::Quaternion DownAxisToward(const platform::Vector3& way);

// Turns the object's rotation relative to its parent toward pointing its down
// axis at `target`, by at most `maxDegrees`: how the homing rockets and the
// turning guns aim, a few degrees a frame.
void TurnDownAxisToward(platform::Transform& self, const platform::Vector3& target, float maxDegrees);

}  // namespace gw
