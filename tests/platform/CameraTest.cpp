/*
 * Checks which camera counts as the main one, how the view rectangle follows the screen, and the
 * conversions between screen, viewport and world space. Each test builds its cameras through
 * AddCamera in a fresh Harness world. The Conversions fixture runs its tests once for each pose in
 * the list at the end, placing the camera in SetUp. Expected points are either worked out from the
 * pose by hand or obtained by undoing one conversion with another, then compared within a
 * tolerance by ExpectNear.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Quaternion.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace {

using namespace platform;

// Width over height of the portrait screen, 0.5625. Half the view's width is this times
// orthographicSize, which is half its height.
constexpr float kAspect = 1080.0f / 1920.0f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The returned reference points into the given world, so it must not be used after the Harness
// that holds that world is gone.
Camera& AddCamera(World& w, const char* name, bool main, Vector3 position = {0, 0, -10}) {
    GameObject& object = w.Create(name);
    object.transform().SetLocalPosition(position);
    if (main) object.tag = "MainCamera";
    return object.AddComponent<Camera>();
}

TEST(Camera, MainIsTheActiveCameraTaggedMainCamera) {
    Harness h;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = AddCamera(h.world(), "Untagged", false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    Camera& first = AddCamera(h.world(), "First", true);
    Camera& second = AddCamera(h.world(), "Second", true);
    // With two active tagged cameras the one created first is expected, so adding another must not
    // displace it.
    EXPECT_EQ(Camera::main(), &first);

    // Switching off, retagging and switching on again must each show in the very next call to
    // main(), so an answer remembered from an earlier call would fail here.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
    first.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_NE(Camera::main(), &untagged);
}

TEST(Camera, TheViewFollowsTheScreensAspect) {
    Harness h;
    // The expected numbers below hold only for this screen size, so the test stops here if the
    // harness provides another.
    ASSERT_EQ(Screen::width(), 1080);
    ASSERT_EQ(Screen::height(), 1920);
    Camera& camera = AddCamera(h.world(), "Cam", true, {3, -7, -10});
    // Half the width is 6.4 * 0.5625 = 3.6, so around (3, -7) the view spans x from -0.6 to 6.6
    // and y from -13.4 to -0.6.
    camera.orthographicSize = 6.4f;
    EXPECT_FLOAT_EQ(camera.aspect(), kAspect);
    EXPECT_FLOAT_EQ(camera.halfWidth(), 6.4f * kAspect);
    Vector2 min;
    Vector2 max;
    camera.ViewRect(min, max);
    EXPECT_NEAR(min.x, 3 - 6.4f * kAspect, 1e-5f);
    EXPECT_NEAR(max.x, 3 + 6.4f * kAspect, 1e-5f);
    EXPECT_NEAR(min.y, -7 - 6.4f, 1e-5f);
    EXPECT_NEAR(max.y, -7 + 6.4f, 1e-5f);
}

struct CameraPose {
    const char* name;
    Vector3 position;
    float size;
    float turn;  // degrees about the view axis
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const CameraPose& c, std::ostream* out) { *out << c.name; }

class Conversions : public ::testing::TestWithParam<CameraPose> {
protected:
    void SetUp() override {
        const CameraPose& pose = GetParam();
        camera = &AddCamera(h.world(), "Cam", true, pose.position);
        camera->orthographicSize = pose.size;
        camera->transform().SetLocalRotation(Quaternion::Euler(0, 0, pose.turn));
    }
    // Built anew for each test and pose; camera points into its world and owns nothing.
    Harness h;
    Camera* camera = nullptr;
};

TEST_P(Conversions, ViewportCornersAndCentre) {
    const CameraPose& pose = GetParam();
    const Quaternion turn = Quaternion::Euler(0, 0, pose.turn);
    const float w = pose.size * kAspect;
    struct Corner {
        Vector3 viewport;
        Vector3 local;  // in the camera's own axes
    };
    // Viewport coordinates run from 0 to 1 from the lower left, so 0.25 across is a quarter of 2w
    // from the left edge, which is -w / 2 from the centre. The z value passes through unchanged as
    // depth.
    for (const Corner& c : {Corner{{0.5f, 0.5f, 10}, {0, 0, 10}}, Corner{{0, 0, 0}, {-w, -pose.size, 0}},
                            Corner{{1, 1, 5}, {w, pose.size, 5}}, Corner{{1, 0, 2}, {w, -pose.size, 2}},
                            Corner{{0.25f, 0.75f, 1}, {-w / 2, pose.size / 2, 1}}}) {
        // The offset is turned before the position is added; the other order would swing the
        // position about the origin in the turned pose.
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), pose.position + turn * c.local, 1e-4f);
    }
    // The screen is the viewport in pixels, from the lower left corner.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), camera->ViewportToWorldPoint({0, 0, 0}), 1e-4f);
    ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 3}), camera->ViewportToWorldPoint({1, 1, 3}), 1e-4f);
    // 270 / 1080 = 0.25 and 1440 / 1920 = 0.75.
    ExpectNear(camera->ScreenToWorldPoint({270, 1440, 0}), camera->ViewportToWorldPoint({0.25f, 0.75f, 0}), 1e-4f);
}

TEST_P(Conversions, RoundTripsBetweenScreenWorldAndViewport) {
    // The grid runs past the screen on both sides, x from -200 to 1170 and y from -100 to 2010, so
    // a conversion that clamped to the screen would fail.
    for (float x = -200.0f; x <= 1300.0f; x += 137.0f) {
        for (float y = -100.0f; y <= 2100.0f; y += 211.0f) {
            const Vector3 screen{x, y, 7.5f};
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            // This tolerance is in pixels. At size 2 a world unit covers 1920 / 4 = 480 pixels, so
            // it amounts to about 0.000004 units.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(viewport, {x / 1080.0f, y / 1920.0f, 7.5f}, 1e-5f);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-4f);
        }
    }
    const Vector3 world{-1.25f, 2.5f, 3.0f};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-4f);
}

TEST_P(Conversions, AScreenPointsRayStartsOnTheCameraPlaneAndLooksAlongTheView) {
    const Ray ray = camera->ScreenPointToRay({300, 1500, 0});
    ExpectNear(ray.origin, camera->ScreenToWorldPoint({300, 1500, 0}), 1e-5f);
    // Turning the camera about its view axis leaves that axis alone, so the same direction holds
    // for all three poses.
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    // Along the ray the screen point stays put and the depth grows.
    const Vector3 ahead = camera->WorldToScreenPoint(ray.GetPoint(4.0f));
    // The ray starts at depth 0 and its direction has length 1, so a distance of 4 is also a depth
    // of 4.
    ExpectNear(ahead, {300, 1500, 4.0f}, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Camera, Conversions,
                         ::testing::Values(CameraPose{"AtTheOrigin", {0, 0, -10}, 5.0f, 0.0f},
                                           CameraPose{"Moved", {3.5f, -12.25f, -10}, 6.4f, 0.0f},
                                           CameraPose{"MovedAndTurned", {-4, 30, -20}, 2.0f, 30.0f}),
                         [](const ::testing::TestParamInfo<CameraPose>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
