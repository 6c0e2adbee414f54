// Trigger contacts of many moving colliders, ours side by side with Box2D's
// own world doing the same job in the same run: the same shapes as sensor
// fixtures on dynamic bodies (no gravity, no sleep), moved with SetTransform
// to the same poses every frame, a contact listener counting begins and ends.
//
// Both sides get the frame's poses ready-made; what is timed is handing them
// over (transform fields for us, SetTransform for Box2D) and finding the
// contacts (UpdateContacts with its enter and exit calls, b2World::Step).
// Counters: ours_us and box2d_us per frame, ratio = box2d_us / ours_us, the
// enter and exit calls per frame, and our heap allocations per frame (0 in a
// steady state). This binary counts allocations with its own operator new.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/PolygonCollider2D.h"
#include "platform/PolygonPieces.h"
#include "platform/Quaternion.h"
#include "platform/World.h"
#include "tests/SeededSequence.h"

namespace {

// ---------------------------------------------------------------- the motion

enum class Kind { Box, Circle, Polygon };

struct Body {
    Kind kind;
    float a;  // box width, circle radius, polygon size
    float b;  // box height
    std::vector<platform::Vector2> outline;
};

struct Pose {
    float x;
    float y;
    float radians;
    platform::Quaternion rotation;
};

using Lcg = gwtest::SeededSequence;

// Colliders wander in a square, each with a random walk of its own, about
// two square units each, so that contacts begin and end every frame.
class Motion {
public:
    Motion(int count, std::uint64_t seed) : random_(seed), half_(std::sqrt(2.0f * static_cast<float>(count)) * 0.5f) {
        for (int i = 0; i < count; ++i) {
            Body body;
            switch (i % 3) {
                case 0: body = {Kind::Box, random_.Uniform(0.3f, 0.8f), random_.Uniform(0.3f, 0.8f), {}}; break;
                case 1: body = {Kind::Circle, random_.Uniform(0.15f, 0.4f), 0.0f, {}}; break;
                default:
                    body = {Kind::Polygon, random_.Uniform(0.3f, 0.6f), 0.0f, {}};
                    if (i % 4 == 2) {  // an L: concave, three pieces
                        const float s = body.a;
                        body.outline = {{0, 0}, {s, 0}, {s, 0.3f * s}, {0.3f * s, 0.3f * s}, {0.3f * s, s}, {0, s}};
                    } else {
                        const int corners = 5 + i % 2;
                        for (int k = 0; k < corners; ++k) {
                            const float turn = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
                            body.outline.push_back({body.a * std::cos(turn), body.a * std::sin(turn)});
                        }
                    }
                    break;
            }
            bodies_.push_back(std::move(body));
            poses_.push_back({random_.Uniform(-half_, half_), random_.Uniform(-half_, half_),
                              random_.Uniform(-3.14159f, 3.14159f), {}});
            velocities_.push_back({random_.Uniform(-0.05f, 0.05f), random_.Uniform(-0.05f, 0.05f)});
            // A third of the colliders keep their heading, as shots do.
            spins_.push_back(i % 3 == 0 ? 0.0f : random_.Uniform(-0.05f, 0.05f));
        }
        for (Pose& pose : poses_) pose.rotation = Rotation(pose.radians);
    }

    void Advance() {
        for (std::size_t i = 0; i < poses_.size(); ++i) {
            Pose& pose = poses_[i];
            platform::Vector2& v = velocities_[i];
            v.x = std::fmax(-0.1f, std::fmin(0.1f, v.x + random_.Uniform(-0.01f, 0.01f)));
            v.y = std::fmax(-0.1f, std::fmin(0.1f, v.y + random_.Uniform(-0.01f, 0.01f)));
            pose.x += v.x;
            pose.y += v.y;
            if (std::fabs(pose.x) > half_) v.x = -v.x;
            if (std::fabs(pose.y) > half_) v.y = -v.y;
            if (spins_[i] != 0.0f) {
                pose.radians += spins_[i];
                pose.rotation = Rotation(pose.radians);
            }
        }
    }

