#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LayerMask.h"
#include "platform/Physics2D.h"
#include "platform/PolygonCollider2D.h"
#include "platform/PolygonPieces.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "tests/ParamNames.h"
#include "tests/SeededSequence.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// Logs "<object>.Enter(<other object>)" and "<object>.Exit(<other object>)".
// `hook` runs after the line is written, so a test can act from inside the call.
class TriggerProbe : public Behaviour {
public:
    using Hook = std::function<void(TriggerProbe& self, bool enter, Collider2D& other)>;

    explicit TriggerProbe(Lines& log, std::string label = {}) : log_(&log), label_(std::move(label)) {}

    Hook hook;

    void OnTriggerEnter2D(Collider2D& other) override { Note(true, other); }
    void OnTriggerExit2D(Collider2D& other) override { Note(false, other); }

private:
    void Note(bool enter, Collider2D& other) {
        log_->push_back((label_.empty() ? gameObject().name : label_) + (enter ? ".Enter(" : ".Exit(") +
                        other.gameObject().name + ")");
        if (hook) hook(*this, enter, other);
    }

    Lines* log_;
    std::string label_;
};

// ---------------------------------------------------------------- shapes and poses

struct Shape {
    ColliderShape kind = ColliderShape::Box;
    Vector2 size{1, 1};
    float radius = 0.5f;
    std::vector<Vector2> points;
    Vector2 offset{};
};

Shape Box(float width, float height, Vector2 offset = {}) {
    return {.kind = ColliderShape::Box, .size = {width, height}, .points = {}, .offset = offset};
}
Shape Circle(float radius, Vector2 offset = {}) {
    return {.kind = ColliderShape::Circle, .radius = radius, .points = {}, .offset = offset};
}
Shape Polygon(std::vector<Vector2> points) { return {.kind = ColliderShape::Polygon, .points = std::move(points)}; }
Shape Edge(std::vector<Vector2> points) { return {.kind = ColliderShape::Edge, .points = std::move(points)}; }

// A U open at the top: its notch lies inside the outline's hull but outside the shape.
const std::vector<Vector2> kCup{{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
// Right angle at the origin's lower left, hypotenuse x + y = 0.
const std::vector<Vector2> kWedge{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};

Collider2D& AddCollider(GameObject& object, const Shape& shape, bool trigger = true) {
    Collider2D* collider = nullptr;
    switch (shape.kind) {
        case ColliderShape::Box: {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.SetSize(shape.size);
            collider = &box;
            break;
        }
        case ColliderShape::Circle: {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.SetRadius(shape.radius);
            collider = &circle;
            break;
        }
        case ColliderShape::Polygon: {
            auto& polygon = object.AddComponent<PolygonCollider2D>();
            polygon.SetPoints(shape.points);
            collider = &polygon;
            break;
        }
        case ColliderShape::Edge: {
            auto& edge = object.AddComponent<EdgeCollider2D>();
            edge.SetPoints(shape.points);
            collider = &edge;
            break;
        }
    }
    collider->SetOffset(shape.offset);
    collider->isTrigger = trigger;
    return *collider;
}

struct Pose {
    Vector2 position{};
    float angle = 0.0f;  // degrees about z
    Vector2 scale{1, 1};
};

void Place(GameObject& object, const Pose& pose) {
    Transform& t = object.transform();
    t.SetLocalPosition({pose.position.x, pose.position.y, 0.0f});
    t.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, pose.angle));
    t.SetLocalScale({pose.scale.x, pose.scale.y, 1.0f});
}

void MoveTo(GameObject& object, Vector2 position) {
    object.transform().SetLocalPosition({position.x, position.y, object.transform().localPosition().z});
}

const Pose kFarAway{{50, 50}};

