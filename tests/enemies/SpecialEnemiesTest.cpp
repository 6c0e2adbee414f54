/*
 * Checks the behaviour of individual enemies by building tiny scenes in code, running them for a
 * set number of frames and comparing positions, clips, line points and active flags. Tests usually
 * follow one path: a builder passed to `scene.Load` creates the objects and stores references to
 * them, one or more frames let the components start, and only then is the state changed and the
 * result read. Tests that loop over cases load a new scene for each, so nothing carries over from
 * the case before. Expected values come from plain arithmetic on the positions, rates and frame
 * time set in the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "enemies/AirLavirint.h"
#include "enemies/AnimEvents.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDeleteEvent.h"
#include "enemies/EnemyInstance.h"
#include "enemies/EnemyTriggerEvent.h"
#include "enemies/FireBallPosition.h"
#include "enemies/TargetPlane.h"
#include "enemies/TeslaEnemy.h"
#include "enemies/TeslaEnemy1.h"
#include "enemies/TurnToward.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "tests/enemies/EnemyTestScene.h"

namespace {

using enemy_test::EnemyHarness;
using gw::Enemy;
using platform::GameObject;
using platform::Name;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::World;

// A power of two, so the fraction is exact in binary. The pull test multiplies it by the pair's
// speed to get the share moved in a frame, so it has to match the step the scene's harness takes.
constexpr float kFrame = 1.0f / 64.0f;

// Compares world positions, whatever parents the object has, and prints the object's name on each
// axis that is off.
void ExpectAt(const GameObject& object, Vector3 expected, float tolerance = 1e-4f) {
    const Vector3 at = object.transform().position();
    EXPECT_NEAR(at.x, expected.x, tolerance) << object.name;
    EXPECT_NEAR(at.y, expected.y, tolerance) << object.name;
    EXPECT_NEAR(at.z, expected.z, tolerance) << object.name;
}

// For bare vectors such as directions and line points, which have no object to name; the failing
// axis is told by the expression GoogleTest prints.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// GoogleTest makes a new fixture for each test, so each starts with its own harness. Within one
// test `scene.Load` may be called again, after which the references have to be taken anew from the
// builder.
class SpecialEnemiesTest : public ::testing::Test {
protected:
    platform::Harness& h() { return scene.h; }
    World& w() { return scene.h.world(); }

    EnemyHarness scene;
};

// ---------------------------------------------------------------- the turning gun

TEST(TurnToward, TheWantedTurnPointsTheDownAxisAlongTheWay) {
    // Covers the four axes, among them straight up, which is a full half turn from the nose's rest
    // direction, then slanted ways of differing length. The last one has a large z, which must not
    // tilt the gun out of the plane.
    const Vector3 ways[] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {3, -4, 0}, {-2, 5, 0}, {1, 1, 7}};
    for (const Vector3& way : ways) {
        // Turning the down axis and looking at where it ends up tests the direction itself, so
        // either sign of the same quaternion would pass. For {3, -4, 0} the nose must come out as
        // {0.6, -0.8, 0}.
        const Vector3 nose = gw::DownAxisToward(way) * Vector3::down();
        const Vector3 flat = Vector3{way.x, way.y, 0.0f}.normalized();
        ExpectNear(nose, flat, 1e-5f);
    }
}

TEST_F(SpecialEnemiesTest, ATurningGunTurnsAtMostItsRateAFrameUntilItFacesThePlane) {
    Ref<gw::TargetPlane> gun;
    Ref<GameObject> plane;
    scene.Load([&](World& world) {
        plane = &world.Create("TovikPlaneGameplayHOLDER");
        plane->AddComponent<gw::PlaneManager>();
        GameObject& turret = world.Create("Turret1");
        turret.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
        GameObject& barrel = world.Create("Gun", &turret.transform());
        gun = &barrel.AddComponent<gw::TargetPlane>();
    });
    // The plane was created without a position, so it stands at the origin, straight below the gun
    // at y 6. This frame starts the components while the nose already points at it.
    h().RunFrames(1);
    EXPECT_EQ(gun->thisGun.Get(), &gun->gameObject());
    plane->transform().SetLocalPosition({6.0f, 0.0f, 0.0f});  // 45 degrees off its nose, down and right

    // Measured from world rotation and world positions, so the turret above the barrel is
    // accounted for. The way from {0, 6} to {6, 0} is {6, -6}, which lies 45 degrees from straight
    // down.
    auto offAngle = [&] {
        const Vector3 nose = gun->transform().rotation() * Vector3::down();
        const Vector3 way = (plane->transform().position() - gun->transform().position()).normalized();
        return Vector3::Angle(nose, way);
    };
    float previous = offAngle();
    int frames = 0;
    // The cap of 100 frames ends the loop for a gun that never gets there; the frame count checked
    // below then fails instead of the test hanging.
    while (previous > 1e-3f && frames < 100) {
        h().RunFrames(1);
        const float now = offAngle();
        // Bounds only the fastest turn. A gun that turned too slowly would pass here and be caught
        // by the total of 15 frames.
        EXPECT_LE(previous - now, 3.0f + 1e-3f) << "at most 3 degrees a frame";
        previous = now;
        ++frames;
    }
    EXPECT_EQ(frames, 15) << "45 degrees at 3 a frame";
    EXPECT_NEAR(previous, 0.0f, 1e-2f);
    // Only turning: it stays where it stands.
    ExpectAt(gun->gameObject(), {0.0f, 6.0f, 0.0f});
}

TEST_F(SpecialEnemiesTest, ATurningGunWithoutAPlaneHoldsStill) {
    Ref<gw::TargetPlane> gun;
    scene.Load([&](World& world) { gun = &world.Create("Gun").AddComponent<gw::TargetPlane>(); });
    h().RunFrames(5);
    // A unit quaternion with w of exactly 1 is the identity, so one comparison shows that no turn
    // was made about any axis.
    EXPECT_EQ(gun->transform().localRotation().w, 1.0f);
}

// ---------------------------------------------------------------- the tesla goblin

// A goblin with two heads and its two side clips.
struct TeslaGoblin {
    Ref<gw::TeslaEnemy> goblin;
    Ref<GameObject> left;
    Ref<GameObject> right;

    // Heads and clips are in place before the `TeslaEnemy` component is added, so it finds the
    // complete goblin whenever it looks for them. The references stored are the ones the tests
    // compare with `LeftPlane` and `RightPlane`.
    static TeslaGoblin Build(World& w) {
        GameObject& body = w.Create("TeslaGoblin");
        auto& animation = body.AddComponent<platform::Animation>();
        // With automatic play off, a clip found playing can only have been started by the goblin's
        // own component.
        animation.playAutomatically = false;
        for (const char* clip : {gw::TeslaEnemy::kDeathLeftClip, gw::TeslaEnemy::kDeathRightClip}) {
            animation.AddClip(std::make_shared<platform::AnimationClip>(clip, 1.0f));
        }
        // Builds three nested objects and returns the innermost. That one is what the component
        // must take for the head and what a test switches off to lose it; the outer two stay on.
        auto head = [&](const char* side) -> GameObject& {
            GameObject& holder = w.Create(side, &body.transform());
            GameObject& animated = w.Create("AnimationHolder", &holder.transform());
            return w.Create("RocketKamikazeHolder", &animated.transform());
        };
        TeslaGoblin made;
        made.left = &head("EnemyTeslaHeadLeft");
        made.right = &head("EnemyTeslaHeadRight");
        made.goblin = &body.AddComponent<gw::TeslaEnemy>();
        return made;
    }

    // Looked up through the goblin at each call, so the goblin must still exist.
    platform::Animation& animation() const { return *goblin->GetComponent<platform::Animation>(); }
    bool Playing(const char* clip) const { return animation().IsPlaying(Name(clip)); }
};

TEST_F(SpecialEnemiesTest, ATeslaGoblinPlaysTheClipOfTheHeadItLostOnce) {
    struct Case {
        const char* name;
        bool loseLeft;
        bool loseRight;
        const char* clip;  // null: none
    };
    // The last case sets the precedence: when both heads go in the same frame, the left clip plays
    // and the right one doesn't.
    const Case cases[] = {
        {"both heads on", false, false, nullptr},
        {"left lost", true, false, gw::TeslaEnemy::kDeathLeftClip},
        {"right lost", false, true, gw::TeslaEnemy::kDeathRightClip},
        {"both lost in one frame", true, true, gw::TeslaEnemy::kDeathLeftClip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeslaGoblin tesla;
        scene.Load([&](World& world) { tesla = TeslaGoblin::Build(world); });
        // Two frames with both heads on must leave the goblin idle, which `animPlayed` confirms
        // before any head is taken.
        h().RunFrames(2);
        ASSERT_EQ(tesla.goblin->LeftPlane.Get(), tesla.left.Get());
        ASSERT_EQ(tesla.goblin->RightPlane.Get(), tesla.right.Get());
        EXPECT_FALSE(tesla.goblin->animPlayed);

        if (c.loseLeft) tesla.left->SetActive(false);
        if (c.loseRight) tesla.right->SetActive(false);
        h().RunFrames(1);
        EXPECT_EQ(tesla.goblin->animPlayed, c.clip != nullptr);
        for (const char* clip : {gw::TeslaEnemy::kDeathLeftClip, gw::TeslaEnemy::kDeathRightClip}) {
            // Compares pointers, not text. That works because the table and this loop use the same
            // constants, and a null `clip` equals neither, so both clips are then expected to be
            // silent.
            EXPECT_EQ(tesla.Playing(clip), c.clip == clip) << clip;
        }
        // With both heads still on, taking one now would rightly start a clip, so the check for a
        // second play doesn't apply to this case.
        if (c.clip == nullptr) continue;

        // The other head going later plays nothing more.
        tesla.animation().Stop();
        // Switching off a head that is already off changes nothing, so the same two lines serve
        // all three remaining cases. For the left case only the right head goes here, and
        // `animPlayed` must keep it quiet.
        tesla.left->SetActive(false);
        tesla.right->SetActive(false);
        h().RunFrames(2);
        EXPECT_FALSE(tesla.animation().isPlaying());
    }
}

TEST_F(SpecialEnemiesTest, ATeslaGoblinMissingAHeadDoesNothing) {
    Ref<gw::TeslaEnemy> goblin;
    scene.Load([&](World& world) {
        GameObject& body = world.Create("TeslaGoblin");
        // The clip is supplied so that the missing heads are the only reason for doing nothing.
        // Automatic play is left alone here, so the flag is checked and not the animation.
        body.AddComponent<platform::Animation>().AddClip(
            std::make_shared<platform::AnimationClip>(gw::TeslaEnemy::kDeathLeftClip, 1.0f));
        goblin = &body.AddComponent<gw::TeslaEnemy>();
    });
    h().RunFrames(3);
    EXPECT_FALSE(goblin->animPlayed);
}

// ---------------------------------------------------------------- the tesla pair

// Two goblin planes under a pair, each with its Enemy and its line; the
// first one's holder flies a clip that moves it right over one second.
struct TeslaPair {
    // The planes are held by their `Enemy`, as the tests steer the pair through `health`; the
    // objects, lines and positions are reached from there.
    Ref<gw::TeslaEnemy1> pair;
    Ref<Enemy> first;
    Ref<Enemy> second;
    Ref<platform::EdgeCollider2D> link;

    // Puts the pair at y 4 with the planes at x -3 and 3, so they start 6 apart. The pair
    // component goes on last and is given only its speed and link; it finds the two planes by
    // itself.
    static TeslaPair Build(World& w, float speed) {
        GameObject& root = w.Create("TeslaPair");
        root.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
        TeslaPair made;
        // The plane's body hangs under an animated object inside the side's holder. The three
        // levels keep the side's offset, the clip's movement and the plane's own position in
        // separate transforms.
        auto plane = [&](const char* side, float x) -> Enemy& {
            GameObject& holder = w.Create(side, &root.transform());
            holder.transform().SetLocalPosition({x, 0.0f, 0.0f});
            GameObject& animated = w.Create("AnimationHolder", &holder.transform());
            GameObject& body = w.Create("EnemiePlane", &animated.transform());
            body.AddComponent<platform::LineRenderer>();
            return body.AddComponent<Enemy>();
        };
        made.first = &plane("Left", -3.0f);
        made.second = &plane("Right", 3.0f);
        // The line runs from value 0 at time 0 to value 1 at time 1, with an empty path for the
        // object that plays it. Half a second in, x has moved by 0.5.
        auto clip = std::make_shared<platform::AnimationClip>("Sway", 1.0f);
        clip->Animate("", platform::AnimatedProperty::PositionX,
                      platform::AnimationCurve::Line(0.0f, 0.0f, 1.0f, 1.0f));
        // The clip goes on the parent of the first plane. It carries the plane along without
        // writing the plane's own transform, which the pair moves when it pulls or parks.
        GameObject& flying = made.first->transform().parent()->gameObject();
        flying.AddComponent<platform::Animation>().SetClip(clip);
        GameObject& linkObject = w.Create("TeslaLink", &root.transform());
        made.link = &linkObject.AddComponent<platform::EdgeCollider2D>();
        auto& component = root.AddComponent<gw::TeslaEnemy1>();
        component.speed = speed;
        component.link = made.link.Get();
        made.pair = &component;
        return made;
    }

    const platform::LineRenderer& LineOf(const Ref<Enemy>& plane) const {
        return *plane->GetComponent<platform::LineRenderer>();
    }
    Vector3 At(const Ref<Enemy>& plane) const { return plane->transform().position(); }
};

TEST_F(SpecialEnemiesTest, TwoLivingTeslaPlanesFlyAsTheirClipsTakeThemWithTheLineBetweenThem) {
    TeslaPair tesla;
    scene.Load([&](World& world) { tesla = TeslaPair::Build(world, 2.0f); });
    // One frame lets the components start before the health is written, so a value set at the
    // start can't replace it.
    h().RunFrames(1);
    tesla.first->health = 100;
    tesla.second->health = 100;
    // 32 frames of 1/64 s are half a second, well inside the one-second clip, so the first plane
    // is moving the whole time.
    for (int frame = 0; frame < 32; ++frame) {
        h().RunFrames(1);
        // Never parked: the first one is where its clip put it this frame.
        const float sway = tesla.first->transform().parent()->localPosition().x;
        ExpectNear(tesla.At(tesla.first), {-3.0f + sway, 4.0f, 0.0f});
        ExpectNear(tesla.At(tesla.second), {3.0f, 4.0f, 0.0f});
        // Each line runs from its own plane to the other, where they stand after the clips.
        ASSERT_EQ(tesla.LineOf(tesla.first).positionCount(), 2);
        // The clip moves the plane 1/64, about 0.016, per frame, far more than the tolerance of
        // 0.0001. Lines set before the clips had moved the planes would lag by that much and fail.
        ExpectNear(tesla.LineOf(tesla.first).GetPosition(0), tesla.At(tesla.first));
        ExpectNear(tesla.LineOf(tesla.first).GetPosition(1), tesla.At(tesla.second));
        ExpectNear(tesla.LineOf(tesla.second).GetPosition(0), tesla.At(tesla.second));
        ExpectNear(tesla.LineOf(tesla.second).GetPosition(1), tesla.At(tesla.first));
    }
    // Guards the loop above, which would also pass with a plane that stood still: the clip must
    // really have carried it by now.
    EXPECT_GT(tesla.first->transform().parent()->localPosition().x, 0.4f);
    // The link that hurts runs where the line shows, in its own space.
    const auto& points = tesla.link->points();
    ASSERT_EQ(points.size(), 2u);
    // The link sits under the pair, which stands at x 0 and y 4. Its own x therefore equals the
    // world x, while the planes' world y of 4 becomes 0.
    EXPECT_NEAR(points[0].x, tesla.At(tesla.first).x, 1e-4f);
    EXPECT_NEAR(points[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(points[1].x, 3.0f, 1e-4f);
}

TEST_F(SpecialEnemiesTest, AShotDownTeslaPlaneIsPulledInTowardTheSurvivor) {
    for (const bool firstSurvives : {true, false}) {
        SCOPED_TRACE(firstSurvives ? "first survives" : "second survives");
        TeslaPair tesla;
        scene.Load([&](World& world) { tesla = TeslaPair::Build(world, 2.0f); });
        h().RunFrames(1);
        // Whichever goes down, the pull alone moves the wreck.
        tesla.first->transform().parent()->gameObject().GetComponent<platform::Animation>()->Stop();
        // Bound by reference to the members of `tesla`, so the rest of the test reads the same for
        // either survivor. They stay valid because `tesla` lives until the end of the loop body.
        const Ref<Enemy>& survivor = firstSurvives ? tesla.first : tesla.second;
        const Ref<Enemy>& wreck = firstSurvives ? tesla.second : tesla.first;
        survivor->health = 100;
        wreck->health = 0;

        // Starts from the measured position, as the clip has already run for the first frame and
        // may have shifted a plane slightly from its place at -3.
        Vector3 before = tesla.At(wreck);
        for (int frame = 0; frame < 10; ++frame) {
            h().RunFrames(1);
            const Vector3 now = tesla.At(wreck);
            // Each frame a share of speed × frame time of what is left of the way.
            const Vector3 target = tesla.At(survivor);
            // The share is 2 x 1/64 = 1/32, so the first step over about 6 units is roughly 0.19
            // and later ones shrink. Starting each step from the measured `before` keeps rounding
            // from building up over the frames.
            ExpectNear(now, Vector3::Lerp(before, target, 2.0f * kFrame), 1e-4f);
            before = now;
        }
        // Ten steps leave (31/32)^10, about 0.73, of the way, or some 4.4 of 6 units. The limit of
        // 4.8 shows real progress even if the single steps pass.
        EXPECT_LT(Vector3::Distance(tesla.At(wreck), tesla.At(survivor)), 6.0f * 0.8f);
        // The survivor's line follows the wreck in.
        ExpectNear(tesla.LineOf(survivor).GetPosition(1), tesla.At(wreck));
    }
}

TEST_F(SpecialEnemiesTest, BothTeslaPlanesDownParkFarOutOfViewLinesAndAll) {
    TeslaPair tesla;
    scene.Load([&](World& world) { tesla = TeslaPair::Build(world, 2.0f); });
    h().RunFrames(1);
    tesla.first->health = 0;
    tesla.second->health = 0;
    // Shot down, its holder plays its death instead of its flight.
    tesla.first->transform().parent()->gameObject().GetComponent<platform::Animation>()->Stop();
    h().RunFrames(3);
    // Holds pointers to the references, so the same checks run on both planes without copying
    // either one.
    for (const Ref<Enemy>* plane : {&tesla.first, &tesla.second}) {
        ExpectAt((*plane)->gameObject(), gw::TeslaEnemy1::kParked);
        // Both ends of a line must lie on the parking spot. An end left at the old place would
        // draw a streak across the view.
        ExpectNear(tesla.LineOf(*plane).GetPosition(0), gw::TeslaEnemy1::kParked);
        ExpectNear(tesla.LineOf(*plane).GetPosition(1), gw::TeslaEnemy1::kParked);
    }
}

TEST_F(SpecialEnemiesTest, ATeslaPairWithoutItsSecondPlaneStandsStill) {
    Ref<gw::TeslaEnemy1> pair;
    scene.Load([&](World& world) {
        GameObject& root = world.Create("TeslaPair");
        GameObject& holder = world.Create("Left", &root.transform());
        GameObject& animated = world.Create("AnimationHolder", &holder.transform());
        // Only the left side is built, and the pair gets no link either, so the component has to
        // do without all of these.
        world.Create("EnemiePlane", &animated.transform()).AddComponent<Enemy>();
        pair = &root.AddComponent<gw::TeslaEnemy1>();
    });
    h().RunFrames(3);
    ASSERT_TRUE(pair->FirstPlane);
    EXPECT_FALSE(pair->SecondPlane);
    // The plane must remain at the origin: neither pulled toward a partner that isn't there nor
    // sent to `kParked`.
    ExpectAt(*pair->FirstPlane, Vector3::zero());
}

// ---------------------------------------------------------------- the electric maze

TEST_F(SpecialEnemiesTest, TheMazeJoinsEachHoldersNodesByLinesAndOneEdgeThroughThemAll) {
    Ref<gw::AirLavirint> maze;
    Ref<GameObject> zigzag, single;
    // Given in the holder's space. The middle node is raised, so a mix-up of axes or of order
    // would show in the edge and the lines.
    const std::vector<Vector3> nodes{{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}};
    scene.Load([&](World& world) {
        GameObject& root = world.Create("Maze");
        // The maze and the holder are both moved off the origin to tell local from world space:
        // the middle node is {0, 1} in its holder but {1, 5} in the world.
        root.transform().SetLocalPosition({1.0f, 5.0f, 0.0f});
        zigzag = &world.Create("Holder1", &root.transform());
        zigzag->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        zigzag->AddComponent<platform::EdgeCollider2D>();
        for (const Vector3& at : nodes) {
            GameObject& node = world.Create("Node", &zigzag->transform());
            node.transform().SetLocalPosition(at);
            node.AddComponent<platform::LineRenderer>().useWorldSpace = false;  // rides with the maze
        }
        single = &world.Create("Holder2", &root.transform());
        single->AddComponent<platform::EdgeCollider2D>();
        world.Create("Node", &single->transform()).AddComponent<platform::LineRenderer>();
        maze = &root.AddComponent<gw::AirLavirint>();
    });
    h().RunFrames(1);

    const auto& edge = zigzag->GetComponent<platform::EdgeCollider2D>()->points();
    ASSERT_EQ(edge.size(), 3u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Exact comparison is meant: the edge points are the nodes' local positions as given, so
        // an offset by the holder's or the maze's place would fail.
        EXPECT_EQ(edge[i].x, nodes[i].x);
        EXPECT_EQ(edge[i].y, nodes[i].y);
    }
    // Every node but the last draws to the next; the last draws nothing.
    const Transform& holder = zigzag->transform();
    for (int i = 0; i < 3; ++i) {
        const platform::LineRenderer& line = *holder.GetChild(i).gameObject().GetComponent<platform::LineRenderer>();
        if (i == 2) {
            EXPECT_EQ(line.positionCount(), 0);
            continue;
        }
        ASSERT_EQ(line.positionCount(), 2);
        const Transform& node = holder.GetChild(i);
        // The line keeps its points in the node's own space, so they are taken to world space
        // before comparing. For the first node the second point is {2, 1}, the step to the next
        // node.
        ExpectNear(node.TransformPoint(line.GetPosition(0)), node.position());
        ExpectNear(node.TransformPoint(line.GetPosition(1)), holder.GetChild(i + 1).position());
    }
    // A holder of one node has no edge to make: its collider keeps its own.
    const auto& untouched = single->GetComponent<platform::EdgeCollider2D>()->points();
    // Two points beginning at x -0.5 are what a new collider holds by default, so seeing them
    // shows that nothing was written.
    EXPECT_EQ(untouched.size(), 2u);
    EXPECT_EQ(untouched[0].x, -0.5f);
    EXPECT_EQ(single->transform().GetChild(0).gameObject().GetComponent<platform::LineRenderer>()->positionCount(), 0);
    // One entry matches the single node of the second holder, not the four nodes of both, so the
    // list doesn't pile up from holder to holder.
    EXPECT_TRUE(maze->newVerticies.size() == 1u);
}

// ---------------------------------------------------------------- the fireball row

TEST_F(SpecialEnemiesTest, NeighbouringFireballsNeverShareALaneThoughFartherOnesMay) {
    const std::set<float> lanes{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
    bool repeatTwoApart = false;
    std::set<float> seen;
    // Each seed gives a new row of five, 200 draws in all. That is enough to expect each lane and
    // a repeat two places apart to turn up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        h().SetSeed(seed);
        Ref<GameObject> row;
        scene.Load([&](World& world) {
            row = &world.Create("FireBallRow");
            row->transform().SetLocalPosition({3.0f, 7.0f, 0.0f});
            for (int i = 0; i < 5; ++i) {
                // Starts off the lane line in y and z, so the zeros checked later prove that the
                // component sets all three coordinates.
                world.Create("Fireball", &row->transform()).transform().SetLocalPosition({0.0f, -1.0f, 2.0f});
            }
            row->AddComponent<gw::FireBallPosition>();
        });
        h().RunFrames(1);
        // 99 is not a lane, so the first two children pass the comparisons without a special case.
        float previous = 99.0f, beforePrevious = 99.0f;
        for (const Transform* child : row->transform().children()) {
            const Vector3 at = child->localPosition();
            EXPECT_EQ(lanes.count(at.x), 1u) << at.x;
            EXPECT_EQ(at.y, 0.0f);
            EXPECT_EQ(at.z, 0.0f);
            EXPECT_NE(at.x, previous) << "seed " << seed;
            repeatTwoApart = repeatTwoApart || at.x == beforePrevious;
            seen.insert(at.x);
            beforePrevious = previous;
            previous = at.x;
        }
        // After the last child the remembered draw must have caught up with the current one, or a
        // next draw would avoid the wrong lane.
        EXPECT_EQ(row->GetComponent<gw::FireBallPosition>()->randomNumberOld,
                  row->GetComponent<gw::FireBallPosition>()->randomNumber);
    }
    EXPECT_TRUE(repeatTwoApart);
    EXPECT_EQ(seen, lanes);
}

TEST_F(SpecialEnemiesTest, ALaneDrawNeverRepeatsThePreviousAndOneLaneIsAllThereIs) {
    scene.Load({});
    // Begins with -1, which is no lane and so rules none out; the other values each rule out one
    // of the five.
    for (int previous = -1; previous < 5; ++previous) {
        for (int draw = 0; draw < 50; ++draw) {
            const int lane = gw::DrawFireBallLane(previous, 5);
            EXPECT_NE(lane, previous);
            EXPECT_GE(lane, 0);
            EXPECT_LT(lane, 5);
        }
    }
    // With a single lane there is nothing else to choose, so the previous lane comes back. With
    // none at all the answer is still 0, and the call has to return instead of drawing on.
    EXPECT_EQ(gw::DrawFireBallLane(0, 1), 0);
    EXPECT_EQ(gw::DrawFireBallLane(0, 0), 0);
}

// ---------------------------------------------------------------- destructible shield parts

TEST_F(SpecialEnemiesTest, AShieldPartStopsAMainGunShotAndGoesWithItWhileOtherWeaponsPassThrough) {
    struct Case {
        const char* tag;
        bool stops;
    };
    const Case cases[] = {{gw::kTagPlayerBullet, true}, {gw::kTagWingBullet, false}, {gw::kTagSideBullet, false},
                          {gw::kTagLaser, false},        {gw::kTagTesla, false},      {gw::kTagBlades, false},
                          {gw::kTagBomb, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Ref<GameObject> part, shot;
        scene.Load([&](World& world) {
            part = &world.Create("ShieldPart");
            part->layer = content::LayerIndex(content::kLayerEnemyPlane);
            part->AddComponent<platform::BoxCollider2D>().SetSize({1.0f, 1.0f});
            part->AddComponent<gw::EnemyTriggerEvent>();
            shot = &world.Create("Shot");
            shot->tag = Name(c.tag);
            shot->layer = content::LayerIndex(content::kLayerPlayerShot);
            // The boxes reach 0.5 and 0.25 from their centres, so they touch within 0.75. At 3
            // below they are apart, and the move to 0.2 creates a fresh contact.
            shot->transform().SetLocalPosition({0.0f, -3.0f, 0.0f});
            shot->AddComponent<platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
        });
        h().RunFrames(1);
        shot->transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
        h().RunFrames(2);
        // Part and shot share one fate: both go for the main gun's tag, and both stay for each of
        // the others.
        EXPECT_EQ(part->activeSelf(), !c.stops);
        EXPECT_EQ(shot->activeSelf(), !c.stops);
    }
}

// ---------------------------------------------------------------- clip servants

TEST_F(SpecialEnemiesTest, AnEnemyActsWhileInViewAndIsReadyAgainOutOfIt) {
    Ref<GameObject> enemy, act;
    scene.Load([&](World& world) {
        enemy = &world.Create("Mine");
        enemy->transform().SetLocalPosition({0.0f, 40.0f, 0.0f});  // above the view
        enemy->AddComponent<platform::SpriteRenderer>();
        act = &world.Create("Countdown", &enemy->transform());
        auto& animation = act->AddComponent<platform::Animation>();
        animation.playAutomatically = false;
        // At five seconds the clip can't run out during the test, so a stop must come from the
        // enemy leaving the view.
        animation.SetClip(std::make_shared<platform::AnimationClip>("Countdown", 5.0f));
        enemy->AddComponent<gw::EnemyInstance>();
    });
    auto* clip = act->GetComponent<platform::Animation>();
    h().RunFrames(2);
    EXPECT_FALSE(clip->isPlaying());

    enemy->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_TRUE(clip->IsPlaying(Name("Countdown")));

    act->SetActive(false);  // its act switched it off (an explosion done)
    enemy->transform().SetLocalPosition({0.0f, -40.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_FALSE(clip->isPlaying());
    // The act is ready for the next pass: switched on again, yet with its clip silent until the
    // enemy is back in view.
    EXPECT_TRUE(act->activeSelf());
}

TEST_F(SpecialEnemiesTest, ClipEventsRemoveOrSwitchOffTheObjectsTheyPlayOn) {
    Ref<GameObject> removed, self, child, parent;
    // Puts the event at 0.1 s of a 0.25 s clip, leaving time on both sides to check that nothing
    // happens early and that the event, not the end of the clip, does the work.
    auto clipWith = [](const char* event) {
        auto clip = std::make_shared<platform::AnimationClip>(std::string("Do") + event, 0.25f);
        clip->AddEvent(0.1f, Name(event));
        return clip;
    };
    scene.Load([&](World& world) {
        removed = &world.Create("Rocket");
        removed->AddComponent<gw::EnemyDeleteEvent>();
        removed->AddComponent<platform::Animation>().SetClip(clipWith(gw::EnemyDeleteEvent::kDeleteThisObject));
        self = &world.Create("Beam");
        self->AddComponent<gw::AnimEvents>();
        self->AddComponent<platform::Animation>().SetClip(clipWith(gw::AnimEvents::kDisableObject));
        parent = &world.Create("Mine");
        child = &world.Create("Explosion", &parent->transform());
        child->AddComponent<gw::AnimEvents>();
        child->AddComponent<platform::Animation>().SetClip(clipWith(gw::AnimEvents::kDisableParentObject));
    });
    // Two frames come to about 0.03 s, short of the event at 0.1 s. The further 0.1 s run below
    // passes it while the clips are still going.
    h().RunFrames(2);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(self->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
    h().Run(0.1f);
    // The reference reads false once its object is destroyed, while the beam and the mine still
    // exist and are merely switched off.
    EXPECT_FALSE(removed);
    EXPECT_FALSE(self->activeSelf());
    EXPECT_FALSE(parent->activeSelf());
    // Only the parent's own flag is cleared. The child keeps its flag, though it is no longer
    // active in the hierarchy.
    EXPECT_TRUE(child->activeSelf());

    // At the scene's root there is no parent to switch off.
    child->transform().SetParent(nullptr);
    // Called directly because the clip's event has already fired; the call must simply do nothing
    // and leave the object itself on.
    child->GetComponent<gw::AnimEvents>()->DisableParentObject();
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
