#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 64.0f;  // exact binary sums

// Hears whether its object's renderer can be seen.
class Watcher : public Behaviour {
public:
    explicit Watcher(Lines& log) : log_(&log) {}
    void OnBecameVisible() override { log_->push_back(gameObject().name + " visible"); }
    void OnBecameInvisible() override { log_->push_back(gameObject().name + " invisible"); }

private:
    Lines* log_;
};

// A headless scene with the main camera at the origin: the view spans
// x in [-2.8125, 2.8125] and y in [-5, 5] on the portrait screen.
class RenderingTest : public ::testing::Test {
protected:
    RenderingTest() {
        h_.SetFrameTime(kFrame);
        GameObject& camera = h_.world().Create("Main Camera");
        camera.tag = Name("MainCamera");
        camera.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<Camera>();
    }

    // A system set up before it wakes, as a scene would make it.
    ParticleSystem& MakeSystem(const std::function<void(ParticleSystem&)>& configure) {
        World::BuildScope scope(h_.world());
        auto& system = h_.world().Create("Sparks").AddComponent<ParticleSystem>();
        configure(system);
        return system;
    }

    // A sprite whose object hears when it is seen.
    SpriteRenderer& WatchedSprite(const char* name, Vector3 at, Transform* parent = nullptr) {
        GameObject& object = h_.world().Create(name, parent);
        object.transform().SetLocalPosition(at);
        object.AddComponent<Watcher>(log_);
        return object.AddComponent<SpriteRenderer>();
    }

    // Runs one frame and gives what was heard in it.
    Lines Frame() {
        h_.RunFrames(1);
        Lines heard;
        heard.swap(log_);
        return heard;
    }

    Harness h_;
    Lines log_;
};

TEST_F(RenderingTest, ParticlesMoveWithTheirVelocityAndDieWhenTheirLifetimeRunsOut) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.startSpeed = 2.0f;
        s.startLifetime = 0.5f;
        s.direction = {1.0f, 0.0f, 0.0f};
    });
    system.Emit(1);
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_EQ(system.particles()[0].velocity, Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(system.particles()[0].remainingLifetime, 0.5f);

    h_.RunFrames(16);
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_EQ(system.particles()[0].position, Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(system.particles()[0].remainingLifetime, 0.25f);
    h_.RunFrames(15);
    EXPECT_EQ(system.particleCount(), 1);
    h_.RunFrames(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(RenderingTest, ParticlesStandStillInPauseAndCrawlInSlowTime) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.startSpeed = 1.0f;
        s.startLifetime = 10.0f;
    });
    system.Emit(1);
    Time::SetTimeScale(0.0f);
    h_.RunFrames(64);
    EXPECT_EQ(system.particles()[0].position, Vector3(0.0f, 0.0f, 0.0f));
    Time::SetTimeScale(0.5f);
    h_.RunFrames(64);
    EXPECT_EQ(system.particles()[0].position, Vector3(0.0f, 0.5f, 0.0f));
}

TEST_F(RenderingTest, EmissionFollowsTheRateAndAOneShotPlayEnds) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.loop = false;
        s.duration = 0.5f;
        s.emissionRate = 8.0f;  // one every 8 frames
        s.startLifetime = 0.25f;
    });
    EXPECT_TRUE(system.isPlaying());
    h_.RunFrames(7);
    EXPECT_EQ(system.particleCount(), 0);
    h_.RunFrames(1);
    EXPECT_EQ(system.particleCount(), 1);
    // Emission ends with the play's duration; the play ends with its last particle.
    h_.RunFrames(24);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 2);
    h_.RunFrames(16);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(RenderingTest, StopEndsEmissionAndClearRemovesWhatIsLeft) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.emissionRate = 64.0f;  // one a frame
        s.startLifetime = 10.0f;
    });
    h_.RunFrames(4);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    h_.RunFrames(4);
    EXPECT_EQ(system.particleCount(), 4);
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);

    system.Play();
    h_.RunFrames(2);
    EXPECT_EQ(system.particleCount(), 2);
    // Switching the object off ends the play; back on, it starts over.
    system.gameObject().SetActive(false);
    EXPECT_FALSE(system.IsAlive());
    system.gameObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(system.time(), 0.0f);
}

