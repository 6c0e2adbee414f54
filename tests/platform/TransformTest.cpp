#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/World.h"
#include "tests/platform/CallbackLog.h"

namespace {

using gwtest::CallbackLog;
using gwtest::Probed;
using platform::GameObject;
using platform::Quaternion;
using platform::Space;
using platform::Transform;
using platform::Vector3;
using Lines = std::vector<std::string>;

constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Vector3::Distance(actual, expected) <= kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class Transforms : public ::testing::Test {
protected:
    GameObject& Make(const char* name, Transform* parent = nullptr) { return h.world().Create(name, parent); }

    platform::Harness h;
};

struct PoseCase {
    const char* name;
    Vector3 parentPosition;
    float parentTurn;  // degrees about z
    Vector3 parentScale;
    Vector3 local;  // the child's local position
    Vector3 world;  // where that is in the world
};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class WorldAndLocal : public Transforms, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(WorldAndLocal, ConvertBothWaysThroughTheParent) {
    const PoseCase& c = GetParam();
    GameObject& parent = Make("Parent");
    parent.transform().SetLocalPosition(c.parentPosition);
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, c.parentTurn));
    parent.transform().SetLocalScale(c.parentScale);
    Transform& child = Make("Child", &parent.transform()).transform();
    child.SetLocalPosition(c.local);

    EXPECT_TRUE(Near(child.position(), c.world));
    EXPECT_TRUE(Near(parent.transform().TransformPoint(c.local), c.world));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint(c.world), c.local));
    Transform& placed = Make("Placed", &parent.transform()).transform();
    placed.SetPosition(c.world);
    EXPECT_TRUE(Near(placed.localPosition(), c.local));
}

