/*
 * Feeds finger and back-key events into the engine and checks what game code reads from Input
 * frame by frame. A probe component records one reading in each Update, and table rows compare the
 * newest reading with the expected one. The first table sends one event per frame through the
 * Harness, while the second queues events straight on InputState before a single frame. The last
 * test does without an engine and calls Sample by hand, once per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"

namespace {

using namespace platform;

// One frame's reading. The defaulted comparison is exact even for the floats, which works because
// the tests use small whole numbers that come back unchanged.
struct Seen {
    bool down;
    bool held;
    bool up;
    bool back;
    float x;
    float y;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
        return out << "{down " << s.down << ", held " << s.held << ", up " << s.up << ", back " << s.back << ", at "
                   << s.x << "," << s.y << "}";
    }
};

// What game code sees of the finger and the back key in its Update.
class InputProbe : public Behaviour {
public:
    // Adds one entry per call, so the length of seen counts the frames run; the script test relies
    // on this.
    void Update() override {
        const Vector3 p = Input::mousePosition();
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                        Input::GetKeyDown(KeyCode::Escape), p.x, p.y});
        EXPECT_EQ(p.z, 0.0f);
        // Only one finger: no other button ever reads pressed.
        EXPECT_FALSE(Input::GetMouseButtonDown(1) || Input::GetMouseButton(1) || Input::GetMouseButtonUp(1));
    }
    std::vector<Seen> seen;
};

struct Step {
    const char* what;
    std::function<void(Harness&)> act;  // runs exactly one frame
    Seen expected;
};

// The rows share one Harness and each starts from the state the row before left, so their order
// matters: the second release reads no up only because the finger was already lifted.
TEST(Input, PressHoldMoveReleaseAndBackAcrossFrames) {
    Harness h;
    InputProbe& probe = h.world().Create("Probe").AddComponent<InputProbe>();
    const auto idle = [](Harness& hh) { hh.RunFrames(1); };
    const std::vector<Step> script = {
        {"nothing yet", idle, {false, false, false, false, 0, 0}},
        {"press", [](Harness& hh) { hh.Press(10, 20); }, {true, true, false, false, 10, 20}},
        {"held", idle, {false, true, false, false, 10, 20}},
        {"drag", [](Harness& hh) { hh.Move(30, 40); }, {false, true, false, false, 30, 40}},
        {"still held", idle, {false, true, false, false, 30, 40}},
        {"release", [](Harness& hh) { hh.Release(); }, {false, false, true, false, 30, 40}},
        {"after release the position stays", idle, {false, false, false, false, 30, 40}},
        {"release again: nothing to lift", [](Harness& hh) { hh.Release(); }, {false, false, false, false, 30, 40}},
        {"back", [](Harness& hh) { hh.Back(); }, {false, false, false, true, 30, 40}},
        {"back lasts one frame", idle, {false, false, false, false, 30, 40}},
        {"tap: press frame", [](Harness& hh) { hh.Press(5, 6); }, {true, true, false, false, 5, 6}},
        {"press while held is no new press", [](Harness& hh) { hh.Press(7, 8); }, {false, true, false, false, 7, 8}},
        {"back while held", [](Harness& hh) { hh.Back(); }, {false, true, false, true, 7, 8}},
        {"tap: release frame", [](Harness& hh) { hh.Release(); }, {false, false, true, false, 7, 8}},
    };
    for (const Step& step : script) {
        SCOPED_TRACE(step.what);
        const std::size_t before = probe.seen.size();
        step.act(h);
        // Stops the test if the action ran no frame or more than one, since back() would then
        // belong to another frame and later rows would be out of step.
        ASSERT_EQ(probe.seen.size(), before + 1);
        EXPECT_EQ(probe.seen.back(), step.expected);
    }
}

struct Burst {
    const char* what;
    bool heldBefore;
    std::function<void(InputState&)> queue;  // events that arrive between two frames
    Seen expected;
};

// Down and up tell whether the change happened at some point since the last frame, while held and
// the position are what the last event left. Press and release in one gap thus read down and up
// both true, held false.
TEST(Input, EventsBetweenFramesAreAppliedInOrder) {
    const std::vector<Burst> cases = {
        {"press and release", false,
         [](InputState& in) {
             in.QueuePress({1, 2});
             in.QueueRelease();
         },
         {true, false, true, false, 1, 2}},
        {"press, drag, release", false,
         [](InputState& in) {
             in.QueuePress({1, 2});
             in.QueueMove({3, 4});
             in.QueueMove({5, 6});
             in.QueueRelease();
         },
         {true, false, true, false, 5, 6}},
        {"release and press again", true,
         [](InputState& in) {
             // Lifts the finger that heldBefore put down a frame earlier; the new press then makes
             // down, held and up all true in one reading.
             in.QueueRelease();
             in.QueuePress({7, 8});
         },
         {true, true, true, false, 7, 8}},
        {"two presses", false,
         [](InputState& in) {
             in.QueuePress({1, 1});
             in.QueuePress({2, 2});
         },
         {true, true, false, false, 2, 2}},
        {"back among touches", false,
         [](InputState& in) {
             in.QueueBack();
             in.QueuePress({4, 4});
         },
         {true, true, false, true, 4, 4}},
    };
    for (const Burst& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        InputProbe& probe = h.world().Create("Probe").AddComponent<InputProbe>();
        if (c.heldBefore) h.Press(0, 0);
        c.queue(h.engine().input());
        h.RunFrames(1);
        EXPECT_EQ(probe.seen.back(), c.expected);
        // The next frame with no events keeps only what lasts: the hold and the place.
        h.RunFrames(1);
        // Taken after the second frame, because the probe's push_back may move the entries and
        // leave an earlier reference dangling.
        const Seen& next = probe.seen.back();
        EXPECT_EQ(next, (Seen{false, c.expected.held, false, false, c.expected.x, c.expected.y}));
    }
}

TEST(Input, MultiTouchCanBeSwitchedOffAndEachEngineStartsWithItOn) {
    {
        Harness h;
        EXPECT_TRUE(Input::multiTouchEnabled());
        Input::SetMultiTouchEnabled(false);
        EXPECT_FALSE(Input::multiTouchEnabled());
        h.RunFrames(1);
        EXPECT_FALSE(Input::multiTouchEnabled());
        Input::SetMultiTouchEnabled(true);
        EXPECT_TRUE(Input::multiTouchEnabled());
        // Left off as this Harness ends; otherwise the check on the fresh one would pass even if
        // the setting carried over.
        Input::SetMultiTouchEnabled(false);
    }
    Harness fresh;
    EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace

// A scripted tap: the press on one frame, the lift on the next, as a finger.
TEST(InputTap, PressesOnOneFrameAndLiftsOnTheNext) {
    platform::InputState input;
    // Queues press and lift in one call, yet they take two samples to come out; QueuePress
    // followed by QueueRelease is taken by one.
    input.QueueTap({10.0f, 20.0f});
    input.Sample();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition().x, 10.0f);
    input.Sample();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerUp());
    input.Sample();
    EXPECT_FALSE(input.pointerUp());
}
