/*
 * Checks the clock that behaviours see and the order of the phases in a frame. One behaviour
 * samples the clock in its Update and can change the time scale on a chosen frame; another writes
 * its callbacks, with the frame number, into a log held by the fixture. The tests run a harness
 * for a fixed number of frames and then compare the samples or the log. The time scale is set
 * through static calls, so the fixture puts it back to 1 after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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
using Lines = std::vector<std::string>;

// The member order must match the braced list in Clockwatcher's Update, which fills them by
// position.
struct Sample {
    std::uint64_t frame;
    float deltaTime;
    float unscaledDeltaTime;
    float time;
    float unscaledTime;
};

// Reads the clock in its Update; may change the time scale on one frame.
class Clockwatcher : public Behaviour {
public:
    void Update() override {
        samples.push_back(
            {Time::frameCount(), Time::deltaTime(), Time::unscaledDeltaTime(), Time::time(), Time::unscaledTime()});
        // Comes after the sample, so this frame's sample holds the values from before the change.
        if (Time::frameCount() == scaleChangeFrame) Time::SetTimeScale(scaleChange);
    }
    std::vector<Sample> samples;
    // Frames count from 1, so the default 0 matches none of them.
    std::uint64_t scaleChangeFrame = 0;
    float scaleChange = 1.0f;
};

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Log::SetEcho(true);
    }

    Lines log;
    Harness h;
};

TEST_F(TimeTest, DeltaTimeIsTheFrameTimesTheScaleAndUnscaledTimeFollowsTheDevice) {
    const float scales[] = {1.0f, 0.1f, 0.01f, 0.0f, 0.5f, 2.0f, 1.3f};
    for (float frame : {1.0f / 60, 1.0f / 64}) {
        for (float scale : scales) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", scale " << scale);
            Harness local;
            local.SetFrameTime(frame);
            Clockwatcher& watcher = local.world().Create("Watcher").AddComponent<Clockwatcher>();
            local.RunFrames(3);
            Time::SetTimeScale(scale);
            EXPECT_EQ(Time::timeScale(), scale);
            local.RunFrames(10);
            ASSERT_EQ(watcher.samples.size(), 13u);
            // Index 2 is the last frame before the new scale, so exactly ten scaled frames lie
            // between it and the final sample. At 1/64 and scale 0.5 that is 0.078125 s scaled and
            // 0.15625 s unscaled.
            const Sample& before = watcher.samples[2];
            for (std::size_t i = 3; i < 13; ++i) {
                const Sample& s = watcher.samples[i];
                EXPECT_EQ(s.deltaTime, frame * scale);
                EXPECT_EQ(s.unscaledDeltaTime, frame);
            }
            const Sample& after = watcher.samples.back();
            EXPECT_NEAR(after.time - before.time, 10.0 * frame * scale, 1e-6);
            EXPECT_NEAR(after.unscaledTime - before.unscaledTime, 10.0 * frame, 1e-6);
        }
    }
}

TEST_F(TimeTest, FrameCountAdvancesByOneEachFrameAlsoInPause) {
    Clockwatcher& watcher = h.world().Create("Watcher").AddComponent<Clockwatcher>();
    h.RunFrames(2);
    Time::SetTimeScale(0.0f);
    h.RunFrames(2);
    ASSERT_EQ(watcher.samples.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(watcher.samples[i].frame, i + 1);
    EXPECT_EQ(Time::frameCount(), 4u);
    EXPECT_EQ(watcher.samples[3].time, watcher.samples[1].time);
}

TEST_F(TimeTest, ANegativeScaleIsTakenAsZero) {
    using Limits = std::numeric_limits<float>;
    // NaN compares false with everything, so a plain test for below zero would let it through.
    for (float scale : {-1.0f, -0.001f, -Limits::infinity(), Limits::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        Log::Clear();
        // Back to 1 first, or the 0 checked below could be left over from the round before.
        Time::SetTimeScale(1.0f);
        Clockwatcher& watcher = h.world().Create("Watcher").AddComponent<Clockwatcher>();
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "time scale"));
        const float before = Time::time();
        h.RunFrames(3);
        ASSERT_FALSE(watcher.samples.empty());
        EXPECT_EQ(watcher.samples.back().deltaTime, 0.0f);
        EXPECT_EQ(Time::time(), before);
    }
}

TEST_F(TimeTest, AScaleSetDuringAFrameCountsFromTheNextFrame) {
    h.SetFrameTime(1.0f / 64);
    Clockwatcher& watcher = h.world().Create("Watcher").AddComponent<Clockwatcher>();
    watcher.scaleChangeFrame = 3;
    watcher.scaleChange = 0.0f;
    h.RunFrames(5);
    ASSERT_EQ(watcher.samples.size(), 5u);
    EXPECT_EQ(watcher.samples[2].deltaTime, 1.0f / 64);
    EXPECT_EQ(watcher.samples[3].deltaTime, 0.0f);
    // Three frames at 1/64 and two at 0 give 3/64. These values are exact in float, so the
    // equality check holds.
    EXPECT_EQ(watcher.samples[4].time, 3.0f / 64);
}

// Writes each phase of the frame it takes part in.
class PhaseLogger : public Behaviour {
public:
    PhaseLogger(Lines& log, std::string label) : log_(&log), label_(std::move(label)) {}
    static void Methods(MethodTable<PhaseLogger>& table) { table.Add("Delayed", &PhaseLogger::Delayed); }

    void Start() override {
        Write("Start");
        Invoke("Delayed", 0.0f);
        StartRoutine(EveryFrame());
    }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void Delayed() {
        Write("Delayed");
        // Asked for from within the delayed phase, the next call waits for the next frame; if it
        // ran in the same pass, that pass would never end.
        Invoke("Delayed", 0.0f);
    }
    Routine EveryFrame() {
        for (;;) {
            Write("Routine");
            // The first segment has already run inside StartRoutine, so the routine phase of frame
            // 1 writes nothing and the next Routine line comes in frame 2.
            co_await NextFrame{};
        }
    }

private:
    void Write(const std::string& phase) {
        log_->push_back(std::to_string(Time::frameCount()) + " " + label_ + " " + phase);
    }

    Lines* log_;
    std::string label_;
};

TEST_F(TimeTest, AFrameRunsUpdateThenDelayedCallsThenRoutinesThenLateUpdate) {
    h.world().Create("A").AddComponent<PhaseLogger>(log, "A");
    h.world().Create("B").AddComponent<PhaseLogger>(log, "B");
    h.RunFrames(2);
    const Lines expected = {
        // Start runs first; a routine started there runs its first segment inside it.
        "1 A Start", "1 A Routine", "1 B Start", "1 B Routine",
        "1 A Update", "1 B Update",
        "1 A Delayed", "1 B Delayed",
        "1 A LateUpdate", "1 B LateUpdate",
        "2 A Update", "2 B Update",
        "2 A Delayed", "2 B Delayed",
        "2 A Routine", "2 B Routine",
        "2 A LateUpdate", "2 B LateUpdate",
    };
    EXPECT_EQ(log, expected);
}

}  // namespace
