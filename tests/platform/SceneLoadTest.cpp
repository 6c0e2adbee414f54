/*
 * Pins down what a scene load does to live objects: when in the frame the switch happens, what is
 * torn down, what survives and what an unknown scene leaves alone. A test hands a plain function
 * to the fixture, and the hook on Old's probe calls it from inside Update, so the request arrives
 * in mid-frame. Results are read from the shared callback log and the engine's active scene.
 * Taking the log also empties it, so an expectation covers the callbacks since the last take or
 * clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "tests/platform/CallbackLog.h"

namespace {

using gwtest::CallbackLog;
using gwtest::Probed;
using platform::GameObject;
using platform::Ref;
using platform::SceneManager;
using platform::World;
using Probe = CallbackLog::Probe;
using Lines = std::vector<std::string>;

// Two scenes: "One" (build index 0) holds Old, whose Update asks for the
// request under test once armed; "Two" (build index 1) holds New.
class SceneLoads : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine().scenes().Add("One", 0, [this](World& w) {
            Probed(w, log, "Old").GetComponent<Probe>()->hook = [this](Probe&, std::string_view callback) {
                // The pointer is emptied before the call, so a request fires once. Left armed, a
                // reloaded Old would ask for the load again in its next Update.
                if (callback == "Update" && request) std::exchange(request, nullptr)();
                if (callback == "LateUpdate") sceneSeenInLateUpdate = SceneManager::GetActiveSceneName();
            };
        });
        h.engine().scenes().Add("Two", 1, [this](World& w) { Probed(w, log, "New"); });
        ASSERT_TRUE(h.LoadScene("One"));
        // This frame gets Old's Start out of the way, so later logs for it open with Update.
        h.RunFrames(1);
        log.Clear();
    }

    // Runs one frame in which Old's Update calls `what`.
    void RunFrameThatCalls(void (*what)()) {
        request = what;
        h.RunFrames(1);
    }

    // Declared before the harness and so destroyed after it: the probes living in the harness's
    // world were handed this log.
    CallbackLog log;
    platform::Harness h;
    void (*request)() = nullptr;
    std::string sceneSeenInLateUpdate;
};

struct LoadCase {
    const char* name;
    void (*load)();
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadRequest : public SceneLoads, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRequest, TakesEffectAtTheEndOfTheFrame) {
    Probe& old = *GameObject::Find("Old")->GetComponent<Probe>();
    // Both are left pending across the load: the routine is due in the load frame, while Ping's
    // 0.5 s lies beyond that frame but well inside the 1 s run at the end, where it would show up
    // if it had survived.
    old.StartRoutine("Tick");
    old.Invoke("Ping", 0.5f);
    log.Clear();

    RunFrameThatCalls(GetParam().load);
    // The old scene finishes its frame, goes, and the new one wakes.
    EXPECT_EQ(log.Take(), (Lines{"Old.Update", "Old.Tick", "Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy",
                                 "New.Awake", "New.OnEnable"}));
    // Old's LateUpdate comes after the request in the same frame, so this shows that the switch
    // had not happened yet. New has no hook and cannot overwrite the value.
    EXPECT_EQ(sceneSeenInLateUpdate, "One");
    EXPECT_EQ(h.engine().activeSceneName(), "Two");
    EXPECT_EQ(h.engine().activeSceneBuildIndex(), 1);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    ASSERT_NE(GameObject::Find("New"), nullptr);

    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"New.Start", "New.Update", "New.LateUpdate"}));
    // Neither the old scene's routine nor its delayed call outlives it.
    h.Run(1.0f);
    EXPECT_EQ(log.Of("Tick"), Lines{});
    EXPECT_EQ(log.Of("Ping"), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Requests, LoadRequest,
                         ::testing::Values(LoadCase{"ByName", [] { SceneManager::LoadScene("Two"); }},
                                           LoadCase{"ByBuildIndex", [] { SceneManager::LoadScene(1); }}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneLoads, LoadingTheActiveSceneAgainRebuildsIt) {
    RunFrameThatCalls([] { SceneManager::LoadScene(0); });
    const Lines frame = log.Take();
    // The frame logs six lines, Old.Update and Old.LateUpdate first; the last four, indices 2 to
    // 5, are the teardown and the rebuild.
    const Lines ending(frame.end() - 4, frame.end());
    EXPECT_EQ(ending, (Lines{"Old.OnDisable", "Old.OnDestroy", "Old.Awake", "Old.OnEnable"}));
    EXPECT_EQ(h.engine().activeSceneName(), "One");
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"Old.Start", "Old.Update", "Old.LateUpdate"}));
}

struct UnknownCase {
    const char* name;
    void (*load)();
    const char* logged;  // part of the error
};

void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.name; }

class UnknownScene : public SceneLoads, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownScene, IsAnErrorAndTheCurrentSceneStays) {
    platform::Log::Clear();
    RunFrameThatCalls(GetParam().load);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Error, GetParam().logged));
    EXPECT_EQ(h.engine().activeSceneName(), "One");
    EXPECT_EQ(h.engine().activeSceneBuildIndex(), 0);
    h.RunFrames(1);
    // Covers both frames, since the log was not taken in between. No Start or OnDisable among them
    // means Old was not rebuilt.
    EXPECT_EQ(log.Take(), (Lines{"Old.Update", "Old.LateUpdate", "Old.Update", "Old.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(Requests, UnknownScene,
                         ::testing::Values(UnknownCase{"ByName", [] { SceneManager::LoadScene("Nowhere"); }, "Nowhere"},
                                           UnknownCase{"ByBuildIndex", [] { SceneManager::LoadScene(7); }, "7"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct KeepCase {
    const char* name;
    const char* marked;  // path of the object passed to DontDestroyOnLoad
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeptAcrossLoads : public SceneLoads, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeptAcrossLoads, KeepsTheWholeRootTreeAwakeAndRunning) {
    GameObject& keeper = Probed(h.world(), log, "Keeper");
    Probed(h.world(), log, "Kid", &keeper.transform());
    // Lets Keeper and Kid have their Start now; a second one after the load would show in the
    // Start check below.
    h.RunFrames(1);
    // With the child marked, the expectations stay the same: the mark reaches up to the root and
    // so covers Keeper too.
    platform::DontDestroyOnLoad(*GameObject::Find(GetParam().marked));
    log.Clear();

    RunFrameThatCalls([] { SceneManager::LoadScene("Two"); });
    EXPECT_EQ(log.Of("OnDisable"), (Lines{"Old.OnDisable"}));
    EXPECT_EQ(log.Of("OnDestroy"), (Lines{"Old.OnDestroy"}));
    EXPECT_EQ(log.Of("Awake"), (Lines{"New.Awake"}));
    log.Clear();
    ASSERT_EQ(GameObject::Find("Keeper/Kid"), &keeper.transform().GetChild(0).gameObject());

    h.RunFrames(1);
    EXPECT_EQ(log.Of("Start"), (Lines{"New.Start"}));
    Lines updates = log.Of("Update");
    std::sort(updates.begin(), updates.end());
    EXPECT_EQ(updates, (Lines{"Keeper.Update", "Kid.Update", "New.Update"}));
}

INSTANTIATE_TEST_SUITE_P(Marks, KeptAcrossLoads,
                         ::testing::Values(KeepCase{"Root", "Keeper"}, KeepCase{"Child", "Keeper/Kid"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneLoads, TemplatesSurviveSceneLoads) {
    h.engine().resources().Add("Fx/Spark", [this](GameObject& root) { root.AddComponent<Probe>(log); });
    const Ref<GameObject> spark = platform::Resources::Load("Fx/Spark");
    ASSERT_TRUE(spark);
    const Ref<GameObject> copy = platform::Instantiate(*spark);

    RunFrameThatCalls([] { SceneManager::LoadScene("Two"); });
    EXPECT_FALSE(copy);  // copies belong to the scene
    EXPECT_TRUE(spark);
    EXPECT_EQ(platform::Resources::Load("Fx/Spark"), spark);
    log.Clear();
    platform::Instantiate(*spark);
    // The copy wakes inside Instantiate, with no frame run. Its name is the last part of the path
    // plus the clone suffix.
    EXPECT_EQ(log.Take(), (Lines{"Spark(Clone).Awake", "Spark(Clone).OnEnable"}));
}

}  // namespace