TEST_F(RenderingTest, EmissionIsCappedByMaxParticles) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.maxParticles = 3;
    });
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(RenderingTest, NewParticlesStartAtTheEmitterInItsSimulationSpace) {
    struct Case {
        bool world;
        Vector3 position;
        Vector3 velocity;
    };
    // The emitter stands at (1, 2) turned a quarter to the left: its up is the world's left.
    const std::vector<Case> cases = {
        {false, {0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}},
        {true, {1.0f, 2.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world ? "world space" : "local space");
        ParticleSystem& system = MakeSystem([&](ParticleSystem& s) {
            s.playOnAwake = false;
            s.startSpeed = 3.0f;
            s.simulateInWorldSpace = c.world;
            s.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
            s.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        });
        system.Emit(1);
        const Particle& p = system.particles()[0];
        EXPECT_EQ(p.position, c.position);
        EXPECT_NEAR(p.velocity.x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(p.velocity.y, c.velocity.y, 1e-5f);
    }
}

// Steers every particle that has aged, the way a stream towards a target does.
class Steer : public Behaviour {
public:
    void Update() override {
        ParticleSystem* system = GetComponent<ParticleSystem>();
        const int count = system->GetParticles(buffer_);
        for (int i = 0; i < count; ++i) {
            if (buffer_[i].remainingLifetime < buffer_[i].startLifetime) buffer_[i].velocity = {0.0f, -64.0f, 0.0f};
        }
        system->SetParticles(std::span<const Particle>(buffer_.data(), static_cast<std::size_t>(count)));
    }

private:
    std::array<Particle, 8> buffer_{};
};

TEST_F(RenderingTest, AParticleEmittedInAFrameKeepsItsOwnVelocityUntilTheNext) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.emissionRate = 64.0f;
        s.startSpeed = 64.0f;  // one unit a frame, up
        s.startLifetime = 10.0f;
        s.gameObject().AddComponent<Steer>();
    });
    h_.RunFrames(1);
    // Emitted at the end of the frame's step: not moved, not aged.
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_EQ(system.particles()[0].position, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(system.particles()[0].remainingLifetime, 10.0f);
    h_.RunFrames(1);
    // Steer saw a new particle and left it: it went up on its own velocity.
    EXPECT_EQ(system.particles()[0].position, Vector3(0.0f, 1.0f, 0.0f));
    h_.RunFrames(1);
    // Now aged, it was turned around.
    EXPECT_EQ(system.particles()[0].position, Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(RenderingTest, SetParticlesDropsTheDeadAndKeepsTheCap) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.maxParticles = 2;
    });
    const std::array<Particle, 4> given = {Particle{.remainingLifetime = 1.0f}, Particle{.remainingLifetime = 0.0f},
                                           Particle{.remainingLifetime = 2.0f}, Particle{.remainingLifetime = 3.0f}};
    system.SetParticles(given);
    ASSERT_EQ(system.particleCount(), 2);
    EXPECT_EQ(system.particles()[1].remainingLifetime, 2.0f);
    std::array<Particle, 1> small{};
    EXPECT_EQ(system.GetParticles(small), 1);
    EXPECT_EQ(small[0].remainingLifetime, 1.0f);
}