// The lines of a contact beginning or ending between two objects, in the
// sorted order Take() gives.
Lines Both(const char* callback, const std::string& a, const std::string& b) {
    Lines lines{a + "." + callback + "(" + b + ")", b + "." + callback + "(" + a + ")"};
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Triggers : public ::testing::Test {
protected:
    void Build(const std::function<void(World&)>& build) {
        h.engine().scenes().Add("Triggers", 0, build);
        ASSERT_TRUE(h.LoadScene("Triggers"));
    }

    GameObject& Make(World& w, std::string name, const Pose& pose = {}, Transform* parent = nullptr) {
        GameObject& object = w.Create(std::move(name), parent);
        Place(object, pose);
        object.AddComponent<TriggerProbe>(log);
        return object;
    }

    // What the probes heard since the last call, sorted: which side of a
    // contact hears first is not part of the contract.
    Lines Take() {
        Lines lines = std::exchange(log, {});
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    Lines Frame(int frames = 1) {
        h.RunFrames(frames);
        return Take();
    }

    Lines log;  // outlives the harness, whose objects write to it
    Harness h;
};

// ---------------------------------------------------------------- shape pairs

// B moves around a still A: far away, into contact, held there, to a pose
// close to A but not touching it (inside the bounding boxes where that is
// possible, so only the exact shapes tell), back into contact, and away.
struct PairCase {
    const char* name;
    Shape a;
    Pose aPose;
    Shape b;
    Pose touch;
    Pose miss;
};

void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class ShapePairs : public Triggers, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ShapePairs, EnterOnceAndExitOncePerContact) {
    const PairCase& c = GetParam();
    GameObject* b = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "A", c.aPose), c.a);
        b = &Make(w, "B", kFarAway);
        AddCollider(*b, c.b);
    });
    EXPECT_EQ(Frame(), Lines{});

    Place(*b, c.touch);
    EXPECT_EQ(Frame(), Both("Enter", "A", "B"));
    EXPECT_EQ(Frame(3), Lines{}) << "a lasting contact is entered once";

    Place(*b, c.miss);
    EXPECT_EQ(Frame(), Both("Exit", "A", "B"));
    EXPECT_EQ(Frame(2), Lines{});

    Place(*b, c.touch);
    EXPECT_EQ(Frame(), Both("Enter", "A", "B"));
    Place(*b, kFarAway);
    EXPECT_EQ(Frame(), Both("Exit", "A", "B"));
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ShapePairs,
    ::testing::Values(
        PairCase{"BoxBox", Box(1, 1), {}, Box(1, 1), {{0.9f, 0.3f}}, {{1.05f, 0.0f}}},
        // The circle's box overlaps the square's corner; the circle does not.
        PairCase{"BoxCircle", Box(1, 1), {}, Circle(0.25f), {{0.7f, 0.0f}}, {{0.7f, 0.7f}}},
        PairCase{"CircleCircle", Circle(0.5f), {}, Circle(0.5f), {{0.99f, 0.0f}}, {{0.72f, 0.72f}}},
        PairCase{"RotatedBoxCircle", Box(1, 1), {.angle = 45}, Circle(0.1f), {{0.75f, 0.0f}}, {{0.5f, 0.5f}}},
        PairCase{"RotatedBoxRotatedBox", Box(1, 1), {.angle = 45}, Box(1, 1), {{1.3f, 0.0f}, 45},
                 {{1.0f, 1.0f}, 45}},
        PairCase{"PolygonBox", Polygon(kWedge), {}, Box(0.2f, 0.2f), {{-0.2f, -0.2f}}, {{0.2f, 0.2f}}},
        PairCase{"ConcavePolygonCircle", Polygon(kCup), {}, Circle(0.2f), {{0.0f, -0.6f}}, {{0.0f, 0.3f}}},
        PairCase{"ConcavePolygonEdge", Polygon(kCup), {}, Edge({{-0.3f, 0}, {0.3f, 0}}), {{0.0f, -0.7f}},
                 {{0.0f, 0.3f}}},
        // A small wedge in the cup's notch; turned over and moved right, its corner reaches the wall.
        PairCase{"ConcavePolygonTurnedPolygon", Polygon(kCup), {}, Polygon(kWedge), {{0.3f, 0.3f}, 180, {0.6f, 0.6f}},
                 {{0.0f, 0.3f}, 0, {0.6f, 0.6f}}},
        PairCase{"EdgeBox", Edge({{-1, -1}, {1, 1}}), {}, Box(0.2f, 0.2f), {{0.5f, 0.5f}}, {{0.3f, 0.0f}}},
        PairCase{"EdgeCircle", Edge({{-1, -1}, {1, 1}}), {}, Circle(0.1f), {{0.55f, 0.5f}}, {{0.7f, 0.5f}}},
        // Edges are lines without thickness: a circle 5 mm away does not touch.
        PairCase{"EdgeCircleCloseBy", Edge({{-1, 0}, {1, 0}}), {}, Circle(0.1f), {{0.0f, 0.095f}}, {{0.0f, 0.105f}}},
        PairCase{"EdgeBoxCloseBy", Edge({{-1, 0}, {1, 0}}), {}, Box(0.2f, 0.2f), {{0.5f, 0.099f}}, {{0.5f, 0.105f}}},
        PairCase{"BentEdgeEdge", Edge({{-1, 0}, {0, 1}, {1, 0}}), {}, Edge({{-0.2f, 0}, {0.2f, 0}}),
                 {{0.0f, 0.9f}}, {{0.0f, 0.5f}}},
        PairCase{"ScaledBoxCircle", Box(1, 1), {.scale = {2.0f, 0.5f}}, Circle(0.1f), {{0.95f, 0.0f}},
                 {{0.0f, 0.4f}}},
        // A circle takes the larger of the two scales.
        PairCase{"ScaledCircleBox", Circle(0.5f), {.scale = {2.0f, 1.0f}}, Box(0.2f, 0.2f), {{1.05f, 0.0f}},
                 {{1.2f, 0.0f}}},
        PairCase{"OffsetBoxCircle", Box(0.5f, 0.5f, {1, 0}), {}, Circle(0.1f), {{1.0f, 0.0f}}, {{0.0f, 0.0f}}},
        // The offset turns with the object.
        PairCase{"RotatedOffsetBoxCircle", Box(0.5f, 0.5f, {1, 0}), {.angle = 90}, Circle(0.1f), {{0.0f, 1.0f}},
                 {{1.0f, 0.0f}}},
        PairCase{"ScaledOffsetCircleBox", Circle(0.25f, {1, 0}), {.scale = {2.0f, 2.0f}}, Box(0.2f, 0.2f),
                 {{2.0f, 0.0f}}, {{1.0f, 0.0f}}},
        PairCase{"MirroredPolygonCircle", Polygon({{0, 0}, {1, 0}, {0, 1}}), {.scale = {-1.0f, 1.0f}}, Circle(0.1f),
                 {{-0.3f, 0.3f}}, {{0.3f, 0.3f}}},
        // Only B's rotation changes between touching and not.
        PairCase{"TurningBarBar", Box(2.0f, 0.2f), {}, Box(2.0f, 0.1f), {{1.2f, 0.0f}}, {{1.2f, 0.0f}, 90}},
        // Only B's scale changes between touching and not.
        PairCase{"GrowingCircleBox", Box(1, 1), {}, Circle(0.25f), {{1.0f, 0.0f}, 0, {3.0f, 3.0f}},
                 {{1.0f, 0.0f}}}),
    [](const ::testing::TestParamInfo<PairCase>& param) { return std::string(param.param.name); });

TEST_F(Triggers, ChildCollidersMoveTurnAndScaleWithTheirParent) {
    GameObject* ship = nullptr;
    Build([&](World& w) {
        ship = &Make(w, "Ship");
        AddCollider(Make(w, "Gun", {{2, 0}}, &ship->transform()), Box(0.5f, 0.5f));
        AddCollider(Make(w, "Target", {{5, 0}}), Circle(0.3f));
    });
    EXPECT_EQ(Frame(), Lines{});

    MoveTo(*ship, {3, 0});  // the gun is now at 5
    EXPECT_EQ(Frame(), Both("Enter", "Gun", "Target")) << "the parent has no collider and hears nothing";

    ship->transform().SetLocalRotation(Quaternion::Euler(0, 0, 180));  // the gun swings to 1
    EXPECT_EQ(Frame(), Both("Exit", "Gun", "Target"));

    ship->transform().SetLocalRotation(Quaternion::identity());
    MoveTo(*ship, {1, 0});
    ship->transform().SetLocalScale({2, 2, 1});  // the gun sits at 1 + 2 * 2 = 5
    EXPECT_EQ(Frame(), Both("Enter", "Gun", "Target"));

    // The gun at 4.25: scaled to 1 wide it still reaches the target's 4.7..5.3;
    // a box that kept its 0.5 would end at 4.5.
    MoveTo(*ship, {0.25f, 0});
    EXPECT_EQ(Frame(), Lines{});
    ship->transform().SetLocalScale({1, 1, 1});  // the gun sits at 2.25
    EXPECT_EQ(Frame(), Both("Exit", "Gun", "Target"));
}

// A component that moves its object in LateUpdate, after everything else has
// read the poses of the frame.
class LateMover : public Behaviour {
public:
    Vector3 target{};
    bool armed = false;
    void LateUpdate() override {
        if (!armed) return;
        transform().SetLocalPosition(target);
        armed = false;
    }
};

