/*
 * Runs the three tween helpers in scenes built in code and compares the transforms they leave
 * behind. The parameterized test loads one object, reads its value after a single frame and again
 * once delay and duration have passed, for both directions of each helper. The last fixture covers
 * the static flag that move components share; it outlives a scene, so process state is reset
 * before a test builds its scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "core/ProcessState.h"
#include "meta/TweenMoveHelperSplash.h"
#include "meta/TweenRotateHelperSplash.h"
#include "meta/TweenScaleHelperSplash.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::TweenMoveHelperSplash;
using gw::TweenRotateHelperSplash;
using gw::TweenScaleHelperSplash;
using platform::GameObject;
using platform::Harness;
using platform::Vector3;

// Differs from kSet on all three axes, so a tween that moved z would show: MoveTo must end at {4,
// 5, 3}, with x and y from kSet and z still from here.
constexpr Vector3 kPlaced{1.0f, 2.0f, 3.0f};
constexpr Vector3 kSet{4.0f, 5.0f, 6.0f};
constexpr float kTime = 1.0f;
constexpr float kDelay = 0.5f;

enum class Kind { Move, Rotate, Scale };

struct TweenCase {
    const char* name;
    Kind kind;
    bool from;
    Vector3 atStart;  // right after the component started
    Vector3 atEnd;    // once delay and time are over
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TweenCase; without it the parameter would print as raw bytes.
std::ostream& operator<<(std::ostream& os, const TweenCase& c) { return os << c.name; }

Vector3 Read(const GameObject& object, Kind kind) {
    const platform::Transform& t = object.transform();
    switch (kind) {
        case Kind::Move: return t.position();
        case Kind::Rotate: return t.eulerAngles();
        case Kind::Scale: return t.localScale();
    }
    return {};
}

// A template because each helper has its own nested ToTransform type: the number is cast to it, 1
// for a tween that starts at the set value and 0 for one that ends there.
template <class Helper>
void Configure(Helper& helper, bool from) {
    helper.time = kTime;
    helper.delay = kDelay;
    helper.toTransform = static_cast<typename Helper::ToTransform>(from ? 1 : 0);
}

class TweenHelpers : public ::testing::TestWithParam<TweenCase> {
protected:
    void SetUp() override { gw::ResetProcessState(); }
    Harness h;
};

TEST_P(TweenHelpers, GoToOrFromTheSetValueAndLeaveZUnlessTheyTurn) {
    const TweenCase& c = GetParam();
    // Another move component of the process has had the once-routine.
    TweenMoveHelperSplash::playTweenForOnce = false;
    h.engine().scenes().Add("Tweens", -1, [&c](platform::World& w) {
        GameObject& object = w.Create("Tweened");
        platform::Transform& t = object.transform();
        switch (c.kind) {
            case Kind::Move: {
                t.SetLocalPosition(kPlaced);
                auto& move = object.AddComponent<TweenMoveHelperSplash>();
                Configure(move, c.from);
                move.EndPoint = kSet;
                break;
            }
            case Kind::Rotate: {
                t.SetEulerAngles({10.0f, 20.0f, 30.0f});
                auto& rotate = object.AddComponent<TweenRotateHelperSplash>();
                Configure(rotate, c.from);
                rotate.EndingRotation = {40.0f, 50.0f, 60.0f};
                break;
            }
            case Kind::Scale: {
                t.SetLocalScale(kPlaced);
                auto& scale = object.AddComponent<TweenScaleHelperSplash>();
                Configure(scale, c.from);
                scale.EndPoint = kSet;
                break;
            }
        }
    });
    ASSERT_TRUE(h.LoadScene("Tweens"));
    GameObject& object = *GameObject::Find("Tweened");
    // A From tween must already stand at the set value after this one frame, despite its delay:
    // MoveFrom reads {4, 5, 3} here and later returns to {1, 2, 3}.
    h.RunFrames(1);
    const Vector3 start = Read(object, c.kind);
    // 0.5 + 1 + 0.1 gives 1.6 seconds; the extra tenth leaves room for frames that do not divide
    // the time evenly.
    h.Run(kDelay + kTime + 0.1f);
    const Vector3 end = Read(object, c.kind);
    for (auto [got, want, axis] : {std::tuple{start.x, c.atStart.x, "start x"}, std::tuple{start.y, c.atStart.y, "start y"},
                                   std::tuple{start.z, c.atStart.z, "start z"}, std::tuple{end.x, c.atEnd.x, "end x"},
                                   std::tuple{end.y, c.atEnd.y, "end y"}, std::tuple{end.z, c.atEnd.z, "end z"}}) {
        EXPECT_NEAR(got, want, 1e-3f) << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenHelpers,
    ::testing::Values(TweenCase{"MoveTo", Kind::Move, false, kPlaced, {4.0f, 5.0f, 3.0f}},
                      TweenCase{"MoveFrom", Kind::Move, true, {4.0f, 5.0f, 3.0f}, kPlaced},
                      TweenCase{"RotateTo", Kind::Rotate, false, {10.0f, 20.0f, 30.0f}, {40.0f, 50.0f, 60.0f}},
                      TweenCase{"RotateFrom", Kind::Rotate, true, {40.0f, 50.0f, 60.0f}, {10.0f, 20.0f, 30.0f}},
                      TweenCase{"ScaleTo", Kind::Scale, false, kPlaced, {4.0f, 5.0f, 3.0f}},
                      TweenCase{"ScaleFrom", Kind::Scale, true, {4.0f, 5.0f, 3.0f}, kPlaced}),
    test_names::FromPrinted{});

// Two move components, both waiting for the once-routine; the first to
// update runs it, the first time the scene comes up in the process only.
class TweenOnce : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        h.engine().scenes().Add("Menu", -1, [](platform::World& w) {
            for (const char* name : {"First", "Second"}) {
                GameObject& object = w.Create(name);
                object.transform().SetLocalPosition({0.0f, 0.0f, 3.0f});
                auto& move = object.AddComponent<TweenMoveHelperSplash>();
                move.playOnce = true;
                move.time = kTime;
                move.EndPoint = {2.0f, 8.0f, 9.0f};
            }
        });
    }
    // Looks the object up afresh on each call, because the test loads the scene twice and a
    // reference kept from the first load would not follow to the new object.
    static Vector3 At(const char* name) { return GameObject::Find(name)->transform().position(); }
    Harness h;
};

TEST_F(TweenOnce, TheFirstMoveComponentRunsTheOnceRoutineOncePerProcess) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    // Loading alone must leave the flag set; the frames run next clear it.
    EXPECT_TRUE(TweenMoveHelperSplash::playTweenForOnce);
    h.Run(kTime / 2.0f);
    EXPECT_FALSE(TweenMoveHelperSplash::playTweenForOnce);
    EXPECT_GT(At("First").y, 0.5f) << "on its way";
    EXPECT_EQ(At("Second").y, 0.0f) << "the other waits for nothing";
    h.Run(kTime * 2.0f);
    // Toward the set point, then again to where it stood `time` later (a
    // frame short of the point, as the first move began on the next frame),
    // where it stays.
    EXPECT_NEAR(At("First").x, 2.0f, 0.1f);
    // y travels 8 units against 2 for x, so ending a frame short leaves a larger gap here and
    // needs the wider tolerance.
    EXPECT_NEAR(At("First").y, 8.0f, 0.2f);
    EXPECT_EQ(At("First").z, 3.0f);
    const Vector3 settled = At("First");
    h.Run(kTime);
    EXPECT_EQ(At("First").x, settled.x);
    EXPECT_EQ(At("First").y, settled.y);

    // Process state is not reset before this second load, so the cleared flag carries over. The
    // new objects start with x and y at 0 and would end near 2 and 8 had the tween run.
    h.engine().RequestLoad("Menu");
    h.RunFrames(1);
    h.Run(kTime * 2.0f);
    EXPECT_FALSE(TweenMoveHelperSplash::playTweenForOnce);
    for (const char* name : {"First", "Second"}) {
        EXPECT_EQ(At(name).x, 0.0f) << name << " stays still on the scene's next load";
        EXPECT_EQ(At(name).y, 0.0f) << name;
    }
}

}  // namespace