TEST_F(RenderingTest, ALineIsBoundedByItsPointsAndItsWidth) {
    struct Case {
        const char* name;
        bool world;
        Vector2 min;
        Vector2 max;
    };
    // The object stands at (1, 1) at twice the size; its points are (0, 0) and (1, 2).
    const std::vector<Case> cases = {
        {"world space", true, {-0.25f, -0.25f}, {1.25f, 2.25f}},
        {"local space", false, {0.75f, 0.75f}, {3.25f, 5.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = h_.world().Create("Line");
        object.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        auto& line = object.AddComponent<LineRenderer>();
        line.useWorldSpace = c.world;
        line.startWidth = 0.5f;
        line.endWidth = 0.1f;
        const std::array<Vector3, 2> points = {Vector3{0.0f, 0.0f, 0.0f}, Vector3{1.0f, 2.0f, 0.0f}};
        line.SetPositions(points);
        EXPECT_EQ(line.positionCount(), 2);
        EXPECT_EQ(line.GetPosition(1), Vector3(1.0f, 2.0f, 0.0f));
        Vector2 min{};
        Vector2 max{};
        line.Bounds(min, max);
        EXPECT_NEAR(min.x, c.min.x, 1e-5f);
        EXPECT_NEAR(min.y, c.min.y, 1e-5f);
        EXPECT_NEAR(max.x, c.max.x, 1e-5f);
        EXPECT_NEAR(max.y, c.max.y, 1e-5f);
    }
}

TEST_F(RenderingTest, ALineIsSeenWhileAnyPartOfItIsInTheView) {
    GameObject& object = h_.world().Create("Beam");
    object.AddComponent<Watcher>(log_);
    auto& line = object.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.2f;
    line.SetPositionCount(2);
    line.SetPosition(0, {10.0f, 0.0f, 0.0f});
    line.SetPosition(1, {20.0f, 0.0f, 0.0f});
    h_.RunFrames(1);
    EXPECT_TRUE(log_.empty());  // a new renderer starts unseen and stays so out of view
    EXPECT_FALSE(line.isVisible());

    // One end comes into the view.
    line.SetPosition(0, {2.7f, 0.0f, 0.0f});
    h_.RunFrames(1);
    EXPECT_EQ(log_, Lines{"Beam visible"});
    EXPECT_TRUE(line.isVisible());

    line.SetEnabled(false);
    h_.RunFrames(1);
    line.SetEnabled(true);
    h_.RunFrames(1);
    // Points in world space stay put however the object moves.
    object.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    h_.RunFrames(1);
    // In its own space, the line goes with the object.
    line.useWorldSpace = false;
    h_.RunFrames(1);
    EXPECT_EQ(log_, (Lines{"Beam visible", "Beam invisible", "Beam visible", "Beam invisible"}));
}

TEST_F(RenderingTest, ASpriteIsSeenWhenItEntersTheViewAndUnseenWhenSwitchedOff) {
    GameObject& object = h_.world().Create("Goblin");
    object.transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
    object.AddComponent<Watcher>(log_);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetLocalSize({1.0f, 2.0f});
    h_.RunFrames(1);
    EXPECT_TRUE(log_.empty());
    object.transform().SetLocalPosition({0.0f, 5.9f, 0.0f});  // its lower edge at 4.9
    h_.RunFrames(1);
    sprite.SetEnabled(false);
    h_.RunFrames(1);
    EXPECT_EQ(log_, (Lines{"Goblin visible", "Goblin invisible"}));
}

// Every way a renderer comes into view or leaves it, each heard in the frame
// it happens and in the order the renderers were made: the camera moving, a
// parent moving, a size changing, objects and renderers switched off and on
// (an object switched off is unseen without a word, and one moved while off
// is seen where it is once back).
TEST_F(RenderingTest, ARendererIsSeenAsItsViewItsPlaceItsSizeAndItsSwitchesChange) {
    GameObject& holder = h_.world().Create("Holder");
    holder.transform().SetLocalPosition({0.0f, 20.0f, 0.0f});
    SpriteRenderer& goblin = WatchedSprite("Goblin", {}, &holder.transform());
    WatchedSprite("Star", {0.0f, -20.0f, 0.0f});
    SpriteRenderer& boat = WatchedSprite("Boat", {});
    SpriteRenderer& mine = WatchedSprite("Mine", {0.0f, 7.0f, 0.0f});
    SpriteRenderer* late = nullptr;
    {
        // Made switched off, before it wakes.
        World::BuildScope scope(h_.world());
        late = &WatchedSprite("Late", {1.0f, 0.0f, 0.0f});
        late->SetEnabled(false);
    }
    Transform& camera = Camera::main()->transform();

    EXPECT_EQ(Frame(), (Lines{"Boat visible"}));
    camera.SetLocalPosition({0.0f, -15.0f, -10.0f});
    EXPECT_EQ(Frame(), (Lines{"Star visible", "Boat invisible"}));
    camera.SetLocalPosition({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(Frame(), (Lines{"Star invisible", "Boat visible"}));
    holder.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(Frame(), (Lines{"Goblin visible"}));
    mine.SetLocalSize({1.0f, 4.0f});  // its lower edge now at 5, the top of the view
    EXPECT_EQ(Frame(), (Lines{"Mine visible"}));
    mine.SetLocalSize({1.0f, 1.0f});
    EXPECT_EQ(Frame(), (Lines{"Mine invisible"}));

    holder.SetActive(false);
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_FALSE(goblin.isVisible());
    holder.SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"Goblin visible"}));

    // Off and on again between two frames: nothing to hear.
    boat.SetEnabled(false);
    boat.SetEnabled(true);
    EXPECT_EQ(Frame(), Lines{});
    boat.SetEnabled(false);
    EXPECT_EQ(Frame(), (Lines{"Boat invisible"}));
    boat.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"Boat visible"}));

    mine.gameObject().SetActive(false);
    mine.transform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Frame(), Lines{});
    mine.gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"Mine visible"}));

    EXPECT_EQ(Frame(), Lines{});
    late->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"Late visible"}));
    EXPECT_TRUE(goblin.isVisible() && boat.isVisible() && mine.isVisible() && late->isVisible());
}