// The contact update keeps what it saw of each collider and looks again only
// at those whose pose changed: a move of the parent alone, made after the
// child's pose was read this frame, must still count at the next update.
TEST_F(Triggers, AColliderMovedThroughItsParentUpdatesItsContactsAtTheNextUpdate) {
    GameObject* ship = nullptr;
    GameObject* gun = nullptr;
    Build([&](World& w) {
        ship = &Make(w, "Ship");
        gun = &Make(w, "Gun", {{2, 0}}, &ship->transform());
        AddCollider(*gun, Box(0.5f, 0.5f));
        AddCollider(Make(w, "Target", {{5, 0}}), Circle(0.3f));
        AddCollider(Make(w, "Still", {{-20, 0}}), Circle(0.3f));
    });
    auto& mover = ship->AddComponent<LateMover>();
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(Frame(), Lines{}) << "nothing moves, nothing happens";

    EXPECT_FLOAT_EQ(gun->transform().position().x, 2.0f);  // read, so the pose is kept
    mover.target = {3, 0, 0};  // the gun to 5, in LateUpdate of the next frame
    mover.armed = true;
    EXPECT_EQ(Frame(), Lines{}) << "moved after this frame's contacts";
    EXPECT_EQ(Frame(), Both("Enter", "Gun", "Target"));
    EXPECT_EQ(Frame(), Lines{});

    mover.target = {-22, 0, 0};  // the gun to -20: from one contact to another
    mover.armed = true;
    EXPECT_EQ(Frame(), Lines{});
    Lines expected = Both("Exit", "Gun", "Target");
    const Lines enter = Both("Enter", "Gun", "Still");
    expected.insert(expected.end(), enter.begin(), enter.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Frame(), expected);

    // Straight from the test, between frames, with the pose read in between.
    ship->transform().SetLocalPosition({30, 0, 0});
    EXPECT_FLOAT_EQ(gun->transform().position().x, 32.0f);
    EXPECT_EQ(Frame(), Both("Exit", "Gun", "Still"));
}

TEST_F(Triggers, APolygonScaledUpFromNothingTouchesOnceItReaches) {
    GameObject* cup = nullptr;
    Build([&](World& w) {
        cup = &Make(w, "Cup", {.scale = {0, 0}});
        AddCollider(*cup, Polygon(kCup));
        AddCollider(Make(w, "Ball", {{0.9f, 0}}), Circle(0.05f));
    });
    // Through the sizes where Box2D would weld the pieces' corners.
    Lines heard;
    for (float scale = 0.0f; scale <= 1.0f; scale += scale < 0.02f ? 0.0005f : 0.05f) {
        cup->transform().SetLocalScale({scale, scale, 1});
        const Lines lines = Frame();
        heard.insert(heard.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(heard, Both("Enter", "Ball", "Cup"));
}

// ---------------------------------------------------------------- who touches

struct TriggerFlags {
    bool a;
    bool b;
    bool touch;
};

void PrintTo(const TriggerFlags& c, std::ostream* out) {
    *out << "A " << (c.a ? "trigger" : "solid") << ", B " << (c.b ? "trigger" : "solid");
}

class TriggerFlagPairs : public Triggers, public ::testing::WithParamInterface<TriggerFlags> {};

TEST_P(TriggerFlagPairs, AtLeastOneSideMustBeATrigger) {
    const TriggerFlags flags = GetParam();
    Build([&](World& w) {
        AddCollider(Make(w, "A"), Box(1, 1), flags.a);
        AddCollider(Make(w, "B", {{0.5f, 0}}), Circle(0.5f), flags.b);
    });
    EXPECT_EQ(Frame(), flags.touch ? Both("Enter", "A", "B") : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerFlagPairs,
                         ::testing::Values(TriggerFlags{true, true, true}, TriggerFlags{true, false, true},
                                           TriggerFlags{false, true, true}, TriggerFlags{false, false, false}),
                         test_names::FromPrinted{});

TEST_F(Triggers, CollidersOfOneObjectNeverTouchEachOtherButEachPairsWithOthers) {
    GameObject* other = nullptr;
    Build([&](World& w) {
        GameObject& twin = Make(w, "Twin");
        AddCollider(twin, Box(1, 1));
        AddCollider(twin, Circle(0.5f, {0.2f, 0}));
        other = &Make(w, "Other", kFarAway);
        AddCollider(*other, Circle(0.2f));
    });
    EXPECT_EQ(Frame(3), Lines{});

    // One contact per pair of colliders: both of Twin's reach Other.
    MoveTo(*other, {0.3f, 0});
    EXPECT_EQ(Frame(), (Lines{"Other.Enter(Twin)", "Other.Enter(Twin)", "Twin.Enter(Other)", "Twin.Enter(Other)"}));
    MoveTo(*other, {-0.45f, 0.4f});  // inside the box, outside the circle
    EXPECT_EQ(Frame(), (Lines{"Other.Exit(Twin)", "Twin.Exit(Other)"}));
    MoveTo(*other, kFarAway.position);
    EXPECT_EQ(Frame(), (Lines{"Other.Exit(Twin)", "Twin.Exit(Other)"}));
}

TEST_F(Triggers, LayersTheMatrixIgnoresNeverTouch) {
    // Everything overlaps at the origin: only the matrix decides.
    Build([&](World& w) {
        Physics2D::IgnoreLayerCollision(8, 9);
        Physics2D::IgnoreLayerCollision(10, 10);
        const std::pair<const char*, int> objects[] = {{"A8", 8}, {"B9", 9}, {"C8", 8}, {"D0", 0},
                                                       {"E10", 10}, {"F10", 10}};
        for (const auto& [name, layer] : objects) {
            GameObject& object = Make(w, name);
            object.layer = layer;
            AddCollider(object, Circle(0.5f));
        }
    });
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));

    Lines expected;
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
             {"A8", "C8"}, {"A8", "D0"}, {"B9", "D0"}, {"C8", "D0"}, {"A8", "E10"}, {"A8", "F10"}, {"B9", "E10"},
             {"B9", "F10"}, {"C8", "E10"}, {"C8", "F10"}, {"D0", "E10"}, {"D0", "F10"}}) {
        const Lines both = Both("Enter", a, b);
        expected.insert(expected.end(), both.begin(), both.end());
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Frame(), expected);
}

// The layer and the trigger flag are plain fields, changed without a word to
// the contacts: what counts is their value when a side next moves, also for
// the side that stayed still.
TEST_F(Triggers, ALayerOrTriggerFlagChangedOnAStillColliderCountsWhenTheOtherNextMoves) {
    GameObject* still = nullptr;
    GameObject* mover = nullptr;
    Collider2D* stillCollider = nullptr;
    Collider2D* moverCollider = nullptr;
    Build([&](World& w) {
        Physics2D::IgnoreLayerCollision(8, 9);
        still = &Make(w, "Still");
        still->layer = 8;
        stillCollider = &AddCollider(*still, Box(2, 2));
        mover = &Make(w, "Mover", {{0.5f, 0}});
        mover->layer = 9;
        moverCollider = &AddCollider(*mover, Circle(0.2f));
    });
    EXPECT_EQ(Frame(), Lines{}) << "the matrix keeps them apart";

    still->layer = 0;
    MoveTo(*mover, {0.4f, 0});
    EXPECT_EQ(Frame(), Both("Enter", "Mover", "Still"));

    stillCollider->isTrigger = false;
    moverCollider->isTrigger = false;
    MoveTo(*mover, {0.3f, 0});
    EXPECT_EQ(Frame(), Both("Exit", "Mover", "Still")) << "neither side is a trigger now";

    stillCollider->isTrigger = true;
    MoveTo(*mover, {0.2f, 0});
    EXPECT_EQ(Frame(), Both("Enter", "Mover", "Still"));

    still->layer = 8;
    MoveTo(*mover, {0.1f, 0});
    EXPECT_EQ(Frame(), Both("Exit", "Mover", "Still"));
}