INSTANTIATE_TEST_SUITE_P(
    Parents, WorldAndLocal,
    ::testing::Values(PoseCase{"Moved", {10, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
                      PoseCase{"Turned", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      PoseCase{"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 5}, {2, 3, 5}},
                      PoseCase{"AllThree", {5, 5, 0}, 90, {2, 2, 2}, {1, 0, 0}, {5, 7, 0}},
                      // scale applies in the parent's own axes, before its turn
                      PoseCase{"StretchedThenTurned", {0, 0, 0}, 90, {2, 1, 1}, {1, 1, 0}, {-1, 2, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Transforms, RotationAndScaleComposeDownTheTree) {
    GameObject& parent = Make("Parent");
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 3, 1});
    Transform& child = Make("Child", &parent.transform()).transform();
    child.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    child.SetLocalScale({2, 1, 1});

    EXPECT_NEAR(child.eulerAngles().z, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(child.lossyScale(), {4, 3, 1}));
    EXPECT_TRUE(Near(child.up(), {-0.8660254f, -0.5f, 0}));
    child.SetRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_NEAR(child.localEulerAngles().z, 315.0f, 1e-3f);
}

// The world pose is kept between reads; every way of moving an ancestor must
// reach the kept poses below it, however deep, and only those.
TEST_F(Transforms, AMovedParentMovesItsChildrensKeptPoses) {
    Transform& root = Make("Root").transform();
    Transform& arm = Make("Arm", &root).transform();
    Transform& hand = Make("Hand", &arm).transform();
    Transform& bystander = Make("Bystander").transform();
    arm.SetLocalPosition({1, 0, 0});
    hand.SetLocalPosition({0, 1, 0});
    bystander.SetLocalPosition({7, 7, 0});
    // Read everything once, so every pose is kept.
    EXPECT_TRUE(Near(hand.position(), {1, 1, 0}));
    EXPECT_TRUE(Near(bystander.position(), {7, 7, 0}));

    root.SetLocalPosition({10, 0, 0});
    EXPECT_TRUE(Near(arm.position(), {11, 0, 0}));
    EXPECT_TRUE(Near(hand.position(), {11, 1, 0}));

    root.SetLocalRotation(Quaternion::Euler(0, 0, 90));  // the arm now points up
    EXPECT_TRUE(Near(hand.position(), {9, 1, 0}));
    EXPECT_NEAR(hand.eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(hand.up(), {-1, 0, 0}));

    arm.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(hand.position(), {8, 1, 0}));
    EXPECT_TRUE(Near(hand.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(hand.TransformPoint({0, 1, 0}), {6, 1, 0}));
    EXPECT_TRUE(Near(hand.InverseTransformPoint({6, 1, 0}), {0, 1, 0}));

    // Moving in world space through an ancestor, then reading the child.
    root.Translate({0, 5, 0}, Space::World);
    EXPECT_TRUE(Near(hand.position(), {8, 6, 0}));
    arm.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(hand.position(), {-2, 0, 0}));
    EXPECT_TRUE(Near(bystander.position(), {7, 7, 0})) << "a pose outside the moved subtree stays";
}

// The kept pose is the walk up the parents, to the bit: a run gives the same
// numbers whether a pose was read in between or not.
TEST_F(Transforms, AKeptPoseIsTheWalkUpTheParentsBitForBit) {
    std::vector<Transform*> chain{&Make("Link0").transform()};
    for (int i = 1; i < 6; ++i) {
        Transform& link = Make("Link", chain.back()).transform();
        link.SetLocalPosition({0.3f * static_cast<float>(i), 1.7f, 0.1f});
        link.SetLocalRotation(Quaternion::Euler(0, 0, 13.0f * static_cast<float>(i)));
        link.SetLocalScale({1.1f, 0.9f, 1.0f});
        chain.push_back(&link);
    }
    auto walk = [](const Transform& t) {
        Vector3 p = t.localPosition();
        for (const Transform* up = t.parent(); up != nullptr; up = up->parent()) {
            p = up->localPosition() + up->localRotation() * Vector3::Scale(up->localScale(), p);
        }
        return p;
    };
    for (int step = 0; step < 4; ++step) {
        chain[static_cast<std::size_t>(step)]->SetLocalPosition({0.7f * static_cast<float>(step), -2.3f, 0.0f});
        for (const Transform* link : chain) EXPECT_EQ(link->position(), walk(*link)) << link->gameObject().name;
    }
}

// Parents that are neither turned nor scaled only add their offsets; the
// result is still the full formula's to the bit, also for the points where
// the shortcut cannot hold (-0, infinities), which take the formula.
TEST_F(Transforms, PointsThroughUnturnedParentsMatchTheFullFormulaBitForBit) {
    const float inf = std::numeric_limits<float>::infinity();
    Transform& root = Make("Root").transform();
    Transform& plain = Make("Plain", &root).transform();
    Transform& leaf = Make("Leaf", &plain).transform();
    root.SetLocalPosition({-0.0f, 2.5f, -0.0f});
    plain.SetLocalPosition({-0.0f, 1.25f, -0.0f});
    leaf.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    leaf.SetLocalScale({1.5f, 0.5f, 1.0f});
    // The formula at every level, with the origin read from the kept pose as
    // TransformPoint does.
    auto full = [](const Transform& t, Vector3 p) {
        for (const Transform* at = &t; at != nullptr; at = at->parent()) {
            if (p == Vector3::zero()) return at->position();
            p = at->localPosition() + at->localRotation() * Vector3::Scale(at->localScale(), p);
        }
        return p;
    };
    auto same = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const std::vector<Vector3> points{
        {1, 2, 0}, {-0.0f, 2, 0}, {1, -0.0f, -0.0f}, {0, 3, -0.0f}, {-2.5f, 0, 0}, {1e-45f, -1e-45f, 0},
        {inf, 1, 0}, {1, -inf, 0}, {0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {4, 5, 6},
    };
    for (const Transform* t : {&leaf, &plain, &root}) {
        for (const Vector3& p : points) {
            const Vector3 kept = t->TransformPoint(p);
            const Vector3 expected = full(*t, p);
            EXPECT_TRUE(same(kept, expected)) << t->gameObject().name << " at (" << p.x << ", " << p.y << ", " << p.z
                                              << "): (" << kept.x << ", " << kept.y << ", " << kept.z << ")";
        }
    }
    // Turned and scaled, then back to exactly nothing: plain again.
    plain.SetLocalRotation(Quaternion::Euler(0, 0, 45));
    plain.SetLocalScale({2, 2, 1});
    for (const Vector3& p : points) EXPECT_TRUE(same(leaf.TransformPoint(p), full(leaf, p)));
    plain.SetLocalRotation(Quaternion::identity());
    plain.SetLocalScale(Vector3::one());
    for (const Vector3& p : points) EXPECT_TRUE(same(leaf.TransformPoint(p), full(leaf, p)));
}

struct ReparentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 local;
    Vector3 world;
    float localTurn;
    Vector3 localScale;
};

void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

class Reparenting : public Transforms, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparenting, KeepsTheWorldPoseUnlessToldOtherwise) {
    const ReparentCase& c = GetParam();
    GameObject& parent = Make("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 2, 2});
    Transform& mover = Make("Mover").transform();
    mover.SetLocalPosition({1, 2, 0});

    mover.SetParent(&parent.transform(), c.worldPositionStays);
    EXPECT_EQ(mover.parent(), &parent.transform());
    EXPECT_TRUE(Near(mover.localPosition(), c.local));
    EXPECT_TRUE(Near(mover.position(), c.world));
    EXPECT_NEAR(mover.localEulerAngles().z, c.localTurn, 1e-3f);
    EXPECT_TRUE(Near(mover.localScale(), c.localScale));

    const Vector3 world = mover.position();
    mover.SetParent(nullptr);
    EXPECT_EQ(mover.parent(), nullptr);
    EXPECT_TRUE(Near(mover.position(), world));
}

INSTANTIATE_TEST_SUITE_P(Modes, Reparenting,
                         ::testing::Values(ReparentCase{"WorldPoseStays", true, {1, 4.5f, 0}, {1, 2, 0}, 270,
                                                        {0.5f, 0.5f, 0.5f}},
                                           ReparentCase{"LocalPoseStays", false, {1, 2, 0}, {6, 2, 0}, 0, {1, 1, 1}}),
                         [](const auto& p) { return std::string(p.param.name); });

// Reparenting with the poses kept on both sides: the world pose stays, and from
// then on the child follows its new parent and no longer its old one.
TEST_F(Transforms, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    Transform& oldParent = Make("Old").transform();
    Transform& newParent = Make("New").transform();
    oldParent.SetLocalPosition({5, 0, 0});
    newParent.SetLocalPosition({0, 3, 0});
    newParent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    newParent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &oldParent).transform();
    Transform& grandchild = Make("Grandchild", &child).transform();
    child.SetLocalPosition({1, 1, 0});
    grandchild.SetLocalPosition({0, 1, 0});
    const Vector3 before = child.position();
    const Vector3 grandBefore = grandchild.position();

    child.SetParent(&newParent);
    EXPECT_TRUE(Near(child.position(), before));
    EXPECT_TRUE(Near(grandchild.position(), grandBefore));
    EXPECT_TRUE(Near(child.right(), {1, 0, 0})) << "still unturned in the world";
    EXPECT_TRUE(Near(child.lossyScale(), Vector3::one()));

    oldParent.SetLocalPosition({-50, 0, 0});
    EXPECT_TRUE(Near(grandchild.position(), grandBefore)) << "the old parent no longer counts";
    newParent.SetLocalPosition({0, 4, 0});
    EXPECT_TRUE(Near(grandchild.position(), grandBefore + Vector3{0, 1, 0}));

    // Without keeping the world pose, the local values now count from the new parent.
    child.SetParent(&oldParent, false);
    EXPECT_TRUE(Near(grandchild.position(), oldParent.TransformPoint(child.localPosition()) +
                                                child.rotation() * Vector3::Scale(child.lossyScale(), {0, 1, 0})));
    child.SetParent(nullptr, false);
    EXPECT_TRUE(Near(child.position(), child.localPosition()));
}

struct TranslateCase {
    const char* name;
    float parentTurn;  // degrees about z
    float parentScale;
    float ownTurn;
    Vector3 delta;
    Space space;
    Vector3 moved;  // world displacement
};

void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.name; }

class Translating : public Transforms, public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(Translating, MovesAlongOwnOrWorldAxes) {
    const TranslateCase& c = GetParam();
    GameObject& parent = Make("Parent");
    parent.transform().SetLocalPosition({3, 3, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, c.parentTurn));
    parent.transform().SetLocalScale({c.parentScale, c.parentScale, c.parentScale});
    Transform& mover = Make("Mover", &parent.transform()).transform();
    mover.SetLocalPosition({1, 0, 0});
    mover.SetLocalRotation(Quaternion::Euler(0, 0, c.ownTurn));
    const Vector3 before = mover.position();

    mover.Translate(c.delta, c.space);
    EXPECT_TRUE(Near(mover.position() - before, c.moved));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Translating,
    ::testing::Values(TranslateCase{"SelfUnturned", 0, 1, 0, {1, 2, 0}, Space::Self, {1, 2, 0}},
                      TranslateCase{"SelfTurned", 0, 1, 90, {1, 0, 0}, Space::Self, {0, 1, 0}},
                      TranslateCase{"SelfUnderTurnedParent", 90, 1, 0, {1, 0, 0}, Space::Self, {0, 1, 0}},
                      TranslateCase{"SelfTurnsAddUp", 90, 1, 90, {1, 0, 0}, Space::Self, {-1, 0, 0}},
                      TranslateCase{"SelfIgnoresParentScale", 0, 2, 90, {1, 0, 0}, Space::Self, {0, 1, 0}},
                      TranslateCase{"WorldIgnoresTurns", 90, 1, 90, {1, 0, 0}, Space::World, {1, 0, 0}},
                      TranslateCase{"WorldIgnoresParentScale", 0, 2, 0, {0, 1, 0}, Space::World, {0, 1, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- sibling order

class SiblingOrder : public Transforms {
protected:
    Lines Names(const Transform& parent) const {
        Lines names;
        for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i).gameObject().name);
        return names;
    }

    CallbackLog log;
};

TEST_F(SiblingOrder, ChildrenKeepCreationOrderUntilMoved) {
    GameObject& parent = Probed(h.world(), log, "Parent");
    for (const char* name : {"A", "B", "C"}) Probed(h.world(), log, name, &parent.transform());
    Transform& p = parent.transform();
    EXPECT_EQ(Names(p), (Lines{"A", "B", "C"}));
    EXPECT_EQ(p.Find("C")->GetSiblingIndex(), 2);

    p.Find("C")->SetSiblingIndex(0);
    EXPECT_EQ(Names(p), (Lines{"C", "A", "B"}));
    EXPECT_EQ(p.Find("A")->GetSiblingIndex(), 1);
    p.Find("C")->SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(Names(p), (Lines{"A", "B", "C"}));
    p.Find("B")->SetSiblingIndex(-5);  // before the start: first
    EXPECT_EQ(Names(p), (Lines{"B", "A", "C"}));

    // A new parent takes a child at the end of its list.
    GameObject& other = Make("Other", &p);
    p.Find("A")->SetParent(&other.transform());
    p.Find("B")->SetParent(&other.transform());
    EXPECT_EQ(Names(other.transform()), (Lines{"A", "B"}));
    EXPECT_EQ(Names(p), (Lines{"C", "Other"}));
}

TEST_F(SiblingOrder, UpdatesFollowTheHierarchyAsItIsNow) {
    GameObject& first = Probed(h.world(), log, "First");
    GameObject& second = Probed(h.world(), log, "Second");
    for (const char* name : {"A", "B"}) Probed(h.world(), log, name, &first.transform());
    first.transform().Find("B")->SetSiblingIndex(0);
    second.transform().SetSiblingIndex(0);
    EXPECT_EQ(second.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1);
    h.RunFrames(1);
    log.Clear();

    h.RunFrames(1);
    EXPECT_EQ(log.Of("Update"), CallbackLog::PerCallback({"Second", "First", "B", "A"}, {"Update"}));
    EXPECT_EQ(log.Of("LateUpdate"), CallbackLog::PerCallback({"Second", "First", "B", "A"}, {"LateUpdate"}));
}

}  // namespace