    const std::vector<Body>& bodies() const { return bodies_; }
    const std::vector<Pose>& poses() const { return poses_; }

private:
    static platform::Quaternion Rotation(float radians) {
        return platform::Quaternion::Euler(0.0f, 0.0f, radians * 57.29578f);
    }

    Lcg random_;
    float half_;
    std::vector<Body> bodies_;
    std::vector<Pose> poses_;
    std::vector<platform::Vector2> velocities_;
    std::vector<float> spins_;
};

// The angle our contacts take from a rotation; Box2D gets the same.
float PlanarAngle(const platform::Quaternion& rotation) {
    const platform::Vector3 right = rotation * platform::Vector3::right();
    return std::atan2(right.y, right.x);
}

// ---------------------------------------------------------------- our side

class ContactCounter : public platform::Behaviour {
public:
    explicit ContactCounter(std::uint64_t& calls) : calls_(&calls) {}
    void OnTriggerEnter2D(platform::Collider2D&) override { ++*calls_; }
    void OnTriggerExit2D(platform::Collider2D&) override { ++*calls_; }

private:
    std::uint64_t* calls_;
};

class Ours {
public:
    Ours(const Motion& motion, std::uint64_t& calls) {
        harness_.engine().scenes().Add("Triggers", 0, [&](platform::World& world) {
            for (std::size_t i = 0; i < motion.bodies().size(); ++i) {
                const Body& body = motion.bodies()[i];
                platform::GameObject& object = world.Create("Collider");
                transforms_.push_back(&object.transform());
                switch (body.kind) {
                    case Kind::Box: object.AddComponent<platform::BoxCollider2D>().SetSize({body.a, body.b}); break;
                    case Kind::Circle: object.AddComponent<platform::CircleCollider2D>().SetRadius(body.a); break;
                    case Kind::Polygon: object.AddComponent<platform::PolygonCollider2D>().SetPoints(body.outline); break;
                }
                object.AddComponent<ContactCounter>(calls);
            }
            Place(motion);
        });
        harness_.LoadScene("Triggers");
    }

    void Place(const Motion& motion) {
        const std::vector<Pose>& poses = motion.poses();
        for (std::size_t i = 0; i < poses.size(); ++i) {
            transforms_[i]->SetLocalPosition({poses[i].x, poses[i].y, 0.0f});
            transforms_[i]->SetLocalRotation(poses[i].rotation);
        }
    }

    void Frame(const Motion& motion) {
        Place(motion);
        harness_.engine().physics2D().UpdateContacts();
    }

    std::size_t contacts() { return harness_.engine().physics2D().contactCount(); }

private:
    platform::Harness harness_;
    std::vector<platform::Transform*> transforms_;
};

// ---------------------------------------------------------------- Box2D's side

class CountingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++calls; }
    void EndContact(b2Contact*) override { ++calls; }
    std::uint64_t calls = 0;
};