// One collider with dozens of neighbours, as the big spawn and kill boxes
// have: shots cross its edge, stop close by, go far (their pairs dropped),
// switch off and on and come back, many at a time and in every order. It
// must hear exactly the enters and exits the geometry says.
TEST_F(Triggers, AColliderWithManyNeighboursKeepsTrackOfThemAsTheyComeAndGo) {
    enum class Spot { In, Near, Far, Off };
    constexpr int kShots = 40;
    std::vector<GameObject*> shots;
    std::vector<Spot> spots(kShots, Spot::Far);
    auto place = [&](int i, Spot spot) {
        const float y = -9.0f + 0.45f * static_cast<float>(i);
        const float x = spot == Spot::In ? 9.5f : spot == Spot::Near ? 10.3f : 18.0f + static_cast<float>(i % 5);
        MoveTo(*shots[static_cast<std::size_t>(i)], {x, y});
    };
    Build([&](World& w) {
        AddCollider(Make(w, "Box"), Box(20, 20));
        for (int i = 0; i < kShots; ++i) {
            shots.push_back(&Make(w, "Shot" + std::to_string(i)));
            AddCollider(*shots.back(), Circle(0.1f), false);  // shots never touch each other
        }
        for (int i = 0; i < kShots; ++i) place(i, Spot::Far);
    });
    EXPECT_EQ(Frame(), Lines{});

    gwtest::SeededSequence random(0x5eed);
    auto next = [&random](int bound) { return static_cast<int>(random.Below(static_cast<std::uint32_t>(bound))); };
    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE(frame);
        Lines expected;
        for (int i = 0; i < kShots; ++i) {
            if (next(3) != 0) continue;  // about a third move each frame
            const Spot from = spots[static_cast<std::size_t>(i)];
            const Spot to = static_cast<Spot>(next(4));
            GameObject& shot = *shots[static_cast<std::size_t>(i)];
            if (to == Spot::Off) {
                shot.SetActive(false);
            } else {
                place(i, to);
                if (from == Spot::Off) shot.SetActive(true);
            }
            if ((from == Spot::In) != (to == Spot::In)) {
                const Lines both = Both(to == Spot::In ? "Enter" : "Exit", "Box", shot.name);
                expected.insert(expected.end(), both.begin(), both.end());
            }
            spots[static_cast<std::size_t>(i)] = to;
        }
        // A shot switched off is heard by the box alone, and at once.
        for (int i = 0; i < kShots; ++i) {
            const std::string exit = "Shot" + std::to_string(i) + ".Exit(Box)";
            if (spots[static_cast<std::size_t>(i)] == Spot::Off) {
                expected.erase(std::remove(expected.begin(), expected.end(), exit), expected.end());
            }
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Frame(), expected);
    }
}

// ---------------------------------------------------------------- switching off

// B touches A; then something switches B off. `now` is what is heard at
// once, `atFrameEnd` what the next frame adds; `back`, when set, switches B
// on again, and the contact begins again on the next frame.
struct SwitchOff {
    const char* name;
    std::function<void(GameObject& b)> act;
    Lines now;
    Lines atFrameEnd;
    std::function<void(GameObject& b)> back;
};

void PrintTo(const SwitchOff& c, std::ostream* out) { *out << c.name; }

class SwitchingOff : public Triggers, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchingOff, EndsTheContact) {
    const SwitchOff& c = GetParam();
    GameObject* b = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "A"), Box(1, 1));
        GameObject& holder = w.Create("Holder");
        b = &Make(w, "B", {{0.5f, 0}}, &holder.transform());
        AddCollider(*b, Circle(0.3f));
    });
    ASSERT_EQ(Frame(), Both("Enter", "A", "B"));

    c.act(*b);
    EXPECT_EQ(Take(), c.now);
    EXPECT_EQ(Frame(), c.atFrameEnd);
    EXPECT_EQ(Frame(3), Lines{}) << "the contact ends once";

    if (c.back) {
        c.back(*b);
        EXPECT_EQ(Take(), Lines{});
        EXPECT_EQ(Frame(), Both("Enter", "A", "B"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, SwitchingOff,
    ::testing::Values(
        // The collider's own object is still active: both sides hear the exit.
        SwitchOff{"DisableCollider", [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(false); },
                  Both("Exit", "A", "B"), {}, [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(true); }},
        SwitchOff{"DeactivateObject", [](GameObject& b) { b.SetActive(false); }, {"A.Exit(B)"}, {},
                  [](GameObject& b) { b.SetActive(true); }},
        SwitchOff{"DeactivateParent", [](GameObject& b) { b.transform().parent()->gameObject().SetActive(false); },
                  {"A.Exit(B)"}, {},
                  [](GameObject& b) { b.transform().parent()->gameObject().SetActive(true); }},
        SwitchOff{"DestroyObject", [](GameObject& b) { Destroy(b); }, {}, {"A.Exit(B)"}, nullptr},
        SwitchOff{"DestroyParent", [](GameObject& b) { Destroy(b.transform().parent()->gameObject()); }, {},
                  {"A.Exit(B)"}, nullptr},
        SwitchOff{"DestroyCollider", [](GameObject& b) { Destroy(*b.GetComponent<Collider2D>()); }, {},
                  Both("Exit", "A", "B"), nullptr}),
    [](const ::testing::TestParamInfo<SwitchOff>& param) { return std::string(param.param.name); });

TEST_F(Triggers, APooledObjectSwitchedOffAndOnAgainReenters) {
    GameObject* shot = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "Enemy"), Box(1, 1));
        shot = &Make(w, "Shot", kFarAway);
        AddCollider(*shot, Circle(0.1f));
    });
    Frame();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        MoveTo(*shot, {0.3f, 0});
        EXPECT_EQ(Frame(), Both("Enter", "Enemy", "Shot"));
        shot->SetActive(false);
        EXPECT_EQ(Take(), Lines{"Enemy.Exit(Shot)"});
        MoveTo(*shot, kFarAway.position);
        EXPECT_EQ(Frame(), Lines{});
        shot->SetActive(true);
        EXPECT_EQ(Frame(), Lines{});
    }
    // Off and on again in place, between two frames: the contact begins anew.
    MoveTo(*shot, {0.3f, 0});
    EXPECT_EQ(Frame(), Both("Enter", "Enemy", "Shot"));
    shot->SetActive(false);
    shot->SetActive(true);
    EXPECT_EQ(Take(), Lines{"Enemy.Exit(Shot)"});
    EXPECT_EQ(Frame(), Both("Enter", "Enemy", "Shot"));
}