// The bounds tested against the view are kept between frames; every change
// that moves or reshapes them must reach the test, also one made while the
// renderer was switched off, through a grandparent, by reparenting, or on a
// copy of a renderer already seen.
TEST_F(RenderingTest, KeptBoundsFollowEveryChangeOfPlaceAndShape) {
    GameObject& far = h_.world().Create("Far");
    far.transform().SetLocalPosition({0.0f, 30.0f, 0.0f});
    GameObject& grandparent = h_.world().Create("Grandparent");
    GameObject& parent = h_.world().Create("Parent", &grandparent.transform());
    parent.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    SpriteRenderer& mine = WatchedSprite("Mine", {0.0f, 7.0f, 0.0f});
    SpriteRenderer& boat = WatchedSprite("Boat", {});
    SpriteRenderer& kite = WatchedSprite("Kite", {0.0f, 3.0f, 0.0f}, &parent.transform());
    EXPECT_EQ(Frame(), (Lines{"Boat visible"}));

    // Grown while switched off: seen once back.
    mine.SetEnabled(false);
    mine.SetLocalSize({1.0f, 4.0f});
    EXPECT_EQ(Frame(), Lines{});
    mine.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"Mine visible"}));
    // Its drawing's centre moved up, off the view.
    mine.SetLocalCenter({0.0f, 3.0f});
    EXPECT_EQ(Frame(), (Lines{"Mine invisible"}));

    // Reparenting keeping the local pose moves it with the new parent.
    boat.transform().SetParent(&far.transform(), false);
    EXPECT_EQ(Frame(), (Lines{"Boat invisible"}));
    far.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(Frame(), (Lines{"Boat visible"}));

    // A grandparent shrinking pulls the kite into view; a scale of nothing
    // leaves a point, still seen inside the view.
    grandparent.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_EQ(Frame(), (Lines{"Kite visible"}));
    EXPECT_TRUE(kite.isVisible());
    grandparent.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(Frame(), Lines{});

    // A copy of a seen renderer starts unseen and is heard on its own.
    GameObject& copy = Instantiate(boat.gameObject());
    EXPECT_FALSE(copy.GetComponent<SpriteRenderer>()->isVisible());
    EXPECT_EQ(Frame(), (Lines{"Boat(Clone) visible"}));
    copy.transform().SetPosition({0.0f, -40.0f, 0.0f});
    EXPECT_EQ(Frame(), (Lines{"Boat(Clone) invisible"}));
    EXPECT_TRUE(boat.isVisible());
}