class Theirs {
public:
    explicit Theirs(const Motion& motion) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(&listener_);
        for (std::size_t i = 0; i < motion.bodies().size(); ++i) {
            const Body& body = motion.bodies()[i];
            const Pose& pose = motion.poses()[i];
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            def.gravityScale = 0.0f;
            def.position.Set(pose.x, pose.y);
            def.angle = PlanarAngle(pose.rotation);
            def.userData.pointer = i;
            b2Body* b = world_.CreateBody(&def);
            auto add = [b](const b2Shape& shape) {
                b2FixtureDef fixture;
                fixture.shape = &shape;
                fixture.isSensor = true;
                fixture.density = 1.0f;
                b->CreateFixture(&fixture);
            };
            switch (body.kind) {
                case Kind::Box: {
                    b2PolygonShape box;
                    box.SetAsBox(body.a * 0.5f, body.b * 0.5f);
                    box.m_radius = 0.0f;  // the same outline as ours, without Box2D's skin
                    add(box);
                    break;
                }
                case Kind::Circle: {
                    b2CircleShape circle;
                    circle.m_radius = body.a;
                    add(circle);
                    break;
                }
                case Kind::Polygon:
                    for (const auto& piece : platform::SplitIntoConvexPieces(body.outline, b2_maxPolygonVertices)) {
                        b2Vec2 points[b2_maxPolygonVertices];
                        for (std::size_t k = 0; k < piece.size(); ++k) points[k].Set(piece[k].x, piece[k].y);
                        b2PolygonShape polygon;
                        polygon.Set(points, static_cast<int32>(piece.size()));
                        polygon.m_radius = 0.0f;
                        add(polygon);
                    }
                    break;
            }
            bodies_.push_back(b);
        }
    }

    void Frame(const Motion& motion) {
        const std::vector<Pose>& poses = motion.poses();
        for (std::size_t i = 0; i < poses.size(); ++i) {
            bodies_[i]->SetTransform(b2Vec2(poses[i].x, poses[i].y), PlanarAngle(poses[i].rotation));
        }
        world_.Step(1.0f / 60.0f, 8, 3);
    }

    std::uint64_t calls() const { return listener_.calls; }

    // Touching collider pairs: a concave polygon is several fixtures.
    std::size_t contacts() {
        std::set<std::pair<std::uintptr_t, std::uintptr_t>> touching;
        for (b2Contact* c = world_.GetContactList(); c != nullptr; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            const std::uintptr_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
            const std::uintptr_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
            touching.insert(std::minmax(a, b));
        }
        return touching.size();
    }

private:
    CountingListener listener_;
    b2World world_;
    std::vector<b2Body*> bodies_;
};

// ---------------------------------------------------------------- the benchmark

constexpr int kWarmUpFrames = 60;

void BM_TriggerContactsVersusBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Motion motion(count, 0x5eed + static_cast<std::uint64_t>(count));
    std::uint64_t ourCalls = 0;
    Ours ours(motion, ourCalls);
    Theirs theirs(motion);
    // Until every table has grown to the scene's size.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        motion.Advance();
        ours.Frame(motion);
        theirs.Frame(motion);
    }

    using Clock = std::chrono::steady_clock;
    double ourSeconds = 0.0;
    double theirSeconds = 0.0;
    const std::uint64_t ourCallsBefore = ourCalls;
    const std::uint64_t theirCallsBefore = theirs.calls();
    const std::uint64_t allocationsBefore = gwbench::g_count.allocations;
    std::uint64_t contacts = 0;
    for (auto _ : state) {
        motion.Advance();
        const auto start = Clock::now();
        gwbench::g_count.counting = true;
        ours.Frame(motion);
        gwbench::g_count.counting = false;
        const auto middle = Clock::now();
        theirs.Frame(motion);
        const auto end = Clock::now();
        const double our = std::chrono::duration<double>(middle - start).count();
        ourSeconds += our;
        theirSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(our);
        contacts += ours.contacts();
    }

    // Box2D counts begins and ends once per contact, we call both sides: two
    // calls each. A concave polygon is several fixtures in Box2D, so its calls
    // are not comparable one for one; the touching pairs are.
    if (ours.contacts() != theirs.contacts()) {
        state.SkipWithError("the two sides disagree on which colliders touch");
        return;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ourSeconds * 1e6 / frames;
    state.counters["box2d_us"] = theirSeconds * 1e6 / frames;
    state.counters["ratio"] = theirSeconds / ourSeconds;
    state.counters["touching"] = static_cast<double>(contacts) / frames;
    state.counters["our_calls_per_frame"] = static_cast<double>(ourCalls - ourCallsBefore) / frames;
    state.counters["box2d_calls_per_frame"] = static_cast<double>(theirs.calls() - theirCallsBefore) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(gwbench::g_count.allocations - allocationsBefore) / frames;
}
BENCHMARK(BM_TriggerContactsVersusBox2D)->Arg(500)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