TEST_F(Triggers, ACopyOfATouchingObjectIsAContactOfItsOwn) {
    GameObject* shot = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "Enemy"), Box(1, 1));
        shot = &Make(w, "Shot", {{0.3f, 0}});
        AddCollider(*shot, Circle(0.1f), false);  // so the shot and its copy do not touch
    });
    ASSERT_EQ(Frame(), Both("Enter", "Enemy", "Shot"));

    GameObject& copy = Instantiate(*shot);
    EXPECT_EQ(Frame(), Both("Enter", "Enemy", "Shot(Clone)"));
    shot->SetActive(false);
    EXPECT_EQ(Take(), Lines{"Enemy.Exit(Shot)"}) << "the copy's contact is not the original's";
    EXPECT_EQ(Frame(), Lines{});
    copy.SetActive(false);
    EXPECT_EQ(Take(), Lines{"Enemy.Exit(Shot(Clone))"});
}

TEST_F(Triggers, AColliderTakingTheSlotOfADestroyedOneStartsAfresh) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Build([&](World& w) {
        a = &Make(w, "A");
        AddCollider(*a, Box(1, 1));
        b = &Make(w, "B", {{0.5f, 0}});
        AddCollider(*b, Circle(0.3f));
        AddCollider(Make(w, "C", {{20, 0}}), Circle(0.3f));
    });
    ASSERT_EQ(Frame(), Both("Enter", "A", "B"));
    Destroy(*b);
    EXPECT_EQ(Frame(), Lines{"A.Exit(B)"});

    // A second collider on A itself, where B was: A's colliders never touch each other.
    AddCollider(*a, Circle(0.3f, {0.5f, 0}));
    EXPECT_EQ(Frame(2), Lines{});
    // And one more far away, next to C.
    GameObject& d = h.world().Create("D");
    d.AddComponent<TriggerProbe>(log);
    Place(d, {{20.4f, 0}});
    AddCollider(d, Box(0.5f, 0.5f));
    EXPECT_EQ(Frame(), Both("Enter", "C", "D"));
}

TEST_F(Triggers, AnEdgeWhosePointsChangeAtRunTimeTouchesWhereItNowLies) {
    EdgeCollider2D* beam = nullptr;
    Build([&](World& w) {
        beam = &static_cast<EdgeCollider2D&>(AddCollider(Make(w, "Beam"), Edge({{0, 0}, {1, 0}})));
        AddCollider(Make(w, "Target", {{3, 0}}), Box(0.4f, 0.4f));
    });
    EXPECT_EQ(Frame(), Lines{});

    beam->SetPoints({{0, 0}, {3, 0}});
    EXPECT_EQ(Frame(), Both("Enter", "Beam", "Target"));
    for (float length = 3.0f; length < 3.2f; length += 0.05f) {
        beam->SetPoints({{0, 0}, {length, 0}});  // re-set every frame, still through the target
        EXPECT_EQ(Frame(), Lines{});
    }
    beam->SetPoints({{0, 0}, {1.5f, 0}, {1.5f, 2}});  // bent away before reaching it
    EXPECT_EQ(Frame(), Both("Exit", "Beam", "Target"));
    beam->SetPoints({{0, 0}, {1.5f, 0}, {3, 0.1f}});
    EXPECT_EQ(Frame(), Both("Enter", "Beam", "Target"));
    beam->SetPoints({});
    EXPECT_EQ(Frame(), Both("Exit", "Beam", "Target")) << "an edge without segments touches nothing";
}

// ---------------------------------------------------------------- time

TEST_F(Triggers, NothingBeginsOrEndsInPauseAndContactsCatchUpWhenTimeRuns) {
    GameObject* b = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "A"), Box(1, 1));
        b = &Make(w, "B", {{0.5f, 0}});
        AddCollider(*b, Circle(0.3f));
    });
    ASSERT_EQ(Frame(), Both("Enter", "A", "B"));

    Time::SetTimeScale(0.0f);
    MoveTo(*b, kFarAway.position);
    EXPECT_EQ(Frame(5), Lines{});
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Frame(), Both("Exit", "A", "B"));

    Time::SetTimeScale(0.0f);
    MoveTo(*b, {0.5f, 0});
    EXPECT_EQ(Frame(5), Lines{});
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Frame(), Both("Enter", "A", "B"));

    // Away and back during the pause: the contact never ended.
    Time::SetTimeScale(0.0f);
    MoveTo(*b, kFarAway.position);
    EXPECT_EQ(Frame(2), Lines{});
    MoveTo(*b, {0.4f, 0.1f});
    EXPECT_EQ(Frame(2), Lines{});
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Frame(3), Lines{});
}

TEST_F(Triggers, SlowTimeStillUpdatesContacts) {
    GameObject* b = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "A"), Box(1, 1));
        b = &Make(w, "B", kFarAway);
        AddCollider(*b, Circle(0.3f));
    });
    Time::SetTimeScale(0.1f);
    Frame();
    MoveTo(*b, {0.5f, 0});
    EXPECT_EQ(Frame(), Both("Enter", "A", "B"));
    MoveTo(*b, kFarAway.position);
    EXPECT_EQ(Frame(), Both("Exit", "A", "B"));
}

// ---------------------------------------------------------------- inside a dispatch

TEST_F(Triggers, AShotSwitchedOffByTheFirstEnemyItHitsReachesNoOther) {
    GameObject* shot = nullptr;
    Build([&](World& w) {
        for (const char* name : {"E1", "E2"}) {
            GameObject& enemy = Make(w, name, {{name[1] == '1' ? -0.3f : 0.3f, 0}});
            AddCollider(enemy, Box(0.5f, 0.5f));
            enemy.GetComponent<TriggerProbe>()->hook = [](TriggerProbe&, bool enter, Collider2D& other) {
                if (enter && other.gameObject().name == "Shot") other.gameObject().SetActive(false);
            };
        }
        shot = &Make(w, "Shot", kFarAway);
        AddCollider(*shot, Box(1, 0.2f));  // wide enough to reach both
    });
    Frame();

    MoveTo(*shot, {0, 0});
    h.RunFrames(1);
    ASSERT_FALSE(log.empty());
    const Lines lines = std::exchange(log, {});  // in call order
    // The enemy that heard first ends the shot; the other never hears of it.
    const std::string first = lines.front().starts_with("E1") || lines.front().find("(E1)") != std::string::npos ? "E1"
                                                                                                                  : "E2";
    const std::string second = first == "E1" ? "E2" : "E1";
    Lines enemyLines;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with(second)) << line;
        EXPECT_NE(line, "Shot.Enter(" + second + ")");
        EXPECT_FALSE(line.starts_with("Shot.Exit")) << "the shot is off: " << line;
        if (line.starts_with(first)) enemyLines.push_back(line);
    }
    EXPECT_EQ(enemyLines, (Lines{first + ".Enter(Shot)", first + ".Exit(Shot)"}));
    EXPECT_EQ(Frame(3), Lines{});
}

