#include <gtest/gtest.h>

#include <cmath>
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
#include "tests/SeededSequence.h"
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

// The world pose composed from the root down, each object's from its
// parent's: position = P + R (S * local), rotation = R r, scale = S * s.
struct Composed {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
};

Composed ComposeFromTheRoot(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* at = &t; at != nullptr; at = at->parent()) chain.push_back(at);
    Composed pose{chain.back()->localPosition(), chain.back()->localRotation(), chain.back()->localScale()};
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        const Transform& link = **it;
        pose.position = pose.position + pose.rotation * Vector3::Scale(pose.scale, link.localPosition());
        pose.rotation = pose.rotation * link.localRotation();
        pose.scale = Vector3::Scale(pose.scale, link.localScale());
    }
    return pose;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The kept pose is the composition from the root as it stands, to the bit.
::testing::AssertionResult IsFreshComposition(const Transform& t) {
    const Composed fresh = ComposeFromTheRoot(t);
    if (SameBits(t.position(), fresh.position) && SameBits(t.rotation(), fresh.rotation) &&
        SameBits(t.lossyScale(), fresh.scale)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << t.gameObject().name << "'s kept pose is not its composition from the root";
}

// A kept pose is the composition from the root as it stands now, to the bit,
// whatever was read or moved in between: a run gives the same numbers whether
// a pose was read on the way or not.
TEST_F(Transforms, AKeptPoseIsAFreshCompositionFromTheRoot) {
    std::vector<Transform*> chain{&Make("Link0").transform()};
    for (int i = 1; i < 7; ++i) {
        Transform& link = Make("Link", chain.back()).transform();
        link.SetLocalPosition({0.3f * static_cast<float>(i), 1.7f, 0.1f});
        link.SetLocalRotation(Quaternion::Euler(0, 0, 13.0f * static_cast<float>(i)));
        link.SetLocalScale({1.1f, 0.9f, 1.0f});
        chain.push_back(&link);
    }
    // A side branch, kept while its parent's line moves.
    Transform& branch = Make("Branch", chain[3]).transform();
    branch.SetLocalPosition({-1.5f, 0.25f, 0.0f});
    chain.push_back(&branch);
    auto expectComposed = [&](int step) {
        for (const Transform* link : chain) EXPECT_TRUE(IsFreshComposition(*link)) << " step " << step;
    };
    expectComposed(-1);
    for (int step = 0; step < 6; ++step) {
        Transform& moved = *chain[static_cast<std::size_t>(step)];
        moved.SetLocalPosition({0.7f * static_cast<float>(step), -2.3f, 0.0f});
        if (step % 2 == 1) moved.Rotate({0, 0, 7.5f});
        if (step == 2) moved.SetLocalScale({0.5f, 2.0f, 1.0f});
        // Only some poses read before the next move: the rest stay unread
        // across two moves.
        if (step % 3 == 0) (void)chain[5]->position();
        if (step % 3 == 2) expectComposed(step);
    }
    // A point through the whole chain is the last link's pose applied to it.
    const Composed last = ComposeFromTheRoot(*chain[6]);
    const Vector3 point{0.5f, -1.25f, 2.0f};
    EXPECT_TRUE(SameBits(chain[6]->TransformPoint(point),
                         last.position + last.rotation * Vector3::Scale(last.scale, point)));
}

// Moves of every kind, at every depth, mixed between reads: a move of a
// position leaves its subtree's turns, scales and steps standing and only the
// sums are done again, while a turn, a scale, a reparenting, a copy or a
// destroyed parent starts them over. Whatever the mix, each kept pose is the
// composition from the root as it stands, to the bit, in the frames too.
TEST_F(Transforms, MovesOfEveryKindMixedAcrossATreeLeaveFreshCompositions) {
    // Two lines 8 deep, each link with a leaf beside the next link.
    std::vector<Transform*> links;
    for (int line = 0; line < 2; ++line) {
        Transform* at = &Make("Top").transform();
        links.push_back(at);
        for (int depth = 1; depth < 8; ++depth) {
            Transform& leaf = Make("Leaf", at).transform();
            leaf.SetLocalPosition({0.5f, -0.25f * static_cast<float>(depth), 0.0f});
            links.push_back(&leaf);
            Transform& next = Make("Link", at).transform();
            next.SetLocalPosition({0.1f * static_cast<float>(depth), 1.3f, 0.0f});
            if (depth % 3 == 0) next.SetLocalRotation(Quaternion::Euler(0, 0, 11.0f * static_cast<float>(depth)));
            if (depth == 4) next.SetLocalScale({1.25f, 0.75f, 1.0f});
            links.push_back(&next);
            at = &next;
        }
    }
    auto expectComposed = [&](int step) {
        for (const Transform* t : links) ASSERT_TRUE(IsFreshComposition(*t)) << " at step " << step;
    };
    expectComposed(-1);
    gwtest::SeededSequence draw(20);
    for (int step = 0; step < 400; ++step) {
        Transform& t = *links[draw.Below(static_cast<std::uint32_t>(links.size()))];
        const Vector3 to{draw.Uniform(-3, 3), draw.Uniform(-3, 3), 0};
        switch (draw.Below(10)) {
            case 0: t.SetLocalPosition(to); break;
            case 1: t.SetPosition(to); break;
            case 2: t.Translate(to, draw.Below(2) == 0 ? Space::Self : Space::World); break;
            case 3: t.SetLocalPosition(Vector3::zero()); break;
            case 4: t.Rotate({0, 0, draw.Uniform(-40, 40)}); break;
            case 5: t.SetLocalScale({draw.Uniform(0.5f, 2), draw.Uniform(0.5f, 2), 1}); break;
            case 6: t.SetLocalRotation(Quaternion::identity()); break;
            case 7: {
                // Another parent (never one below it), keeping the world pose or not.
                Transform& other = *links[draw.Below(static_cast<std::uint32_t>(links.size()))];
                t.SetParent(other.IsChildOf(t) ? nullptr : &other, draw.Below(2) == 0);
                break;
            }
            case 8: {
                // A copy of the subtree somewhere else, then moved.
                Transform& under = *links[draw.Below(static_cast<std::uint32_t>(links.size()))];
                GameObject& copy = h.world().Instantiate(t.gameObject(), &under);
                copy.transform().Translate(to);
                links.push_back(&copy.transform());
                if (copy.transform().childCount() > 0) links.push_back(&copy.transform().GetChild(0));
                break;
            }
            default:
                // A frame between moves, the subtree hidden and shown again in it.
                t.gameObject().SetActive(false);
                h.RunFrames(1);
                t.gameObject().SetActive(true);
                break;
        }
        // Read only some poses on the way, so marks of several kinds pile up.
        if (draw.Below(4) == 0) (void)links[draw.Below(static_cast<std::uint32_t>(links.size()))]->position();
        if (step % 7 == 0) expectComposed(step);
        if (HasFatalFailure()) return;
    }
    expectComposed(400);

    // A destroyed parent takes its subtree along; what stays is still fresh.
    Transform& gone = *links[3];
    std::erase_if(links, [&](const Transform* t) { return t->IsChildOf(gone); });
    h.world().Destroy(gone.gameObject());
    links.front()->Translate({1, 2, 0});
    h.RunFrames(1);
    expectComposed(401);
}

// Unturned, unscaled parents pass points straight through; that gives the
// full formula's result to the bit, also for the points where a shortcut
// could not hold (-0, infinities, NaN), and an odd value reaches only what
// lies below the object that holds it.
TEST_F(Transforms, OddValuesGoWhereTheFormulaTakesThemAndNoFurther) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Transform& root = Make("Root").transform();
    Transform& plain = Make("Plain", &root).transform();
    Transform& leaf = Make("Leaf", &plain).transform();
    root.SetLocalPosition({-0.0f, 2.5f, -0.0f});
    plain.SetLocalPosition({-0.0f, 1.25f, -0.0f});
    leaf.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    leaf.SetLocalScale({1.5f, 0.5f, 1.0f});
    auto full = [](const Transform& t, Vector3 p) {
        if (p == Vector3::zero()) return t.position();
        return t.position() + t.rotation() * Vector3::Scale(t.lossyScale(), p);
    };
    auto fullInverse = [](const Transform& t, Vector3 p) {
        const Vector3 local = Quaternion::Inverse(t.rotation()) * (p - t.position());
        const Vector3 s = t.lossyScale();
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        return Vector3{divide(local.x, s.x), divide(local.y, s.y), divide(local.z, s.z)};
    };
    const std::vector<Vector3> points{
        {1, 2, 0}, {-0.0f, 2, 0}, {1, -0.0f, -0.0f}, {0, 3, -0.0f}, {-2.5f, 0, 0}, {1e-45f, -1e-45f, 0},
        {inf, 1, 0}, {1, -inf, 0}, {nan, 1, 0}, {0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {4, 5, 6},
    };
    auto expectFormula = [&](const char* when) {
        for (const Transform* t : {&leaf, &plain, &root}) {
            for (const Vector3& p : points) {
                const std::string at = std::string(when) + " " + t->gameObject().name + " at (" + std::to_string(p.x) +
                                       ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
                EXPECT_TRUE(SameBits(t->TransformPoint(p), full(*t, p))) << at;
                EXPECT_TRUE(SameBits(t->InverseTransformPoint(p), fullInverse(*t, p))) << at;
                EXPECT_TRUE(SameBits(t->TransformDirection(p), t->rotation() * p)) << at;
            }
        }
    };
    expectFormula("plain");
    // Turned and scaled, then back to exactly nothing: plain again.
    plain.SetLocalRotation(Quaternion::Euler(0, 0, 45));
    plain.SetLocalScale({2, 2, 1});
    expectFormula("turned");
    plain.SetLocalRotation(Quaternion::identity());
    plain.SetLocalScale(Vector3::one());
    expectFormula("plain again");

    // An object sent to infinity takes its subtree along, and nothing else;
    // brought back, the subtree is finite again.
    Transform& sibling = Make("Sibling", &root).transform();
    sibling.SetLocalPosition({1, 1, 0});
    const Vector3 siblingAt = sibling.position();
    const Vector3 rootAt = root.position();
    for (const float odd : {inf, nan}) {
        plain.SetLocalPosition({odd, 1.25f, 0});
        EXPECT_FALSE(std::isfinite(leaf.position().x));
        EXPECT_TRUE(SameBits(leaf.position(), full(root, plain.localPosition()))) << "as the formula has it";
        EXPECT_TRUE(SameBits(sibling.position(), siblingAt));
        EXPECT_TRUE(SameBits(root.position(), rootAt));
        plain.SetLocalPosition({3, 1.25f, 0});
        EXPECT_TRUE(Near(leaf.position(), {3, 3.75f, 0}));
        EXPECT_TRUE(Near(leaf.TransformPoint({0, 2, 0}), {3 - 0.5f, 3.75f + 0.8660254f, 0}));
    }
    // A parent scaled to nothing flattens its children; asking where a world
    // point lies in it gives 0 on the flat axis, not NaN.
    plain.SetLocalScale({0, 1, 1});
    EXPECT_TRUE(Near(leaf.position(), {3, 3.75f, 0}));
    EXPECT_TRUE(Near(plain.InverseTransformPoint({5, 4.75f, 0}), {0, 1, 0}));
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
