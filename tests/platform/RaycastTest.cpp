/*
 * Casts rays into small scenes and checks which collider is hit, how far away and, in 2D, at what
 * point and with which normal. Each test registers a scene builder with the harness's engine,
 * loads that scene and runs one frame before casting. The 2D part is mostly a table of rays
 * against one shared layout. The 3D part sends its rays through the main camera, so it also covers
 * the conversion between world, screen and ray. Several tests then switch off, move or relayer
 * objects and cast again, some without running another frame, so those changes must count at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "platform/Physics2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/Quaternion.h"
#include "platform/World.h"

namespace {

using namespace platform;

// Includes the "Ignore Raycast" layer, which the casts' default mask leaves out.
constexpr std::uint32_t kAll = ~0u;
// Layers are bit numbers and masks are sets of bits, so layer 8 is selected by 1u << 8.
constexpr int kNearLayer = 8;
constexpr int kFarLayer = 9;

GameObject& At(World& w, const char* name, Vector3 position, int layer = 0) {
    GameObject& object = w.Create(name);
    object.transform().SetLocalPosition(position);
    object.layer = layer;
    return object;
}

// ---------------------------------------------------------------- 2D rays

// Along +x: a box, a circle and a box; elsewhere a turned box, a cup and an
// upright edge.
void Build2D(World& w) {
    // The expected distances rest on the default collider sizes: a box one unit wide at x = 3 is
    // met at 2.5, and a circle of radius 0.5 at x = 6 is met at 5.5.
    At(w, "Near", {3, 0, 0}, kNearLayer).AddComponent<BoxCollider2D>();
    At(w, "Mid", {6, 0, 0}).AddComponent<CircleCollider2D>();
    At(w, "Far", {9, 0, 0}, kFarLayer).AddComponent<BoxCollider2D>();
    GameObject& diamond = At(w, "Diamond", {0, -4, 0});
    diamond.transform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    diamond.AddComponent<BoxCollider2D>();
    // The outline is concave, with a notch open at the top whose floor is at y = 9.5 in the world.
    // A ray down from y = 14 travels 4.5 to that floor; testing the convex hull instead would stop
    // it at y = 11, after 3.
    At(w, "Cup", {0, 10, 0})
        .AddComponent<PolygonCollider2D>()
        .SetPoints({{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    At(w, "Post", {-3, 0, 0}).AddComponent<EdgeCollider2D>().SetPoints({{0, -1}, {0, 1}});
    GameObject& solid = At(w, "Solid", {0, -20, 0});
    // Set explicitly, for the case that checks that a collider need not be a trigger to be hit.
    solid.AddComponent<BoxCollider2D>().isTrigger = false;
}

struct Ray2DCase {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    // The longest distance at which a hit counts, not the expected one.
    float distance;
    std::uint32_t mask;
    const char* hit;  // null: nothing is hit
    // This and the normal are compared only when a hit is expected.
    float hitDistance;
    Vector2 normal;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Ray2DCase& c, std::ostream* out) { *out << c.name; }

class Rays2D : public ::testing::TestWithParam<Ray2DCase> {
protected:
    void SetUp() override {
        h.engine().scenes().Add("Rays", 0, Build2D);
        // A fatal failure in SetUp keeps the test body from running, so no ray is cast into a
        // scene that did not load.
        ASSERT_TRUE(h.LoadScene("Rays"));
        h.RunFrames(1);
    }
    Harness h;
};

TEST_P(Rays2D, HitTheNearestColliderOnTheMaskedLayers) {
    const Ray2DCase& c = GetParam();
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    if (c.hit == nullptr) {
        // The message is built only when the check fails, which means there was a hit and the
        // collider can be read.
        EXPECT_FALSE(hit) << "hit " << hit.collider->gameObject().name;
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, c.hit);
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    // Distances are in world units whatever the direction's length: for (7, 0) the point is still
    // at x = 2.5, not 17.5.
    const Vector2 along = c.direction.normalized();
    EXPECT_NEAR(hit.point.x, c.origin.x + along.x * c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.origin.y + along.y * c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
}

constexpr float kInf = 1e30f;
// About 0.707: half the diagonal of a unit box, and also each component of a normal at 45 degrees.
// The turned box's top corner is at y = -4 + 0.707; at x = 0.2 its edge is 0.2 lower, so a ray
// down from y = 0 travels about 3.493.
const float kDiagonal = std::sqrt(0.5f);

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and use only letters and digits. Lengths 2.4 and 2.6 bracket the first box's face at 2.5.
// The ray into empty space passes x = -3 at y = 3, above the post's top at 1.
INSTANTIATE_TEST_SUITE_P(
    Raycast2D, Rays2D,
    ::testing::Values(
        Ray2DCase{"NearestOfThreeInLine", {0, 0}, {1, 0}, kInf, kAll, "Near", 2.5f, {-1, 0}},
        Ray2DCase{"DirectionNeedNotBeUnitLength", {0, 0}, {7, 0}, kInf, kAll, "Near", 2.5f, {-1, 0}},
        Ray2DCase{"FromTheOtherEnd", {12, 0}, {-1, 0}, kInf, kAll, "Far", 2.5f, {1, 0}},
        Ray2DCase{"MaskSkipsTheNearLayer", {0, 0}, {1, 0}, kInf, kAll & ~(1u << kNearLayer), "Mid", 5.5f, {-1, 0}},
        Ray2DCase{"MaskOfOneLayer", {0, 0}, {1, 0}, kInf, 1u << kFarLayer, "Far", 8.5f, {-1, 0}},
        Ray2DCase{"EmptyMask", {0, 0}, {1, 0}, kInf, 0u, nullptr, 0, {}},
        Ray2DCase{"ShortOfTheFirst", {0, 0}, {1, 0}, 2.4f, kAll, nullptr, 0, {}},
        Ray2DCase{"JustLongEnough", {0, 0}, {1, 0}, 2.6f, kAll, "Near", 2.5f, {-1, 0}},
        Ray2DCase{"IntoEmptySpace", {0, 0}, {-1, 1}, kInf, kAll, nullptr, 0, {}},
        Ray2DCase{"NoDirection", {0, 0}, {0, 0}, kInf, kAll, nullptr, 0, {}},
        Ray2DCase{"TurnedBoxEdge", {0.2f, 0}, {0, -1}, kInf, kAll, "Diamond", 4.0f - kDiagonal + 0.2f,
                  {kDiagonal, kDiagonal}},
        Ray2DCase{"CupFromBelowHitsItsFoot", {0, 7}, {0, 1}, kInf, kAll, "Cup", 2.0f, {0, -1}},
        // Down through the mouth of the cup, past its hull, to the notch's floor.
        Ray2DCase{"CupFromAboveHitsTheNotchFloor", {0, 14}, {0, -1}, kInf, kAll, "Cup", 4.5f, {0, 1}},
        Ray2DCase{"Edge", {0, 0.5f}, {-1, 0}, kInf, kAll, "Post", 3.0f, {1, 0}},
        Ray2DCase{"NonTriggerCollidersAreHitToo", {0, -15}, {0, -1}, kInf, kAll, "Solid", 4.5f, {0, 1}}),
    [](const ::testing::TestParamInfo<Ray2DCase>& param) { return std::string(param.param.name); });

TEST(Raycast2D, SwitchedOffCollidersAreNotHitAndMovedOnesAreHitWhereTheyNowAre) {
    Harness h;
    h.engine().scenes().Add("Rays", 0, Build2D);
    ASSERT_TRUE(h.LoadScene("Rays"));
    h.RunFrames(1);
    GameObject* near = GameObject::Find("Near");
    ASSERT_NE(near, nullptr);

    near->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // No frame has run since the switch, so disabling a collider must take effect immediately.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Mid");
    near->GetComponent<BoxCollider2D>()->SetEnabled(true);
    GameObject::Find("Mid")->SetActive(false);
    // The box's near face moves to 6.5, behind where the circle was met and ahead of the far box
    // at 8.5. The circle has to be off for this to be the first hit.
    near->transform().SetLocalPosition({7, 0, 0});
    h.RunFrames(1);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

TEST(Raycast2D, RaysPassThroughTheIgnoreRaycastLayerUnlessAskedFor) {
    Harness h;
    h.engine().scenes().Add("Rays", 0, Build2D);
    ASSERT_TRUE(h.LoadScene("Rays"));
    h.RunFrames(1);
    EXPECT_EQ(h.engine().layers().LayerToName(kIgnoreRaycastLayer), "Ignore Raycast");
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), kIgnoreRaycastLayer);
    GameObject::Find("Near")->layer = kIgnoreRaycastLayer;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Mid");
    // An explicit mask replaces the default one, so naming every layer brings the box back.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, kInf, kAll).collider->gameObject().name, "Near");
}

// ---------------------------------------------------------------- 3D rays through the screen

// A camera at z = -10 looking along +z; a box at the origin and one behind
// it; a shell around the camera; off-centre boxes, one turned, one stretched.
class ScreenRays : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs inside LoadScene, after which front points at the loaded box.
        h.engine().scenes().Add("Touch", 0, [this](World& w) {
            GameObject& camera = At(w, "Main Camera", {0, 0, -10});
            camera.tag = "MainCamera";
            camera.AddComponent<Camera>().orthographicSize = 5;
            front = &At(w, "Front", {0, 0, 0}, kNearLayer);
            front->AddComponent<BoxCollider>();
            At(w, "Back", {0, 0, 5}).AddComponent<BoxCollider>();
            At(w, "Shell", {0, 0, -10}).AddComponent<BoxCollider>().size = {4, 4, 4};
            At(w, "Side", {2, 3, 0}).AddComponent<BoxCollider>();
            GameObject& turned = At(w, "Turned", {-3, 0, 0});
            // Turns a vertical edge towards the camera, bringing the nearest point to z = -0.707
            // and the distance to about 9.293.
            turned.transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
            turned.AddComponent<BoxCollider>();
            GameObject& deep = At(w, "Deep", {-3, -3, 0});
            // Stretched to four units deep, its near face is at z = -2, a distance of 8.
            deep.transform().SetLocalScale({1, 1, 4});
            deep.AddComponent<BoxCollider>();
        });
        ASSERT_TRUE(h.LoadScene("Touch"));
        h.RunFrames(1);
    }

    // What a tap at the screen point of `world` reaches.
    static bool Tap(Vector3 world, RaycastHit& hit, float maxDistance = 1e30f, std::uint32_t mask = kAll) {
        const Camera* camera = Camera::main();
        // The point goes to the screen and back as a ray. Unlike a plain Raycast, the default mask
        // here is kAll, so a tap also reaches the "Ignore Raycast" layer.
        return Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(world)), hit, maxDistance, mask);
    }
    static std::string NameOf(const RaycastHit& hit) { return hit.collider->gameObject().name; }

    Harness h;
    GameObject* front = nullptr;
};

TEST_F(ScreenRays, ATapHitsTheNearestBoxAndNotTheOneTheRayStartsIn) {
    RaycastHit hit;
    // The centre of the screen, so the ray runs along the camera's axis. It starts inside the
    // shell, which must not count as a hit.
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay({540, 960, 0}), hit));
    EXPECT_EQ(NameOf(hit), "Front");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
}

TEST_F(ScreenRays, MaxDistanceLayerMaskAndSwitchedOffBoxes) {
    RaycastHit hit;
    // The front box's face is at z = -0.5, 9.5 from the camera, between the two lengths tried.
    EXPECT_FALSE(Tap({0, 0, 0}, hit, 9.4f));
    ASSERT_TRUE(Tap({0, 0, 0}, hit, 9.6f));
    EXPECT_EQ(NameOf(hit), "Front");

    ASSERT_TRUE(Tap({0, 0, 0}, hit, 1e30f, kAll & ~(1u << kNearLayer)));
    EXPECT_EQ(NameOf(hit), "Back");
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);

    front->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Tap({0, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Back");
    front->GetComponent<BoxCollider>()->SetEnabled(true);
    // Rays pass through "Ignore Raycast" unless their mask names it.
    front->layer = kIgnoreRaycastLayer;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay({540, 960, 0}), hit));
    EXPECT_EQ(NameOf(hit), "Back");
    ASSERT_TRUE(Tap({0, 0, 0}, hit, 1e30f, kAll));
    EXPECT_EQ(NameOf(hit), "Front");
    front->layer = kNearLayer;
    GameObject::Find("Back")->SetActive(false);
    front->SetActive(false);
    // With both boxes off, only the shell is left on this line, and the ray starts inside it.
    EXPECT_FALSE(Tap({0, 0, 0}, hit));
}

TEST_F(ScreenRays, OffCentreTurnedAndScaledBoxes) {
    struct Case {
        Vector3 at;
        const char* name;
        float distance;
    };
    // The boxes reach 0.5 from their centres: x = 2.4 is still on the side box centred at 2, while
    // x = 2.6 misses it.
    for (const Case& c : {Case{{2, 3, 0}, "Side", 9.5f}, Case{{2.4f, 3.4f, 0}, "Side", 9.5f},
                          Case{{-3, 0, 0}, "Turned", 10.0f - std::sqrt(0.5f)}, Case{{-3, -3, 0}, "Deep", 8.0f},
                          Case{{2.6f, 3, 0}, nullptr, 0}}) {
        SCOPED_TRACE(c.name == nullptr ? "miss" : c.name);
        RaycastHit hit;
        const bool found = Tap(c.at, hit);
        ASSERT_EQ(found, c.name != nullptr);
        if (!found) continue;
        EXPECT_EQ(NameOf(hit), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(ScreenRays, AMovedCameraCastsFromWhereItIs) {
    GameObject* camera = GameObject::Find("Main Camera");
    // Cast without another frame, so the ray must come from the camera's current position. The
    // shell stays behind at y = 0 and reaches only to y = 2, clear of this ray at y = 3.
    camera->transform().SetLocalPosition({2, 3, -20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay({540, 960, 0}), hit));
    EXPECT_EQ(NameOf(hit), "Side");
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
}

TEST_F(ScreenRays, ACopyOfALiveBoxIsHitWhereItIsAndLeavesTheOriginalAlone) {
    GameObject& button = At(h.world(), "Button", {-1, -4, 0});
    button.AddComponent<BoxCollider>();
    // Copied from a box already in the running world, then moved two units aside so that the unit
    // boxes do not overlap and each tap can reach only one of them.
    GameObject& copy = Instantiate(button);
    copy.transform().SetLocalPosition({1, -4, 0});
    RaycastHit hit;
    ASSERT_TRUE(Tap({1, -4, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Button(Clone)");
    copy.SetActive(false);
    EXPECT_FALSE(Tap({1, -4, 0}, hit));
    ASSERT_TRUE(Tap({-1, -4, 0}, hit)) << "switching the copy off must not take the original out";
    EXPECT_EQ(NameOf(hit), "Button");
}

}  // namespace
