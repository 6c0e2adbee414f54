#include <gtest/gtest.h>

#include <string>

#include "core/ProcessState.h"
#include "core/weapons/RepeatingDamage.h"
#include "platform/Behaviour.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Name.h"
#include "platform/World.h"

namespace {

using platform::GameObject;
using platform::World;

// A target wired the way the enemy and the boss parts are: one source per
// tag of what touches it, 10 a tick from a "Laser", 1 from a "Tesla".
class Target : public platform::Behaviour {
public:
    int health = 1000;
    int hits = 0;
    gw::RepeatingDamage<Target, platform::Name> repeating;

    void OnTriggerEnter2D(platform::Collider2D& other) override {
        const int damage = other.gameObject().CompareTag("Laser") ? 10 : 1;
        repeating.Touch(*this, other.gameObject().tag, other, damage);
    }
    void OnTriggerExit2D(platform::Collider2D& other) override { repeating.Leave(*this, other); }

    void TakeDamage(int damage) {
        ++hits;
        health -= damage;
        // Dead: whatever still touches stops at once.
        if (health <= 0) repeating.StopAll(*this);
    }
};

// Switches an object off in its Update of the frame `frame`: after that
// frame's contacts and before its routines, where the tick that is due runs.
class SwitchOff : public platform::Behaviour {
public:
    GameObject* victim = nullptr;
    int frame = 0;
    void Update() override {
        if (--frame == 0 && victim != nullptr) victim->SetActive(false);
    }
};

class RepeatingDamageHelper : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        h.SetFrameTime(kFrame);
        h.engine().scenes().Add("Contacts", 1, [this](World& w) {
            GameObject& object = w.Create("Target", nullptr);
            object.AddComponent<platform::CircleCollider2D>().SetRadius(1.0f);
            target = &object.AddComponent<Target>();
        });
        ASSERT_TRUE(h.LoadScene("Contacts"));
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // Something tagged `tag` over the target; it touches from the next frame on.
    GameObject& Source(const char* tag, GameObject* parent = nullptr) {
        World::BuildScope scope(h.world());
        GameObject& source =
            h.world().Create(std::string(tag) + "Source", parent != nullptr ? &parent->transform() : nullptr);
        source.tag = tag;
        source.AddComponent<platform::CircleCollider2D>().SetRadius(0.5f);
        return source;
    }

    platform::Harness h;
    Target* target = nullptr;
};

TEST_F(RepeatingDamageHelper, HurtsAtOnceThenEveryIntervalUntilTheSourcesLastColliderLeaves) {
    GameObject& laser = Source("Laser");
    // A second collider of the same source: still one rate.
    GameObject& part = Source("Laser", &laser);

    h.RunFrames(1);
    EXPECT_EQ(target->hits, 1) << "the first tick lands with the contact";
    EXPECT_EQ(target->repeating.sourceCount(), 1u);
    h.Run(0.35f);  // 0.1, 0.2 and 0.3 after the first
    EXPECT_EQ(target->hits, 4);

    part.SetActive(false);
    h.Run(0.1f);
    EXPECT_EQ(target->hits, 5) << "the other collider still touches";

    laser.GetComponent<platform::CircleCollider2D>()->SetEnabled(false);
    h.RunFrames(1);
    EXPECT_FALSE(target->repeating.active());
    h.Run(0.5f);
    EXPECT_EQ(target->hits, 5);
}

TEST_F(RepeatingDamageHelper, EachSourceKeepsItsOwnRateAndItsOwnEnd) {
    Source("Laser");
    GameObject& tesla = Source("Tesla");
    h.RunFrames(1 + 7 * 2);  // ticks at 0, 0.1 and 0.2 from each
    EXPECT_EQ(1000 - target->health, 3 * 10 + 3 * 1);
    EXPECT_EQ(target->repeating.sourceCount(), 2u);

    tesla.SetActive(false);
    h.RunFrames(7);
    EXPECT_EQ(1000 - target->health, 4 * 10 + 3 * 1);
    EXPECT_EQ(target->repeating.sourceCount(), 1u);
}

TEST_F(RepeatingDamageHelper, ASourceThatEndedStartsAfreshBesideOneThatGoesOn) {
    GameObject& laser = Source("Laser");
    Source("Tesla");
    h.RunFrames(1);  // both first ticks
    EXPECT_EQ(1000 - target->health, 10 + 1);

    laser.SetActive(false);
    h.RunFrames(3);
    EXPECT_EQ(target->repeating.sourceCount(), 1u);
    EXPECT_EQ(1000 - target->health, 10 + 1);

    // Back over the target: a first tick at once, and a rate of its own.
    laser.SetActive(true);
    h.RunFrames(1);
    EXPECT_EQ(target->repeating.sourceCount(), 2u);
    EXPECT_EQ(1000 - target->health, 2 * 10 + 1);
    h.RunFrames(3);  // the tesla's second tick, 0.1 after its first
    EXPECT_EQ(1000 - target->health, 2 * 10 + 2 * 1);
    h.RunFrames(4);  // the laser's, 0.1 after it came back
    EXPECT_EQ(1000 - target->health, 3 * 10 + 2 * 1);
}

TEST_F(RepeatingDamageHelper, AHitThatKillsEndsEveryTickAtOnce) {
    target->health = 11;
    Source("Tesla");
    h.RunFrames(1);
    Source("Laser");
    // The laser's first tick, dealt as it touches, kills: its own ticks and
    // the tesla's end inside that very hit.
    h.RunFrames(1);
    EXPECT_LE(target->health, 0);
    EXPECT_FALSE(target->repeating.active());
    const int hits = target->hits;
    h.Run(0.5f);
    EXPECT_EQ(target->hits, hits);
}

TEST_F(RepeatingDamageHelper, ASourceSwitchedOffJustBeforeItsTickDealsNoMore) {
    h.SetFrameTime(0.125f);  // every frame brings a tick
    GameObject& laser = Source("Laser");
    {
        World::BuildScope scope(h.world());
        auto& switchOff = laser.AddComponent<SwitchOff>();
        switchOff.victim = &laser;
        switchOff.frame = 2;  // the frame after the contact, whose tick is due
    }

    h.RunFrames(1);
    EXPECT_EQ(target->hits, 1);
    h.RunFrames(1);
    EXPECT_EQ(target->hits, 1) << "a switched-off source deals no tick";
    EXPECT_FALSE(target->repeating.active());
}

}  // namespace
