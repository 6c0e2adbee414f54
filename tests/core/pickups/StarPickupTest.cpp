/*
 * Drives a star pick-up through a small loaded scene with a camera rig and a plane: a star is
 * copied from its template, frames are stepped, and its position and flags are read back. The
 * culling tests move the star or let the camera scroll away from it, while the pull tests switch
 * on the plane's magnet and watch the star's StarDestroyer begin to drag. The star count and the
 * scroll switch are statics shared by the whole process, so the fixture resets that state around
 * each test. The culling and pull tests give a new star one frame before they act on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Layers.h"
#include "content/pickups/PickupTable.h"
#include "content/pickups/Pickups.h"
#include "content/plane/PlaneLooks.h"
#include "content/stage/StageScene.h"
#include "content/stage/StageTable.h"
#include "core/ProcessState.h"
#include "core/pickups/StarDestroyer.h"
#include "core/pickups/StarIdle.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/GameManager.h"
#include "platform/Animation.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using gw::StarDestroyer;
using gw::TovikPlane;
using platform::GameObject;
using platform::Harness;
using platform::Ref;
using platform::Vector3;
using platform::World;

constexpr const char* kStarScene = "StarPickupTestScene";
constexpr int kStarSceneIndex = 91;
// Frame length the expected distances are worked out with; it has to match the step of RunFrames,
// or six frames would not make a tenth of a second.
constexpr float kFrame = 1.0f / 60.0f;

// The camera rig and a plane with its magnet; the plane sits far to the side
// unless a test brings it over.
void BuildStarScene(World& world) {
    content::BuildCameraRig(world);
    GameObject& plane = world.Create("TovikPlaneGameplayHOLDER");
    plane.layer = content::LayerIndex(content::kLayerPlayer);
    plane.transform().SetLocalPosition({0.0f, -8.0f, 0.0f});
    plane.AddComponent<TovikPlane>();
    plane.AddComponent<platform::BoxCollider2D>().SetSize({1.4f, 1.2f});
    world.Create("TovikPlaneAnimationHolder", &plane.transform());
    content::BuildPlaneLooks(plane);
}

class StarPickupTest : public testing::Test {
protected:
    // The order matters: process state is cleared first, and the layers, pick-up templates and
    // scene builder are registered before the scene that needs them is loaded. The plane is looked
    // up only after a first frame. A failed ASSERT here makes gtest skip the test body, so the
    // tests use plane without a null check.
    void SetUp() override {
        gw::ResetProcessState();
        content::RegisterLayers(h.engine());
        content::RegisterPickups(h.engine());
        h.engine().scenes().Add(kStarScene, kStarSceneIndex, BuildStarScene);
        ASSERT_TRUE(h.LoadScene(kStarScene));
        h.RunFrames(1);
        plane = TovikPlane::Instance();
        ASSERT_NE(plane, nullptr);
    }
    void TearDown() override { gw::ResetProcessState(); }

    // A star pick-up from its template; returns its root.
    GameObject& Star(Vector3 at) {
        const Ref<GameObject> made = platform::Resources::Load(content::kStarTemplate);
        // An ASSERT would not compile here, since it returns nothing from a function that must
        // return a reference.
        EXPECT_TRUE(made);
        return platform::Instantiate(*made, at, platform::Quaternion::identity());
    }
    // Root, holder and star are nested, and both helpers walk that chain by first child, so a
    // template with another child placed in front would mislead them.
    static GameObject& Holder(GameObject& root) { return root.transform().GetChild(0).gameObject(); }
    static StarDestroyer& Destroyer(GameObject& root) {
        return *Holder(root).transform().GetChild(0).gameObject().GetComponent<StarDestroyer>();
    }
    // World height of the holder, so it shows a move of the root as well as one of the holder
    // itself.
    static float Y(GameObject& root) { return Holder(root).transform().position().y; }
    void MagnetOn(bool on) { plane->magnet->SetActive(on); }
    platform::Camera& MainCamera() { return *platform::Camera::main(); }

    Harness h;
    TovikPlane* plane = nullptr;
};

// ---------------------------------------------------------------- the template

TEST_F(StarPickupTest, TemplateHasThreeLevelsAndGoesIdleAfterItsArrival) {
    GameObject& root = Star({20.0f, 0.0f, 0.0f});
    GameObject& holder = Holder(root);
    ASSERT_EQ(holder.transform().childCount(), 1);
    GameObject& star = holder.transform().GetChild(0).gameObject();
    EXPECT_EQ(star.tag, platform::Name(gw::kTagStar));
    EXPECT_NE(star.GetComponent<platform::CircleCollider2D>(), nullptr);
    EXPECT_NE(star.GetComponent<StarDestroyer>(), nullptr);
    ASSERT_NE(holder.GetComponent<gw::StarIdle>(), nullptr);
    auto* clips = holder.GetComponent<platform::Animation>();
    ASSERT_NE(clips, nullptr);
    EXPECT_NE(clips->GetState(TovikPlane::kStarCollectClip), nullptr);

    h.Run(0.5f);
    EXPECT_TRUE(clips->IsPlaying(gw::StarIdle::kIdleClip));
}

TEST_F(StarPickupTest, PowerUpTemplatesAreNamedForThePlane) {
    for (const content::PickupTemplate& pickup : content::kPickupTemplates) {
        if (pickup.layout != content::PickupLayout::PowerUp) continue;
        const std::string path = content::PickupPath(pickup);
        SCOPED_TRACE(path);
        const Ref<GameObject> made = platform::Resources::Load(path);
        ASSERT_TRUE(made);
        GameObject& copy = platform::Instantiate(*made);
        // The name is taken from the copy, so the lookup has to cope with whatever Instantiate
        // makes of the template's name.
        EXPECT_EQ(gw::PowerUpFromName(copy.name), pickup.powerUp);
        ASSERT_GT(copy.transform().childCount(), 0);
        auto* clips = copy.transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
        ASSERT_NE(clips, nullptr);
        EXPECT_NE(clips->GetState(TovikPlane::kPowerUpCollectClip), nullptr);
        EXPECT_NE(clips->GetState("PowerUpIdle"), nullptr);
    }
}

// ---------------------------------------------------------------- culling

TEST_F(StarPickupTest, CulledOnlyWhenItLeavesMoreThanTwelveBelowTheCamera) {
    MainCamera().orthographicSize = 5.0f;  // so a star can leave the view less than 12 below
    struct Case {
        const char* name;
        Vector3 leaveTo;
        bool culled;
    };
    const std::vector<Case> cases{
        {"just below the view", {0.0f, -11.5f, 0.0f}, false},
        {"more than 12 below", {0.0f, -12.5f, 0.0f}, true},
        {"beside the view", {40.0f, 0.0f, 0.0f}, false},
        {"above the view", {0.0f, 30.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = Star({0.0f, 2.0f, 0.0f});
        // The Ref turns false once the object is destroyed, which a plain reference could not
        // tell.
        const Ref<GameObject> rootRef(root);
        h.RunFrames(1);  // seen
        root.transform().SetPosition(c.leaveTo);
        h.RunFrames(2);
        EXPECT_EQ(!rootRef, c.culled);
        // A star that was rightly kept is removed by hand, and the frame after it lets the removal
        // happen, so the next case starts with no star left over.
        if (rootRef) platform::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(StarPickupTest, TheTestIsMadeWhenTheStarLeavesTheViewNotLater) {
    MainCamera().orthographicSize = 5.0f;
    GameObject& root = Star({0.0f, 2.0f, 0.0f});
    const Ref<GameObject> rootRef(root);
    h.RunFrames(1);
    // Leaving at 11 below is inside the limit of 12, so the one test made on leaving spares the
    // star, and the later jump to 30 below changes nothing.
    root.transform().SetPosition({0.0f, -11.0f, 0.0f});
    h.RunFrames(1);
    root.transform().SetPosition({0.0f, -30.0f, 0.0f});  // still out of view: not tested again
    h.RunFrames(2);
    EXPECT_TRUE(rootRef);
    // Back in view for a frame, the star is armed again: the next exit, at 30 below, is tested
    // afresh and removes it.
    root.transform().SetPosition({0.0f, 0.0f, 0.0f});
    h.RunFrames(1);
    root.transform().SetPosition({0.0f, -30.0f, 0.0f});
    h.RunFrames(1);
    EXPECT_FALSE(rootRef);
}

TEST_F(StarPickupTest, StarsScrolledOutOfAStageViewAreCulled) {
    // The stage view is taller than the rule's 12 units: what leaves its
    // bottom edge is gone.
    GameObject& root = Star({0.0f, 0.0f, 0.0f});
    const Ref<GameObject> rootRef(root);
    h.RunFrames(1);
    gw::GameManager::canMove = true;
    const float viewHalf = content::kStageFamily.orthographicSize;
    const float leavesAt = (viewHalf + 0.5f) / content::kStageFamily.scrollSpeed;  // the star is one unit tall
    // The two runs bracket the computed moment by a tenth of a second each way: still there just
    // before, gone just after.
    h.Run(leavesAt - 0.1f);
    EXPECT_TRUE(rootRef);
    h.Run(0.2f);
    EXPECT_FALSE(rootRef);
}

// ---------------------------------------------------------------- the magnet

TEST_F(StarPickupTest, MagnetPullsAtTwentyFiveUnitsPerSecondOfGameTime) {
    for (float scale : {1.0f, 0.1f, 0.0f}) {
        SCOPED_TRACE(scale);
        plane->transform().SetPosition({0.0f, -8.0f, 0.0f});
        GameObject& root = Star({0.0f, -2.0f, 0.0f});  // 6 above the plane, inside the field
        h.RunFrames(1);
        MagnetOn(true);
        platform::Time::SetTimeScale(scale);
        // In pause no contact begins; start the pull in play and then pause.
        if (scale == 0.0f) {
            platform::Time::SetTimeScale(1.0f);
            h.RunFrames(1);
            platform::Time::SetTimeScale(0.0f);
        } else {
            h.RunFrames(1);
        }
        ASSERT_TRUE(Destroyer(root).dragging);
        const float before = Y(root);
        h.RunFrames(6);
        // Expected travel is 25 x 0.1 s = 2.5 units at full speed, 0.25 at a tenth and none in
        // pause. All are well short of the 6 units to the plane, so the star is not collected
        // while it is measured.
        EXPECT_NEAR(before - Y(root), 25.0f * scale * 6.0f * kFrame, 1e-3f);

        // Normal time comes back before the clean-up, so that the next scale starts from running
        // time with the magnet off and no star about.
        platform::Time::SetTimeScale(1.0f);
        MagnetOn(false);
        platform::Destroy(root);
        h.RunFrames(1);
    }
}

TEST_F(StarPickupTest, PulledStarFollowsThePlaneUntilItIsCollected) {
    GameObject& root = Star({0.0f, -2.0f, 0.0f});
    const Ref<GameObject> rootRef(root);
    h.RunFrames(1);
    MagnetOn(true);
    h.RunFrames(1);
    ASSERT_TRUE(Destroyer(root).dragging);

    // The plane moves aside: the pull turns after it.
    plane->transform().SetPosition({5.0f, -8.0f, 0.0f});
    const float xBefore = Holder(root).transform().position().x;
    h.RunFrames(3);
    EXPECT_GT(Holder(root).transform().position().x, xBefore);

    // Six units at most: collected within a third of a second, then gone.
    h.Run(0.35f);
    EXPECT_EQ(TovikPlane::stars, 1);
    ASSERT_TRUE(rootRef);  // removed a second after the pick-up
    // Both flags must drop at collection, while the object still exists for another second;
    // otherwise the collected star would go on being pulled.
    EXPECT_FALSE(Destroyer(root).dragging);
    EXPECT_FALSE(Destroyer(root).pulling());
    h.Run(1.0f);
    EXPECT_FALSE(rootRef);
}

TEST_F(StarPickupTest, EnteringTheFieldAgainDoesNotPullFaster) {
    GameObject& root = Star({0.0f, -1.0f, 0.0f});  // 7 above the plane
    h.RunFrames(1);
    MagnetOn(true);
    h.RunFrames(1);
    ASSERT_TRUE(Destroyer(root).dragging);
    // The frame between off and on is needed for the first contact to end. If the second contact
    // added a pull of its own, the six frames below would cover 5 units and not 2.5.
    MagnetOn(false);  // the contact ends; the pull goes on
    h.RunFrames(1);
    MagnetOn(true);  // and a second contact begins
    h.RunFrames(1);

    const float before = Y(root);
    h.RunFrames(6);
    EXPECT_NEAR(before - Y(root), 25.0f * 6.0f * kFrame, 1e-3f);
}

TEST_F(StarPickupTest, OnlyTheMagnetPulls) {
    GameObject& root = Star({0.0f, 0.0f, 0.0f});
    h.RunFrames(1);
    GameObject& other = h.world().Create("Shield");
    other.tag = gw::kTagShield;
    other.layer = content::LayerIndex(content::kLayerPlayer);
    // Three units of radius make a large field on the plane's own layer, so neither the layer nor
    // a mere contact may start a pull.
    other.AddComponent<platform::CircleCollider2D>().SetRadius(3.0f);
    const float before = Y(root);
    h.RunFrames(5);
    EXPECT_FALSE(Destroyer(root).dragging);
    EXPECT_FLOAT_EQ(Y(root), before);
}

TEST_F(StarPickupTest, APlaneThatIsGoneEndsThePull) {
    GameObject& root = Star({0.0f, -1.0f, 0.0f});
    h.RunFrames(1);
    MagnetOn(true);
    h.RunFrames(1);
    ASSERT_TRUE(Destroyer(root).pulling());
    // The fixture's plane pointer is not used again after this point. The star must let go by
    // itself and then stay where it stopped.
    platform::Destroy(plane->gameObject());
    h.RunFrames(2);
    EXPECT_FALSE(Destroyer(root).pulling());
    EXPECT_FALSE(Destroyer(root).dragging);
    const float stopped = Y(root);
    h.RunFrames(5);
    EXPECT_FLOAT_EQ(Y(root), stopped);
}

}  // namespace
