/*
 * Checks calls that a component schedules by method name: when they run, repeat, are cancelled, or
 * fail. Tests call Invoke or InvokeRepeating on a Caller, let a Harness advance frames, then
 * compare the frame numbers or text lines the Caller recorded with exact lists. Where the
 * fixture's own frame length is kept, the expected numbers match 60 frames a second, so a delay of
 * 0.1 s lands on frame 6. Time scale and log are reached through static calls, so the fixture sets
 * them up and puts them back around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Time.h"

namespace {

using namespace platform;
using Frames = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

// Its delayed methods write the frame they ran on.
class Caller : public Behaviour {
public:
    // Ties the strings given to Invoke to member functions. A new delayed method needs an entry
    // here, since a name without one, such as "Missing" in the last test, ends in a logged error.
    static void Methods(MethodTable<Caller>& table) {
        table.Add("Tick", &Caller::Tick)
            .Add("Other", &Caller::Other)
            .Add("Again", &Caller::Again)
            .Add("StopTicking", &Caller::StopTicking)
            .Add("QueueLater", &Caller::QueueLater)
            .Add("CancelLater", &Caller::CancelLater)
            .Add("Later", &Caller::Later)
            .Add("Steps", &Caller::Steps)
            .Add("NeedsInt", &Caller::NeedsInt);
    }

    void Tick() { ticks.push_back(Time::frameCount()); }
    void Other() { others.push_back(Time::frameCount()); }
    // Calls itself again with no delay.
    void Again() {
        // Recorded before the size check, so the fifth run is stored and then queues nothing: five
        // entries in all.
        ticks.push_back(Time::frameCount());
        if (ticks.size() < 5) Invoke("Again", 0.0f);
    }
    void StopTicking() {
        ticks.push_back(Time::frameCount());
        // Cancels from inside the repeating call itself, on its third run, so a fourth entry would
        // show that the cancel came too late.
        if (ticks.size() == 3) CancelInvoke("StopTicking");
    }
    // Asks straight after queuing, within the same call, so the line shows whether a call made
    // while due calls are being run is visible at once.
    void QueueLater() {
        Invoke("Later", laterDelay);
        log.push_back(IsInvoking("Later") ? "queued, invoking" : "queued, not invoking");
    }
    void CancelLater() {
        log.push_back(IsInvoking("Later") ? "before cancel, invoking" : "before cancel, not invoking");
        CancelInvoke("Later");
        log.push_back(IsInvoking("Later") ? "after cancel, invoking" : "after cancel, not invoking");
    }
    void Later() { log.push_back("Later @" + std::to_string(Time::frameCount())); }
    // A coroutine: each pass logs its step and then gives up control until the next frame, so
    // three steps cover three consecutive frames.
    Routine Steps() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("step " + std::to_string(i) + " @" + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    // Registered but takes an argument, which a delayed call has no way to supply.
    void NeedsInt(int) { log.push_back("NeedsInt"); }

    // Read when QueueLater runs, not when it is scheduled, so a test must set it before the frames
    // advance.
    float laterDelay = 0.0f;
    Frames ticks;
    Frames others;
    Lines log;
};

class InvokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The harness member is built before SetUp runs, so this also drops anything logged during
        // its construction.
        Log::Clear();
    }
    void TearDown() override {
        // Tests change the scale and leave it changed; without this reset the next test's delays
        // would be counted at the wrong speed.
        Time::SetTimeScale(1.0f);
        Log::SetEcho(true);
    }

    Caller& MakeCaller(const std::string& name = "Caller") { return h.world().Create(name).AddComponent<Caller>(); }

    Harness h;
};

// The frame on which a call due at `due` runs, with frames of `frame` seconds
// from time 0; a due time that falls on a frame boundary may go either way.
struct Expected {
    std::uint64_t frame;
    bool onBoundary;
};
// Divides in double and rounds up: 0.26 s at 1/64 s a frame is 16.64 frames, so frame 17. Within a
// millionth of a whole number the result is marked as a boundary, because float error could push
// the call to either side.
Expected FrameFor(double due, float frame) {
    const double frames = due / static_cast<double>(frame);
    const double nearest = std::round(frames);
    if (std::abs(frames - nearest) < 1e-6) return {static_cast<std::uint64_t>(nearest), true};
    return {static_cast<std::uint64_t>(std::ceil(frames)), false};
}

TEST_F(InvokeTest, ACallIsDueOnTheFirstFrameWhoseGameTimeReachesIt) {
    struct Case {
        float frame;
        float scale;
        float delay;
        std::uint64_t expected;
    };
    // Expected frame is delay / (frame * scale), rounded up: 0.25 s at 1/64 s and scale 0.1 gives
    // 160. Zero and negative delays give 1, as the next frame is the earliest a call can run.
    const Case cases[] = {
        {1.0f / 64, 1.0f, 0.25f, 16}, {1.0f / 64, 1.0f, 0.26f, 17}, {1.0f / 64, 1.0f, 0.0f, 1},
        {1.0f / 64, 1.0f, -1.0f, 1},  {1.0f / 64, 0.5f, 0.25f, 32}, {1.0f / 64, 0.1f, 0.25f, 160},
        {1.0f / 60, 1.0f, 0.5f, 30},  {1.0f / 60, 1.0f, 0.51f, 31}, {1.0f / 60, 2.0f, 1.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", scale " << c.scale << ", delay " << c.delay);
        Harness local;
        local.SetFrameTime(c.frame);
        Time::SetTimeScale(c.scale);
        Caller& caller = local.world().Create("Caller").AddComponent<Caller>();
        caller.Invoke("Tick", c.delay);
        EXPECT_TRUE(caller.IsInvoking("Tick"));
        // The 40 extra frames would expose a call that ran a second time.
        local.RunFrames(static_cast<int>(c.expected) + 40);
        EXPECT_EQ(caller.ticks, Frames{c.expected});
        EXPECT_FALSE(caller.IsInvoking("Tick"));
    }
}

TEST_F(InvokeTest, ARepeatingCallFallsDueAtFirstPlusKTimesRateWithoutDrift) {
    struct Case {
        float first;
        float rate;
        float frame;
        float seconds;
        std::size_t calls;
    };
    // The count is the number of k with first + k * rate inside the run: for 0.07 the last is 142
    // * 0.07 = 9.94 s, and the next, 10.01 s, is too late, hence 143.
    const Case cases[] = {
        {0.05f, 0.1f, 1.0f / 60, 10.0f, 100},   // every due time sits on a frame boundary
        {0.0f, 0.07f, 1.0f / 60, 10.0f, 143},   // 4.2 frames apart
        {0.3f, 0.0333f, 1.0f / 60, 10.0f, 292},  // just under two frames apart
        {0.02f, 0.01f, 1.0f / 60, 10.0f, 999},  // shorter than a frame: some frames make two calls
        {1.0f, 0.25f, 1.0f / 64, 10.0f, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", rate " << c.rate);
        Harness local;
        local.SetFrameTime(c.frame);
        Caller& caller = local.world().Create("Caller").AddComponent<Caller>();
        caller.InvokeRepeating("Tick", c.first, c.rate);
        local.Run(c.seconds);
        // A last call due exactly at the end of the run may fall either side.
        const Expected last = FrameFor(c.first + static_cast<double>(c.calls - 1) * c.rate, c.frame);
        const bool lastOnTheEdge = last.onBoundary && last.frame == Time::frameCount();
        // An assertion rather than an expectation, so a wrong count stops the test before the
        // calls are compared one by one. One call fewer passes only when the last is due on the
        // run's final frame.
        ASSERT_TRUE(caller.ticks.size() == c.calls || (lastOnTheEdge && caller.ticks.size() == c.calls - 1))
            << caller.ticks.size() << " calls";
        for (std::size_t k = 0; k < caller.ticks.size(); ++k) {
            // Computed afresh from k instead of adding up rates, so accumulated error in the
            // scheduler would show as a growing gap. A first delay of 0 gives frame 0 on a
            // boundary, and the actual frame 1 passes as e.frame + 1.
            const Expected e = FrameFor(c.first + static_cast<double>(k) * c.rate, c.frame);
            const std::uint64_t got = caller.ticks[k];
            ASSERT_TRUE(got == e.frame || (e.onBoundary && got == e.frame + 1))
                << "call " << k << " on frame " << got << ", expected " << e.frame;
        }
        EXPECT_TRUE(caller.IsInvoking("Tick"));
    }
}

TEST_F(InvokeTest, ADueCallRunsOnASwitchedOffObjectButDiesWithItsObject) {
    Caller& off = MakeCaller("Off");
    Caller& disabled = MakeCaller("Disabled");
    Caller& doomed = MakeCaller("Doomed");
    Caller& lonely = MakeCaller("Lonely");
    // Taken while the component still exists, because lonely must not be used once its destruction
    // has gone through.
    GameObject& lonelyObject = lonely.gameObject();
    for (Caller* c : {&off, &disabled, &doomed, &lonely}) c->Invoke("Tick", 0.1f);
    off.InvokeRepeating("Other", 0.025f, 0.05f);
    off.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    Destroy(doomed.gameObject());
    Destroy(lonely);  // the component alone
    h.Run(1.0f);
    EXPECT_EQ(off.ticks, Frames{6});
    // Due at 0.025 + k * 0.05 s: k = 19 gives 0.975 s and k = 20 falls past the one-second run, so
    // 20 calls.
    EXPECT_EQ(off.others.size(), 20u);
    EXPECT_EQ(disabled.ticks, Frames{6});
    EXPECT_EQ(lonelyObject.componentCount(), 0u);
    // The calls lost with their objects must vanish silently, with no warning or error.
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(InvokeTest, CancelInvokeAndIsInvoking) {
    Caller& caller = MakeCaller();
    Caller& neighbour = MakeCaller("Neighbour");
    EXPECT_FALSE(caller.IsInvoking());
    caller.Invoke("Tick", 0.5f);
    caller.InvokeRepeating("Other", 0.1f, 0.1f);
    neighbour.Invoke("Tick", 0.5f);
    EXPECT_TRUE(caller.IsInvoking());
    EXPECT_TRUE(caller.IsInvoking("Tick"));
    EXPECT_FALSE(caller.IsInvoking("Again"));

    caller.CancelInvoke("Tick");
    EXPECT_FALSE(caller.IsInvoking("Tick"));
    EXPECT_TRUE(caller.IsInvoking("Other"));
    EXPECT_TRUE(caller.IsInvoking());
    h.Run(0.25f);
    // 0.25 s is 15 frames, enough for the calls at 0.1 s and 0.2 s but not for the one at 0.3 s.
    EXPECT_EQ(caller.others, (Frames{6, 12}));

    caller.CancelInvoke();
    EXPECT_FALSE(caller.IsInvoking());
    EXPECT_TRUE(neighbour.IsInvoking("Tick"));  // another component's calls are its own
    h.Run(1.0f);
    EXPECT_TRUE(caller.ticks.empty());
    EXPECT_EQ(caller.others, (Frames{6, 12}));
    EXPECT_EQ(neighbour.ticks, Frames{30});
}

TEST_F(InvokeTest, ARepeatingCallMayCancelItself) {
    Caller& caller = MakeCaller();
    caller.InvokeRepeating("StopTicking", 0.0f, 0.1f);
    h.Run(2.0f);
    // Due at 0, 0.1 and 0.2 s. The zero delay waits for frame 1, yet later calls still count from
    // 0, giving 6 and not 7.
    EXPECT_EQ(caller.ticks, (Frames{1, 6, 12}));
    EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(InvokeTest, AnInvokeMadeByADelayedCallWithNoDelayRunsOnTheNextFrame) {
    Caller& caller = MakeCaller();
    h.RunFrames(2);
    caller.Invoke("Again", 0.0f);
    h.RunFrames(10);
    // Queued after frame 2, so it first runs on 3. One frame between entries shows that a
    // zero-delay call does not run again within the frame that queued it.
    EXPECT_EQ(caller.ticks, (Frames{3, 4, 5, 6, 7}));
}

TEST_F(InvokeTest, ACallQueuedByAnotherDueCallCanBeSeenAndCancelledInTheSameFrame) {
    // A delay already past puts the new call ahead of the other due ones.
    for (float delay : {0.0f, -0.5f}) {
        SCOPED_TRACE(delay);
        Caller& caller = MakeCaller();
        caller.laterDelay = delay;
        caller.Invoke("QueueLater", 0.1f);
        caller.Invoke("CancelLater", 0.1f);
        h.Run(1.0f);
        // No "Later @" line may appear: even with delay -0.5, due before CancelLater, the new call
        // must not run ahead of it in this frame.
        EXPECT_EQ(caller.log, (Lines{"queued, invoking", "before cancel, invoking", "after cancel, not invoking"}));
    }
}

TEST_F(InvokeTest, TimeScaleZeroHoldsDelayedCallsAndASlowScaleSlowsThem) {
    h.SetFrameTime(1.0f / 64);
    Caller& caller = MakeCaller();
    caller.InvokeRepeating("Tick", 0.25f, 0.25f);
    h.RunFrames(16);
    EXPECT_EQ(caller.ticks, Frames{16});
    Time::SetTimeScale(0.0f);
    h.RunFrames(1000);
    EXPECT_EQ(caller.ticks, Frames{16});
    Time::SetTimeScale(0.5f);
    caller.Invoke("Other", 0.125f);  // counted from game time, which the pause held back
    h.RunFrames(64);
    // At half speed a frame adds 1/128 s, so the 0.25 s to the next call takes 32 frames: 1016 +
    // 32 = 1048, then 1080. Other needs 0.125 s, or 16 frames, hence 1032.
    EXPECT_EQ(caller.ticks, (Frames{16, 1048, 1080}));
    EXPECT_EQ(caller.others, Frames{1032});
}

TEST_F(InvokeTest, ARateOfZeroOrLessRunsOnceWithAWarning) {
    for (float rate : {0.0f, -0.5f}) {
        SCOPED_TRACE(rate);
        // Otherwise the warning from the first rate would satisfy the check for the second.
        Log::Clear();
        Caller& caller = MakeCaller();
        caller.InvokeRepeating("Tick", 0.1f, rate);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Tick"));
        // The harness is shared by both passes, so the second does not begin at frame 0 and its
        // result is measured from here.
        const std::uint64_t start = Time::frameCount();
        h.Run(1.0f);
        EXPECT_EQ(caller.ticks, Frames{start + 6});
        EXPECT_FALSE(caller.IsInvoking());
    }
}

TEST_F(InvokeTest, ADelayedRoutineMethodStartsAsARoutine) {
    Caller& caller = MakeCaller();
    caller.Invoke("Steps", 0.05f);
    h.RunFrames(6);
    // The 0.05 s delay applies only to the start, on frame 3; after that the routine advances by
    // its own waits.
    EXPECT_EQ(caller.log, (Lines{"step 0 @3", "step 1 @4", "step 2 @5"}));
}

TEST_F(InvokeTest, AMethodItCannotCallIsAnError) {
    Caller& caller = MakeCaller();
    caller.Invoke("Missing", 0.0f);
    caller.Invoke("NeedsInt", 0.0f);
    h.RunFrames(2);
    EXPECT_TRUE(caller.log.empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Missing"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "NeedsInt"));
}

}  // namespace
