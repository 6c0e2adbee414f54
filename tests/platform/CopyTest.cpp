/*
 * Tests what Instantiate makes of an object tree: the names, values and placement of the copy, the
 * callbacks it receives, and where its references point. Probes write each callback to a shared
 * CallbackLog, which the tests empty before the step they want to observe. The Copies fixture
 * supplies the world and log; PlacedCopy adds a choice of parent, and Templates registers a
 * builder under a resource path so that copies can be made from a loaded template. References into
 * the copied tree must move to the copy, and references out of it must stay.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Vector3.h"
#include "platform/World.h"
#include "tests/platform/CallbackLog.h"

namespace {

using gwtest::CallbackLog;
using gwtest::Probed;
using platform::GameObject;
using platform::Ref;
using platform::Resources;
using platform::Transform;
using platform::Vector3;
using platform::World;
using Probe = CallbackLog::Probe;
using Lines = std::vector<std::string>;

// A component that holds references of every kind a copy has to sort out.
class Wiring : public platform::Behaviour {
public:
    // Where a reference points decides what the copy does with it, not the field's name:
    // EachCopyRepointsOnlyItsOwnTree aims child and self at objects outside the copied tree and
    // expects them to be kept.
    Ref<GameObject> root;
    Ref<GameObject> child;
    Ref<Probe> sibling;
    Ref<Wiring> self;
    Ref<GameObject> outside;
    Ref<Probe> outsideProbe;
    // Left unassigned, to check that an empty reference is still empty in the copy.
    Ref<GameObject> none;
    // A plain value among the references, to show that ordinary fields are carried over as well.
    int power = 1;
};

class Copies : public ::testing::Test {
protected:
    World& world() { return h.world(); }
    // Takes a path below the object, such as "Gun/Muzzle". The path must exist, because the result
    // is a reference.
    static GameObject& Child(GameObject& object, std::string_view path) {
        Transform* found = object.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    // Declared before the harness so that it is destroyed after it: the probes in the world are
    // given this log and must not outlive it.
    CallbackLog log;
    platform::Harness h;
};

TEST_F(Copies, CopyIsADeepCopyNamedAfterTheOriginal) {
    GameObject& ship = Probed(world(), log, "Ship");
    GameObject& gun = Probed(world(), log, "Gun", &ship.transform());
    gun.transform().SetLocalPosition({1, 2, 0});
    gun.tag = "Weapon";
    Probed(world(), log, "Muzzle", &gun.transform());
    // Switched off before copying, so the copy has a child that must come out inactive and receive
    // no callbacks.
    Probed(world(), log, "Shield", &ship.transform()).SetActive(false);
    h.RunFrames(1);
    // Drops the callbacks of the originals, so the lines taken after Instantiate belong to the
    // copy.
    log.Clear();

    GameObject& copy = platform::Instantiate(ship);
    // Woken before Instantiate returns, in hierarchy pre-order; the inactive child sleeps.
    EXPECT_EQ(log.Take(), CallbackLog::PerObject({"Ship(Clone)", "Gun", "Muzzle"}, {"Awake", "OnEnable"}));

    EXPECT_EQ(copy.name, "Ship(Clone)");
    // Only the root's name gains "(Clone)"; the children keep their names and their order.
    ASSERT_EQ(copy.transform().childCount(), 2);
    EXPECT_EQ(copy.transform().GetChild(0).gameObject().name, "Gun");
    EXPECT_EQ(copy.transform().GetChild(1).gameObject().name, "Shield");
    GameObject& gunCopy = Child(copy, "Gun");
    EXPECT_NE(&gunCopy, &gun);
    EXPECT_EQ(gunCopy.transform().localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(gunCopy.tag, platform::Name("Weapon"));
    EXPECT_EQ(Child(copy, "Gun/Muzzle").name, "Muzzle");
    // Each object keeps its own active flag in the copy.
    EXPECT_FALSE(Child(copy, "Shield").activeSelf());
    EXPECT_TRUE(gunCopy.activeInHierarchy());
    // The original is left as it was.
    EXPECT_EQ(ship.name, "Ship");
    EXPECT_EQ(ship.transform().childCount(), 2);
    EXPECT_EQ(&Child(ship, "Gun"), &gun);

    h.RunFrames(1);
    // Start is not among the callbacks made inside Instantiate but comes with the next frame. The
    // originals started in the frame before the copy, so they add no lines here.
    EXPECT_EQ(log.Of("Start"), CallbackLog::PerCallback({"Ship(Clone)", "Gun", "Muzzle"}, {"Start"}));
}

TEST_F(Copies, RefsInsideTheCopiedTreePointIntoTheCopy) {
    GameObject& target = Probed(world(), log, "Target");
    GameObject& turret = Probed(world(), log, "Turret");
    // Created without a probe, so the only Probe in this tree is the turret's and the expected
    // sibling is unambiguous.
    GameObject& barrel = world().Create("Barrel", &turret.transform());
    Wiring& wiring = turret.AddComponent<Wiring>();
    wiring.root = turret;
    wiring.child = barrel;
    wiring.sibling = turret.GetComponent<Probe>();
    wiring.self = wiring;
    wiring.outside = target;
    wiring.outsideProbe = target.GetComponent<Probe>();
    wiring.power = 7;
    // A component on the child that refers back up to the root and to a component there, so
    // references are tested across objects in both directions.
    Wiring& barrelWiring = barrel.AddComponent<Wiring>();
    barrelWiring.root = turret;
    barrelWiring.sibling = turret.GetComponent<Probe>();

    GameObject& copy = platform::Instantiate(turret);
    GameObject& barrelCopy = Child(copy, "Barrel");
    const Wiring& copied = *copy.GetComponent<Wiring>();
    // Stops early if the copy shares the original's component, as the comparisons below would then
    // say nothing.
    ASSERT_NE(&copied, &wiring);
    EXPECT_EQ(copied.root.Get(), &copy);
    EXPECT_EQ(copied.child.Get(), &barrelCopy);
    EXPECT_EQ(copied.sibling.Get(), copy.GetComponent<Probe>());
    EXPECT_EQ(copied.self.Get(), &copied);
    // The target is not part of the turret's tree, so both the object and its component are still
    // the original ones.
    EXPECT_EQ(copied.outside.Get(), &target);
    EXPECT_EQ(copied.outsideProbe.Get(), target.GetComponent<Probe>());
    EXPECT_FALSE(copied.none);
    // The value set on the original, not the default of 1 that a freshly made component would
    // have.
    EXPECT_EQ(copied.power, 7);
    const Wiring& barrelCopied = *barrelCopy.GetComponent<Wiring>();
    EXPECT_EQ(barrelCopied.root.Get(), &copy);
    EXPECT_EQ(barrelCopied.sibling.Get(), copy.GetComponent<Probe>());
    // The original still points at itself.
    EXPECT_EQ(wiring.root.Get(), &turret);
    EXPECT_EQ(wiring.child.Get(), &barrel);
    EXPECT_EQ(wiring.self.Get(), &wiring);
}

TEST_F(Copies, EachCopyRepointsOnlyItsOwnTree) {
    GameObject& turret = Probed(world(), log, "Turret");
    GameObject& barrel = world().Create("Barrel", &turret.transform());
    Wiring& wiring = turret.AddComponent<Wiring>();
    wiring.child = barrel;
    // Copying the turret first means that a mapping from the turret to this copy has existed; if
    // it lingered, the radar's references below would be sent to the wrong tree.
    GameObject& first = platform::Instantiate(turret);

    // A tree that points at the turret copied before: the turret is outside
    // this copy, so its references keep the turret and its barrel.
    GameObject& radar = Probed(world(), log, "Radar");
    Wiring& aim = radar.AddComponent<Wiring>();
    aim.root = radar;
    aim.outside = turret;
    aim.child = barrel;
    // Despite the field's name this is the turret's component, so it lies outside the radar's
    // tree.
    aim.self = wiring;
    GameObject& radarCopy = platform::Instantiate(radar);
    const Wiring& copied = *radarCopy.GetComponent<Wiring>();
    EXPECT_EQ(copied.root.Get(), &radarCopy);
    EXPECT_EQ(copied.outside.Get(), &turret);
    EXPECT_EQ(copied.child.Get(), &barrel);
    EXPECT_EQ(copied.self.Get(), &wiring);

    // And a copy of the first copy points into itself.
    GameObject& second = platform::Instantiate(first);
    // The child must be the second copy's own barrel, not the first copy's or the turret's, and
    // making it must leave the first copy's reference alone.
    EXPECT_EQ(second.GetComponent<Wiring>()->child.Get(), &Child(second, "Barrel"));
    EXPECT_EQ(first.GetComponent<Wiring>()->child.Get(), &Child(first, "Barrel"));
}

struct PlacementCase {
    const char* name;
    bool underParent;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// Copies already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlacedCopy : public Copies, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacedCopy, SitsAtTheGivenWorldPose) {
    GameObject& original = world().Create("Rock");
    original.transform().SetLocalPosition({9, 9, 0});
    GameObject& parent = world().Create("Field");
    // The parent's offset and scale tell world from local coordinates. For the world position (3,
    // 4) the copy's local position has to be ((3 - 100) / 2, 4 / 2) = (-48.5, 2); taken as local,
    // the same numbers would land at (106, 8).
    parent.transform().SetLocalPosition({100, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    const Vector3 position{3, 4, 0};
    const platform::Quaternion rotation = platform::Quaternion::Euler(0, 0, 30);

    GameObject& copy = platform::Instantiate(original, position, rotation,
                                             GetParam().underParent ? &parent.transform() : nullptr);
    EXPECT_EQ(copy.transform().parent(), GetParam().underParent ? &parent.transform() : nullptr);
    const Vector3 placed = copy.transform().position();
    EXPECT_NEAR(placed.x, position.x, 1e-4f);
    EXPECT_NEAR(placed.y, position.y, 1e-4f);
    // The parent is not turned, and its scale is even, so the angle is 30 degrees in both cases.
    EXPECT_NEAR(copy.transform().eulerAngles().z, 30.0f, 1e-3f);
    // The pose passed in replaces the original's in the copy only.
    EXPECT_EQ(original.transform().localPosition(), (Vector3{9, 9, 0}));
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacedCopy,
                         ::testing::Values(PlacementCase{"AtTheRoot", false}, PlacementCase{"UnderAParent", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- templates

class Templates : public Copies {
protected:
    // Only registers the builder; it runs when the path is first loaded. It captures the fixture,
    // which outlives the engine because the harness is one of its members.
    void SetUp() override {
        h.engine().resources().Add("Enemies/Drone", [this](GameObject& root) {
            ++builds;
            root.AddComponent<Probe>(log);
            root.AddComponent<Wiring>().power = 1;
            GameObject& rotor = world().Create("Rotor", &root.transform());
            rotor.AddComponent<Probe>(log);
            // Has no probe and is switched off, so it never appears in the expected callback
            // lines.
            world().Create("Shield", &root.transform()).SetActive(false);
        });
    }

    // Counts runs of the builder, which tells a shared template from one rebuilt at each load.
    int builds = 0;
};

TEST_F(Templates, TemplateIsBuiltOnceAndSharedByEveryLoad) {
    const Ref<GameObject> first = Resources::Load("Enemies/Drone");
    const Ref<GameObject> second = Resources::Load("Enemies/Drone");
    ASSERT_TRUE(first);
    // Equal handles mean the same object, so a change made through one load is seen through the
    // other.
    EXPECT_EQ(first, second);
    EXPECT_EQ(builds, 1);
    // The template is named after the last part of its path.
    EXPECT_EQ(first->name, "Drone");
    EXPECT_TRUE(first->isTemplate());
}

TEST_F(Templates, ChangeToTheLoadedTemplateShowsInLaterCopies) {
    GameObject& drone = *Resources::Load("Enemies/Drone");
    GameObject& before = platform::Instantiate(drone);

    // The first copy already exists at this point, so it must keep power 1 and scale 1 while the
    // next one takes 5 and 3.
    drone.GetComponent<Wiring>()->power = 5;
    Child(drone, "Rotor").transform().SetLocalScale({3, 3, 3});
    // Loads the path again instead of reusing the reference, so this also fails if a load rebuilds
    // the template and loses the change.
    GameObject& after = platform::Instantiate(*Resources::Load("Enemies/Drone"));

    EXPECT_EQ(after.name, "Drone(Clone)");
    EXPECT_EQ(after.GetComponent<Wiring>()->power, 5);
    EXPECT_EQ(Child(after, "Rotor").transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(before.GetComponent<Wiring>()->power, 1);
    EXPECT_EQ(Child(before, "Rotor").transform().localScale(), Vector3::one());
}

TEST_F(Templates, TemplateIsNeverWokenUpdatedOrFoundButItsCopiesAre) {
    const Ref<GameObject> drone = Resources::Load("Enemies/Drone");
    ASSERT_TRUE(drone);
    // Gives the template three frames in which a stray Awake, Start or Update would reach the log.
    h.RunFrames(3);
    EXPECT_EQ(log.Take(), Lines{});
    EXPECT_EQ(GameObject::Find("Drone"), nullptr);
    EXPECT_EQ(GameObject::Find("Rotor"), nullptr);
    EXPECT_EQ(GameObject::Find("Drone/Rotor"), nullptr);
    // The template carries a Wiring, so a search that included templates would return it.
    EXPECT_EQ(platform::FindObjectOfType<Wiring>(), nullptr);

    GameObject& copy = platform::Instantiate(*drone);
    EXPECT_EQ(log.Take(), CallbackLog::PerObject({"Drone(Clone)", "Rotor"}, {"Awake", "OnEnable"}));
    EXPECT_FALSE(Child(copy, "Shield").activeSelf());
    EXPECT_EQ(GameObject::Find("Drone(Clone)/Rotor"), &Child(copy, "Rotor"));
    // Now there is one to find, and it must be the copy's rather than the template's.
    EXPECT_EQ(platform::FindObjectOfType<Wiring>(), copy.GetComponent<Wiring>());
    h.RunFrames(1);
    // One Update for each probe of the copy; the template adds none even after having been copied.
    EXPECT_EQ(log.Of("Update"), CallbackLog::PerCallback({"Drone(Clone)", "Rotor"}, {"Update"}));
}

TEST_F(Templates, MissingPathGivesAnEmptyHandle) {
    const std::size_t objects = world().objectCount();
    // The whole path has to match: neither the object name alone nor the folder part is enough.
    for (const char* path : {"Enemies/Nobody", "Drone", "Enemies/", ""}) {
        EXPECT_FALSE(Resources::Load(path)) << '"' << path << '"';
    }
    // A failed load must not leave a half-made object behind in the world.
    EXPECT_EQ(world().objectCount(), objects);
}

TEST_F(Templates, CopyMadeWhileTheSceneWakesIsWokenAtOnce) {
    h.engine().scenes().Add("Field", 0, [this](World& w) {
        Probed(w, log, "Spawner").GetComponent<Probe>()->hook = [](Probe&, std::string_view callback) {
            // The hook runs for other callbacks too, so without this test each of them would make
            // another copy.
            if (callback == "Awake") platform::Instantiate(*Resources::Load("Enemies/Drone"));
        };
        Probed(w, log, "Other");
    });
    ASSERT_TRUE(h.LoadScene("Field"));
    // The copy goes through both its callbacks inside the spawner's Awake, which is why its lines
    // stand between Spawner.Awake and Spawner.OnEnable instead of waiting for the scene's own
    // waking to reach it.
    EXPECT_EQ(log.Take(), (Lines{"Spawner.Awake", "Drone(Clone).Awake", "Drone(Clone).OnEnable", "Rotor.Awake",
                                 "Rotor.OnEnable", "Spawner.OnEnable", "Other.Awake", "Other.OnEnable"}));
}

}  // namespace
