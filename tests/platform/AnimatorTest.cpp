/*
 * Drives an Animator through the states of an AnimatorController frame by frame and checks state,
 * clip time, transform and logged events. Panel loads a one-object scene around the controller
 * from PanelController; a test changes parameters, state or speed between frames, then runs a
 * counted number of them. A change is acted on by the next frame's scan for transitions, and the
 * state entered there also gets that frame's step. Tests that need other states build their own
 * controller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "tests/platform/ClipProbes.h"

namespace {

using namespace platform;
using gwtest::Recorder;
using Lines = std::vector<std::string>;

// A power of two, so sums of frame times carry no rounding error; the exit-time cases and the
// EXPECT_EQ checks on floats depend on that.
constexpr float kFrame = 1.0f / 64.0f;  // a 0.25 s clip is 16 frames

// A panel: "Closed" slides x from 16 to 0, "Open" from 0 to 16 (and calls
// "opened" at its end), "Pulse" loops a beat on the y scale, "Flash" has no
// clip. IsOpen opens and closes it; the trigger Blink pulses it from any state
// for two rounds; the trigger Wink flashes an open panel.
std::shared_ptr<const AnimatorController> PanelController() {
    auto close = std::make_shared<AnimationClip>("PanelClose", 0.25f);
    // Line takes time, value, time, value. x falls by one unit a frame, so n frames into the state
    // it is 16 - n, until it holds at 0.
    close->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 16, 0.25f, 0));
    auto open = std::make_shared<AnimationClip>("PanelOpen", 0.25f);
    open->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.25f, 16))
        .AddEvent(0.25f, "Mark", std::string("opened"));
    auto pulse = std::make_shared<AnimationClip>("PanelPulse", 0.25f);
    pulse->Animate("", AnimatedProperty::ScaleY, AnimationCurve::Line(0, 1, 0.25f, 2))
        .AddEvent(0.0f, "Mark", std::string("beat"));

    auto controller = std::make_shared<AnimatorController>();
    // States go in before transitions, since a transition to an unknown state is left out. Closed
    // is added first and is the state a new panel starts in.
    controller->AddState({.name = "Closed", .clip = close})
        .AddState({.name = "Open", .clip = open})
        .AddState({.name = "Pulse", .clip = pulse, .loop = true})
        .AddState({.name = "Flash"})
        .AddBool("IsOpen")
        .AddTrigger("Blink")
        .AddTrigger("Wink")
        .AddTransition({.from = "Closed", .to = "Open", .conditions = {{"IsOpen", true}}})
        .AddTransition({.from = "Open", .to = "Closed", .conditions = {{"IsOpen", false}}})
        .AddTransition({.from = AnimatorController::AnyState, .to = "Pulse", .conditions = {{.parameter = "Blink"}}})
        .AddTransition({.from = "Pulse", .to = "Closed", .hasExitTime = true, .exitTime = 2.0f})
        .AddTransition({.from = "Open", .to = "Flash", .conditions = {{.parameter = "Wink"}}});
    return controller;
}

// One panel in a loaded scene, with accessors for what the tests compare. The constructor runs no
// frame, so a test can still set parameters that frame 1 will see.
struct Panel {
    explicit Panel(std::function<void(Animator&)> setup = {}) {
        h.SetFrameTime(kFrame);
        // setup runs after SetController and before the first frame, so the animator's own fields
        // can be set in time for it.
        h.engine().scenes().Add("Menu", 0, [setup](World& world) {
            GameObject& panel = world.Create("Panel");
            panel.AddComponent<Recorder>();
            Animator& animator = panel.AddComponent<Animator>();
            animator.SetController(PanelController());
            if (setup) setup(animator);
        });
        h.LoadScene("Menu");
        object = GameObject::Find("Panel");
    }

    Animator& animator() { return *object->GetComponent<Animator>(); }
    std::string state() { return animator().GetCurrentAnimatorStateInfo().name.str(); }
    // Counts rounds since the state began and goes on past 1 while the last frame holds: 21/16
    // after 21 frames.
    float normalizedTime() { return animator().GetCurrentAnimatorStateInfo().normalizedTime; }
    float x() { return object->transform().localPosition().x; }
    float scaleY() { return object->transform().localScale().y; }
    const Lines& events() { return object->GetComponent<Recorder>()->log; }

    Harness h;
    Ref<GameObject> object;
};

// The log is static, so it is emptied before each test; Log::Contains then finds only what the
// test itself caused. TearDown runs after a failed assertion too, which brings the echo back.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndABoolOpensAndClosesIt) {
    Panel p;
    p.h.RunFrames(1);
    EXPECT_EQ(p.state(), "Closed");
    EXPECT_FLOAT_EQ(p.x(), 15.0f);
    p.h.RunFrames(20);
    EXPECT_FLOAT_EQ(p.x(), 0.0f);  // a state that does not loop holds its last frame
    EXPECT_FLOAT_EQ(p.normalizedTime(), 21.0f / 16.0f);

    p.animator().SetBool("IsOpen", true);
    EXPECT_TRUE(p.animator().GetBool("IsOpen"));
    // The frame that enters Open also steps it, so x is already 1 and not 0.
    p.h.RunFrames(1);
    EXPECT_EQ(p.state(), "Open");
    EXPECT_FLOAT_EQ(p.x(), 1.0f);
    p.h.RunFrames(30);
    EXPECT_FLOAT_EQ(p.x(), 16.0f);
    // Open was entered in frame 22; its 16th step, in frame 37, reaches the event at the clip's
    // end.
    EXPECT_EQ(p.events(), (Lines{"opened@37"}));  // once, though the state holds on

    p.animator().SetBool("IsOpen", false);
    p.h.RunFrames(1);
    EXPECT_EQ(p.state(), "Closed");
    EXPECT_FLOAT_EQ(p.x(), 15.0f);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
    Panel p;
    p.animator().SetTrigger("Blink");
    p.h.RunFrames(8);
    EXPECT_EQ(p.state(), "Pulse");
    EXPECT_FLOAT_EQ(p.scaleY(), 1.5f);
    // The scan of frame 32 runs before that frame's step and sees 31/16. Frame 33 is the first to
    // see 2.0, and it leaves before a third beat.
    p.h.RunFrames(24);  // two rounds: the exit time
    EXPECT_EQ(p.state(), "Pulse");
    p.h.RunFrames(1);
    EXPECT_EQ(p.state(), "Closed");
    p.h.RunFrames(20);
    // Had the trigger stayed set, the transition from any state would have pulsed again.
    EXPECT_EQ(p.state(), "Closed");
    EXPECT_EQ(p.events(), (Lines{"beat@1", "beat@17"}));
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatCanUseIt) {
    struct Case {
        const char* name;
        bool reset;
        const char* endState;
    };
    const Case cases[] = {{"kept until used", false, "Flash"}, {"reset before use", true, "Open"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.animator().SetTrigger("Wink");  // only an open panel flashes
        p.h.RunFrames(5);
        EXPECT_EQ(p.state(), "Closed");
        if (c.reset) p.animator().ResetTrigger("Wink");
        p.animator().SetBool("IsOpen", true);
        // Frame 6 opens the panel but does not go on to Flash, even with Wink still set: the
        // second transition waits for the next frame.
        p.h.RunFrames(1);
        EXPECT_EQ(p.state(), "Open");
        p.h.RunFrames(1);
        EXPECT_EQ(p.state(), c.endState);
    }
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndKeepsOrSetsItsTime) {
    Panel p;
    p.h.RunFrames(3);
    p.animator().Play("Pulse");
    p.h.RunFrames(4);
    EXPECT_FLOAT_EQ(p.normalizedTime(), 4.0f / 16.0f);
    p.animator().Play("Pulse");  // already playing: plays on
    p.h.RunFrames(1);
    EXPECT_FLOAT_EQ(p.normalizedTime(), 5.0f / 16.0f);
    // The jump goes to 8/16 and the frame's own step makes it 9/16. It logs no beat, because time
    // 0 is not played; the restart in frame 10 does.
    p.animator().Play("Pulse", 0, 0.5f);
    p.h.RunFrames(1);
    EXPECT_FLOAT_EQ(p.normalizedTime(), 9.0f / 16.0f);
    p.animator().Play("Pulse", 0, 0.0f);  // from the beginning
    p.h.RunFrames(1);
    EXPECT_FLOAT_EQ(p.normalizedTime(), 1.0f / 16.0f);
    EXPECT_EQ(p.events(), (Lines{"beat@4", "beat@10"}));

    p.animator().Play("Nowhere");
    EXPECT_EQ(p.state(), "Pulse");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Nowhere"));
}

// "Wait" (a 0.25 s clip that holds) goes on to "Go" from its normalised time
// 1.5 while Ready is set, and to "Late" from 3 in any case. What the game does
// between frames decides when, and into which state, the wait ends.
TEST_F(AnimatorTest, AWaitingStateLeavesOnceItsParametersOrExitTimesAllowIt) {
    auto hold = std::make_shared<AnimationClip>("Hold", 0.25f);
    hold->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 0, 0.25f, 16));
    auto controller = std::make_shared<AnimatorController>();
    // Wait holds its last pose after one round, but its time counts on, and the exit times are
    // compared with that: 1.5 is 24 frames in, 3 is 48.
    controller->AddState({.name = "Wait", .clip = hold})
        .AddState({.name = "Go"})
        .AddState({.name = "Late"})
        .AddBool("Ready")
        .AddTransition({.from = "Wait", .to = "Go", .conditions = {{"Ready", true}}, .hasExitTime = true,
                        .exitTime = 1.5f})
        .AddTransition({.from = "Wait", .to = "Late", .hasExitTime = true, .exitTime = 3.0f});
    using Act = std::function<void(Animator&)>;
    struct Case {
        const char* name;
        std::vector<std::pair<int, Act>> acts;  // after that many frames
        const char* state;
        int frame;  // the frame that enters it
    };
    const Act ready = [](Animator& a) { a.SetBool("Ready", true); };
    const Act notReady = [](Animator& a) { a.SetBool("Ready", false); };
    // Three rounds are first seen in frame 49, one and a half in frame 25. Ready is read at the
    // scan and not remembered, so clearing it after frame 20 puts the exit back to 49. Half speed
    // doubles the 48 frames (97), standing still for frames 41 to 60 adds 20 (69), and starting
    // over after frame 40 adds 40 (89). Played backwards from 45/16, the time never reaches 3, and
    // 0 stands for a wait that did not end.
    const Case cases[] = {
        // The scan in frame n sees (n - 1) / 16.
        {"nothing set", {}, "Late", 49},
        {"ready early", {{10, ready}}, "Go", 25},
        {"ready after its exit time", {{30, ready}}, "Go", 31},
        {"ready, then not", {{10, ready}, {20, notReady}}, "Late", 49},
        {"ready set twice over", {{30, notReady}, {35, ready}}, "Go", 36},
        {"half speed", {{0, [](Animator& a) { a.speed = 0.5f; }}}, "Late", 97},
        {"stood still a while",
         {{40, [](Animator& a) { a.speed = 0.0f; }}, {60, [](Animator& a) { a.speed = 1.0f; }}},
         "Late",
         69},
        {"started over", {{40, [](Animator& a) { a.Play("Wait", 0, 0.0f); }}}, "Late", 89},
        {"went back in time", {{45, [](Animator& a) { a.speed = -1.0f; }}}, "Wait", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.SetFrameTime(kFrame);
        // The cases share one controller, yet each starts with Ready off, because parameter values
        // belong to the animator. Otherwise "ready after its exit time" would leave in frame 25,
        // on the value set by the case before it.
        h.engine().scenes().Add("Menu", 0, [controller](World& world) {
            world.Create("Panel").AddComponent<Animator>().SetController(controller);
        });
        h.LoadScene("Menu");
        Animator& animator = *GameObject::Find("Panel")->GetComponent<Animator>();
        int entered = 0;
        // An act listed after 30 frames runs before frame 31, whose scan is the first to see it.
        // The limit of 120 leaves room for the slowest exit, 97.
        for (int frame = 0; frame < 120 && entered == 0; ++frame) {
            for (const auto& [after, act] : c.acts) {
                if (after == frame) act(animator);
            }
            h.RunFrames(1);
            if (!animator.GetCurrentAnimatorStateInfo().IsName("Wait")) entered = frame + 1;
        }
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name.str(), c.state);
        EXPECT_EQ(entered, c.frame);
    }
}

// A state holding its last frame writes it again over what the game changed.
TEST_F(AnimatorTest, AHeldStateWritesItsLastFrameAgain) {
    Panel p;
    p.h.RunFrames(30);
    for (int round = 0; round < 3; ++round) {
        p.object->transform().SetLocalPosition({7.0f, 0.0f, 0.0f});
        p.h.RunFrames(1);
        EXPECT_EQ(p.x(), 0.0f) << round;
    }
    // Keeps the panel open: with IsOpen off, the next scan would go back to Closed and x would be
    // 15.
    p.animator().SetBool("IsOpen", true);
    p.animator().Play("Open", 0, 1.0f);  // the same clip time on another clip
    p.h.RunFrames(1);
    EXPECT_EQ(p.x(), 16.0f);
}

// A controller whose one state holds x at 5.
std::shared_ptr<const AnimatorController> AsideController() {
    auto aside = std::make_shared<AnimationClip>("PanelAside", 0.25f);
    aside->Animate("", AnimatedProperty::PositionX, AnimationCurve::Line(0, 5, 0.25f, 5));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.name = "Aside", .clip = aside});
    return controller;
}

// Whatever ends the hold shows on the very next frame.
TEST_F(AnimatorTest, AHeldStateGivesWayToWhatChangesIt) {
    using Act = std::function<void(Animator&)>;
    struct Case {
        const char* name;
        Act act;
        const char* state;
        float x;  // one frame later
    };
    // Each x is one step after the change. Playing backwards starts from the clip's end, not from
    // the 30 frames counted so far: 15/16 gives x = 1, while 29/16 would still hold 0.
    const Case cases[] = {
        {"played backwards", [](Animator& a) { a.speed = -1.0f; }, "Closed", 1.0f},
        {"stood still", [](Animator& a) { a.speed = 0.0f; }, "Closed", 0.0f},
        {"a bool opens it", [](Animator& a) { a.SetBool("IsOpen", true); }, "Open", 1.0f},
        {"played again from the start", [](Animator& a) { a.Play("Closed", 0, 0.0f); }, "Closed", 15.0f},
        {"another controller", [](Animator& a) { a.SetController(AsideController()); }, "Aside", 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.h.RunFrames(30);
        ASSERT_EQ(p.x(), 0.0f);
        c.act(p.animator());
        p.h.RunFrames(1);
        EXPECT_EQ(p.state(), c.state);
        EXPECT_EQ(p.x(), c.x);
    }
}

// Switched off by the animator's own clip, a component hands the animator
// another controller: the old one, its only owner gone, must outlive the
// frame's step, whose events then no longer fire.
TEST_F(AnimatorTest, ASwitchTheClipMakesMayHandTheAnimatorAnotherController) {
    // Its OnDisable runs in the middle of the animator's step, while the clip that switched it off
    // is being applied, and replaces the controller that owns that clip.
    class Switch : public Behaviour {
    public:
        void OnDisable() override {
            // Only the first switch-off hands over; a later one must not replace the controller
            // again.
            if (handedOver_) return;
            handedOver_ = true;
            Transform* parent = transform().parent();
            if (Animator* animator = parent != nullptr ? parent->gameObject().GetComponent<Animator>() : nullptr) {
                animator->SetController(AsideController());
            }
        }

    private:
        bool handedOver_ = false;
    };
    Harness h;
    h.SetFrameTime(kFrame);
    h.engine().scenes().Add("Menu", 0, [](World& world) {
        GameObject& panel = world.Create("Panel");
        panel.AddComponent<Recorder>();
        world.Create("Light", &panel.transform()).AddComponent<Switch>();
        auto dim = std::make_shared<AnimationClip>("PanelDim", 0.25f);
        // The single key of 0 switches the component off in the first step. The event at time 0
        // belongs to that same step, so "dim" would be logged if the step carried on with its old
        // events.
        dim->Animate("Light", AnimatedProperty::Enabled, AnimationCurve::Steps({{0, 0}}), "Switch")
            .AddEvent(0.0f, "Mark", std::string("dim"));
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState({.name = "Dim", .clip = std::move(dim)});
        // Once this builder returns, the animator holds the only reference to the controller, and
        // SetController gives it up in mid-step.
        panel.AddComponent<Animator>().SetController(std::move(controller));
    });
    h.LoadScene("Menu");
    GameObject* panel = GameObject::Find("Panel");
    h.RunFrames(2);
    EXPECT_EQ(panel->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name.str(), "Aside");
    EXPECT_EQ(panel->transform().localPosition().x, 5.0f);
    EXPECT_TRUE(panel->GetComponent<Recorder>()->log.empty());
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayOnInPause) {
    struct Case {
        AnimatorUpdateMode mode;
        float x;
    };
    // No game time passes. The Normal animator still writes its pose at time 0, x = 16; the
    // unscaled one takes four steps, 16 - 4 = 12.
    for (const Case& c : {Case{AnimatorUpdateMode::Normal, 16.0f}, Case{AnimatorUpdateMode::UnscaledTime, 12.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Panel p([&](Animator& animator) { animator.updateMode = c.mode; });
        Time::SetTimeScale(0.0f);
        p.h.RunFrames(4);
        EXPECT_FLOAT_EQ(p.x(), c.x);
    }
}

TEST_F(AnimatorTest, SwitchedOffAndOnItStartsOverUnlessToldToKeepItsState) {
    struct Case {
        bool keep;
        const char* state;
        bool isOpen;
    };
    // Without keepStateOnDisable the parameters are reset along with the state. Were IsOpen still
    // set, the one frame after switching on would already go from Closed to Open.
    for (const Case& c : {Case{false, "Closed", false}, Case{true, "Open", true}}) {
        SCOPED_TRACE(c.keep);
        Panel p([&](Animator& animator) { animator.keepStateOnDisable = c.keep; });
        p.animator().SetBool("IsOpen", true);
        p.h.RunFrames(4);
        p.object->SetActive(false);
        p.h.RunFrames(4);
        EXPECT_EQ(p.h.engine().animation().animatorCount(), 0u);
        p.object->SetActive(true);
        p.h.RunFrames(1);
        EXPECT_EQ(p.state(), c.state);
        EXPECT_EQ(p.animator().GetBool("IsOpen"), c.isOpen);
    }
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReported) {
    Panel p;
    p.animator().SetBool("Nope", true);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Nope"));
    // The warning names the kind of parameter looked for, and the bool of that name keeps its
    // value.
    p.animator().SetTrigger("IsOpen");  // a bool, not a trigger
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "trigger parameter IsOpen"));
    EXPECT_FALSE(p.animator().GetBool("IsOpen"));
}

TEST_F(AnimatorTest, ATransitionNamingAnUnknownStateIsLeftOut) {
    AnimatorController controller;
    // A and Go are known, so only the missing B can keep the transition out.
    controller.AddState({.name = "A"}).AddBool("Go").AddTransition({.from = "A", .to = "B", .conditions = {{"Go", true}}});
    EXPECT_TRUE(controller.links().empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unknown state"));
}

}  // namespace