// Whichever side moved in, the enemy hears the enter before the exit its
// shot causes by switching itself off on the hit.
class SelfSwitchOff : public Triggers, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfSwitchOff, TheOtherSideHearsEnterBeforeExit) {
    const bool shotMoves = GetParam();
    GameObject* shot = nullptr;
    GameObject* enemy = nullptr;
    Build([&](World& w) {
        enemy = &Make(w, "Enemy", shotMoves ? Pose{} : kFarAway);
        AddCollider(*enemy, Box(1, 1));
        shot = &Make(w, "Shot", shotMoves ? kFarAway : Pose{});
        AddCollider(*shot, Circle(0.1f));
        shot->GetComponent<TriggerProbe>()->hook = [](TriggerProbe& self, bool enter, Collider2D&) {
            if (enter) self.gameObject().SetActive(false);
        };
    });
    Frame();
    MoveTo(shotMoves ? *shot : *enemy, {0.2f, 0});
    h.RunFrames(1);
    const Lines lines = std::exchange(log, {});  // in call order
    const auto enter = std::find(lines.begin(), lines.end(), "Enemy.Enter(Shot)");
    const auto exit = std::find(lines.begin(), lines.end(), "Enemy.Exit(Shot)");
    ASSERT_NE(enter, lines.end());
    ASSERT_NE(exit, lines.end());
    EXPECT_LT(enter, exit);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shot.Enter(Enemy)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shot.Exit(Enemy)"), 0);
    EXPECT_EQ(lines.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Triggers, SelfSwitchOff, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "ShotMovesIn" : "EnemyMovesIn");
                         });

// An object that leaves one trigger and reaches another in the same frame
// hears the exit first, and so do the two triggers: what a side heard last is
// what it touches now (the plane ends its repeating damage on an exit).
struct HandOverCase {
    const char* name;
    bool moverMoves;    // else the two triggers move, the object stays
    bool moverFirst;    // made before the triggers, so its pairs come in another order
    bool moverTrigger;  // the object's collider is the trigger, the others are solid
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.name; }

class HandOver : public Triggers, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, TheExitFromTheFirstComesBeforeTheEnterOfTheSecondOnBothSides) {
    const HandOverCase& c = GetParam();
    GameObject* mover = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    Build([&](World& w) {
        const auto makeMover = [&] {
            mover = &Make(w, "Mover");
            AddCollider(*mover, Circle(0.3f), c.moverTrigger);
        };
        if (c.moverFirst) makeMover();
        first = &Make(w, "First");
        AddCollider(*first, Box(1, 1), !c.moverTrigger);
        second = &Make(w, "Second", {{4, 0}});
        AddCollider(*second, Box(1, 1), !c.moverTrigger);
        if (!c.moverFirst) makeMover();
    });
    ASSERT_EQ(Frame(), Both("Enter", "First", "Mover"));

