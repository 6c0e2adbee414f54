/*
 * Drives a small world in fixed steps of 1/64 second and checks where tweens put their objects,
 * when they send their end message and when they leave the engine. A test launches tweens on the
 * fixture's object or on objects it creates, runs a number of frames, then compares the transform
 * with a value worked out by hand. Frame counts add up within a test, so each check depends on the
 * runs before it. Messages reach a listening component by method name, and its log shows both
 * their number and their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Ease.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/MethodTable.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// A power of two, so 32 frames add up to exactly 0.5 and a tween ends on the expected frame, not
// one later through rounding.
constexpr float kFrame = 1.0f / 64.0f;  // 64 frames a second, exact sums
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Angles read back from a rotation may come out a turn apart (0 as 359.9999).
float TurnBetween(float a, float b) {
    // For 350 and 10 the remainder is 340, and the smaller of 340 and 20 gives 20. Whole turns
    // drop out first, so 370 against 10 gives 0.
    const float turn = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(turn, 360.0f - turn);
}

// The value compared is only a difference, so the raw angle is added to the failure message.
void ExpectAngles(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(TurnBetween(actual.x, expected.x), 0.0f, kTolerance) << actual.x;
    EXPECT_NEAR(TurnBetween(actual.y, expected.y), 0.0f, kTolerance) << actual.y;
    EXPECT_NEAR(TurnBetween(actual.z, expected.z), 0.0f, kTolerance) << actual.z;
}

// Hears the end of tweens, and notes where its object stood then.
class Listener : public Behaviour {
public:
    explicit Listener(Lines& log) : log_(&log) {}
    // The oncomplete strings in the tests are looked up by these names, so a method left out here
    // can't be reached by a tween.
    static void Methods(MethodTable<Listener>& table) {
        table.Add("Done", &Listener::Done).Add("DoneWith", &Listener::DoneWith).Add("Back", &Listener::Back);
    }
    // Position is read at the moment of the call, which shows whether the end value was applied
    // before the message. to_string prints six decimals, so 4 becomes 4.000000.
    void Done() { log_->push_back(gameObject().name + " done at x " + std::to_string(transform().position().x)); }
    void DoneWith(int value) { log_->push_back(gameObject().name + " done with " + std::to_string(value)); }
    // Chains the way home.
    void Back() { Tween::MoveTo(gameObject(), {.x = 0.0f, .time = 0.5f, .easeType = EaseType::Linear}); }

private:
    // Borrowed from the fixture. Listeners on different objects can share one log, so it also
    // records who was called first.
    Lines* log_;
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : object_(h_.world().Create("Mover")) { h_.SetFrameTime(kFrame); }

    // x of the object after the given number of frames.
    float XAfter(int frames) {
        h_.RunFrames(frames);
        return object_.transform().position().x;
    }

    // Must stay declared before object_, which the constructor creates in this harness's world;
    // members are initialised in the order of declaration.
    Harness h_;
    GameObject& object_;
    Lines log_;
};

TEST_F(TweenTest, ALinearMoveIsHalfWayAtHalfTimeAndEndsOnTheTarget) {
    Tween::MoveTo(object_, {.x = 4.0f, .time = 1.0f, .easeType = EaseType::Linear});
    EXPECT_EQ(Tween::Count(object_), 1);
    EXPECT_FLOAT_EQ(XAfter(32), 2.0f);
    EXPECT_FLOAT_EQ(XAfter(32), 4.0f);
    EXPECT_EQ(Tween::Count(object_), 0);
    // Eight frames past the end show that a finished tween neither overshoots nor starts again.
    EXPECT_FLOAT_EQ(XAfter(8), 4.0f);
}

TEST_F(TweenTest, TheEaseShapesTheWay) {
    for (const EaseType ease : {EaseType::EaseInQuad, EaseType::EaseOutExpo, EaseType::EaseInOutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The round before left the object at x 4; without the reset the next tween would have no
        // way to go.
        object_.transform().SetLocalPosition({});
        Tween::MoveTo(object_, {.x = 4.0f, .time = 1.0f, .easeType = ease});
        // Sixteen frames are a quarter of the second, hence 0.25. The end is checked more
        // strictly, since it must be the target itself and not a rounded result of the curve.
        EXPECT_NEAR(XAfter(16), Evaluate(ease, 0.0f, 4.0f, 0.25f), kTolerance);
        EXPECT_FLOAT_EQ(XAfter(48), 4.0f);
    }
}

TEST_F(TweenTest, EveryKindEndsWhereItShould) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> launch;
        std::function<Vector3(const Transform&)> read;
        Vector3 end;
        // Set for rotations, which are compared modulo a full turn.
        bool angles = false;
    };
    const auto position = [](const Transform& t) { return t.position(); };
    const auto local = [](const Transform& t) { return t.localPosition(); };
    const auto euler = [](const Transform& t) { return t.localEulerAngles(); };
    const auto scale = [](const Transform& t) { return t.localScale(); };
    // The object starts at local (1, 2, 3) under a parent at (10, 0, 0), turned
    // 30 degrees about z, at scale (2, 2, 2). Only the axes given change.
    const std::vector<Case> cases = {
        {"move to, world", [](GameObject& o) { Tween::MoveTo(o, {.x = 0.0f, .y = 5.0f}); }, position, {0, 5, 3}},
        {"move to, local", [](GameObject& o) { Tween::MoveTo(o, {.x = 0.0f, .isLocal = true}); }, local, {0, 2, 3}},
        {"move by", [](GameObject& o) { Tween::MoveBy(o, TweenArgs{}.SetValue({1, 1, 1})); }, position, {12, 3, 4}},
        {"move from", [](GameObject& o) { Tween::MoveFrom(o, {.y = -4.0f}); }, position, {11, 2, 3}},
        {"rotate to", [](GameObject& o) { Tween::RotateTo(o, {.z = 90.0f}); }, euler, {0, 0, 90}, true},
        {"rotate by", [](GameObject& o) { Tween::RotateBy(o, {.z = 45.0f}); }, euler, {0, 0, 75}, true},
        {"rotate from", [](GameObject& o) { Tween::RotateFrom(o, {.z = 180.0f}); }, euler, {0, 0, 30}, true},
        {"scale to", [](GameObject& o) { Tween::ScaleTo(o, {.x = 1.0f, .y = 3.0f}); }, scale, {1, 3, 2}},
        {"scale by", [](GameObject& o) { Tween::ScaleBy(o, {.x = 1.5f}); }, scale, {3, 2, 2}},
        {"scale from", [](GameObject& o) { Tween::ScaleFrom(o, {.x = 0.0f}); }, scale, {2, 2, 2}},
    };
    // The parent only shifts its children, so world x is local x plus 10. The move by (1, 1, 1)
    // thus goes from (11, 2, 3) to (12, 3, 4), along the world axes despite the object's own turn.
    // Rotating by 45 adds to the 30 degrees, while scaling by 1.5 multiplies 2 to 3.
    GameObject& parent = h_.world().Create("Holder");
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case, so no case starts from the result of the one before.
        GameObject& o = h_.world().Create("Tweened", &parent.transform());
        o.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        o.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        o.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        c.launch(o);
        // The launches give no time, so this relies on the default lasting no longer than 64
        // frames, one second.
        h_.RunFrames(64);
        if (c.angles) {
            ExpectAngles(c.read(o.transform()), c.end);
        } else {
            ExpectNear(c.read(o.transform()), c.end);
        }
        EXPECT_EQ(Tween::Count(o), 0);
    }
}

TEST_F(TweenTest, AFromTweenJumpsAtOnceAndComesBackAfterItsDelay) {
    object_.transform().SetLocalPosition({3.0f, 1.0f, 7.0f});
    // The values given are the start, and the place where the object stands at launch becomes the
    // end. Half way, x is 1.5 between 0 and 3, and y is 3 between 5 and 1; z is not given and
    // stays 7.
    Tween::MoveFrom(object_, {.x = 0.0f, .y = 5.0f, .time = 1.0f, .delay = 0.5f, .easeType = EaseType::Linear});
    ExpectNear(object_.transform().position(), {0.0f, 5.0f, 7.0f});
    h_.RunFrames(32);
    ExpectNear(object_.transform().position(), {0.0f, 5.0f, 7.0f});
    h_.RunFrames(32);
    ExpectNear(object_.transform().position(), {1.5f, 3.0f, 7.0f});
    h_.RunFrames(32);
    ExpectNear(object_.transform().position(), {3.0f, 1.0f, 7.0f});
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    Tween::MoveTo(object_, {.x = 4.0f, .time = 1.0f, .delay = 0.5f, .easeType = EaseType::Linear});
    EXPECT_FLOAT_EQ(XAfter(16), 0.0f);
    // Moved during the wait. The start is read when the delay ends, so half way lies at 3, between
    // 2 and 4; a start read at launch would give 2.
    object_.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(XAfter(16), 2.0f);
    EXPECT_FLOAT_EQ(XAfter(32), 3.0f);
    EXPECT_FLOAT_EQ(XAfter(32), 4.0f);
}

TEST_F(TweenTest, ATweenLaunchedInAFrameStartsCountingOnTheNext) {
    // Launched between frames: the next frame counts.
    Tween::MoveTo(object_, {.x = 64.0f, .time = 1.0f, .easeType = EaseType::Linear});
    EXPECT_FLOAT_EQ(XAfter(1), 1.0f);

    // Launched from Update: that frame does not count.
    struct Launcher : Behaviour {
        void Update() override {
            if (Time::frameCount() == 2) Tween::MoveTo(gameObject(), {.y = 64.0f, .time = 1.0f, .easeType = EaseType::Linear});
        }
    };
    GameObject& other = h_.world().Create("Other");
    other.AddComponent<Launcher>();
    // This is the second frame run in the test, the one in which Launcher launches. One step of 64
    // units a second is 1 unit, so a single frame counted too many would show at once.
    h_.RunFrames(1);
    EXPECT_EQ(other.transform().position().y, 0.0f);
    h_.RunFrames(1);
    EXPECT_FLOAT_EQ(other.transform().position().y, 1.0f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEnd) {
    object_.AddComponent<Listener>(log_);
    for (const LoopType loop : {LoopType::None, LoopType::Loop, LoopType::PingPong}) {
        SCOPED_TRACE(static_cast<int>(loop));
        log_.clear();
        object_.transform().SetLocalPosition({});
        // With no duration there is no round to repeat, so looping tweens must also end after one
        // frame and report once.
        Tween::MoveTo(object_, {.x = 4.0f, .time = 0.0f, .loopType = loop, .oncomplete = "Done"});
        EXPECT_FLOAT_EQ(XAfter(1), 4.0f);
        EXPECT_EQ(Tween::Count(object_), 0);
        h_.RunFrames(4);
        EXPECT_EQ(log_, Lines{"Mover done at x 4.000000"});
    }
}

TEST_F(TweenTest, LoopsRepeatAndPingPongsComeBack) {
    struct Case {
        LoopType loop;
        float delay;
        std::vector<std::pair<int, float>> xAtFrame;  // frames since launch, x
    };
    // Without a delay a round takes 64 frames. Frame 720 is 11.25 rounds: a loop is a quarter of
    // the way out at 1, a ping-pong is on its way back at 3. With the delay a round takes 96
    // frames, so frame 112 falls in the second wait and frame 176 is three quarters through the
    // second move.
    const std::vector<Case> cases = {
        {LoopType::Loop, 0.0f, {{32, 2.0f}, {80, 1.0f}, {128, 0.0f}, {720, 1.0f}}},
        {LoopType::PingPong, 0.0f, {{32, 2.0f}, {80, 3.0f}, {128, 0.0f}, {720, 3.0f}}},
        // Each round waits the delay again, holding where it is about to start from.
        {LoopType::Loop, 0.5f, {{64, 2.0f}, {112, 0.0f}, {176, 3.0f}}},
        {LoopType::PingPong, 0.5f, {{64, 2.0f}, {112, 4.0f}, {176, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.loop)) + " delay " + std::to_string(c.delay));
        GameObject& o = h_.world().Create("Looper");
        Tween::MoveTo(o, {.x = 4.0f, .time = 1.0f, .delay = c.delay, .easeType = EaseType::Linear, .loopType = c.loop});
        int frame = 0;
        for (const auto& [at, x] : c.xAtFrame) {
            // The table counts frames from launch, so only the difference is run: 32 first, then
            // 48 to reach 80.
            h_.RunFrames(at - frame);
            frame = at;
            SCOPED_TRACE(at);
            EXPECT_NEAR(o.transform().position().x, x, kTolerance);
        }
        EXPECT_EQ(Tween::Count(o), 1);
        Tween::Stop(o);
        EXPECT_EQ(Tween::Count(o), 0);
    }
}

TEST_F(TweenTest, OncompleteIsSentOnceTheEndIsApplied) {
    object_.AddComponent<Listener>(log_);
    GameObject& watcher = h_.world().Create("Watcher");
    watcher.AddComponent<Listener>(log_);
    Tween::MoveTo(object_, {.x = 4.0f, .time = 0.5f, .oncomplete = "Done"});
    // The message goes to the watcher instead of the turning object, and carries the 7. This tween
    // is launched second but ends first, at frame 16 against 32, so the log follows the ends and
    // not the launches.
    Tween::RotateTo(object_, {.z = 90.0f, .time = 0.25f, .oncomplete = "DoneWith", .oncompleteTarget = watcher,
                              .oncompleteParams = 7});
    h_.RunFrames(15);
    EXPECT_TRUE(log_.empty());
    h_.RunFrames(1);
    EXPECT_EQ(log_, Lines{"Watcher done with 7"});
    h_.RunFrames(16);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(log_, (Lines{"Watcher done with 7", "Mover done at x 4.000000"}));
    h_.RunFrames(32);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(TweenTest, ALoopSendsOncompleteAtTheEndOfEachRound) {
    object_.AddComponent<Listener>(log_);
    Tween::MoveTo(object_, {.x = 4.0f, .time = 0.25f, .loopType = LoopType::PingPong, .oncomplete = "DoneWith",
                            .oncompleteParams = 1});
    // A round is 16 frames, so 64 frames hold four ends. Each direction of the ping-pong counts as
    // a round.
    h_.RunFrames(64);
    EXPECT_EQ(log_.size(), 4u);
}

TEST_F(TweenTest, AnOncompleteMayLaunchTheNextTween) {
    // More movers than the system keeps room for, all chaining in the same frame.
    std::vector<GameObject*> movers;
    for (int i = 0; i < 100; ++i) {
        GameObject& mover = h_.world().Create("Chained");
        mover.AddComponent<Listener>(log_);
        Tween::MoveTo(mover, {.x = 4.0f, .time = 0.5f, .easeType = EaseType::Linear, .oncomplete = "Back"});
        movers.push_back(&mover);
    }
    // All the moves end in frame 32, and each Back adds a tween during that frame. The way home
    // counts from frame 33, so it is half done at frame 48 and over at 64.
    h_.RunFrames(32);
    EXPECT_FLOAT_EQ(movers.back()->transform().position().x, 4.0f);
    h_.RunFrames(16);
    EXPECT_FLOAT_EQ(movers.front()->transform().position().x, 2.0f);
    h_.RunFrames(16);
    for (GameObject* mover : movers) EXPECT_FLOAT_EQ(mover->transform().position().x, 0.0f);
    EXPECT_EQ(h_.engine().tweens().size(), 0u);
}

TEST_F(TweenTest, ATweenDiesWithItsObjectAndSparesADestroyedReceiver) {
    GameObject& receiver = h_.world().Create("Receiver");
    GameObject& other = h_.world().Create("Other");
    Tween::MoveTo(object_, {.x = 4.0f, .oncomplete = "Done"});
    Tween::MoveTo(other, {.x = 4.0f, .time = 0.5f, .oncomplete = "Done", .oncompleteTarget = receiver});
    h_.RunFrames(4);
    Destroy(object_);
    Destroy(receiver);
    h_.RunFrames(2);  // the destroy takes effect at the end of the first
    // Counted over the whole engine, because object_ must not be used once it is destroyed. The
    // tween left belongs to other, which still has to reach its end although its receiver is gone.
    EXPECT_EQ(h_.engine().tweens().size(), 1u);
    h_.RunFrames(32);
    EXPECT_EQ(h_.engine().tweens().size(), 0u);
    EXPECT_FLOAT_EQ(other.transform().position().x, 4.0f);
}

TEST_F(TweenTest, ATweenWaitsWhileItsObjectIsInactiveAndInPause) {
    Tween::MoveTo(object_, {.x = 4.0f, .time = 1.0f, .easeType = EaseType::Linear});
    h_.RunFrames(16);
    object_.SetActive(false);
    h_.RunFrames(16);
    object_.SetActive(true);
    Time::SetTimeScale(0.0f);
    h_.RunFrames(16);
    // Only the first 16 frames counted. If the inactive or the paused frames had counted too, x
    // would be 2 or 3.
    EXPECT_FLOAT_EQ(object_.transform().position().x, 1.0f);
    Time::SetTimeScale(0.5f);
    // At half speed 32 frames advance the tween by 16, from x 1 to 2.
    EXPECT_FLOAT_EQ(XAfter(32), 2.0f);
}

TEST_F(TweenTest, StopLeavesTheObjectWhereItStandsWithoutOncomplete) {
    object_.AddComponent<Listener>(log_);
    // No time is given; x 2 after 32 frames shows that the default is one second.
    Tween::MoveTo(object_, {.x = 4.0f, .easeType = EaseType::Linear, .oncomplete = "Done"});
    Tween::ScaleTo(object_, {.x = 3.0f});
    h_.RunFrames(32);
    Tween::Stop(object_);
    EXPECT_FLOAT_EQ(XAfter(64), 2.0f);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, ANewTweenReplacesARunningOneOfTheSameKind) {
    Tween::MoveTo(object_, {.x = 4.0f, .time = 1.0f, .easeType = EaseType::Linear});
    Tween::ScaleTo(object_, {.x = 3.0f, .time = 1.0f, .easeType = EaseType::Linear});
    h_.RunFrames(32);
    Tween::MoveTo(object_, {.y = 4.0f, .time = 0.5f, .easeType = EaseType::Linear});
    // The first move takes its 33rd step, then gives way: x stays where that left it.
    h_.RunFrames(64);
    // Thirty-three steps of 4/64 make 2.0625. The new move names only y, so it doesn't carry x on
    // to 4, and the scale tween, being of another kind, runs to its end.
    ExpectNear(object_.transform().position(), {2.0625f, 4.0f, 0.0f});
    ExpectNear(object_.transform().localScale(), {3.0f, 1.0f, 1.0f});
}

TEST_F(TweenTest, TheSameTweenAskedForEveryFrameRunsOnce) {
    struct Repeater : Behaviour {
        void Update() override { Tween::MoveTo(gameObject(), {.x = 4.0f, .time = 1.0f, .easeType = EaseType::Linear}); }
    };
    object_.AddComponent<Repeater>();
    // Launched in the first frame, the tween has taken 31 steps of 0.0625. Restarting on each call
    // would cover only part of the remaining way each time and never reach 4 on frame 65.
    EXPECT_FLOAT_EQ(XAfter(32), 1.9375f);  // started from the second frame on
    EXPECT_FLOAT_EQ(XAfter(33), 4.0f);
}

TEST_F(TweenTest, ATurnToTakesTheShortWayRound) {
    object_.transform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    Tween::RotateTo(object_, {.z = 30.0f, .time = 1.0f, .easeType = EaseType::Linear});
    h_.RunFrames(16);
    // The short way is 40 degrees up through 360, so a quarter of it gives 360, read as 0. The
    // long way down would be at 270 here; the end alone couldn't tell the two apart.
    ExpectAngles(object_.transform().localEulerAngles(), {0.0f, 0.0f, 0.0f});
    h_.RunFrames(48);
    ExpectAngles(object_.transform().localEulerAngles(), {0.0f, 0.0f, 30.0f});
}

}  // namespace