// The visibility list keeps each renderer's size and centre beside its
// bounds: the ones set before it woke, a copy's own, and those of a renderer
// whose place in the list another one's destruction moved.
TEST_F(RenderingTest, KeptSizesAreTheRenderersOwnFromWakingToTheEnd) {
    // Tall enough to reach the bottom of the view from far below it.
    SpriteRenderer& doomed = WatchedSprite("Doomed", {0.0f, -19.0f, 0.0f});
    doomed.SetLocalSize({1.0f, 30.0f});
    SpriteRenderer* tall = nullptr;
    {
        // Sized before it wakes: its lower edge at 5, the top of the view.
        World::BuildScope scope(h_.world());
        tall = &WatchedSprite("Tall", {0.0f, 7.0f, 0.0f});
        tall->SetLocalSize({1.0f, 4.0f});
    }
    SpriteRenderer& wide = WatchedSprite("Wide", {4.0f, 0.0f, 0.0f});
    wide.SetLocalSize({3.0f, 1.0f});  // its left edge at 2.5, inside the view
    EXPECT_EQ(Frame(), (Lines{"Doomed visible", "Tall visible", "Wide visible"}));

    // A copy carries the size it was made with, then is reshaped on its own.
    GameObject& copy = Instantiate(tall->gameObject());
    EXPECT_EQ(Frame(), (Lines{"Tall(Clone) visible"}));
    copy.GetComponent<SpriteRenderer>()->SetLocalSize({1.0f, 1.0f});
    EXPECT_EQ(Frame(), (Lines{"Tall(Clone) invisible"}));
    EXPECT_TRUE(tall->isVisible());

    // The copy, last in the list, takes the destroyed renderer's place there
    // and keeps its own size: a lower edge at 5.5, then at 4.9.
    Destroy(doomed.gameObject());
    EXPECT_EQ(Frame(), Lines{});
    copy.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
    EXPECT_EQ(Frame(), Lines{});
    copy.transform().SetLocalPosition({0.0f, 5.4f, 0.0f});
    EXPECT_EQ(Frame(), (Lines{"Tall(Clone) visible"}));

    // Moved, the wide one is still seen by its width alone: its left edge at 2.7.
    wide.transform().SetLocalPosition({4.2f, 0.0f, 0.0f});
    EXPECT_EQ(Frame(), Lines{});
    wide.SetLocalSize({1.0f, 1.0f});
    EXPECT_EQ(Frame(), (Lines{"Wide invisible"}));
    // Reshaped on an inactive object, heard once it is back.
    wide.gameObject().SetActive(false);
    wide.SetLocalSize({4.0f, 1.0f});
    EXPECT_EQ(Frame(), Lines{});
    wide.gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"Wide visible"}));
}

TEST_F(RenderingTest, EachRendererOwnsItsMaterial) {
    GameObject& a = h_.world().Create("A");
    auto& first = a.AddComponent<SpriteRenderer>();
    first.material().SetTextureOffset(Material::kMainTexture, {0.0f, 0.5f});
    first.material().SetFloat("_StartSeed", 42.0f);
    EXPECT_EQ(first.material().mainTextureOffset, Vector2(0.0f, 0.5f));
    EXPECT_EQ(first.material().GetFloat("_StartSeed"), 42.0f);
    EXPECT_EQ(first.material().GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(first.material().HasFloat("_Missing"));

    // A copy starts from the original's material and goes its own way.
    GameObject& b = Instantiate(a);
    auto& second = *b.GetComponent<SpriteRenderer>();
    EXPECT_EQ(second.material().GetTextureOffset("_MainTex"), Vector2(0.0f, 0.5f));
    second.material().mainTextureOffset = {0.0f, 0.75f};
    second.material().SetTextureOffset("_Detail", {0.25f, 0.0f});
    EXPECT_EQ(first.material().mainTextureOffset, Vector2(0.0f, 0.5f));
    EXPECT_EQ(first.material().GetTextureOffset("_Detail"), Vector2(0.0f, 0.0f));
    EXPECT_EQ(second.material().GetTextureOffset("_Detail"), Vector2(0.25f, 0.0f));

    auto& line = a.AddComponent<LineRenderer>();
    line.SetMaterial(Material("Particles/Additive"));
    EXPECT_EQ(line.material().shader, "Particles/Additive");
}

}  // namespace
