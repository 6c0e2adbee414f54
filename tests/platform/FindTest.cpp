/*
 * Checks how objects are found by name, path and tag, and components by type, with attention to
 * which inactive objects and loaded templates count. The Finding fixture builds one small scene,
 * and its tests compare hits by their path from the root. Lookups by type use scenes of their own,
 * where a Seeker searches during its Awake for a Target created after it. The last tests use small
 * class hierarchies to check that asking for a base class finds derived components, in component
 * and scene order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using platform::GameObject;
using platform::Transform;
using platform::World;

// The scene every lookup runs against:
//   Decoy (inactive, tagged Player)
//   Canvas
//     Title
//     Menu (inactive)
//       Button
//   Player (tagged Player)
// and a loaded template "UI/Popup" with a child "Close".
class Finding : public ::testing::Test {
protected:
    // The template and the scene are registered first, because LoadScene runs the scene's builder
    // and that in turn loads the template.
    void SetUp() override {
        h.engine().resources().Add("UI/Popup", [this](GameObject& root) {
            h.world().Create("Close", &root.transform());
        });
        h.engine().scenes().Add("Menu", 0, [](World& w) {
            // Created first on purpose: a tag lookup that ignored activation would return Decoy
            // before the real Player.
            GameObject& decoy = w.Create("Decoy");
            decoy.tag = "Player";
            decoy.SetActive(false);
            GameObject& canvas = w.Create("Canvas");
            w.Create("Title", &canvas.transform());
            GameObject& menu = w.Create("Menu", &canvas.transform());
            w.Create("Button", &menu.transform());
            // Button stays active itself but sits below an inactive parent, which is what the
            // lookups for it depend on.
            menu.SetActive(false);
            w.Create("Player").tag = "Player";
            platform::Resources::Load("UI/Popup");
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-built scene.
        ASSERT_TRUE(h.LoadScene("Menu"));
    }

    // The path from the root, so a test names exactly which object it means.
    static std::string PathOf(const GameObject* object) {
        // Gives a failed lookup a printable form, so it can be listed in the tables and a wrong
        // miss shows up as a mismatch instead of a null dereference.
        if (object == nullptr) return "(none)";
        std::string path = object->name;
        // Climbs to the root and puts each parent's name in front: Button, then Menu/Button, then
        // Canvas/Menu/Button.
        for (const Transform* t = object->transform().parent(); t != nullptr; t = t->parent()) {
            path = t->gameObject().name + "/" + path;
        }
        return path;
    }

    // GoogleTest creates a new fixture for each test, so renames and activation changes in one
    // test do not reach the next.
    platform::Harness h;
};

struct FindCase {
    const char* query;
    const char* found;  // path from the root, or "(none)"
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << '"' << c.query << '"'; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class GlobalFind : public Finding, public ::testing::WithParamInterface<FindCase> {};

TEST_P(GlobalFind, SeesActiveObjectsOnly) {
    EXPECT_EQ(PathOf(GameObject::Find(GetParam().query)), GetParam().found);
}

// A bare name matches at any depth, and a leading slash ties the path to a root object, so
// "/Canvas" is found and "/Title" is not. Button misses because its parent is inactive,
// Player/Title because Title has another parent, and Popup and Close because they exist only in
// the loaded template.
INSTANTIATE_TEST_SUITE_P(Queries, GlobalFind,
                         ::testing::Values(FindCase{"Player", "Player"}, FindCase{"Canvas", "Canvas"},
                                           FindCase{"Title", "Canvas/Title"}, FindCase{"Canvas/Title", "Canvas/Title"},
                                           FindCase{"/Canvas/Title", "Canvas/Title"}, FindCase{"/Canvas", "Canvas"},
                                           FindCase{"Decoy", "(none)"}, FindCase{"Menu", "(none)"},
                                           FindCase{"Canvas/Menu", "(none)"}, FindCase{"Button", "(none)"},
                                           FindCase{"Canvas/Menu/Button", "(none)"}, FindCase{"/Title", "(none)"},
                                           FindCase{"Player/Title", "(none)"}, FindCase{"Nobody", "(none)"},
                                           FindCase{"Popup", "(none)"}, FindCase{"Close", "(none)"},
                                           FindCase{"Popup/Close", "(none)"}),
                         [](const auto& row) { return test_names::Spelled(row.param.query); });

class ChildFind : public Finding, public ::testing::WithParamInterface<FindCase> {};

// Unlike the global lookup, Transform::Find returns inactive objects, but its path starts at the
// direct children: Button needs "Menu/Button", and Canvas does not find itself.
TEST_P(ChildFind, SeesInactiveChildren) {
    const Transform* canvas = &GameObject::Find("Canvas")->transform();
    const Transform* found = canvas->Find(GetParam().query);
    // The null check comes first because a miss has no transform to ask for its object.
    EXPECT_EQ(PathOf(found != nullptr ? &found->gameObject() : nullptr), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Queries, ChildFind,
                         ::testing::Values(FindCase{"Title", "Canvas/Title"}, FindCase{"Menu", "Canvas/Menu"},
                                           FindCase{"Menu/Button", "Canvas/Menu/Button"},
                                           FindCase{"Button", "(none)"},  // a grandchild needs its path
                                           FindCase{"Canvas", "(none)"}, FindCase{"Menu/Nobody", "(none)"},
                                           FindCase{"Player", "(none)"}),
                         [](const auto& row) { return test_names::Spelled(row.param.query); });

TEST_F(Finding, GlobalFindFollowsActivation) {
    // Reached through the child lookup, since the global one would not return the inactive Menu.
    Transform* menu = GameObject::Find("Canvas")->transform().Find("Menu");
    menu->gameObject().SetActive(true);
    EXPECT_EQ(PathOf(GameObject::Find("Canvas/Menu/Button")), "Canvas/Menu/Button");
    // Turning off the root hides the whole branch: Button is no longer found, although Menu was
    // just switched on.
    GameObject::Find("Canvas")->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
}

TEST_F(Finding, GlobalFindTakesTheFirstActiveInSceneOrder) {
    // A namesake at the end of the scene stands in while the one under the
    // inactive menu is out, and gives way once the menu opens.
    h.world().Create("Button");
    EXPECT_EQ(PathOf(GameObject::Find("Button")), "Button");
    Transform* menu = GameObject::Find("Canvas")->transform().Find("Menu");
    menu->gameObject().SetActive(true);
    EXPECT_EQ(PathOf(GameObject::Find("Button")), "Canvas/Menu/Button");
    // Without a leading slash a path may begin below the root, here at Menu, a child of Canvas.
    EXPECT_EQ(PathOf(GameObject::Find("Menu/Button")), "Canvas/Menu/Button");
    menu->gameObject().SetActive(false);
    EXPECT_EQ(PathOf(GameObject::Find("Button")), "Button");
}

TEST_F(Finding, GlobalFindSeesRenamesAtOnce) {
    GameObject* title = GameObject::Find("Title");
    // Stops the test here on a miss, as the next line writes through the pointer.
    ASSERT_NE(title, nullptr);
    title->name = "Heading";
    EXPECT_EQ(GameObject::Find("Title"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Heading"), title);
    // Both objects are now called Heading, and the former Title wins because Canvas was created
    // before Player.
    GameObject::Find("Player")->name = "Heading";
    EXPECT_EQ(GameObject::Find("Heading"), title);  // still the first in scene order
}

TEST_F(Finding, FindWithTagSkipsInactiveObjects) {
    EXPECT_EQ(PathOf(GameObject::FindWithTag("Player")), "Player");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

// ---------------------------------------------------------------- by type

class Target : public platform::Behaviour {
public:
    // Leaves a trace of whether Awake has run, which Seeker reads to learn how far the start of
    // the scene has got.
    void Awake() override { awake = true; }
    bool awake = false;
};

// Looks for the Target from its Awake, while the scene is starting.
class Seeker : public platform::Behaviour {
public:
    void Awake() override {
        target = platform::FindObjectOfType<Target>();
        // Recorded during the search, because by the time the test looks, the target may have had
        // its own Awake.
        targetWasAwake = target != nullptr && target->awake;
    }
    Target* target = nullptr;
    bool targetWasAwake = false;
};

struct TypeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*place)(World&);  // puts the target somewhere after the seeker
    const char* found;      // path of the target's object, or "(none)"
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class FindByType : public ::testing::TestWithParam<TypeCase> {};

// The lookup has to find a Target whose Awake has not run yet, also one deep in the tree or on an
// inactive object, but not one that belongs to a template.
TEST_P(FindByType, FindsSceneComponentsAwakeOrNot) {
    platform::Harness h;
    h.engine().resources().Add("Props/Crate", [](GameObject& root) { root.AddComponent<Target>(); });
    // Filled in by the scene's builder, which runs during LoadScene, so it may be used only after
    // that call has succeeded.
    Seeker* seeker = nullptr;
    h.engine().scenes().Add("Level", 0, [&](World& w) {
        // The Seeker is created before the target is placed, so its Awake comes first; the check
        // on targetWasAwake relies on this order.
        seeker = &w.Create("Seeker").AddComponent<Seeker>();
        GetParam().place(w);
    });
    ASSERT_TRUE(h.LoadScene("Level"));
    EXPECT_EQ(seeker->target != nullptr ? seeker->target->gameObject().name : "(none)", GetParam().found);
    EXPECT_FALSE(seeker->targetWasAwake);
    // Searching again after the load must give the same answer, including null when the target
    // exists only in a template.
    EXPECT_EQ(platform::FindObjectOfType<Target>(), seeker->target);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FindByType,
    ::testing::Values(TypeCase{"LaterSibling", [](World& w) { w.Create("Crate").AddComponent<Target>(); }, "Crate"},
                      TypeCase{"DeepChild",
                               [](World& w) {
                                   GameObject& shelf = w.Create("Shelf");
                                   // Nested calls build Shelf/Row/Crate, two levels below the root
                                   // object.
                                   w.Create("Crate", &w.Create("Row", &shelf.transform()).transform())
                                       .AddComponent<Target>();
                               },
                               "Crate"},
                      TypeCase{"InactiveObject",
                               [](World& w) {
                                   // An inactive object is found here, whereas GameObject::Find
                                   // would skip it.
                                   GameObject& crate = w.Create("Crate");
                                   crate.AddComponent<Target>();
                                   crate.SetActive(false);
                               },
                               "Crate"},
                      TypeCase{"TemplateOnly", [](World&) { platform::Resources::Load("Props/Crate"); }, "(none)"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- by class

class Shape : public platform::Behaviour {};
class Round : public Shape {};
// Ball is a Round, a Shape and a Behaviour at once, so a lookup for any of these may return it.
class Ball final : public Round {};
// A base that is no component, found the way a cast finds it.
class Labelled {
public:
    // The virtual destructor makes Labelled polymorphic, which dynamic_cast needs to cross from a
    // component to this unrelated base.
    virtual ~Labelled() = default;
};
// Behaviour is not its first base, so the component sits at an offset inside it.
class Badge : public Labelled, public platform::Behaviour {};

TEST(LookupByClass, FindsComponentsOfDerivedClassesFirstInComponentOrder) {
    platform::Harness h;
    GameObject& object = h.world().Create("Object");
    // The order of these four calls is the component order that the expectations rely on: badge,
    // ball, shape, box.
    Badge& badge = object.AddComponent<Badge>();
    Ball& ball = object.AddComponent<Ball>();
    Shape& shape = object.AddComponent<Shape>();
    auto& box = object.AddComponent<platform::BoxCollider2D>();

    EXPECT_EQ(object.GetComponent<platform::Behaviour>(), &badge);
    EXPECT_EQ(object.GetComponent<Badge>(), &badge);
    // The Labelled part of a Badge may have a different address from its Behaviour part, so the
    // lookup must return a properly converted pointer; the cast yields the address to compare
    // with.
    EXPECT_EQ(object.GetComponent<Labelled>(), static_cast<Labelled*>(&badge));
    // Both ball and shape qualify. The one added first wins, even though shape is the exact class
    // asked for.
    EXPECT_EQ(object.GetComponent<Shape>(), &ball);
    EXPECT_EQ(object.GetComponent<Round>(), &ball);
    EXPECT_EQ(object.GetComponent<Ball>(), &ball);
    EXPECT_EQ(object.GetComponent<platform::Collider2D>(), &box);
    EXPECT_EQ(object.GetComponent<platform::CircleCollider2D>(), nullptr);
    // Called on a component, the lookup searches the object it is attached to.
    EXPECT_EQ(box.GetComponent<Shape>(), &ball);

    std::vector<Shape*> shapes;
    object.GetComponents(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&ball, &shape}));
    std::vector<Labelled*> labelled;
    object.GetComponents(labelled);
    EXPECT_EQ(labelled, (std::vector<Labelled*>{&badge}));
}

//   Root (Shape)
//     Hidden (inactive, Ball)
//     Kid (Round)
//       Leaf (Badge)
TEST(LookupByClass, ChildrenAndParentsFindDerivedClassesByTheUsualRules) {
    platform::Harness h;
    World& w = h.world();
    GameObject& root = w.Create("Root");
    Shape& rootShape = root.AddComponent<Shape>();
    GameObject& hidden = w.Create("Hidden", &root.transform());
    Ball& hiddenBall = hidden.AddComponent<Ball>();
    // Hidden comes before Kid among the children, so a search that includes inactive objects meets
    // it first, and a default one has to pass over it.
    hidden.SetActive(false);
    GameObject& kid = w.Create("Kid", &root.transform());
    Round& kidRound = kid.AddComponent<Round>();
    GameObject& leaf = w.Create("Leaf", &kid.transform());
    leaf.AddComponent<Badge>();

    EXPECT_EQ(root.GetComponentInChildren<Round>(), &kidRound);
    EXPECT_EQ(root.GetComponentInChildren<Round>(true), &hiddenBall);
    // The object the search starts from is held to the same rule: Hidden is inactive, so its own
    // Ball does not count.
    EXPECT_EQ(hidden.GetComponentInChildren<Shape>(), nullptr);
    std::vector<Shape*> shapes;
    root.GetComponentsInChildren(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&rootShape, &kidRound}));
    // Emptied so that the next comparison sees just the hits of the second call.
    shapes.clear();
    root.GetComponentsInChildren(shapes, true);
    EXPECT_EQ(shapes, (std::vector<Shape*>{&rootShape, &hiddenBall, &kidRound}));

    // Leaf carries no Shape, so the search climbs and stops at Kid, the nearest match, before it
    // reaches Root.
    EXPECT_EQ(leaf.GetComponentInParent<Shape>(), &kidRound);
    EXPECT_EQ(leaf.GetComponentInParent<Ball>(), nullptr);
    // Starting upwards from an inactive object still finds the component on that object itself.
    EXPECT_EQ(hidden.GetComponentInParent<Shape>(), &hiddenBall);
    // The search over the whole world includes inactive objects, so Hidden's Ball comes before
    // Kid's Round.
    EXPECT_EQ(w.FindObjectOfType<Round>(), &hiddenBall);
}

}  // namespace
