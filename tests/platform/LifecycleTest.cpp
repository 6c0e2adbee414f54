#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/platform/CallbackLog.h"

namespace {

using gwtest::CallbackLog;
using gwtest::Concat;
using gwtest::Probed;
using platform::GameObject;
using platform::Ref;
using platform::World;
using Probe = CallbackLog::Probe;
using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void LoadScene(platform::SceneCatalog::Builder build) {
        h.engine().scenes().Add("Test", 0, std::move(build));
        ASSERT_TRUE(h.LoadScene("Test"));
    }

    CallbackLog log;  // outlives the harness, whose objects write to it
    platform::Harness h;
};

std::ptrdiff_t Position(const Lines& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

// ---------------------------------------------------------------- start-up

TEST_F(Lifecycle, SceneStartWakesEverythingInHierarchyPreOrderBeforeAnyStart) {
    LoadScene([&](World& w) {
        // Created out of hierarchy order on purpose: B is a root made before A's children.
        GameObject& a = Probed(w, log, "A");
        Probed(w, log, "B");
        Probed(w, log, "A1", &a.transform());
        GameObject& a2 = Probed(w, log, "A2", &a.transform());
        a2.AddComponent<Probe>(log, "A2#2");
        Probed(w, log, "A2a", &a2.transform());
    });
    const Lines order{"A", "A1", "A2", "A2#2", "A2a", "B"};

    EXPECT_EQ(log.Take(), CallbackLog::PerObject(order, {"Awake", "OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), CallbackLog::PerCallback(order, {"Start", "Update", "LateUpdate"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), CallbackLog::PerCallback(order, {"Update", "LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsReparentedWhileTheSceneIsBuiltWakeInTheirFinalOrder) {
    LoadScene([&](World& w) {
        GameObject& late = Probed(w, log, "Late");
        GameObject& parent = Probed(w, log, "Parent");
        Probed(w, log, "Early", &parent.transform());
        late.transform().SetParent(&parent.transform());
    });
    const Lines order{"Parent", "Early", "Late"};

    EXPECT_EQ(log.Take(), CallbackLog::PerObject(order, {"Awake", "OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Start"), CallbackLog::PerCallback(order, {"Start"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnceEnabled) {
    Probe* probe = nullptr;
    LoadScene([&](World& w) {
        probe = Probed(w, log, "A").GetComponent<Probe>();
        probe->SetEnabled(false);
    });
    EXPECT_EQ(log.Take(), (Lines{"A.Awake"}));
    h.RunFrames(2);
    EXPECT_EQ(log.Take(), Lines{});

    probe->SetEnabled(true);
    EXPECT_EQ(log.Take(), (Lines{"A.OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate"}));
}

// Components off at their turn to start wait, and start once switched on, in
// the order they woke. One switched on by a Start before its turn in the pass
// starts in that pass; one whose turn has gone by, or one made meanwhile,
// starts in the next.
TEST_F(Lifecycle, WaitingComponentsStartInWakeOrderWhenSwitchedOn) {
    auto probeOf = [](const char* name) { return GameObject::Find(name)->GetComponent<Probe>(); };
    LoadScene([&](World& w) {
        for (const char* name : {"A", "S", "B"}) Probed(w, log, name).GetComponent<Probe>()->SetEnabled(false);
    });
    h.RunFrames(2);
    EXPECT_EQ(log.Of("Start"), Lines{});

    // Woken after everything above, so they come last in the queue.
    Probed(h.world(), log, "X");
    Probed(h.world(), log, "T");
    probeOf("S")->SetEnabled(true);
    probeOf("S")->hook = [&](Probe&, std::string_view callback) {
        if (callback != "Start") return;
        probeOf("A")->SetEnabled(true);  // its turn has gone by
        probeOf("B")->SetEnabled(true);  // its turn is still to come
        probeOf("X")->SetEnabled(false);
    };
    probeOf("T")->hook = [&](Probe&, std::string_view callback) {
        if (callback != "Start") return;
        probeOf("X")->SetEnabled(true);  // off at its turn a moment ago
        Probed(h.world(), log, "D");
    };
    log.Clear();
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Start"), (Lines{"S.Start", "B.Start", "T.Start"}));
    EXPECT_EQ(log.Of("Update"), (Lines{"S.Update", "B.Update", "T.Update"}));
    log.Clear();
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Start"), (Lines{"A.Start", "X.Start", "D.Start"}));
    EXPECT_EQ(log.Of("Update"), (Lines{"A.Update", "S.Update", "B.Update", "X.Update", "T.Update", "D.Update"}));

    // Switched on in the reverse of their wake order, they still start in it.
    for (const char* name : {"P", "Q"}) Probed(h.world(), log, name).GetComponent<Probe>()->SetEnabled(false);
    h.RunFrames(1);
    probeOf("Q")->SetEnabled(true);
    probeOf("P")->SetEnabled(true);
    log.Clear();
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Start"), (Lines{"P.Start", "Q.Start"}));
}

// An object switched off in the scene (or under a switched-off parent) sleeps
// until its first activation, then wakes with its whole subtree.
struct SleeperCase {
    const char* name;
    bool switchOffParent;
};

void PrintTo(const SleeperCase& c, std::ostream* os) { *os << c.name; }

class InactiveAtStart : public Lifecycle, public ::testing::WithParamInterface<SleeperCase> {};

TEST_P(InactiveAtStart, WakesOnFirstActivationAndOnlyThen) {
    GameObject* switched = nullptr;
    LoadScene([&](World& w) {
        GameObject& holder = Probed(w, log, "Holder");
        GameObject& hidden = Probed(w, log, "Hidden", &holder.transform());
        Probed(w, log, "Kid", &hidden.transform());
        switched = GetParam().switchOffParent ? &holder : &hidden;
        switched->SetActive(false);
    });
    const Lines all{"Holder", "Hidden", "Kid"};
    const Lines woken = GetParam().switchOffParent ? all : Lines{"Hidden", "Kid"};
    const Lines awakeBefore = GetParam().switchOffParent ? Lines{} : Lines{"Holder"};

    EXPECT_EQ(log.Take(), CallbackLog::PerObject(awakeBefore, {"Awake", "OnEnable"}));
    h.RunFrames(2);
    EXPECT_EQ(log.Of("Awake"), Lines{});
    log.Clear();

    switched->SetActive(true);
    EXPECT_EQ(log.Take(), CallbackLog::PerObject(woken, {"Awake", "OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), Concat({CallbackLog::PerCallback(woken, {"Start"}),
                                  CallbackLog::PerCallback(all, {"Update", "LateUpdate"})}));

    // Waking happens once: switching off and on again is OnDisable, OnEnable.
    switched->SetActive(false);
    EXPECT_EQ(log.Take(), CallbackLog::PerObject(woken, {"OnDisable"}));
    switched->SetActive(true);
    EXPECT_EQ(log.Take(), CallbackLog::PerObject(woken, {"OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), CallbackLog::PerCallback(all, {"Update", "LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(Sleepers, InactiveAtStart,
                         ::testing::Values(SleeperCase{"ObjectItself", false}, SleeperCase{"ItsParent", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// What an Update starts or switches on runs its own Update from the next frame
// on, never in the frame that started it: a shot launched by a flag moves from
// the next frame.
struct LateComerCase {
    using Step = void (*)(World&, CallbackLog&);
    const char* name;
    const char* target;  // the name its probe logs under
    Step create;         // before a first frame, or null
    Step switchOff;      // after that frame, or null
    Step start;          // inside the spawner's Update
};

void PrintTo(const LateComerCase& c, std::ostream* os) { *os << c.name; }

class StartedDuringUpdate : public Lifecycle, public ::testing::WithParamInterface<LateComerCase> {};

TEST_P(StartedDuringUpdate, UpdatesFromTheNextFrameOn) {
    const LateComerCase& c = GetParam();
    h.engine().resources().Add("Shots/Shot", [&](GameObject& root) { root.AddComponent<Probe>(log); });
    bool armed = false;
    LoadScene([&](World& w) {
        Probed(w, log, "Spawner").GetComponent<Probe>()->hook = [&](Probe&, std::string_view callback) {
            if (callback == "Update" && armed) {
                armed = false;
                c.start(h.world(), log);
            }
        };
    });
    // Whatever exists already sits behind the spawner in update order.
    if (c.create != nullptr) c.create(h.world(), log);
    h.RunFrames(1);
    if (c.switchOff != nullptr) c.switchOff(h.world(), log);
    h.RunFrames(1);
    log.Clear();

    armed = true;
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Update"), (Lines{"Spawner.Update"}));
    log.Clear();
    h.RunFrames(1);
    EXPECT_EQ(log.Of("Update"), (Lines{"Spawner.Update", std::string(c.target) + ".Update"}));
}

GameObject& Shot(World& w) { return *w.roots().back(); }

INSTANTIATE_TEST_SUITE_P(
    LateComers, StartedDuringUpdate,
    ::testing::Values(
        LateComerCase{"AddedComponent", "Shot", nullptr, nullptr,
                      [](World& w, CallbackLog& log) { w.Create("Shot").AddComponent<Probe>(log); }},
        LateComerCase{"Copy", "Shot(Clone)", nullptr, nullptr,
                      [](World&, CallbackLog&) { platform::Instantiate(*platform::Resources::Load("Shots/Shot")); }},
        LateComerCase{"FirstActivation", "Shot",
                      [](World& w, CallbackLog& log) { Probed(w, log, "Shot").SetActive(false); }, nullptr,
                      [](World& w, CallbackLog&) { Shot(w).SetActive(true); }},
        LateComerCase{"Reactivation", "Shot", [](World& w, CallbackLog& log) { Probed(w, log, "Shot"); },
                      [](World& w, CallbackLog&) { Shot(w).SetActive(false); },
                      [](World& w, CallbackLog&) { Shot(w).SetActive(true); }},
        LateComerCase{"ReEnabledComponent", "Shot", [](World& w, CallbackLog& log) { Probed(w, log, "Shot"); },
                      [](World& w, CallbackLog&) { Shot(w).GetComponent<Probe>()->SetEnabled(false); },
                      [](World& w, CallbackLog&) { Shot(w).GetComponent<Probe>()->SetEnabled(true); }}),
    [](const auto& p) { return std::string(p.param.name); });

// What an Update switches off, earlier in the same pass, gets no Update and
// no LateUpdate that frame; a destroy waits for the end of the frame.
struct SwitchOffCase {
    const char* name;
    void (*act)(GameObject& holder, GameObject& target);
    bool stillCalled;
};

void PrintTo(const SwitchOffCase& c, std::ostream* os) { *os << c.name; }

class SwitchedOffDuringUpdate : public Lifecycle, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchedOffDuringUpdate, MissesTheRestOfTheFrame) {
    GameObject* holder = nullptr;
    GameObject* target = nullptr;
    bool armed = false;
    LoadScene([&](World& w) {
        Probed(w, log, "Switcher").GetComponent<Probe>()->hook = [&](Probe&, std::string_view callback) {
            if (callback == "Update" && armed) {
                armed = false;
                GetParam().act(*holder, *target);
            }
        };
        holder = &w.Create("Holder");
        target = &Probed(w, log, "Target", &holder->transform());
        Probed(w, log, "After");
    });
    h.RunFrames(1);
    log.Clear();

    armed = true;
    h.RunFrames(1);
    const Lines called = GetParam().stillCalled ? Lines{"Switcher", "Target", "After"} : Lines{"Switcher", "After"};
    EXPECT_EQ(log.Of("Update"), CallbackLog::PerCallback(called, {"Update"}));
    EXPECT_EQ(log.Of("LateUpdate"), CallbackLog::PerCallback(called, {"LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(
    SwitchOffs, SwitchedOffDuringUpdate,
    ::testing::Values(
        SwitchOffCase{"Deactivated", [](GameObject&, GameObject& victim) { victim.SetActive(false); }, false},
        SwitchOffCase{"ParentDeactivated", [](GameObject& holder, GameObject&) { holder.SetActive(false); }, false},
        SwitchOffCase{"Disabled", [](GameObject&, GameObject& victim) { victim.GetComponent<Probe>()->SetEnabled(false); }, false},
        SwitchOffCase{"MovedThenDeactivated",
                      [](GameObject&, GameObject& victim) {
                          victim.transform().SetParent(nullptr);
                          victim.SetActive(false);
                      },
                      false},
        SwitchOffCase{"OffAndOnAgain",
                      [](GameObject&, GameObject& victim) {
                          victim.SetActive(false);
                          victim.SetActive(true);
                      },
                      true},
        SwitchOffCase{"Destroyed", [](GameObject&, GameObject& victim) { platform::Destroy(victim); }, true}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- activation

TEST_F(Lifecycle, DeactivationCallsOnDisableAndStopsRoutinesButNotDelayedCalls) {
    GameObject* a = nullptr;
    LoadScene([&](World& w) { a = &Probed(w, log, "A"); });
    h.RunFrames(1);
    Probe& probe = *a->GetComponent<Probe>();
    probe.StartRoutine("Tick");
    probe.Invoke("Ping", 0.1f);
    log.Clear();

    a->SetActive(false);
    EXPECT_EQ(log.Take(), (Lines{"A.OnDisable"}));
    h.Run(0.25f);
    EXPECT_EQ(log.Take(), (Lines{"A.Ping"}));

    a->SetActive(true);
    EXPECT_EQ(log.Take(), (Lines{"A.OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"A.Update", "A.LateUpdate"}));  // the routine stays stopped
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesButNotItsRoutines) {
    GameObject* a = nullptr;
    LoadScene([&](World& w) { a = &Probed(w, log, "A"); });
    h.RunFrames(1);
    log.Clear();
    Probe& probe = *a->GetComponent<Probe>();
    probe.StartRoutine("Tick");
    EXPECT_EQ(log.Take(), (Lines{"A.Tick"}));

    probe.SetEnabled(false);
    EXPECT_EQ(log.Take(), (Lines{"A.OnDisable"}));
    h.RunFrames(2);
    EXPECT_EQ(log.Take(), (Lines{"A.Tick", "A.Tick"}));

    probe.SetEnabled(true);
    EXPECT_EQ(log.Take(), (Lines{"A.OnEnable"}));
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"A.Update", "A.Tick", "A.LateUpdate"}));
}

// ---------------------------------------------------------------- destruction

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* victim = nullptr;
    bool armed = false;
    bool foundDuringFrame = false;
    bool refDuringFrame = false;
    LoadScene([&](World& w) {
        Probed(w, log, "Killer").GetComponent<Probe>()->hook = [&](Probe&, std::string_view callback) {
            if (!armed) return;
            if (callback == "Update") {
                platform::Destroy(*victim);
            } else if (callback == "LateUpdate") {
                armed = false;
                foundDuringFrame = GameObject::Find("Victim/Kid") != nullptr;
                refDuringFrame = static_cast<bool>(Ref<GameObject>(victim));
                victim->SendMessage("Ping");
            }
        };
        victim = &Probed(w, log, "Victim");
        Probed(w, log, "Kid", &victim->transform());
    });
    const Ref<GameObject> victimRef(victim);
    const Ref<Probe> kidProbe(victim->transform().Find("Kid")->gameObject().GetComponent<Probe>());
    h.RunFrames(1);
    log.Clear();

    armed = true;
    h.RunFrames(1);
    const Lines frame = log.Take();
    EXPECT_TRUE(foundDuringFrame);
    EXPECT_TRUE(refDuringFrame);
    ASSERT_GE(frame.size(), 4u);
    EXPECT_GT(Position(frame, "Victim.Ping"), Position(frame, "Killer.LateUpdate"));
    // The frame ends with the tree's OnDisable and OnDestroy, each object's OnDisable first.
    Lines ending(frame.end() - 4, frame.end());
    std::sort(ending.begin(), ending.end());
    EXPECT_EQ(ending, (Lines{"Kid.OnDestroy", "Kid.OnDisable", "Victim.OnDestroy", "Victim.OnDisable"}));
    EXPECT_LT(Position(frame, "Victim.OnDisable"), Position(frame, "Victim.OnDestroy"));
    EXPECT_LT(Position(frame, "Kid.OnDisable"), Position(frame, "Kid.OnDestroy"));

    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(kidProbe);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"Killer.Update", "Killer.LateUpdate"}));
}

struct DelayCase {
    const char* name;
    float timeScale;
    int aliveAfter;  // frames of 1/64 s after Destroy(object, 0.5)
    int goneAfter;   // or 0: never
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayedDestroy : public Lifecycle, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroy, CountsScaledTime) {
    const DelayCase& c = GetParam();
    h.SetFrameTime(1.0f / 64.0f);
    GameObject& doomed = Probed(h.world(), log, "Doomed");
    const Ref<GameObject> ref(doomed);
    platform::Time::SetTimeScale(c.timeScale);
    platform::Destroy(doomed, 0.5f);

    h.RunFrames(c.aliveAfter);
    EXPECT_TRUE(ref);
    EXPECT_EQ(log.Of("OnDestroy"), Lines{});
    if (c.goneAfter == 0) return;
    h.RunFrames(c.goneAfter - c.aliveAfter);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.Of("OnDestroy"), (Lines{"Doomed.OnDestroy"}));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedDestroy,
                         ::testing::Values(DelayCase{"Play", 1.0f, 31, 32}, DelayCase{"Half", 0.5f, 63, 64},
                                           // a tenth of a 1/64 s frame is inexact in binary: a frame or two either way
                                           DelayCase{"SlowTime", 0.1f, 318, 322}, DelayCase{"Pause", 0.0f, 2000, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, RefsToADestroyedObjectStayEmptyWhenItsSlotIsReused) {
    GameObject& old = Probed(h.world(), log, "Old");
    const Ref<GameObject> oldRef(old);
    const Ref<Probe> oldProbe(old.GetComponent<Probe>());
    platform::Destroy(old);
    h.RunFrames(1);
    ASSERT_FALSE(oldRef);
    ASSERT_FALSE(oldProbe);

    Ref<GameObject> reuser;
    for (int i = 0; i < 8 && !reuser; ++i) {
        GameObject& fresh = Probed(h.world(), log, "Fresh");
        if (fresh.id().index == oldRef.id().index) reuser = fresh;
    }
    ASSERT_TRUE(reuser) << "no new object took the freed slot";
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldProbe);
    EXPECT_FALSE(oldRef == reuser);
}

// The update list is kept from frame to frame; switching objects and
// components off and on again, in any order, must leave the hierarchy's order.
TEST_F(Lifecycle, SwitchingObjectsOffAndOnAgainLeavesTheUpdateOrder) {
    World& w = h.world();
    GameObject& a = Probed(w, log, "A");
    GameObject& b = Probed(w, log, "B");
    GameObject& b1 = Probed(w, log, "B1", &b.transform());
    GameObject& b2 = Probed(w, log, "B2", &b.transform());
    GameObject& c = Probed(w, log, "C");
    Probed(w, log, "C1", &c.transform());
    const Lines all{"A", "B", "B1", "B2", "C", "C1"};
    h.RunFrames(1);
    log.Clear();
    auto updates = [&] {
        log.Clear();
        h.RunFrames(1);
        return log.Of("Update");
    };
    const Lines inOrder = CallbackLog::PerCallback(all, {"Update"});
    ASSERT_EQ(updates(), inOrder);

    b.SetActive(false);
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"A", "C", "C1"}, {"Update"}));
    b.SetActive(true);
    EXPECT_EQ(updates(), inOrder);

    // Children, a root and the first object, off in one order and on in the other.
    b1.SetActive(false);
    a.SetActive(false);
    c.SetActive(false);
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"B", "B2"}, {"Update"}));
    c.SetActive(true);
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"B", "B2", "C", "C1"}, {"Update"}));
    a.SetActive(true);
    b1.SetActive(true);
    EXPECT_EQ(updates(), inOrder);

    // Off and on again between two frames, and a component switched off and on.
    b2.SetActive(false);
    b2.SetActive(true);
    EXPECT_EQ(updates(), inOrder);
    b.GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"A", "B1", "B2", "C", "C1"}, {"Update"}));
    b.GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(updates(), inOrder);
}

// The update list follows additions and removals without being rebuilt where
// the place is plain (the end of the scene); wherever they land, the order is
// the hierarchy's.
TEST_F(Lifecycle, ObjectsMadeAndDestroyedBetweenFramesTakeTheirHierarchyPlaceInUpdateOrder) {
    World& w = h.world();
    h.engine().resources().Add("Shots/Shot", [&](GameObject& root) { root.AddComponent<Probe>(log); });
    GameObject& a = Probed(w, log, "A");
    GameObject& b = Probed(w, log, "B");
    Probed(w, log, "B1", &b.transform());
    GameObject& c = Probed(w, log, "C");
    auto updates = [&] {
        log.Clear();
        h.RunFrames(2);  // the first frame starts what is new
        log.Clear();
        h.RunFrames(1);
        return log.Of("Update");
    };
    ASSERT_EQ(updates(), CallbackLog::PerCallback({"A", "B", "B1", "C"}, {"Update"}));

    // At the end of the scene: a new root, a child of the last object, a copy.
    Probed(w, log, "C1", &c.transform());
    Probed(w, log, "D");
    platform::Instantiate(*platform::Resources::Load("Shots/Shot"));
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"A", "B", "B1", "C", "C1", "D", "Shot(Clone)"}, {"Update"}));

    // In the middle: a copy under B, a second component on A, and a destroyed
    // object whose place a new one may take.
    platform::Instantiate(*platform::Resources::Load("Shots/Shot"), &b.transform());
    a.AddComponent<Probe>(log, "A#2");
    platform::Destroy(*GameObject::Find("D"));
    h.RunFrames(1);
    Probed(w, log, "E");
    EXPECT_EQ(updates(), CallbackLog::PerCallback({"A", "A#2", "B", "B1", "Shot(Clone)", "C", "C1", "Shot(Clone)", "E"},
                                                  {"Update"}));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObjectAndSiblings) {
    GameObject& a = h.world().Create("A");
    Probe& first = a.AddComponent<Probe>(log, "First");
    Probe& second = a.AddComponent<Probe>(log, "Second");
    const Ref<Probe> secondRef(second);
    h.RunFrames(1);
    log.Clear();

    platform::Destroy(second);
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"First.Update", "Second.Update", "First.LateUpdate", "Second.LateUpdate",
                                 "Second.OnDisable", "Second.OnDestroy"}));
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameObject::Find("A"), &a);
    EXPECT_EQ(a.componentCount(), 1u);
    EXPECT_EQ(a.GetComponent<Probe>(), &first);
    h.RunFrames(1);
    EXPECT_EQ(log.Take(), (Lines{"First.Update", "First.LateUpdate"}));
}