    if (c.moverMoves) {
        MoveTo(*mover, {4, 0});
    } else {
        MoveTo(*first, {-4, 0});
        MoveTo(*second, {0, 0});
    }
    h.RunFrames(1);
    const Lines lines = std::exchange(log, {});  // in call order

    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    const auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Mover.Exit(First)"), at("Mover.Enter(Second)")) << ::testing::PrintToString(lines);
    EXPECT_LT(at("First.Exit(Mover)"), at("Second.Enter(Mover)")) << ::testing::PrintToString(lines);
    EXPECT_EQ(Frame(2), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, HandOver,
    ::testing::Values(HandOverCase{"ObjectMoves", true, false, false},
                      HandOverCase{"ObjectMadeFirstMoves", true, true, false},
                      HandOverCase{"TriggersMove", false, false, false},
                      HandOverCase{"TriggersMadeLaterMove", false, true, false},
                      HandOverCase{"TriggerObjectMovesBetweenSolids", true, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Triggers, AComponentSwitchingItsObjectOffStopsTheCallsToTheComponentsAfterIt) {
    GameObject* visitor = nullptr;
    Build([&](World& w) {
        GameObject& host = w.Create("Host");
        auto& first = host.AddComponent<TriggerProbe>(log, "Host#1");
        host.AddComponent<TriggerProbe>(log, "Host#2");
        AddCollider(host, Box(1, 1));
        first.hook = [](TriggerProbe& self, bool enter, Collider2D&) {
            if (enter) self.gameObject().SetActive(false);
        };
        visitor = &Make(w, "Visitor", kFarAway);
        AddCollider(*visitor, Circle(0.2f));
    });
    Frame();
    MoveTo(*visitor, {0, 0});
    EXPECT_EQ(Frame(), (Lines{"Host#1.Enter(Visitor)", "Visitor.Enter(Host)", "Visitor.Exit(Host)"}));
}

TEST_F(Triggers, CallbacksReachDisabledComponents) {
    GameObject* b = nullptr;
    Build([&](World& w) {
        AddCollider(Make(w, "A"), Box(1, 1));
        b = &Make(w, "B", kFarAway);
        AddCollider(*b, Circle(0.3f));
        b->GetComponent<TriggerProbe>()->SetEnabled(false);
    });
    Frame();
    MoveTo(*b, {0.5f, 0});
    EXPECT_EQ(Frame(), Both("Enter", "A", "B"));
    MoveTo(*b, kFarAway.position);
    EXPECT_EQ(Frame(), Both("Exit", "A", "B"));
}

TEST_F(Triggers, CollidersAddedFromACallbackWhileContactsEndDoNotDisturbTheExits) {
    GameObject* b = nullptr;
    GameObject* spark = nullptr;
    Build([&](World& w) {
        GameObject& a = Make(w, "A");
        AddCollider(a, Box(1, 1));
        b = &Make(w, "B", {{0.2f, 0}});
        AddCollider(*b, Circle(0.3f));
        AddCollider(Make(w, "C", {{-0.2f, 0}}), Circle(0.3f));
        spark = &w.Create("Spark");
        spark->SetActive(false);
        AddCollider(*spark, Circle(0.1f));
        // Enough new colliders to make the contact layer grow its tables mid-call.
        a.GetComponent<TriggerProbe>()->hook = [&](TriggerProbe&, bool enter, Collider2D&) {
            if (enter) return;
            for (int i = 0; i < 600; ++i) {
                GameObject& copy = Instantiate(*spark);
                Place(copy, {{100.0f + static_cast<float>(i), 0}});
                copy.SetActive(true);
            }
        };
    });
    Frame();
    b->SetActive(false);  // ends B-A and B-C
    Lines expected{"A.Exit(B)", "C.Exit(B)"};
    EXPECT_EQ(Take(), expected);
    MoveTo(*b, kFarAway.position);
    b->SetActive(true);
    EXPECT_EQ(Frame(), Lines{}) << "the sparks lie far away";
}

// ---------------------------------------------------------------- order of the calls

// The contact changes of a call sequence, one entry per pair: "Exit A-B" for
// the calls of both sides of one exit (names in sorted order). Which side of a
// pair hears first is not part of the contract; the order of the pairs is.
Lines PairsInCallOrder(const Lines& calls) {
    Lines pairs;
    for (const std::string& call : calls) {
        const std::size_t dot = call.find('.');
        const std::size_t open = call.find('(');
        std::string a = call.substr(0, dot);
        std::string b = call.substr(open + 1, call.size() - open - 2);
        if (b < a) std::swap(a, b);
        const std::string pair = call.substr(dot + 1, open - dot - 1) + " " + a + "-" + b;
        if (pairs.empty() || pairs.back() != pair) pairs.push_back(pair);
    }
    return pairs;
}

// The calls of one update go out exits first, then enters, each by when the
// pair's colliders last joined (the earlier-joined side's join first, then the
// other's), whatever slots they sit in and wherever the tree keeps them: here
// colliders take the slots of destroyed ones and rejoin after being switched
// off, so slot, tree and join orders all differ. Exits that a callback causes
// follow the calls already due, and a collider switched off sends its exits at
// once in the same order.
TEST_F(Triggers, CallsGoOutInTheOrderTheirCollidersJoined) {
    std::map<std::string, GameObject*> at;
    const auto make = [&](World& w, const std::string& name, Vector2 position, const Shape& shape) {
        GameObject& object = Make(w, name, {position});
        AddCollider(object, shape);
        at[name] = &object;
    };
    Build([&](World& w) {
        make(w, "H1", {0, 0}, Box(3, 3));
        make(w, "H2", {10, 0}, Box(3, 3));
        int far = 0;
        for (const char* name : {"P", "Q", "R", "S"}) make(w, name, {50.0f + 2.0f * static_cast<float>(far++), 50}, Circle(0.2f));
    });
    EXPECT_EQ(Frame(), Lines{});
    Destroy(*at["Q"]);
    Destroy(*at["S"]);
    EXPECT_EQ(Frame(), Lines{});
    make(h.world(), "U", {60, 50}, Circle(0.2f));  // into a freed slot
    make(h.world(), "T", {62, 50}, Circle(0.2f));  // into the other
    EXPECT_EQ(Frame(), Lines{});
    for (const char* name : {"P", "H1"}) {  // they join again, last
        at[name]->SetActive(false);
        at[name]->SetActive(true);
    }
    // Joined now in the order H2, R, U, T, P, H1.
    EXPECT_EQ(Frame(), Lines{});

    const std::vector<std::pair<const char*, Vector2>> spread{{"P", {-1, 0}}, {"T", {-0.4f, 0}}, {"R", {0.4f, 0}},
                                                              {"U", {1, 0}}};
    for (const auto& [name, position] : spread) MoveTo(*at[name], position);
    h.RunFrames(1);
    Lines entered = PairsInCallOrder(std::exchange(log, {}));
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (Lines{"Enter H1-P", "Enter H1-R", "Enter H1-T", "Enter H1-U"}));

    // All four leave H1 for one spot in H2, where they touch each other too.
    // U ends R when it meets T.
    at["U"]->GetComponent<TriggerProbe>()->hook = [&](TriggerProbe&, bool enter, Collider2D& other) {
        if (enter && other.gameObject().name == "T") at["R"]->SetActive(false);
    };
    const std::vector<std::pair<const char*, Vector2>> cluster{{"P", {10, 0}}, {"T", {10.05f, 0}}, {"R", {10, 0.05f}},
                                                               {"U", {10.05f, 0.05f}}};
    for (const auto& [name, position] : cluster) MoveTo(*at[name], position);
    h.RunFrames(1);
    EXPECT_EQ(PairsInCallOrder(std::exchange(log, {})),
              (Lines{"Exit H1-R", "Exit H1-U", "Exit H1-T", "Exit H1-P",                                 //
                     "Enter H2-R", "Enter H2-U", "Enter H2-T", "Enter H2-P",                             //
                     "Enter R-U", "Enter R-T", "Enter P-R", "Enter T-U", "Enter P-U", "Enter P-T",       //
                     "Exit H2-R", "Exit R-U", "Exit R-T", "Exit P-R"}));

    at["U"]->SetActive(false);
    EXPECT_EQ(PairsInCallOrder(std::exchange(log, {})), (Lines{"Exit H2-U", "Exit T-U", "Exit P-U"}));
}

// ---------------------------------------------------------------- against Box2D's world

// A tiny deterministic source, so the motion is the same on every standard library.
using Lcg = gwtest::SeededSequence;

struct Mover {
    Shape shape;
    Vector2 position;
    Vector2 velocity;
    float angle;  // degrees
    float spin;   // degrees per frame
};

std::vector<Mover> MakeMovers(int count, float half, std::uint64_t seed) {
    Lcg random(seed);
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        Shape shape;
        switch (i % 4) {
            case 0: shape = Box(random.Uniform(0.2f, 1.2f), random.Uniform(0.2f, 1.2f)); break;
            case 1: shape = Circle(random.Uniform(0.1f, 0.6f), {random.Uniform(-0.2f, 0.2f), 0}); break;
            case 2: {
                const int corners = 3 + i % 5;
                std::vector<Vector2> points;
                for (int k = 0; k < corners; ++k) {
                    const float turn = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
                    const float r = random.Uniform(0.3f, 0.7f);
                    points.push_back({r * std::cos(turn), r * std::sin(turn)});
                }
                shape = Polygon(points);
                break;
            }
            default: shape = Polygon({{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}}); break;  // an L
        }
        movers.push_back({shape,
                          {random.Uniform(-half, half), random.Uniform(-half, half)},
                          {random.Uniform(-0.08f, 0.08f), random.Uniform(-0.08f, 0.08f)},
                          random.Uniform(0, 360),
                          i % 3 == 0 ? 0.0f : random.Uniform(-4, 4)});
    }
    return movers;
}

// On each frame only the movers whose turn it is move, `moveEvery` steps at
// once, so the same motion comes in fewer, longer jumps among still neighbours.
void Advance(std::vector<Mover>& movers, float half, int frame, int moveEvery) {
    for (std::size_t i = 0; i < movers.size(); ++i) {
        if ((static_cast<int>(i) + frame) % moveEvery != 0) continue;
        Mover& m = movers[i];
        for (int step = 0; step < moveEvery; ++step) {
            m.position += m.velocity;
            if (std::fabs(m.position.x) > half) m.velocity.x = -m.velocity.x;
            if (std::fabs(m.position.y) > half) m.velocity.y = -m.velocity.y;
            m.angle += m.spin;
        }
    }
}

using ContactEvent = std::tuple<int, int, int, bool>;  // frame, lower index, higher index, begins

// Records each contact once, from the side with the lower index.
class ContactRecorder : public Behaviour {
public:
    ContactRecorder(std::set<ContactEvent>& events, const int& frame, int index)
        : events_(&events), frame_(&frame), index_(index) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note(other, true); }
    void OnTriggerExit2D(Collider2D& other) override { Note(other, false); }

private:
    void Note(Collider2D& other, bool begins) {
        const int peer = other.gameObject().GetComponent<ContactRecorder>()->index_;
        if (index_ < peer) {
            EXPECT_TRUE(events_->insert({*frame_, index_, peer, begins}).second) << "reported twice";
        }
    }

    std::set<ContactEvent>* events_;
    const int* frame_;
    int index_;
};

// Box2D reports fixture pairs; a collider pair touches while any of its
// fixture pairs does. Within one step a pair can hand over from one piece of a
// polygon to another, ending the first before beginning the second, so only
// the pair's state at the end of the step counts.
class Box2DRecorder : public b2ContactListener {
public:
    Box2DRecorder(std::set<ContactEvent>& events, const int& frame) : events_(&events), frame_(&frame) {}

