#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Behaviour.h"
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
    void SetUp() override {
        h.engine().resources().Add("UI/Popup", [this](GameObject& root) {
            h.world().Create("Close", &root.transform());
        });
        h.engine().scenes().Add("Menu", 0, [](World& w) {
            GameObject& decoy = w.Create("Decoy");
            decoy.tag = "Player";
            decoy.SetActive(false);
            GameObject& canvas = w.Create("Canvas");
            w.Create("Title", &canvas.transform());
            GameObject& menu = w.Create("Menu", &canvas.transform());
            w.Create("Button", &menu.transform());
            menu.SetActive(false);
            w.Create("Player").tag = "Player";
            platform::Resources::Load("UI/Popup");
        });
        ASSERT_TRUE(h.LoadScene("Menu"));
    }

    // The path from the root, so a test names exactly which object it means.
    static std::string PathOf(const GameObject* object) {
        if (object == nullptr) return "(none)";
        std::string path = object->name;
        for (const Transform* t = object->transform().parent(); t != nullptr; t = t->parent()) {
            path = t->gameObject().name + "/" + path;
        }
        return path;
    }

    platform::Harness h;
};

struct FindCase {
    const char* query;
    const char* found;  // path from the root, or "(none)"
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << '"' << c.query << '"'; }

class GlobalFind : public Finding, public ::testing::WithParamInterface<FindCase> {};

TEST_P(GlobalFind, SeesActiveObjectsOnly) {
    EXPECT_EQ(PathOf(GameObject::Find(GetParam().query)), GetParam().found);
}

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

TEST_P(ChildFind, SeesInactiveChildren) {
    const Transform* canvas = &GameObject::Find("Canvas")->transform();
    const Transform* found = canvas->Find(GetParam().query);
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
    Transform* menu = GameObject::Find("Canvas")->transform().Find("Menu");
    menu->gameObject().SetActive(true);
    EXPECT_EQ(PathOf(GameObject::Find("Canvas/Menu/Button")), "Canvas/Menu/Button");
    GameObject::Find("Canvas")->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
}

TEST_F(Finding, FindWithTagSkipsInactiveObjects) {
    EXPECT_EQ(PathOf(GameObject::FindWithTag("Player")), "Player");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

// ---------------------------------------------------------------- by type

class Target : public platform::Behaviour {
public:
    void Awake() override { awake = true; }
    bool awake = false;
};

// Looks for the Target from its Awake, while the scene is starting.
class Seeker : public platform::Behaviour {
public:
    void Awake() override {
        target = platform::FindObjectOfType<Target>();
        targetWasAwake = target != nullptr && target->awake;
    }
    Target* target = nullptr;
    bool targetWasAwake = false;
};

struct TypeCase {
    const char* name;
    void (*place)(World&);  // puts the target somewhere after the seeker
    const char* found;      // path of the target's object, or "(none)"
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class FindByType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FindByType, FindsSceneComponentsAwakeOrNot) {
    platform::Harness h;
    h.engine().resources().Add("Props/Crate", [](GameObject& root) { root.AddComponent<Target>(); });
    Seeker* seeker = nullptr;
    h.engine().scenes().Add("Level", 0, [&](World& w) {
        seeker = &w.Create("Seeker").AddComponent<Seeker>();
        GetParam().place(w);
    });
    ASSERT_TRUE(h.LoadScene("Level"));
    EXPECT_EQ(seeker->target != nullptr ? seeker->target->gameObject().name : "(none)", GetParam().found);
    EXPECT_FALSE(seeker->targetWasAwake);
    EXPECT_EQ(platform::FindObjectOfType<Target>(), seeker->target);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FindByType,
    ::testing::Values(TypeCase{"LaterSibling", [](World& w) { w.Create("Crate").AddComponent<Target>(); }, "Crate"},
                      TypeCase{"DeepChild",
                               [](World& w) {
                                   GameObject& shelf = w.Create("Shelf");
                                   w.Create("Crate", &w.Create("Row", &shelf.transform()).transform())
                                       .AddComponent<Target>();
                               },
                               "Crate"},
                      TypeCase{"InactiveObject",
                               [](World& w) {
                                   GameObject& crate = w.Create("Crate");
                                   crate.AddComponent<Target>();
                                   crate.SetActive(false);
                               },
                               "Crate"},
                      TypeCase{"TemplateOnly", [](World&) { platform::Resources::Load("Props/Crate"); }, "(none)"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