// Classes that take their frame callbacks from different places: their own,
// a base's, or an override declared private.
class Stepper : public platform::Behaviour {
public:
    explicit Stepper(Lines& calls) : calls_(&calls) {}
    void Update() override { Note("Stepper.Update"); }
    void LateUpdate() override { Note("Stepper.LateUpdate"); }

protected:
    void Note(const std::string& what) { calls_->push_back(gameObject().name + ":" + what); }

private:
    Lines* calls_;
};

class InheritsSteps : public Stepper {
public:
    using Stepper::Stepper;
};

class OwnUpdate : public Stepper {
public:
    using Stepper::Stepper;
    void Update() override { Note("OwnUpdate.Update"); }
};

class PrivateUpdate : public Stepper {
public:
    using Stepper::Stepper;

private:
    void Update() override { Note("PrivateUpdate.Update"); }
};

TEST_F(Lifecycle, EachComponentGetsTheFrameCallbacksOfItsOwnClassAlsoInACopy) {
    Lines calls;
    GameObject& a = h.world().Create("A");
    a.AddComponent<InheritsSteps>(calls);
    a.AddComponent<OwnUpdate>(calls);
    GameObject& b = h.world().Create("B");
    b.AddComponent<PrivateUpdate>(calls);
    b.AddComponent<Stepper>(calls);
    platform::Instantiate(a);
    h.RunFrames(1);

    EXPECT_EQ(calls, (Lines{"A:Stepper.Update", "A:OwnUpdate.Update", "B:PrivateUpdate.Update", "B:Stepper.Update",
                            "A(Clone):Stepper.Update", "A(Clone):OwnUpdate.Update", "A:Stepper.LateUpdate",
                            "A:Stepper.LateUpdate", "B:Stepper.LateUpdate", "B:Stepper.LateUpdate",
                            "A(Clone):Stepper.LateUpdate", "A(Clone):Stepper.LateUpdate"}));
}

}  // namespace
