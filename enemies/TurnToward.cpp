/*
 * Turns a direction into a rotation about the screen's normal and steps an object toward it by a
 * limited angle.
 */
#include "enemies/TurnToward.h"

#include <cmath>

#include "platform/Quaternion.h"
#include "platform/Transform.h"

namespace gw {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

platform::Quaternion DownAxisToward(const platform::Vector3& way) {
    const float a = std::atan2(way.y, way.x);
    // For a way of (1, 0) the angle is 0, giving -90 degrees about -z, which swings down round to
    // the right.
    return platform::Quaternion::AngleAxis(-kDegreesPerRadian * a - 90.0f, {0.0f, 0.0f, -1.0f});
}

void TurnDownAxisToward(platform::Transform& self, const platform::Vector3& target, float maxDegrees) {
    const platform::Quaternion wanted = DownAxisToward(target - self.position());
    self.SetLocalRotation(platform::Quaternion::RotateTowards(self.localRotation(), wanted, maxDegrees));
}

}  // namespace gw
