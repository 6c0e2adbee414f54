#include <gtest/gtest.h>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(LookRotation, PointsTheForwardAxisAlongTheWayAndKeepsUpAsNearAsItCan) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 expectedUp;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}},    // facing +z with up turned to +x
        {{0, 0, 1}, {-1, -1, 0}, {-0.70710678f, -0.70710678f, 0}},
        {{0, 3, 4}, {0, 1, 0}, {0, 0.8f, -0.6f}},  // up leans back as forward tilts up
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        ExpectNear(q * Vector3::up(), c.expectedUp);
    }
}

TEST(LookRotation, ADegenerateWayGivesARotationNotNoise) {
    const Quaternion none = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);
    EXPECT_EQ(none.w, 1.0f);
    // Up along the forward axis: any up at right angles will do, but forward holds.
    const Quaternion q = Quaternion::LookRotation({0, 1, 0}, {0, 1, 0});
    ExpectNear(q * Vector3::forward(), {0, 1, 0});
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), {0, 1, 0}), 0.0f, 1e-5f);
}

}  // namespace