    void BeginContact(b2Contact* contact) override { Note(contact, +1); }
    void EndContact(b2Contact* contact) override { Note(contact, -1); }

    // Called after each step: a begin or an end for each pair whose touching changed.
    void EndStep() {
        for (const std::pair<int, int>& key : changed_) {
            const bool touches = touching_[key] > 0;
            bool& touched = touched_[key];
            if (touches != touched) {
                EXPECT_TRUE(events_->insert({*frame_, key.first, key.second, touches}).second);
            }
            touched = touches;
        }
        changed_.clear();
    }

private:
    void Note(b2Contact* contact, int change) {
        const auto a = static_cast<int>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
        const auto b = static_cast<int>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
        const std::pair<int, int> key = std::minmax(a, b);
        touching_[key] += change;
        changed_.insert(key);
    }

    std::set<ContactEvent>* events_;
    const int* frame_;
    std::map<std::pair<int, int>, int> touching_;
    std::map<std::pair<int, int>, bool> touched_;
    std::set<std::pair<int, int>> changed_;
};

// The angle our contacts see, from the same rotation the object has.
float PlanarAngle(const Transform& transform) {
    const Vector3 right = transform.rotation() * Vector3::right();
    return std::atan2(right.y, right.x);
}

// How the colliders move and switch: every one on every frame, or a share of
// them at a time while the rest stay still, some also switching off and on.
struct Motion {
    const char* name;
    int moveEvery;
    bool switching;
};

void PrintTo(const Motion& c, std::ostream* out) { *out << c.name; }

class AgainstBox2D : public Triggers, public ::testing::WithParamInterface<Motion> {};

// The colliders that switch off and on, and whether one is on at a frame.
bool Switches(int collider) { return collider % 7 == 3; }
bool SwitchedOn(int collider, int frame) { return (frame / 13 + collider) % 2 == 0; }

TEST_P(AgainstBox2D, ReportTheSameBeginsAndEndsAsBox2DsWorldOnTheSameMotion) {
    const Motion& motion = GetParam();
    constexpr int kColliders = 50;
    constexpr int kFrames = 200;
    constexpr float kHalf = 5.0f;
    std::vector<Mover> movers = MakeMovers(kColliders, kHalf, 20240611);

    int frame = 0;
    std::set<ContactEvent> ours;
    std::set<ContactEvent> theirs;
    std::vector<GameObject*> objects;
    Build([&](World& w) {
        for (int i = 0; i < kColliders; ++i) {
            GameObject& object = w.Create("C" + std::to_string(i));
            Place(object, {movers[static_cast<std::size_t>(i)].position, movers[static_cast<std::size_t>(i)].angle});
            AddCollider(object, movers[static_cast<std::size_t>(i)].shape);
            object.AddComponent<ContactRecorder>(ours, frame, i);
            objects.push_back(&object);
        }
    });

    // The same shapes as sensors on dynamic bodies, without gravity or sleep.
    b2World world(b2Vec2(0.0f, 0.0f));
    Box2DRecorder recorder(theirs, frame);
    world.SetContactListener(&recorder);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kColliders; ++i) {
        const Mover& m = movers[static_cast<std::size_t>(i)];
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.allowSleep = false;
        def.userData.pointer = static_cast<std::uintptr_t>(i);
        b2Body* body = world.CreateBody(&def);
        auto addFixture = [&](const b2Shape& shape) {
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.isSensor = true;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
        };
        switch (m.shape.kind) {
            case ColliderShape::Box: {
                b2PolygonShape box;
                box.SetAsBox(m.shape.size.x * 0.5f, m.shape.size.y * 0.5f);
                box.m_radius = 0.0f;  // Box2D's skin would make its boxes touch sooner
                addFixture(box);
                break;
            }
            case ColliderShape::Circle: {
                b2CircleShape circle;
                circle.m_p.Set(m.shape.offset.x, m.shape.offset.y);
                circle.m_radius = m.shape.radius;
                addFixture(circle);
                break;
            }
            case ColliderShape::Polygon:
                for (const auto& piece : SplitIntoConvexPieces(m.shape.points, b2_maxPolygonVertices)) {
                    b2Vec2 points[b2_maxPolygonVertices];
                    for (std::size_t k = 0; k < piece.size(); ++k) points[k].Set(piece[k].x, piece[k].y);
                    b2PolygonShape polygon;
                    polygon.Set(points, static_cast<int32>(piece.size()));
                    polygon.m_radius = 0.0f;
                    addFixture(polygon);
                }
                break;
            case ColliderShape::Edge: break;
        }
        bodies.push_back(body);
    }

    for (frame = 0; frame < kFrames; ++frame) {
        if (frame > 0) Advance(movers, kHalf, frame, motion.moveEvery);
        for (int i = 0; i < kColliders; ++i) {
            const Mover& m = movers[static_cast<std::size_t>(i)];
            Place(*objects[static_cast<std::size_t>(i)], {m.position, m.angle});
            bodies[static_cast<std::size_t>(i)]->SetTransform(
                b2Vec2(m.position.x, m.position.y), PlanarAngle(objects[static_cast<std::size_t>(i)]->transform()));
            if (motion.switching && Switches(i) && frame > 0) {
                const bool on = SwitchedOn(i, frame);
                objects[static_cast<std::size_t>(i)]->GetComponent<Collider2D>()->SetEnabled(on);
                bodies[static_cast<std::size_t>(i)]->SetEnabled(on);
            }
        }
        h.RunFrames(1);
        world.Step(1.0f / 60.0f, 1, 1);
        recorder.EndStep();
    }

    // The motion must really make and break contacts for the comparison to mean anything.
    const auto begins = std::count_if(ours.begin(), ours.end(), [](const ContactEvent& e) { return std::get<3>(e); });
    EXPECT_GT(begins, 100);
    EXPECT_GT(ours.size() - static_cast<std::size_t>(begins), 100u);
    std::vector<ContactEvent> onlyOurs;
    std::vector<ContactEvent> onlyTheirs;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(onlyOurs));
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(onlyTheirs));
    EXPECT_TRUE(onlyOurs.empty()) << onlyOurs.size() << " events only we reported, the first at frame "
                                  << std::get<0>(onlyOurs.front());
    EXPECT_TRUE(onlyTheirs.empty()) << onlyTheirs.size() << " events only Box2D reported, the first at frame "
                                    << std::get<0>(onlyTheirs.front());
}

INSTANTIATE_TEST_SUITE_P(Triggers, AgainstBox2D,
                         ::testing::Values(Motion{"EveryColliderEveryFrame", 1, false},
                                           Motion{"AThirdAtATime", 3, false},
                                           Motion{"OneInTenAtATime", 10, false},
                                           Motion{"AThirdAtATimeSomeSwitchingOffAndOn", 3, true}),
                         test_names::FromPrinted{});

}  // namespace
