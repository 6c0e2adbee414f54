/*
 * Walks the object trees of loaded scenes and templates and looks up each method name wired to a
 * button or a clip event among the methods that the receiver's component types declare. CheckTree
 * descends from a root, and each call that nothing answers adds a line of text to a list the tests
 * expect to be empty. A count of the calls met goes along with it, so a walk that found nothing to
 * check cannot pass as one without faults. Nothing is clicked or played here; the names are just
 * looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "tests/content/StageSceneFixture.h"

// Every button of every scene calls a method its target has, and every clip
// event a method of the object that plays the clip: a misspelt name is a
// failing test here, not a call that silently goes nowhere in play.

namespace {

using platform::GameObject;

// Climbs from the object to its root, putting each parent's name in front, so the result reads
// root first, as in "Canvas/PausePopUp/AnimationHolder/ButtonResume".
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const platform::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

// An empty component name lets any component on the receiver answer, which is how clip events are
// checked. With a name given, a component of another type does not count even if it has the
// method.
bool Answers(const GameObject& receiver, platform::Name method, const std::string& component = {}) {
    for (std::size_t i = 0; i < receiver.componentCount(); ++i) {
        const platform::Behaviour& c = receiver.componentAt(i);
        if (!component.empty() && c.type().name != component) continue;
        if (c.type().hasMethod(method)) return true;
    }
    return false;
}

// A null clip is no fault, since an animator state may have none. Events are looked up on the
// object that plays the clip, not on its children or parents.
void CheckEvents(const GameObject& object, const platform::AnimationClip* clip, std::vector<std::string>& faults) {
    if (clip == nullptr) return;
    for (const platform::AnimationClip::Event& event : clip->events()) {
        if (!Answers(object, event.method)) {
            faults.push_back(PathOf(object) + ": clip " + clip->name() + " calls " + event.method.str());
        }
    }
}

// What is wrong with the calls wired on this object and everything below it.
void CheckTree(const GameObject& object, std::vector<std::string>& faults, int& calls) {
    if (const auto* button = object.GetComponent<platform::Button>()) {
        for (const platform::ButtonBinding& binding : button->bindings) {
            ++calls;
            const GameObject* target = binding.target.Get();
            const std::string call = (binding.component.empty() ? "" : binding.component + ".") + binding.method.str();
            // A binding without a target is reported apart from one whose target lacks the method,
            // and it must be caught first because Answers needs a real object.
            if (target == nullptr) {
                faults.push_back(PathOf(object) + ": button bound to nothing for " + call);
            } else if (!Answers(*target, binding.method, binding.component)) {
                faults.push_back(PathOf(object) + ": button calls " + call + " on " + PathOf(*target));
            }
        }
    }
    if (const auto* animation = object.GetComponent<platform::Animation>()) {
        for (int i = 0; i < animation->GetClipCount(); ++i) {
            calls += static_cast<int>(animation->GetClip(i)->events().size());
            CheckEvents(object, animation->GetClip(i), faults);
        }
    }
    if (const auto* animator = object.GetComponent<platform::Animator>();
        animator != nullptr && animator->controller() != nullptr) {
        // The states are read from the controller directly, so a clip is checked even if its state
        // is not entered. A clip shared by two states counts twice in calls, which does no harm as
        // the tests just compare the count with zero.
        for (const platform::AnimatorController::State& state : animator->controller()->states()) {
            if (state.clip) calls += static_cast<int>(state.clip->events().size());
            CheckEvents(object, state.clip.get(), faults);
        }
    }
    // There is no test for whether a child is active, so panels that start out closed are checked
    // as well.
    for (const platform::Transform* child : object.transform().children()) {
        CheckTree(child->gameObject(), faults, calls);
    }
}

struct SceneRow {
    const char* scene;
    bool hasCalls;  // the scene wires buttons or clip events at all
};

// One row per scene the game registers.
const std::vector<SceneRow> kSceneRows = {
    {"Demo", false},   {"DemoEnd", false}, {"MainScene", true}, {"Woods", true},     {"Ice", true},
    {"Lava", true},    {"Sea", true},      {"Tropic", true},    {"Jungle", true},    {"DarkWoods", true},
    {"SplashScene", false}, {"ComicScene", true}, {"AdKit", true},
};

using SceneWiringTest = stage_scene::StageSceneFixture;

TEST_F(SceneWiringTest, EveryButtonAndClipEventOfEverySceneNamesAMethodItsReceiverHas) {
    std::vector<std::string> listed;
    for (const SceneRow& row : kSceneRows) listed.emplace_back(row.scene);
    std::vector<std::string> registered;
    for (const auto& entry : h.engine().scenes().entries()) registered.push_back(entry.name);
    std::sort(listed.begin(), listed.end());
    std::sort(registered.begin(), registered.end());
    // Both lists are sorted because only their contents matter. A scene registered without a row,
    // a row without a scene or a row given twice makes them differ.
    EXPECT_EQ(listed, registered) << "one row per scene";

    for (const SceneRow& row : kSceneRows) {
        SCOPED_TRACE(row.scene);
        ASSERT_TRUE(h.LoadScene(row.scene));
        std::vector<std::string> faults;
        int calls = 0;
        for (const GameObject* root : h.world().roots()) CheckTree(*root, faults, calls);
        EXPECT_EQ(faults, std::vector<std::string>{});
        // Checked in both directions: a scene marked true must show at least one call, and one
        // marked false must show none.
        EXPECT_EQ(calls > 0, row.hasCalls) << calls << " calls wired";
    }
}

// The templates share one fault list and one count, so unlike a scene a single template without
// calls passes.
TEST_F(SceneWiringTest, EveryTemplateToo) {
    std::vector<std::string> faults;
    int calls = 0;
    for (const std::string& path : h.engine().resources().paths()) {
        const platform::Ref<GameObject> root = h.engine().resources().LoadTemplate(h.world(), path);
        ASSERT_TRUE(root) << path;
        CheckTree(*root, faults, calls);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(calls, 0);
}

// Shows that the walk can fail: one wrong name in an otherwise sound scene must give exactly one
// fault, and its text must carry both the component and the method.
TEST_F(SceneWiringTest, AMisspeltNameIsFound) {
    ASSERT_TRUE(h.LoadScene("Woods"));
    GameObject* resume = h.world().Find("Canvas/PausePopUp/AnimationHolder/ButtonResume");
    ASSERT_NE(resume, nullptr);
    resume->GetComponent<platform::Button>()->bindings.at(0).method = platform::Name{"ResumeGameFromPuase"};
    std::vector<std::string> faults;
    int calls = 0;
    for (const GameObject* root : h.world().roots()) CheckTree(*root, faults, calls);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("PopUpHandler.ResumeGameFromPuase"), std::string::npos) << faults[0];
}

}  // namespace
