/*
 * Checks how routines (coroutines hosted by a Behaviour) start, wait, resume, stop and get torn
 * down, judged by what they write and in which frame. A test starts routines through a Host, steps
 * the Harness with RunFrames, then compares the collected lines or frame numbers with exact
 * expected lists. The small coroutines here write through pointers to lists owned by the test or
 * fixture, and Guard adds a line when a routine's locals are destroyed. Time's frame count and
 * scale and the platform Log are static state, so expected frames depend on how many frames ran
 * before a routine was started.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Time.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;
using Frames = std::vector<std::uint64_t>;

// Stamps a line with the current frame, giving for example "Loop @3", so comparing the log checks
// both the order of events and the frame of each.
std::string At(const std::string& what) { return what + " @" + std::to_string(Time::frameCount()); }

// Writes when the routine holding it goes away, however it ends.
struct Guard {
    Lines* log;
    std::string label;
    Guard(Lines* l, std::string text) : log(l), label(std::move(text)) {}
    // Copying is ruled out because a second Guard would write a second "~" line for the same
    // routine.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { log->push_back("~" + label); }
};

enum class StopFromInside { Handle, Name, All, DeactivateObject };

// Hosts routines; a few are reachable by name.
class Host : public Behaviour {
public:
    explicit Host(Lines& log) : log_(&log) {}

    // The strings are the names that StartRoutine("...") looks up. Ping returns void yet is listed
    // on purpose, so that a test can show a found method being refused for not being a routine.
    static void Methods(MethodTable<Host>& table) {
        table.Add("Loop", &Host::Loop)
            .Add("Blink", &Host::Blink)
            .Add("Ping", &Host::Ping)
            .Add("StopsItself", &Host::StopsItself);
    }

    // Endless, so it goes away only by being stopped or destroyed, and the Guard then writes
    // "~Loop". The first line is written during StartRoutine, later ones once a frame.
    Routine Loop() {
        Guard guard(log_, "Loop");
        for (;;) {
            log_->push_back(At("Loop"));
            co_await NextFrame{};
        }
    }
    // Holds no Guard, so stopping it leaves no trace in the log. std::to_string prints six
    // decimals, which is why a period of 0.25 begins with "Blink 0.250000".
    Routine Blink(float period) {
        log_->push_back(At("Blink " + std::to_string(period)));
        for (;;) {
            co_await Seconds{period};
            log_->push_back(At("Blink"));
        }
    }
    void Ping() { log_->push_back("Ping"); }

    // Ends itself on its second segment, in the way `how` names.
    Routine StopsItself(int how) {
        Guard guard(log_, "self");
        // The wait is needed for the Handle case: the test assigns `self` only once StartRoutine
        // has returned, which is after this first segment has run.
        co_await NextFrame{};
        switch (static_cast<StopFromInside>(how)) {
            case StopFromInside::Handle: StopRoutine(self); break;
            // Works only if the routine was itself started by name, since stopping by name leaves
            // routines started by value alone. The test starts it by name for each of the four
            // ways.
            case StopFromInside::Name: StopRoutine(Name("StopsItself")); break;
            case StopFromInside::All: StopAllRoutines(); break;
            case StopFromInside::DeactivateObject: gameObject().SetActive(false); break;
        }
        // Still reached after a stop, because a running coroutine can't be cut off midway. It is
        // torn down at the next co_await, so the last line below must not show up in the log.
        log_->push_back("rest of the segment");
        co_await NextFrame{};
        log_->push_back("resumed after stopping");
    }
    // Filled in by the test with the handle of the running StopsItself, which reads it in its
    // second segment.
    RoutineHandle self;

private:
    Lines* log_;
};

// Sets `flag` in its Update on the given frame, before the routines of that frame run.
class FlagSetter : public Behaviour {
public:
    FlagSetter(bool& flag, std::uint64_t frame) : flag_(&flag), frame_(frame) {}
    void Update() override {
        // Equality makes this fire on one frame only; the flag then stays true.
        if (Time::frameCount() == frame_) *flag_ = true;
    }

private:
    bool* flag_;
    std::uint64_t frame_;
};

// Starts a routine from its Update on one frame.
class UpdateStarter : public Behaviour {
public:
    UpdateStarter(Frames& frames, std::uint64_t frame) : frames_(&frames), frame_(frame) {}
    void Update() override {
        // The first segment runs inside this Update call, so the starting frame is recorded before
        // the routines of that frame get their turn.
        if (Time::frameCount() == frame_) StartRoutine(Run(frames_));
    }
    // Static, with the list passed as a parameter: the coroutine keeps its own copy of the pointer
    // and doesn't reach through the component.
    static Routine Run(Frames* frames) {
        frames->push_back(Time::frameCount());
        co_await NextFrame{};
        frames->push_back(Time::frameCount());
    }

private:
    Frames* frames_;
    std::uint64_t frame_;
};

// Records the frame of each resumption but not the starting frame. Each wait begins where the last
// one ended, so any rounding up to whole frames shows in the later entries.
Routine RepeatSeconds(Frames* frames, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Seconds{seconds};
        frames->push_back(Time::frameCount());
    }
}

Routine RepeatRealSeconds(Frames* frames, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await RealSeconds{seconds};
        frames->push_back(Time::frameCount());
    }
}

Routine RepeatNextFrame(Frames* frames, int times) {
    for (int i = 0; i < times; ++i) {
        co_await NextFrame{};
        frames->push_back(Time::frameCount());
    }
}

// With `frames` at 0 it still is a coroutine, but it never suspends and both lines are written
// before StartRoutine returns. The label is taken by value because the coroutine outlives the
// caller's expression.
Routine Record(Lines* log, std::string label, int frames) {
    log->push_back(At(label + " begins"));
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    log->push_back(At(label + " ends"));
}

// Each level awaits the one it starts; the innermost ends three frames later.
Routine AwaitChain(Lines* log, Behaviour* host, int depth) {
    if (depth == 0) {
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
        log->push_back(At("innermost ends"));
        co_return;
    }
    co_await host->StartRoutine(AwaitChain(log, host, depth - 1));
    log->push_back(At("level " + std::to_string(depth) + " resumes"));
}

Routine AwaitHandle(Lines* log, RoutineHandle other) {
    co_await other;
    log->push_back(At("waiter resumes"));
}

// With `framesBefore` at 0 the exception leaves the first segment, while StartRoutine is still on
// the stack; otherwise it leaves a later resumption. The Guard shows that unwinding destroys the
// locals.
Routine Throwing(Lines* log, int framesBefore) {
    Guard guard(log, "Throwing");
    for (int i = 0; i < framesBefore; ++i) co_await NextFrame{};
    throw std::runtime_error("the wing fell off");
}

Routine WithGuard(Lines* log, std::string label) {
    Guard guard(log, label);
    for (;;) co_await NextFrame{};
}

// Tests the Ref once a frame, so a destroyed target is noticed at the routine's next turn after
// the destruction, not at the moment of it.
Routine WatchTarget(Lines* log, Ref<GameObject> target) {
    while (target) co_await NextFrame{};
    log->push_back(At("target gone"));
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The platform Log is shared between tests; clearing it keeps an earlier test's message
        // from satisfying Log::Contains.
        Log::Clear();
    }
    void TearDown() override {
        // The time scale is static, so a value left by one test would stretch or freeze the
        // Seconds waits of the next.
        Time::SetTimeScale(1.0f);
        Log::SetEcho(true);
    }

    Host& MakeHost(const std::string& name = "Host") { return h.world().Create(name).AddComponent<Host>(log); }

    Lines log;  // outlives the engine: routines write to it as they are torn down
    Harness h;
};

TEST_F(RoutineTest, TheFirstSegmentRunsBeforeStartRoutineReturns) {
    Host& host = MakeHost();
    h.RunFrames(3);
    const RoutineHandle handle = host.StartRoutine(host.Loop());
    EXPECT_TRUE(handle);
    EXPECT_TRUE(host.IsRunning(handle));
    EXPECT_EQ(log, Lines{"Loop @3"});
    h.RunFrames(2);
    EXPECT_EQ(log, (Lines{"Loop @3", "Loop @4", "Loop @5"}));
}

struct SecondsCase {
    float scale;
    float seconds;
    int times;
    int framesPerWait;  // at 1/64 s a frame
};

TEST_F(RoutineTest, SecondsResumesOnTheFirstFrameThatReachesTheWaitWithoutCarryingLeftovers) {
    const SecondsCase cases[] = {
        {1.0f, 0.25f, 3, 16},  {0.5f, 0.25f, 2, 32},   {2.0f, 0.25f, 2, 8},
        {0.1f, 0.25f, 2, 160},  // 0.1f is a hair above a tenth: 160 frames reach 0.25
        {1.0f, 0.0f, 3, 1},     // no wait still yields to the next frame
        {1.0f, 0.3f, 3, 20},    // 20 frames overshoot by 0.0125 s, which the next wait does not get
        {0.5f, 0.3f, 2, 39},    // 39 half frames overshoot by 0.0047 s
        {0.01f, 0.01f, 2, 64},  // the sum lands on the wait exactly: that is enough
    };
    for (const SecondsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", " << c.seconds << " s");
        Harness local;
        // 1/64 is exact in binary, so frame times add up without rounding error at scale 1: 16
        // frames make exactly 0.25 s.
        local.SetFrameTime(1.0f / 64);
        Host& host = local.world().Create("Host").AddComponent<Host>(log);
        Time::SetTimeScale(c.scale);
        local.RunFrames(5);
        Frames frames;
        host.StartRoutine(RepeatSeconds(&frames, c.seconds, c.times));
        // The ten spare frames let a late resumption show up as a wrong frame number instead of a
        // missing entry.
        local.RunFrames(c.framesPerWait * c.times + 10);
        Frames expected;
        // Frame 5 is where the routine starts. For 0.3 s at scale 1 this gives 25, 45, 65; if the
        // overshoot were carried into the next wait, the frames would be 25, 44, 63.
        for (int k = 1; k <= c.times; ++k) expected.push_back(5 + static_cast<std::uint64_t>(k * c.framesPerWait));
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(RoutineTest, SecondsStandsStillInPauseAndCountsOnlyTheTimeAfterIt) {
    h.SetFrameTime(1.0f / 64);
    Host& host = MakeHost();
    Frames frames;
    host.StartRoutine(RepeatSeconds(&frames, 0.25f, 1));
    h.RunFrames(8);  // half the wait
    Time::SetTimeScale(0.0f);
    h.RunFrames(500);
    EXPECT_TRUE(frames.empty());
    Time::SetTimeScale(1.0f);
    h.RunFrames(10);
    // 8 frames before the pause, 500 during it and the remaining 8 after it: 516.
    EXPECT_EQ(frames, Frames{516});
}

// Both routines start on frame 2. Real time passes at 1/64 s a frame whatever the scale, so 0.25 s
// waits end 16 frames apart, on 18 and 34, even at scale 0.
TEST_F(RoutineTest, NextFrameAndRealSecondsIgnoreTheTimeScale) {
    for (float scale : {1.0f, 0.1f, 0.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        Harness local;
        local.SetFrameTime(1.0f / 64);
        Host& host = local.world().Create("Host").AddComponent<Host>(log);
        Time::SetTimeScale(scale);
        local.RunFrames(2);
        Frames next;
        Frames real;
        host.StartRoutine(RepeatNextFrame(&next, 3));
        host.StartRoutine(RepeatRealSeconds(&real, 0.25f, 2));
        local.RunFrames(40);
        EXPECT_EQ(next, (Frames{3, 4, 5}));
        EXPECT_EQ(real, (Frames{18, 34}));
    }
}

TEST_F(RoutineTest, AWaitBegunInUpdateIsLookedAtFromTheNextFrameOn) {
    Frames frames;
    h.world().Create("Starter").AddComponent<UpdateStarter>(frames, 4);
    h.RunFrames(6);
    // The routine starts in Update of frame 4, ahead of that frame's routine pass. That pass must
    // not resume it, or the list would read 4, 4.
    EXPECT_EQ(frames, (Frames{4, 5}));
}

TEST_F(RoutineTest, UntilResumesInTheFrameItsConditionTurnsTrue) {
    bool flag = false;
    int checks = 0;
    Host& host = MakeHost();
    host.gameObject().AddComponent<FlagSetter>(flag, 7);
    h.RunFrames(2);
    Frames frames;
    // The lambda captures nothing and takes pointers as parameters. Parameters are copied into the
    // coroutine, whereas captures would stay in the temporary lambda object, which is gone by the
    // time the routine resumes.
    host.StartRoutine([](Frames* out, bool* f, int* count) -> Routine {
        co_await Until{[f, count] {
            ++*count;
            return *f;
        }};
        out->push_back(Time::frameCount());
    }(&frames, &flag, &checks));
    h.RunFrames(10);
    EXPECT_EQ(frames, Frames{7});  // Update raised the flag before the routines of frame 7
    EXPECT_EQ(checks, 5);          // once a frame, frames 3 to 7
}

TEST_F(RoutineTest, AwaitingARoutineResumesInTheFrameItEndsWhereverTheSchedulerKeepsThem) {
    for (bool reseated : {false, true}) {
        SCOPED_TRACE(reseated ? "awaited ones seated ahead of their waiters" : "fresh scheduler");
        Harness local;
        Host& host = local.world().Create("Host").AddComponent<Host>(log);
        local.RunFrames(1);
        if (reseated) {
            // Stopped routines leave their places free in an order that hands the
            // later-started routines the earlier places.
            RoutineHandle placeholders[3];
            // Three placeholders match the three routines of AwaitChain at depth 2, so each of
            // those can take over a freed place.
            for (RoutineHandle& p : placeholders) p = host.StartRoutine(WithGuard(&log, "placeholder"));
            for (RoutineHandle p : placeholders) host.StopRoutine(p);
        }
        // Drops the "~placeholder" lines so that both passes compare against the same list.
        log.clear();
        host.StartRoutine(AwaitChain(&log, &host, 2));
        local.RunFrames(6);
        // Started on frame 1, the innermost waits through frames 2, 3 and 4. Both waiters follow
        // within frame 4, innermost first; a scheduler making a single pass in seat order could
        // delay one of them by a frame.
        EXPECT_EQ(log, (Lines{"innermost ends @4", "level 1 resumes @4", "level 2 resumes @4"}));
    }
}

TEST_F(RoutineTest, AwaitingAFinishedOrStoppedRoutineResumes) {
    Host& host = MakeHost();
    h.RunFrames(1);
    const RoutineHandle done = host.StartRoutine(Record(&log, "quick", 0));
    EXPECT_FALSE(host.IsRunning(done));
    // The handle is already finished here, yet awaiting it still yields once: the waiter started
    // on frame 1 resumes on frame 2.
    host.StartRoutine(AwaitHandle(&log, done));
    h.RunFrames(1);
    EXPECT_EQ(log, (Lines{"quick begins @1", "quick ends @1", "waiter resumes @2"}));

    log.clear();
    const RoutineHandle endless = host.StartRoutine(WithGuard(&log, "endless"));
    host.StartRoutine(AwaitHandle(&log, endless));
    h.RunFrames(2);
    host.StopRoutine(endless);
    h.RunFrames(2);
    EXPECT_EQ(log, (Lines{"~endless", "waiter resumes @5"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    Host& host = MakeHost();
    h.RunFrames(1);
    const RoutineHandle byValue = host.StartRoutine(host.Loop());
    const RoutineHandle byName = host.StartRoutine("Loop");
    EXPECT_TRUE(host.IsRunning(byName));
    h.RunFrames(1);
    log.clear();

    // By name stops only what was started by name.
    host.StopRoutine(Name("Loop"));
    EXPECT_FALSE(host.IsRunning(byName));
    EXPECT_TRUE(host.IsRunning(byValue));
    EXPECT_EQ(log, Lines{"~Loop"});
    h.RunFrames(1);
    EXPECT_EQ(log, (Lines{"~Loop", "Loop @3"}));

    log.clear();
    host.StopRoutine(byValue);
    EXPECT_FALSE(host.IsRunning(byValue));
    h.RunFrames(1);
    EXPECT_EQ(log, Lines{"~Loop"});

    log.clear();
    host.StartRoutine(host.Loop());
    host.StartRoutine("Blink", 1.0f);
    host.StopAllRoutines();
    h.RunFrames(100);
    // StopAllRoutines ends both kinds. Blink has no Guard, so its end shows only in the absence of
    // further lines over 100 frames, which would be long enough for its one-second wait to end.
    EXPECT_EQ(log, (Lines{"Loop @4", "Blink 1.000000 @4", "~Loop"}));
}

TEST_F(RoutineTest, AStaleHandleDoesNotReachTheRoutineThatTookItsPlace) {
    Host& host = MakeHost();
    const RoutineHandle old = host.StartRoutine(WithGuard(&log, "old"));
    host.StopRoutine(old);
    // Started right after the stop, so it may be given the place `old` had. The old handle must
    // then neither report it as running nor stop it.
    const RoutineHandle fresh = host.StartRoutine(WithGuard(&log, "fresh"));
    EXPECT_FALSE(host.IsRunning(old));
    host.StopRoutine(old);
    EXPECT_TRUE(host.IsRunning(fresh));
    EXPECT_EQ(log, Lines{"~old"});
}

TEST_F(RoutineTest, ARoutineStartedByNameGetsItsArgument) {
    Host& host = MakeHost();
    h.SetFrameTime(1.0f / 64);
    const RoutineHandle handle = host.StartRoutine("Blink", 0.25f);
    EXPECT_TRUE(host.IsRunning(handle));
    h.RunFrames(32);
    EXPECT_EQ(log, (Lines{"Blink 0.250000 @0", "Blink @16", "Blink @32"}));

    // An int is taken for a float parameter, as in messages; a wrong type is refused.
    log.clear();
    // The earlier Blink is still waiting, but no frame runs from here on, so it can't add lines to
    // the log.
    EXPECT_TRUE(host.StartRoutine("Blink", 1));
    EXPECT_EQ(log, Lines{"Blink 1.000000 @32"});
    EXPECT_FALSE(host.StartRoutine("Blink", "fast"));
    EXPECT_FALSE(host.StartRoutine("NoSuchRoutine"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "NoSuchRoutine"));

    // A plain method is not a routine: it is refused without being called.
    log.clear();
    EXPECT_FALSE(host.StartRoutine("Ping"));
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsSegmentAndNeverResumes) {
    const StopFromInside ways[] = {StopFromInside::Handle, StopFromInside::Name, StopFromInside::All,
                                   StopFromInside::DeactivateObject};
    for (StopFromInside way : ways) {
        SCOPED_TRACE(static_cast<int>(way));
        log.clear();
        Host& host = MakeHost();
        // `self` must be set before the next frame, when the routine reads it.
        host.self = host.StartRoutine("StopsItself", static_cast<int>(way));
        h.RunFrames(5);
        EXPECT_EQ(log, (Lines{"rest of the segment", "~self"}));
        EXPECT_FALSE(host.IsRunning(host.self));
    }
}

TEST_F(RoutineTest, ARoutineThatStopsAllInItsFirstSegmentNeverRuns) {
    Host& host = MakeHost();
    // StopAllRoutines is called while StartRoutine is still running this first segment, so the
    // stop must reach a routine whose handle the caller doesn't have yet. The segment finishes,
    // and the Guard goes at the first co_await.
    const RoutineHandle handle = host.StartRoutine([](Lines* out, Host* owner) -> Routine {
        Guard guard(out, "early");
        owner->StopAllRoutines();
        out->push_back("first segment");
        co_await NextFrame{};
        out->push_back("second segment");
    }(&log, &host));
    EXPECT_FALSE(host.IsRunning(handle));
    h.RunFrames(3);
    EXPECT_EQ(log, (Lines{"first segment", "~early"}));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesForGoodButDisablingDoesNot) {
    Host& host = MakeHost();
    host.StartRoutine(host.Loop());
    h.RunFrames(1);
    host.SetEnabled(false);
    h.RunFrames(1);
    EXPECT_EQ(log, (Lines{"Loop @0", "Loop @1", "Loop @2"}));

    host.SetEnabled(true);
    host.gameObject().SetActive(false);
    // The stop happens inside SetActive, with no frame in between. The same line is still last
    // three frames after reactivation, so the routine was not resumed.
    EXPECT_EQ(log.back(), "~Loop");
    host.gameObject().SetActive(true);
    h.RunFrames(3);
    EXPECT_EQ(log.back(), "~Loop");

    // A parent switched off stops its children's routines too.
    log.clear();
    GameObject& parent = h.world().Create("Parent");
    Host& child = h.world().Create("Child", &parent.transform()).AddComponent<Host>(log);
    child.StartRoutine(WithGuard(&log, "child"));
    parent.SetActive(false);
    EXPECT_EQ(log, Lines{"~child"});
}

TEST_F(RoutineTest, DestroyingStopsRoutinesAndRunsTheirLocalsDestructors) {
    Host& host = MakeHost();
    GameObject& target = h.world().Create("Target");
    Host& watcher = MakeHost("Watcher");
    watcher.StartRoutine(WatchTarget(&log, Ref<GameObject>(target)));
    host.StartRoutine(WithGuard(&log, "host"));
    Host& second = host.gameObject().AddComponent<Host>(log);
    second.StartRoutine(WithGuard(&log, "component"));
    h.RunFrames(2);
    EXPECT_TRUE(log.empty());

    // The component alone first: its object's other routines go on.
    Destroy(second);
    h.RunFrames(1);
    EXPECT_EQ(log, Lines{"~component"});

    Destroy(target);
    Destroy(host.gameObject());
    EXPECT_EQ(log, Lines{"~component"});  // deferred to the end of the frame
    h.RunFrames(1);
    // The watcher's turn in frame 4 comes before the end-of-frame destruction, so it still sees
    // the target and adds nothing yet. It notices on frame 5.
    EXPECT_EQ(log, (Lines{"~component", "~host"}));
    h.RunFrames(1);
    EXPECT_EQ(log, (Lines{"~component", "~host", "target gone @5"}));
}

TEST_F(RoutineTest, StartRoutineOnAnInactiveObjectIsRefused) {
    Host& host = MakeHost();
    host.gameObject().SetActive(false);
    // Calling Loop() creates the coroutine without running its body. Once refused, it is dropped
    // before its Guard exists, so not even "~Loop" is written.
    EXPECT_FALSE(host.StartRoutine(host.Loop()));
    EXPECT_FALSE(host.StartRoutine("Loop"));
    EXPECT_FALSE(host.StartRoutine("Ping"));
    h.RunFrames(2);
    host.gameObject().SetActive(true);
    h.RunFrames(2);
    // Nothing ran: not the body, not the plain method.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineThatThrewIt) {
    Host& host = MakeHost();
    h.RunFrames(1);
    host.StartRoutine(host.Loop());
    const RoutineHandle thrower = host.StartRoutine(Throwing(&log, 2));
    // Throws inside StartRoutine, which still returns normally to the test with a handle that
    // isn't running.
    const RoutineHandle early = host.StartRoutine(Throwing(&log, 0));
    EXPECT_FALSE(host.IsRunning(early));
    h.RunFrames(3);
    EXPECT_FALSE(host.IsRunning(thrower));
    // The first "~Throwing" comes from `early` on frame 1. The second comes from `thrower`, which
    // waits through frames 2 and 3 and throws after Loop has had its turn in frame 3; Loop carries
    // on in frame 4.
    EXPECT_EQ(log, (Lines{"Loop @1", "~Throwing", "Loop @2", "Loop @3", "~Throwing", "Loop @4"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "the wing fell off"));
}

}  // namespace
