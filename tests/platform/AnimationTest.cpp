/*
 * Exercises clip playback from the bottom up: curve evaluation first, then the arithmetic that
 * moves a clip's time, then whole scenes in which an Animation plays clips on an object. The scene
 * tests build their objects and clips in a setup callback, run a counted number of fixed-length
 * frames, and compare positions, component fields and event lines with values worked out from the
 * frame count. A Recorder on the animated object receives the clip events and logs them as
 * label@frame, so "mid@32" means the 32nd frame run. Handlers hung on the recorder's onMark act on
 * the animation while it is stepping, which is how the re-entrant cases are reached.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/ClipStep.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "tests/platform/ClipProbes.h"

namespace {

using namespace platform;
using gwtest::Backdrop;
using gwtest::Fader;
using gwtest::Glow;
using gwtest::Recorder;
using gwtest::Tint;
using Lines = std::vector<std::string>;

// Frames of 1/64 s add up exactly, so clip times land on their keys.
constexpr float kFrame = 1.0f / 64.0f;

// 1 s; x runs from 0 to 64, one unit a frame; "start" at 0, "mid" at 0.5, "end" at 1.
std::shared_ptr<AnimationClip> Slide(WrapMode mode = WrapMode::Once) {
    // At 1/64 s a frame the clip takes 64 frames, so x equals the number of frames played at speed
    // 1. Many expectations below rest on this: after 10 frames x is 10, and "mid" fires on frame
    // 32.
    auto clip = std::make_shared<AnimationClip>("Slide", 1.0f, mode);
    clip->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 1, 64))
        .AddEvent(0.0f, "Mark", std::string("start"))
        .AddEvent(0.5f, "Mark", std::string("mid"))
        .AddEvent(1.0f, "Mark", std::string("end"));
    return clip;
}

// 0.5 s; y runs from 0 to 32.
std::shared_ptr<AnimationClip> Rise() {
    // Rise moves y at the same 64 units a second as Slide moves x, so y too counts frames played.
    // Driving another axis lets a test see that x is left alone once Rise takes over.
    auto clip = std::make_shared<AnimationClip>("Rise", 0.5f);
    clip->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0, 0, 0.5f, 32));
    return clip;
}

// 0.25 s; x runs from 0 to 16; "a" at 0, "b" at 0.125, "c" at 0.25.
std::shared_ptr<AnimationClip> Blink(WrapMode mode) {
    // 16 frames long at kFrame, with "b" on the 8th. The events sit on both ends and in the
    // middle, so a turn, a wrap and a clamp each show up in the log.
    auto clip = std::make_shared<AnimationClip>("Blink", 0.25f, mode);
    clip->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.25f, 16))
        .AddEvent(0.0f, "Mark", std::string("a"))
        .AddEvent(0.125f, "Mark", std::string("b"))
        .AddEvent(0.25f, "Mark", std::string("c"));
    return clip;
}

// A scene of one animated object "Box" (Recorder, Animation) with a child
// "Lamp" (Tint); `setup` gives the animation its clips before the scene wakes.
struct Stage {
    using Setup = std::function<void(GameObject& box, Animation& animation)>;

    // The frame time is set before the scene loads, and loading does not advance a clip: the first
    // RunFrames(1) puts Slide at x = 1 and fires "start@1".
    explicit Stage(Setup setup, float frame = kFrame) {
        h.SetFrameTime(frame);
        // The builder holds its own copy of `setup`. Lamp is made before `setup` runs, so a setup
        // callback may look it up and add components to it.
        h.engine().scenes().Add("Clips", 0, [setup](World& world) {
            GameObject& root = world.Create("Box");
            root.AddComponent<Recorder>();
            Animation& animation = root.AddComponent<Animation>();
            world.Create("Lamp", &root.transform()).AddComponent<Tint>();
            setup(root, animation);
        });
        h.LoadScene("Clips");
        box = GameObject::Find("Box");
    }

    Animation& animation() { return *box->GetComponent<Animation>(); }
    // The clip must be one the animation has. An unknown name logs an error and yields a detached
    // state, so a misspelt name here would change nothing on the real clip.
    AnimationState& state(Name clip) { return animation()[clip]; }
    Recorder& recorder() { return *box->GetComponent<Recorder>(); }
    const Lines& events() { return recorder().log; }
    float x() { return box->transform().localPosition().x; }
    float y() { return box->transform().localPosition().y; }
    // The path is relative to the box, as in "Lamp/Shade". The result of Find is dereferenced
    // unchecked, so the child must exist; it may be inactive, as Spark is in one test.
    GameObject& child(const char* path) { return box->transform().Find(path)->gameObject(); }

    // Declared before `box` so that it is built first and destroyed last: the Ref goes away while
    // the engine it refers into still exists.
    Harness h;
    Ref<GameObject> box;
};

class AnimationTest : public ::testing::Test {
protected:
    // The log is shared by all tests in the process. Clearing it keeps a Log::Contains check from
    // matching a message left by an earlier test, and echo is off because several tests provoke
    // errors on purpose.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
};

// ---------------------------------------------------------------- curves and clip time

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutsideThem) {
    // Between keys the value is linear: at 1.5, halfway from 10 down to 4, it is 7. Before the
    // first key and after the last, the end values hold, so -1 gives 0 and 5 gives 4.
    const AnimationCurve line{{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 4.0f}};
    // A stepped curve keeps a key's value right up to the next key and changes exactly on it: 0.49
    // still gives 1, 0.5 gives 0.
    const AnimationCurve steps = AnimationCurve::Steps({{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {&line, -1.0f, 0.0f}, {&line, 0.25f, 2.5f}, {&line, 1.0f, 10.0f}, {&line, 1.5f, 7.0f},
        {&line, 5.0f, 4.0f},  {&steps, 0.0f, 1.0f}, {&steps, 0.49f, 1.0f}, {&steps, 0.5f, 0.0f},
        {&steps, 0.99f, 0.0f}, {&steps, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.value) << "at " << c.time;
    }
    // A curve without keys is valid and evaluates to 0.
    EXPECT_EQ(AnimationCurve{}.Evaluate(1.0f), 0.0f);
    // Keys may be added in any order. Halfway between the two the value is 5, which needs them
    // sorted by time.
    AnimationCurve unsorted;
    unsorted.AddKey(1.0f, 10.0f);
    unsorted.AddKey(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(unsorted.Evaluate(0.5f), 5.0f);
}

// A player keeps the key it last started from; wherever time goes next
// (on a little, back, far off, outside the keys, onto keys that share a time)
// it gets the value a fresh evaluation gives, to the bit.
TEST(AnimationCurveTest, AKeptSegmentGivesTheFreshValueWhereverTimeGoes) {
    // Two keys share the time 0.3, so the curve jumps there from -2 to 5. The times below approach
    // 0.3 from both sides and land on it, which is where a kept segment could pick the wrong one
    // of the two.
    const AnimationCurve line{{0.0f, 0.0f}, {0.1f, 3.0f}, {0.3f, -2.0f}, {0.3f, 5.0f}, {0.7f, 1.0f}, {1.0f, 9.0f}};
    const AnimationCurve steps = AnimationCurve::Steps({{0.0f, 1.0f}, {0.25f, 0.0f}, {0.5f, 1.0f}, {0.75f, 0.0f}});
    const AnimationCurve two = AnimationCurve::Line(0.0f, 2.0f, 1.0f, 4.0f);
    const AnimationCurve one{{0.5f, 7.0f}};
    const float times[] = {0.0f,  0.05f, 0.1f,  0.15f, 0.29f, 0.3f,  0.31f, 0.6f,  0.99f, 1.0f,  1.5f,
                           0.98f, 0.72f, 0.3f,  0.2999f, 0.1f, 0.01f, -0.5f, 0.75f, 0.26f, 0.5f,  0.0f,
                           std::nanf(""), 0.4f, -0.0f, 0.65f};
    for (const AnimationCurve* curve : {&line, &steps, &two, &one}) {
        // One segment index is carried through the whole list of times, so each evaluation starts
        // from wherever the one before left it. It begins again at 0 for the next curve.
        std::uint32_t segment = 0;
        for (const float t : times) {
            const float kept = curve->Evaluate(t, segment);
            // Comparing bits rather than floats tells -0 from 0 and lets equal NaNs match, neither
            // of which a plain float comparison does.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept), std::bit_cast<std::uint32_t>(curve->Evaluate(t)))
                << "at " << t << " of a curve of " << curve->keys().size() << " keys";
        }
    }
    // A segment kept from a longer curve.
    std::uint32_t segment = 4;
    // Segment 4 lies past the end of this two-key curve, so the index must be checked before use.
    // The value is still the midpoint of 2 and 4.
    EXPECT_FLOAT_EQ(two.Evaluate(0.5f, segment), 3.0f);
    // A time that is no number holds the first key.
    EXPECT_EQ(line.Evaluate(std::nanf("")), 0.0f);
}

// Once finishes when a step would carry it past either end, and the time is clamped to that end;
// resting at 1 with a delta of 0 does not finish it. ClampForever clamps in the same way but never
// reports finishing in these cases.
TEST(ClipStepTest, KeepsTimeWithinTheWrapModesRange) {
    struct Case {
        WrapMode mode;
        float time;
        float delta;
        // The stored time and the time the curves are read at differ for PingPong. Its time runs
        // over two lengths and the second half is mirrored: 0.75 + 0.5 = 1.25 reads at 2 - 1.25 =
        // 0.75, and 1.75 + 0.5 = 2.25 wraps to 0.25.
        float newTime;
        float sampleTime;
        bool finished;
    };
    // Length 1 throughout.
    const Case cases[] = {
        {WrapMode::Once, 0.5f, 0.25f, 0.75f, 0.75f, false},
        {WrapMode::Once, 0.75f, 0.5f, 1.0f, 1.0f, true},
        {WrapMode::Once, 0.25f, -0.5f, 0.0f, 0.0f, true},
        {WrapMode::Once, 1.0f, 0.0f, 1.0f, 1.0f, false},
        {WrapMode::ClampForever, 0.75f, 0.5f, 1.0f, 1.0f, false},
        {WrapMode::Loop, 0.75f, 0.5f, 0.25f, 0.25f, false},
        {WrapMode::Loop, 0.25f, -0.5f, 0.75f, 0.75f, false},
        {WrapMode::Loop, 0.5f, 2.75f, 0.25f, 0.25f, false},
        {WrapMode::PingPong, 0.75f, 0.5f, 1.25f, 0.75f, false},
        {WrapMode::PingPong, 1.75f, 0.5f, 0.25f, 0.25f, false},
        {WrapMode::PingPong, 0.25f, -0.5f, 1.75f, 0.25f, false},
    };
    for (const Case& c : cases) {
        const ClipStep step = StepClipTime(c.mode, 1.0f, c.time, c.delta, false);
        EXPECT_FLOAT_EQ(step.time, c.newTime) << static_cast<int>(c.mode) << " from " << c.time << " by " << c.delta;
        EXPECT_FLOAT_EQ(step.sampleTime, c.sampleTime) << static_cast<int>(c.mode) << " from " << c.time;
        EXPECT_EQ(step.finished, c.finished) << static_cast<int>(c.mode) << " from " << c.time;
    }
}

TEST(ClipStepTest, AFrameOfManyRoundsReportsABoundedNumberOfSpans) {
    // 64 rounds of a 1/64 s loop in one step.
    const ClipStep step = StepClipTime(WrapMode::Loop, kFrame, 0.0f, 1.0f + kFrame / 2, true);
    // Spans are the stretches of clip time a step crossed, kept in storage of fixed size. A step
    // of 64.5 rounds has far more stretches to report than a usual frame, and the count must still
    // stay within kMaxSpans, or reading spans[spanCount - 1] below would run outside it.
    EXPECT_LE(step.spanCount, ClipStep::kMaxSpans);
    EXPECT_FLOAT_EQ(step.time, kFrame / 2);
    // The flag passed as the last argument marks a fresh start, where an event lying exactly on
    // the starting time has to fire. It shows up as includeFrom on the first span.
    EXPECT_TRUE(step.spans[0].includeFrom);
    // However many rounds went by, the last span ends at the new clip time: 64.5 rounds leave half
    // a frame. The next step can then carry on from there without a gap.
    EXPECT_EQ(step.spans[step.spanCount - 1].to, kFrame / 2);
}

// ---------------------------------------------------------------- events and wrap modes

TEST_F(AnimationTest, EventsFireWhereTheClipCrossesThemEitherWay) {
    struct Case {
        const char* name;
        WrapMode mode;
        float startNormalized;
        float speed;
        Lines events;  // over 40 frames of a 16-frame clip
        bool playing;
        float time;
        float x;
    };
    // The clip is 16 frames long, so 40 frames are two and a half rounds and a loop ends at 0.125
    // s with x = 8. An exact landing on the end fires "c" on frame 16, and the wrapped start "a"
    // follows on 17. PingPong fires its turning point once, then meets "b" again on 24. Once
    // rewinds its time to 0 but leaves x where the last frame put it, while ClampForever stays
    // playing at the end.
    const Case cases[] = {
        {"once", WrapMode::Once, 0, 1, {"a@1", "b@8", "c@16"}, false, 0, 16},
        {"once backwards", WrapMode::Once, 1, -1, {"c@1", "b@8", "a@16"}, false, 0, 0},
        {"loop",
         WrapMode::Loop,
         0,
         1,
         {"a@1", "b@8", "c@16", "a@17", "b@24", "c@32", "a@33", "b@40"},
         true,
         0.125f,
         8},
        {"loop backwards",
         WrapMode::Loop,
         1,
         -1,
         {"c@1", "b@8", "a@16", "c@17", "b@24", "a@32", "c@33", "b@40"},
         true,
         0.125f,
         8},
        {"ping-pong", WrapMode::PingPong, 0, 1, {"a@1", "b@8", "c@16", "b@24", "a@32", "b@40"}, true, 0.125f, 8},
        {"clamp forever", WrapMode::ClampForever, 0, 1, {"a@1", "b@8", "c@16"}, true, 0.25f, 16},
        {"clamp forever backwards", WrapMode::ClampForever, 1, -1, {"c@1", "b@8", "a@16"}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s([&](GameObject&, Animation& animation) {
            // With automatic play off, the clip is still idle when its state is changed below, and
            // Play is what starts it.
            animation.playAutomatically = false;
            animation.AddClip(Blink(c.mode));
        });
        // Time and speed go on the state before Play, which starts from them. Starting backwards
        // at normalized time 1 fires "c" on frame 1, since the starting point itself counts.
        s.state("Blink").SetNormalizedTime(c.startNormalized);
        s.state("Blink").speed = c.speed;
        s.animation().Play("Blink");
        s.h.RunFrames(40);
        EXPECT_EQ(s.events(), c.events);
        EXPECT_EQ(s.animation().IsPlaying("Blink"), c.playing);
        EXPECT_FLOAT_EQ(s.state("Blink").time, c.time);
        EXPECT_FLOAT_EQ(s.x(), c.x);
    }
}

TEST_F(AnimationTest, AFrameAcrossTheLoopPointFiresTheEndThenTheStart) {
    // 3/32 s frames do not divide the 0.25 s round.
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Blink(WrapMode::Loop)); }, 3.0f / 32.0f);
    // Clip times after the six frames are 3/32, 6/32, 1/32, 4/32, 7/32 and 2/32. Frames 3 and 6
    // pass 8/32, so they fire "c" and then "a" in one frame, in the order time crosses them. Frame
    // 4 lands exactly on "b", and frame 5 does not fire it again.
    s.h.RunFrames(6);
    EXPECT_EQ(s.events(), (Lines{"a@1", "b@2", "c@3", "a@3", "b@4", "c@6", "a@6"}));
}

TEST_F(AnimationTest, EventsPassTheirArgument) {
    Stage s([](GameObject& box, Animation& animation) {
        GameObject& lamp = box.transform().Find("Lamp")->gameObject();
        auto clip = std::make_shared<AnimationClip>("Args", 0.5f);
        // The four events share time 0 and carry an int, a float, an object reference and nothing.
        // They must fire in the order they were added, as the log compares whole lists.
        clip->AddEvent(0.0f, "Count", 3)
            .AddEvent(0.0f, "Scale", 0.5f)
            .AddEvent(0.0f, "Touch", Ref<GameObject>(lamp))
            .AddEvent(0.0f, "Nobody");
        animation.SetClip(clip);
    });
    // The first frame covers the clip's start, so events at time 0 fire in it. "Nobody" matches no
    // method on the box, which is reported as an error and adds no line to the recorder's log.
    s.h.RunFrames(1);
    EXPECT_EQ(s.events(), (Lines{"count 3", "scale 0.500000", "touch Lamp"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Nobody"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no receiver"));
}

TEST_F(AnimationTest, AnEventMethodReturningARoutineStartsItByName) {
    Stage s([](GameObject&, Animation& animation) {
        auto clip = std::make_shared<AnimationClip>("Waits", 1.0f);
        clip->AddEvent(0.0f, "Wait");
        animation.SetClip(clip);
    });
    // Three frames are well short of the 1 s clip, so the event fires once. The three lines
    // therefore come from the routine it started, one a frame.
    s.h.RunFrames(3);
    EXPECT_EQ(s.events().size(), 3u);
    // The routine runs on the recorder under the method's name, so it can be stopped by that name.
    // The clip itself is still playing, yet the log stays at three lines.
    s.recorder().StopRoutine("Wait");
    s.h.RunFrames(3);
    EXPECT_EQ(s.events().size(), 3u);
}

// ---------------------------------------------------------------- what clips drive

TEST_F(AnimationTest, CurvesDriveTransformColourAlphaEnabledAndActive) {
    Stage s([](GameObject& box, Animation& animation) {
        World& world = box.world();
        // A tilt about x that the clip does not animate. It has to survive while EulerZ is being
        // written.
        box.transform().SetLocalEulerAngles({30, 0, 0});
        GameObject& lamp = box.transform().Find("Lamp")->gameObject();
        lamp.AddComponent<Backdrop>();
        lamp.AddComponent<Glow>();
        // The child objects and components exist before the clip is set, each at the path the clip
        // uses for it.
        world.Create("Shade", &lamp.transform()).AddComponent<Fader>();
        world.Create("Spark", &box.transform());
        auto clip = std::make_shared<AnimationClip>("Show", 1.0f);
        // Paths are relative to the animated object, and the empty path is that object itself. The
        // optional last argument names the component class to write to, needed when several on one
        // object have the property. The "Missing/Child" track has no target, and the other tracks
        // must work regardless.
        clip->Animate("", AnimatedProperty::EulerZ, AnimationCurve::Line(0, 0, 1, 90))
            .Animate("", AnimatedProperty::ScaleY, AnimationCurve::Line(0, 1, 1, 3))
            .Animate("Lamp", AnimatedProperty::PositionZ, AnimationCurve::Line(0, 0, 1, -2))
            .Animate("Lamp", AnimatedProperty::ColorR, AnimationCurve::Line(0, 1, 1, 0))
            .Animate("Lamp", AnimatedProperty::ColorG, AnimationCurve::Line(0, 1, 1, 0), "Backdrop")
            .Animate("Lamp", AnimatedProperty::Alpha, AnimationCurve::Line(0, 1, 1, 0))
            .Animate("Lamp/Shade", AnimatedProperty::Alpha, AnimationCurve::Line(0, 1, 1, 0.5f))
            .Animate("Lamp", AnimatedProperty::Enabled, AnimationCurve::Steps({{0, 1}, {0.5f, 0}}), "Glow")
            .Animate("Spark", AnimatedProperty::Active, AnimationCurve::Steps({{0, 0}, {0.75f, 1}}))
            .Animate("Missing/Child", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 1, 1));
        animation.SetClip(clip);
    });
    GameObject& lamp = s.child("Lamp");
    // At 0.5 the straight curves are halfway: z 45, y scale 1 + 2 * 0.5 = 2, Shade's alpha 1 - 0.5
    // * 0.5 = 0.75. Glow's step to 0 sits exactly at 0.5, so it is already off, while Spark waits
    // for its key at 0.75.
    s.h.RunFrames(32);  // t = 0.5
    const Vector3 euler = s.box->transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 30.0f, 1e-3f);  // the clip turns z only
    EXPECT_NEAR(euler.z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.box->transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(lamp.transform().localPosition().z, -1.0f);
    EXPECT_FLOAT_EQ(lamp.GetComponent<Tint>()->color.r, 0.5f);
    EXPECT_FLOAT_EQ(lamp.GetComponent<Tint>()->color.g, 1.0f);  // green goes to the named class
    EXPECT_FLOAT_EQ(lamp.GetComponent<Backdrop>()->color.g, 0.5f);
    EXPECT_FLOAT_EQ(lamp.GetComponent<Tint>()->color.a, 0.5f);  // no alpha field: the colour fades
    EXPECT_FLOAT_EQ(s.child("Lamp/Shade").GetComponent<Fader>()->alpha, 0.75f);
    EXPECT_FALSE(lamp.GetComponent<Glow>()->enabled());
    EXPECT_FALSE(s.child("Spark").activeSelf());
    // 48 frames make 0.75, so z is 90 * 0.75 = 67.5. Spark was inactive until now, so a track must
    // still reach its target while that is switched off.
    s.h.RunFrames(16);  // t = 0.75
    EXPECT_TRUE(s.child("Spark").activeSelf());
    EXPECT_NEAR(s.box->transform().localEulerAngles().x, 30.0f, 1e-3f);
    EXPECT_NEAR(s.box->transform().localEulerAngles().z, 67.5f, 1e-3f);
}

TEST_F(AnimationTest, ACurveMaySwitchChildrenButNotTheAnimatedObjectOff) {
    Stage s([](GameObject&, Animation& animation) {
        auto clip = std::make_shared<AnimationClip>("Vanish", 0.5f);
        // An inactive object stops stepping its clips, so a clip that switched off its own object
        // could never switch it back on. This track is refused with a warning, and the position
        // track beside it goes on: 4 frames give x = 4.
        clip->Animate("", AnimatedProperty::Active, AnimationCurve::Steps({{0, 0}}))
            .Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.5f, 32));
        animation.SetClip(clip);
    });
    s.h.RunFrames(4);
    EXPECT_TRUE(s.box->activeSelf());
    EXPECT_FLOAT_EQ(s.x(), 4.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot switch the animated object itself off"));
}

TEST_F(AnimationTest, ClipsOverrideWhatUpdateWroteAndLateUpdateSeesTheClip) {
    // Writes x in Update and reads it in LateUpdate.
    class Pusher : public Behaviour {
    public:
        // Update runs before the animation phase, so the -100 written here is overwritten by the
        // clip in the same frame.
        void Update() override {
            Vector3 at = transform().localPosition();
            at.x = -100.0f;
            transform().SetLocalPosition(at);
        }
        // LateUpdate runs after the animation phase and reads the clip's value. The expected 1, 2,
        // 3 would contain -100 if either order were different.
        void LateUpdate() override { seen.push_back(transform().localPosition().x); }
        std::vector<float> seen;
    };
    Stage s([](GameObject& box, Animation& animation) {
        box.AddComponent<Pusher>();
        animation.SetClip(Slide());
    });
    s.h.RunFrames(3);
    EXPECT_EQ(s.box->GetComponent<Pusher>()->seen, (std::vector<float>{1, 2, 3}));
}

TEST_F(AnimationTest, ACopyPlaysOnItsOwnChildren) {
    Stage s([](GameObject&, Animation& animation) {
        animation.playAutomatically = false;
        auto clip = std::make_shared<AnimationClip>("Dim", 1.0f);
        clip->Animate("Lamp", AnimatedProperty::ColorB, AnimationCurve::Line(0, 1, 1, 0));
        animation.SetClip(clip);
    });
    // The copy brings its own Lamp, and its track must find that child rather than the original's.
    // After 32 frames the copy's blue is at 0.5, while the original, which was never played, keeps
    // 1.
    GameObject& copy = Instantiate(*s.box);
    copy.GetComponent<Animation>()->Play();
    s.h.RunFrames(32);
    EXPECT_FLOAT_EQ(copy.transform().Find("Lamp")->gameObject().GetComponent<Tint>()->color.b, 0.5f);
    EXPECT_FLOAT_EQ(s.child("Lamp").GetComponent<Tint>()->color.b, 1.0f);
    EXPECT_FALSE(s.animation().isPlaying());
}

// ---------------------------------------------------------------- play, queue, stop

TEST_F(AnimationTest, PlayOnAPlayingClipPlaysOnAndAnotherClipStopsAndRewindsIt) {
    // SetClip makes Slide the default clip, which starts by itself. AddClip only makes Rise
    // available by name.
    Stage s([](GameObject&, Animation& animation) {
        animation.SetClip(Slide());
        animation.AddClip(Rise());
    });
    s.h.RunFrames(10);
    // Play on a clip that is already playing returns true and changes nothing: the next frame
    // gives x = 11, and "start" is not fired a second time.
    EXPECT_TRUE(s.animation().Play("Slide"));
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 11.0f);
    EXPECT_EQ(s.events(), (Lines{"start@1"}));  // not started over

    // Starting Rise stops Slide and rewinds its state to 0, but does not put the object back: x
    // stays at 11 while y advances to 2.
    s.animation().Play("Rise");
    s.h.RunFrames(2);
    EXPECT_FALSE(s.animation().IsPlaying("Slide"));
    EXPECT_EQ(s.state("Slide").time, 0.0f);
    EXPECT_FLOAT_EQ(s.x(), 11.0f);  // left where it was
    EXPECT_FLOAT_EQ(s.y(), 2.0f);
    // An unknown clip name makes Play return false and log an error naming the clip.
    EXPECT_FALSE(s.animation().Play("Nothing"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Nothing"));
}

TEST_F(AnimationTest, PlayKeepsTheTimeAndSpeedSetOnTheStateBeforehand) {
    struct Case {
        const char* name;
        float normalizedTime;
        float speed;
        int frames;
        float x;
        Lines events;
    };
    // One frame from the middle gives x = 33 and fires "mid" because the start point counts. At
    // double speed 16 frames cover 32 units. At speed 0 the clip stays playing and still writes
    // its pose, so x becomes 0.25 * 64 = 16.
    const Case cases[] = {
        {"from the middle", 0.5f, 1.0f, 1, 33.0f, {"mid@1"}},
        {"twice as fast", 0.0f, 2.0f, 16, 32.0f, {"start@1", "mid@16"}},
        {"backwards from the end", 1.0f, -1.0f, 1, 63.0f, {"end@1"}},
        {"held at speed 0", 0.25f, 0.0f, 10, 16.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s([](GameObject&, Animation& animation) {
            animation.playAutomatically = false;
            animation.SetClip(Slide());
        });
        s.state("Slide").SetNormalizedTime(c.normalizedTime);
        s.state("Slide").speed = c.speed;
        s.animation().Play();
        s.h.RunFrames(c.frames);
        EXPECT_FLOAT_EQ(s.x(), c.x);
        EXPECT_EQ(s.events(), c.events);
        EXPECT_TRUE(s.animation().isPlaying());
    }
}

TEST_F(AnimationTest, MovingThePlayingClipsTimeStartsItThere) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    s.h.RunFrames(10);
    // A time set by hand counts as a new starting point. In ordinary play a step leaves out the
    // time it begins at, since the frame before has already fired events there; here "mid" lies
    // exactly at the new time and must still fire.
    s.state("Slide").SetNormalizedTime(0.5f);
    s.h.RunFrames(1);
    EXPECT_EQ(s.events(), (Lines{"start@1", "mid@11"}));  // an event right where it was put fires
    EXPECT_FLOAT_EQ(s.x(), 33.0f);
}

TEST_F(AnimationTest, AFinishedOnceClipKeepsItsLastValuesAndRewinds) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    // After 63 frames the clip is one frame short of its end. The 64th lands on it, writes x = 64,
    // fires "end" and finishes in that same frame.
    s.h.RunFrames(63);
    EXPECT_TRUE(s.animation().isPlaying());
    s.h.RunFrames(1);
    EXPECT_FALSE(s.animation().isPlaying());
    EXPECT_FLOAT_EQ(s.x(), 64.0f);
    // Finishing rewinds the state, not the object, which is why the later Play begins from the
    // start. Its "start" is logged at 63 + 1 + 5 + 1 = 70.
    EXPECT_EQ(s.state("Slide").time, 0.0f);
    EXPECT_EQ(s.state("Slide").normalizedTime(), 0.0f);
    s.h.RunFrames(5);
    EXPECT_FLOAT_EQ(s.x(), 64.0f);
    s.animation().Play();
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 1.0f);
    EXPECT_EQ(s.events(), (Lines{"start@1", "mid@32", "end@64", "start@70"}));
}

TEST_F(AnimationTest, StopKeepsTheAppliedValuesAndRewinds) {
    Stage s([](GameObject&, Animation& animation) {
        animation.SetClip(Slide());
        animation.AddClip(Rise());
    });
    s.h.RunFrames(10);
    // Stopping by name rewinds the clip as finishing does, and the object keeps the x of the last
    // frame played.
    s.animation().Stop("Slide");
    s.h.RunFrames(5);
    EXPECT_FLOAT_EQ(s.x(), 10.0f);
    EXPECT_FALSE(s.animation().isPlaying());
    EXPECT_EQ(s.state("Slide").time, 0.0f);

    s.animation().Play("Rise");
    s.animation().PlayQueued("Slide");
    s.h.RunFrames(2);
    // Stop without a name also drops the queue. Slide takes 64 frames, so had it been started it
    // would still be playing after the 40 frames below.
    s.animation().Stop();
    s.h.RunFrames(40);
    EXPECT_FLOAT_EQ(s.y(), 2.0f);
    EXPECT_FALSE(s.animation().isPlaying());  // the queue went with Stop
}

TEST_F(AnimationTest, AQueuedClipStartsWhenTheOthersComplete) {
    Stage s([](GameObject&, Animation& animation) {
        animation.AddClip(Rise());
        animation.SetClip(Slide());
    });
    s.h.RunFrames(60);
    // PlayQueued accepts the clip and returns true, but while Slide is playing the queued clip
    // does not count as playing.
    EXPECT_TRUE(s.animation().PlayQueued("Rise"));
    EXPECT_FALSE(s.animation().IsPlaying("Rise"));
    // On frame 64 Slide writes its last pose and Rise becomes the playing clip without taking a
    // step yet, so y is still 0. Its first step, y = 1, comes on the next frame.
    s.h.RunFrames(4);  // Slide completes on frame 64, Rise takes over
    EXPECT_FALSE(s.animation().IsPlaying("Slide"));
    EXPECT_TRUE(s.animation().IsPlaying("Rise"));
    EXPECT_FLOAT_EQ(s.y(), 0.0f);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.y(), 1.0f);
    EXPECT_FLOAT_EQ(s.x(), 64.0f);

    // Queued with nothing playing: at once.
    s.h.RunFrames(40);
    // Rise had 31 frames left, so the 40 run here complete it. With nothing playing, PlayQueued
    // starts Slide inside the call, before another frame runs.
    EXPECT_FALSE(s.animation().isPlaying());
    s.animation().PlayQueued("Slide");
    EXPECT_TRUE(s.animation().IsPlaying("Slide"));
}

TEST_F(AnimationTest, AClipQueuedAfterItselfPlaysAgain) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Blink(WrapMode::Once)); });
    // Unlike Play, which leaves a playing clip alone, queueing it asks for another full run. The
    // first ends on frame 16, the second covers 17 to 32, and frame 33 shows that no third
    // follows.
    s.animation().PlayQueued("Blink");
    s.h.RunFrames(33);
    EXPECT_EQ(s.events(), (Lines{"a@1", "b@8", "c@16", "a@17", "b@24", "c@32"}));
    EXPECT_FALSE(s.animation().isPlaying());
}

// ---------------------------------------------------------------- time

TEST_F(AnimationTest, ClipsFollowScaledTime) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    s.h.RunFrames(8);
    // At scale 0 frames still run, but the clip gets no time: x stays at 8 and "start" is not
    // fired again. At 0.25 the next 8 frames are worth 2, giving 10.
    Time::SetTimeScale(0.0f);
    s.h.RunFrames(20);
    EXPECT_FLOAT_EQ(s.x(), 8.0f);
    EXPECT_EQ(s.events(), (Lines{"start@1"}));
    Time::SetTimeScale(0.25f);
    s.h.RunFrames(8);
    EXPECT_FLOAT_EQ(s.x(), 10.0f);
    Time::SetTimeScale(1.0f);
    // 22 full frames take x from 10 to 32, where "mid" is. The log counts frames run, not clip
    // time, so it reads 8 + 20 + 8 + 22 = 58.
    s.h.RunFrames(22);
    EXPECT_EQ(s.events(), (Lines{"start@1", "mid@58"}));
}

// Whatever the wrap mode, the speed (forwards, backwards, faster, stood
// still), a time set by hand or a restart, each frame writes the curves'
// values at the clip time the state shows.
TEST_F(AnimationTest, EachFrameWritesTheCurvesValuesAtTheClipsTime) {
    // 0.25 s; x over five keys, y in steps.
    const AnimationCurve xs{{0.0f, 0.0f}, {0.05f, 3.0f}, {0.1f, 3.5f}, {0.2f, 12.0f}, {0.25f, 16.0f}};
    const AnimationCurve ys = AnimationCurve::Steps({{0.0f, 1.0f}, {0.0625f, 2.0f}, {0.125f, 3.0f}, {0.2f, 4.0f}});
    struct Change {
        int frame;
        float speed;
        float time;  // negative: left as it is
        bool restart;
    };
    // In turn: jump to 0.2, reverse, speed up, stand still, jump while slow, run backwards fast,
    // restart. The frames between changes let the clip wrap, turn or clamp at the new speed.
    const Change changes[] = {
        {10, 1.0f, 0.2f, false}, {20, -1.0f, -1.0f, false}, {45, 2.5f, -1.0f, false},
        {60, 0.0f, -1.0f, false}, {64, 0.5f, 0.1f, false},  {80, -3.0f, -1.0f, false},
        {95, 1.0f, -1.0f, true},
    };
    // Once is left out because it would finish and stop, and the loop asserts that the clip is
    // playing after each frame. ClampForever stays playing even while held at an end.
    for (const WrapMode mode : {WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Stage s([&](GameObject&, Animation& animation) {
            auto clip = std::make_shared<AnimationClip>("Wander", 0.25f, mode);
            clip->Animate("", AnimatedProperty::PositionX, xs).Animate("", AnimatedProperty::PositionY, ys);
            animation.SetClip(clip);
        });
        for (int frame = 1; frame <= 110; ++frame) {
            for (const Change& change : changes) {
                if (change.frame != frame) continue;
                // Stop comes first because Play alone would leave a playing clip where it is. The
                // speed is assigned after the restart.
                if (change.restart) {
                    s.animation().Stop();
                    s.animation().Play();
                }
                s.state("Wander").speed = change.speed;
                if (change.time >= 0.0f) s.state("Wander").time = change.time;
            }
            s.h.RunFrames(1);
            ASSERT_TRUE(s.animation().isPlaying()) << "frame " << frame;
            // The state's time has to be mapped to curve time first, which matters for PingPong:
            // with a length of 0.25, a state time of 0.4 reads the curves at 0.5 - 0.4 = 0.1.
            const float at = ClipSampleTime(mode, 0.25f, s.state("Wander").time);
            // Exact equality is intended. The clip must write the very value a fresh evaluation
            // gives, with no difference from how it got to this time.
            ASSERT_EQ(s.x(), xs.Evaluate(at)) << "frame " << frame;
            ASSERT_EQ(s.y(), ys.Evaluate(at)) << "frame " << frame;
        }
    }
}

// A clip that holds its last pose writes it again each frame, over what the
// game changed meanwhile; the same time on another clip gives that clip's values.
TEST_F(AnimationTest, AHeldPoseIsWrittenAgainOverTheGamesChanges) {
    Stage s([](GameObject& box, Animation& animation) {
        box.AddComponent<Fader>();
        auto hold = std::make_shared<AnimationClip>("Hold", 0.25f, WrapMode::ClampForever);
        hold->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.25f, 16))
            .Animate("", AnimatedProperty::Alpha, AnimationCurve::Line(0, 1, 0.25f, 0.5f))
            .Animate("Lamp", AnimatedProperty::ColorG, AnimationCurve::Line(0, 0, 0.25f, 0.75f));
        animation.SetClip(hold);
        auto other = std::make_shared<AnimationClip>("Other", 0.25f, WrapMode::ClampForever);
        other->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.25f, -16));
        animation.AddClip(other);
    });
    Fader& fader = *s.box->GetComponent<Fader>();
    Tint& lamp = *s.child("Lamp").GetComponent<Tint>();
    // Hold is 16 frames long, so after 20 it stands at its end and its clip time no longer
    // changes.
    s.h.RunFrames(20);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Position, alpha and a child's colour are all overwritten between frames. If writing were
        // skipped whenever the clip time had not moved, these values would stay.
        s.box->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
        fader.alpha = 0.1f;
        lamp.color.g = 0.2f;
        s.h.RunFrames(1);
        EXPECT_EQ(s.x(), 16.0f);
        EXPECT_EQ(fader.alpha, 0.5f);
        EXPECT_EQ(lamp.color.g, 0.75f);
    }
    // Other starts at the same 0.25 at which Hold was standing. Remembering the last time written
    // without the clip it belonged to would leave x at 16 instead of -16.
    s.state("Other").time = 0.25f;
    s.animation().Play("Other");
    s.h.RunFrames(1);
    EXPECT_EQ(s.x(), -16.0f);
}

// A held turn about z is written again each frame; what the game turns meanwhile
// about the other axes stays, and its own turn about z is undone.
TEST_F(AnimationTest, AHeldTurnKeepsTheGamesOtherAxes) {
    Stage s([](GameObject&, Animation& animation) {
        auto turn = std::make_shared<AnimationClip>("Turn", 0.25f, WrapMode::ClampForever);
        turn->Animate("", AnimatedProperty::EulerZ, AnimationCurve::Line(0, 0, 0.25f, 90));
        animation.SetClip(turn);
    });
    s.h.RunFrames(20);
    struct Case {
        const char* name;
        Vector3 gameTurn;  // set between frames
        Vector3 shown;     // after the next frame
    };
    // The clip turns about z alone. A game turn of {30, 0, 10} therefore shows as {30, 0, 90}: x
    // is kept, and z is put back to the held value.
    const Case cases[] = {
        {"left alone", {0, 0, 90}, {0, 0, 90}},
        {"turned about x", {30, 0, 90}, {30, 0, 90}},
        {"turned about z", {30, 0, 10}, {30, 0, 90}},
        {"turned back", {0, 0, 0}, {0, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.box->transform().SetLocalEulerAngles(c.gameTurn);
        // The second frame runs with no new change from the game, so it shows that writing the
        // held angle over its own result leaves the other axes steady.
        for (int frame = 0; frame < 2; ++frame) {
            s.h.RunFrames(1);
            const Vector3 euler = s.box->transform().localEulerAngles();
            EXPECT_NEAR(euler.x, c.shown.x, 1e-3f);
            EXPECT_NEAR(euler.y, c.shown.y, 1e-3f);
            EXPECT_NEAR(euler.z, c.shown.z, 1e-3f);
        }
    }
}

// ---------------------------------------------------------------- activity

TEST_F(AnimationTest, AnInactiveObjectHoldsItsClipUntilItIsBack) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    s.h.RunFrames(10);
    // An inactive object leaves the engine's list of animations, so the count is 0 and nothing
    // steps. Its clip still counts as playing and keeps its time, and it resumes with x = 11 once
    // the object is back.
    s.box->SetActive(false);
    s.h.RunFrames(10);
    EXPECT_FLOAT_EQ(s.x(), 10.0f);
    EXPECT_TRUE(s.animation().isPlaying());
    EXPECT_EQ(s.h.engine().animation().animationCount(), 0u);
    s.box->SetActive(true);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 11.0f);  // plays on, not over

    // From x = 11 the clip needs 53 more frames, so it is finished here. Reactivating the object
    // then triggers automatic play from the start, whereas the earlier reactivation found a clip
    // still playing and let it go on.
    s.h.RunFrames(60);
    EXPECT_FALSE(s.animation().isPlaying());
    s.box->SetActive(false);
    s.box->SetActive(true);  // plays automatically: from the start
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 1.0f);
}

TEST_F(AnimationTest, ADisabledAnimationDoesNotAdvance) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    s.h.RunFrames(4);
    // Disabling the component rather than the object has the same effect on the clip: it holds at
    // x = 4 and takes its next step on the first frame after being enabled.
    s.animation().SetEnabled(false);
    s.h.RunFrames(4);
    EXPECT_FLOAT_EQ(s.x(), 4.0f);
    s.animation().SetEnabled(true);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 5.0f);
}

TEST_F(AnimationTest, AClipSwitchedOffByHandStandsStillAndGoesOnWhenBackOn) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    s.h.RunFrames(10);
    // Switching the state off makes IsPlaying false but, unlike Stop, does not rewind it.
    // Switching it on again continues at x = 11.
    s.state("Slide").SetEnabled(false);
    s.h.RunFrames(5);
    EXPECT_FLOAT_EQ(s.x(), 10.0f);
    EXPECT_FALSE(s.animation().IsPlaying("Slide"));
    s.state("Slide").SetEnabled(true);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 11.0f);  // from where it stood

    // A clip that has finished and stopped starts again from its state's time.
    s.h.RunFrames(60);
    EXPECT_FALSE(s.animation().isPlaying());
    s.h.RunFrames(5);
    // The finished clip was rewound to 0, so the time is set before enabling it. Playback begins
    // there, and one frame later x is 0.5 * 64 + 1 = 33.
    s.state("Slide").time = 0.5f;
    s.state("Slide").SetEnabled(true);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 33.0f);
    EXPECT_TRUE(s.animation().isPlaying());
}

// "Other" has a clip that is not playing; Box's clip event at 0.5 s switches
// Other's clip on by hand, with Other switched off and on around it or not.
// Other listed before Box has had its turn: back in the list, it waits for the
// next frame. Listed after Box, its turn is still to come in that frame.
TEST_F(AnimationTest, AnIdleClipSwitchedOnByAHandlerStepsInTheFrameOnlyIfItsTurnIsToCome) {
    struct Case {
        const char* name;
        bool otherFirst;
        bool switchObject;
        float yThatFrame;
    };
    const Case cases[] = {
        {"listed before, switched off and on", true, true, 0.0f},
        {"listed before", true, false, 0.0f},
        {"listed after, switched off and on", false, true, 1.0f},
        {"listed after", false, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stage has one animated object, so this test builds its own scene. Two are needed, and
        // the order they are created in decides which is listed first.
        Harness h;
        h.SetFrameTime(kFrame);
        h.engine().scenes().Add("Clips", 0, [&c](World& world) {
            auto makeOther = [&world] {
                Animation& other = world.Create("Other").AddComponent<Animation>();
                other.playAutomatically = false;
                other.SetClip(Rise());
            };
            if (c.otherFirst) makeOther();
            GameObject& box = world.Create("Box");
            box.AddComponent<Recorder>();
            box.AddComponent<Animation>().SetClip(Slide());
            if (!c.otherFirst) makeOther();
        });
        h.LoadScene("Clips");
        Ref<GameObject> other = GameObject::Find("Other");
        Recorder& recorder = *GameObject::Find("Box")->GetComponent<Recorder>();
        recorder.onMark = [&c, other](const std::string& label) {
            if (label != "mid") return;
            // Switching the object off and on takes its animation out of the list and puts it back
            // while the list is being walked. The clip is enabled in between, while the object is
            // inactive.
            if (c.switchObject) other->SetActive(false);
            (*other->GetComponent<Animation>())["Rise"].SetEnabled(true);
            if (c.switchObject) other->SetActive(true);
        };
        h.RunFrames(32);
        ASSERT_EQ(recorder.log, (Lines{"start@1", "mid@32"}));
        // y is 0 where Other's turn had already passed, even if it rejoined the list during the
        // frame, and 1 where its turn was still to come.
        EXPECT_FLOAT_EQ(other->transform().localPosition().y, c.yThatFrame);
        // From here both orders advance by one step a frame, so the difference stays at the single
        // step decided above.
        h.RunFrames(1);
        EXPECT_FLOAT_EQ(other->transform().localPosition().y, c.yThatFrame + 1.0f);
    }
}

// ---------------------------------------------------------------- handlers acting on the clip

TEST_F(AnimationTest, AHandlerActsOnTheClipThatCalledIt) {
    enum class Act { Stop, Replay, PlayOther, Deactivate };
    struct Case {
        const char* name;
        Act act;
        const char* on;
        Lines events;  // over 70 frames
        float x;
    };
    // Stop, starting another clip and deactivating all cut off "mid2", though it shares the frame
    // with "mid". That frame's pose still stands, so x is 32. Replay is called as the clip reaches
    // its end: it begins again on frame 65, and by frame 70 x is 6.
    const Case cases[] = {
        // A second event at 0.5 ("mid2") shows whether the rest of the frame's events still run.
        {"stop", Act::Stop, "mid", {"start@1", "mid@32"}, 32},
        {"replay at the end", Act::Replay, "end", {"start@1", "mid@32", "mid2@32", "end@64", "start@65"}, 6},
        {"play another", Act::PlayOther, "mid", {"start@1", "mid@32"}, 32},
        {"deactivate", Act::Deactivate, "mid", {"start@1", "mid@32"}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s([](GameObject&, Animation& animation) {
            auto clip = Slide();
            // Added last but timed at 0.5, so it must fire after "mid" and before "end": events
            // run by time, and those with equal times in the order they were added.
            clip->AddEvent(0.5f, "Mark", std::string("mid2"));
            animation.SetClip(clip);
            animation.AddClip(Rise());
        });
        Ref<GameObject> box = s.box;
        Lines* log = &s.recorder().log;
        s.recorder().onMark = [&, box](const std::string& label) {
            if (label != c.on) return;
            Animation& animation = *box->GetComponent<Animation>();
            switch (c.act) {
                case Act::Stop: animation.Stop(); break;
                case Act::Replay: animation.Play(); break;
                case Act::PlayOther: animation.Play("Rise"); break;
                case Act::Deactivate: box->SetActive(false); break;
            }
        };
        s.h.RunFrames(70);
        EXPECT_EQ(*log, c.events);
        EXPECT_FLOAT_EQ(s.x(), c.x);
    }
}

TEST_F(AnimationTest, EventsAfterADestroyInTheSameFrameStillRun) {
    Stage s([](GameObject&, Animation& animation) {
        auto clip = Slide();
        clip->AddEvent(0.5f, "Mark", std::string("mid2"));
        animation.SetClip(clip);
    });
    // Labels are collected outside the scene because the recorder, with its own log, goes away
    // together with the destroyed box.
    Lines seen;
    Ref<GameObject> box = s.box;
    s.recorder().onMark = [&seen, box](const std::string& label) {
        seen.push_back(label);
        // Destroy takes effect later in the frame, not inside the call, so "mid2" is still
        // delivered. This differs from Stop and SetActive(false), which end the frame's events at
        // once. By the end of the frame the Ref is empty and the animation is out of the list.
        if (label == "mid") Destroy(*box);
    };
    s.h.RunFrames(31);
    EXPECT_EQ(seen, (Lines{"start"}));
    s.h.RunFrames(1);
    EXPECT_EQ(seen, (Lines{"start", "mid", "mid2"}));
    EXPECT_FALSE(s.box);
    EXPECT_EQ(s.h.engine().animation().animationCount(), 0u);
    // Enough frames to pass 1 s, where "end" would have fired had the clip lived on.
    s.h.RunFrames(40);
    EXPECT_EQ(seen, (Lines{"start", "mid", "mid2"}));
}

TEST_F(AnimationTest, AHandlerMayStartAnotherObjectsClip) {
    Stage s([](GameObject& box, Animation& animation) {
        animation.SetClip(Slide());
        GameObject& other = box.world().Create("Other");
        Animation& second = other.AddComponent<Animation>();
        second.playAutomatically = false;
        second.SetClip(Rise());
    });
    GameObject& other = *GameObject::Find("Other");
    s.recorder().onMark = [&other](const std::string& label) {
        // Play called from a handler makes the other clip playing at once but leaves its first
        // step to the next frame. Other was created after Box, and its y is still 0 when this
        // frame ends.
        if (label == "start") other.GetComponent<Animation>()->Play();
    };
    s.h.RunFrames(1);
    // Started during the animation phase: its first step is on the next frame.
    EXPECT_TRUE(other.GetComponent<Animation>()->isPlaying());
    EXPECT_FLOAT_EQ(other.transform().localPosition().y, 0.0f);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(other.transform().localPosition().y, 1.0f);
}

TEST_F(AnimationTest, SwitchedOffAndOnByItsOwnHandlerItStepsOnceThatFrame) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    Ref<GameObject> box = s.box;
    s.recorder().onMark = [box](const std::string& label) {
        if (label != "start") return;
        // The animation leaves and rejoins the list in the middle of its own step. It must neither
        // lose that step (x = 0) nor be met again and stepped twice (x = 2).
        box->SetActive(false);
        box->SetActive(true);
    };
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 1.0f);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 2.0f);
}

TEST_F(AnimationTest, AReceiverThatSwitchesTheObjectOffEndsTheCall) {
    Stage s([](GameObject& box, Animation& animation) {
        // Stage has already added one Recorder, so the box now has two receivers for the same
        // event.
        box.AddComponent<Recorder>();
        animation.SetClip(Slide());
    });
    std::vector<Recorder*> recorders;
    s.box->GetComponents(recorders);
    ASSERT_EQ(recorders.size(), 2u);
    Ref<GameObject> box = s.box;
    // The first receiver deactivates the object while the event is being delivered. The second is
    // then not called, and because one receiver was found, no "no receiver" error is logged.
    recorders[0]->onMark = [box](const std::string&) { box->SetActive(false); };
    s.h.RunFrames(1);
    EXPECT_EQ(recorders[0]->log, (Lines{"start@1"}));
    EXPECT_TRUE(recorders[1]->log.empty());
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "no receiver"));
}

TEST_F(AnimationTest, AnUnknownStateIsReportedAndDetached) {
    Stage s([](GameObject&, Animation& animation) { animation.SetClip(Slide()); });
    // Indexing returns a reference, so an unknown name still has to yield a state that can be
    // written to. It is tied to no clip: the speed of 5 has no effect, and Slide moves one unit.
    // GetState reports the same absence as null.
    AnimationState& missing = s.animation()["Nope"];
    missing.speed = 5.0f;
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Nope"));
    EXPECT_EQ(s.animation().GetState("Nope"), nullptr);
    s.h.RunFrames(1);
    EXPECT_FLOAT_EQ(s.x(), 1.0f);
}

}  // namespace
