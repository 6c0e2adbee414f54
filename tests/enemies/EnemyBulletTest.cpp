/*
 * Checks enemy projectiles from the aiming arithmetic up to whole flights in a small scene. The
 * first tests call AimedDirection and FarOutsideView directly. The bullet tests then load a pool
 * of one bullet, arm it by setting two fields, and run frames to follow it from launch to its
 * return to the pool. The last ones cover damage raised by a projectile's name and a row of long
 * bullets that launches in turn, leaves its parent and is destroyed. Expected places come from a
 * fall of 12 units per second over counted frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/plane/PlaneManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "enemies/LongBullets.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "tests/enemies/EnemyTestScene.h"

namespace {

using enemy_test::EnemyHarness;
using gw::EnemyBullet;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;
using platform::World;

// A power of two, so whole numbers of frames add up without rounding: 32 frames are exactly half a
// second.
constexpr float kFrame = 1.0f / 64.0f;

// ---------------------------------------------------------------- rules

TEST(AimedDirection, AtOneDepthTheHeadingPointsAtTheTarget) {
    struct Case {
        Vector3 from, target;
    };
    // From and target share the depth -15 in each case, so their difference has no z part and the
    // heading must stay flat.
    const Case cases[] = {
        {{0, 8, -15}, {4, -7, -15}},
        {{-5, 3, -15}, {6, 2, -15}},
        {{2, 2, -15}, {2, -10, -15}},
    };
    for (const Case& c : cases) {
        float d = 0;
        const std::optional<Vector3> aimed = gw::AimedDirection(c.from, c.target, &d);
        ASSERT_TRUE(aimed.has_value());
        EXPECT_GT(d, 0.0f);
        // AimedDirection does not return a unit vector. With no depth part, x and y are scaled
        // alike and normalizing brings back the true heading.
        const Vector3 heading = aimed->normalized();
        const Vector3 wanted = (c.target - c.from).normalized();
        EXPECT_NEAR(heading.x, wanted.x, 1e-5f);
        EXPECT_NEAR(heading.y, wanted.y, 1e-5f);
        EXPECT_NEAR(heading.z, 0.0f, 1e-6f);
    }
}

TEST(AimedDirection, DepthDifferencesAreRescaledByTheUnitVectorsDistance) {
    const Vector3 from{0, 8, 0};
    const Vector3 target{0, -7, -15};
    float d = 0;
    const std::optional<Vector3> aimed = gw::AimedDirection(from, target, &d);
    ASSERT_TRUE(aimed.has_value());
    const Vector3 unit = (target - from).normalized();
    // The distance is taken between the two positions as unit vectors from the origin, not between
    // the points. Here they are (0, 1, 0) and about (0, -0.423, -0.906), so d is about 1.687.
    EXPECT_NEAR(d, Vector3::Distance(target.normalized(), from.normalized()), 1e-6f);
    EXPECT_NEAR(aimed->x, unit.x / d, 1e-5f);
    EXPECT_NEAR(aimed->y, unit.y / d, 1e-5f);
    // Depth is left unscaled while x and y are divided by d: y goes from -0.707 to about -0.419
    // and z stays at -0.707, so the result no longer points along the line to the target.
    EXPECT_NEAR(aimed->z, unit.z, 1e-6f);
}

TEST(AimedDirection, CannotBeTakenOnOneRayFromTheOriginOrAtTheSamePoint) {
    // The second point is twice the first, so both have the same unit vector and the distance to
    // divide by would be 0. The result is empty instead of infinite.
    EXPECT_FALSE(gw::AimedDirection({0, 8, -15}, {0, 16, -30}).has_value());
    EXPECT_FALSE(gw::AimedDirection({1, 2, 3}, {1, 2, 3}).has_value());
    EXPECT_FALSE(gw::AimedDirection({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST(FarOutsideView, OnlyBeyondTheMarginOnAnySide) {
    const Vector2 min{-7.2f, -12.8f};
    const Vector2 max{7.2f, 12.8f};
    EXPECT_FALSE(gw::FarOutsideView({0, 0}, min, max, 12));
    // With a margin of 12 the limits are 19.2 sideways and 24.8 up and down. This point is outside
    // the view but within both limits; the ones below pass one limit each.
    EXPECT_FALSE(gw::FarOutsideView({7.5f, -24.0f}, min, max, 12));
    EXPECT_TRUE(gw::FarOutsideView({0, -25.0f}, min, max, 12));
    EXPECT_TRUE(gw::FarOutsideView({0, 25.0f}, min, max, 12));
    EXPECT_TRUE(gw::FarOutsideView({-19.5f, 0}, min, max, 12));
    EXPECT_TRUE(gw::FarOutsideView({19.5f, 0}, min, max, 12));
}

// ---------------------------------------------------------------- the bullet

class EnemyBulletTest : public ::testing::Test {
protected:
    // A pool of one bullet and, where asked, the plane's controller at `plane`.
    EnemyBullet& LoadBullet(bool straight, std::optional<Vector3> plane = std::nullopt) {
        Ref<EnemyBullet> made;
        scene.Load([&](World& w) {
            GameObject& pool = EnemyHarness::BuildPool(w, 1, straight);
            made = pool.transform().GetChild(0).gameObject().GetComponent<EnemyBullet>();
            // Without a position no PlaneManager is created, which is how a test gets a bullet
            // with nothing to aim at.
            if (plane) {
                GameObject& holder = w.Create("TovikPlaneGameplayHOLDER");
                holder.transform().SetLocalPosition(*plane);
                holder.AddComponent<gw::PlaneManager>();
            }
        });
        // The scene runs one frame before the test arms anything, so the bullet starts out idle in
        // its pool.
        h().RunFrames(1);
        return *made;
    }

    // Arming is just these two fields. Nothing moves until the bullet's next frame, which takes
    // the position and clears the flag.
    static void Arm(EnemyBullet& bullet, Vector3 from) {
        bullet.enemyPosition = from;
        bullet.initialized = true;
    }

    platform::Harness& h() { return scene.h; }

    EnemyHarness scene;
};

TEST_F(EnemyBulletTest, ArmedItLeavesFromTheGunsPointOnItsNextFrameThenFallsStraight) {
    EnemyBullet& bullet = LoadBullet(true);
    EXPECT_TRUE(bullet.available);
    // The depth 99 is unlike the bullet's own, so the check below shows that only x and y are
    // taken from the gun.
    Arm(bullet, {3.0f, 6.0f, 99.0f});
    h().RunFrames(1);
    EXPECT_FALSE(bullet.available);
    EXPECT_FALSE(bullet.initialized);
    const Vector3 start = bullet.transform().position();
    EXPECT_EQ(start, (Vector3{3.0f, 6.0f, -15.0f}));  // its own depth stays

    h().RunFrames(32);
    const Vector3 later = bullet.transform().position();
    EXPECT_FLOAT_EQ(later.x, 3.0f);
    // 32 frames are half a second, so the bullet falls 6 units, from y 6 to 0.
    EXPECT_NEAR(later.y, 6.0f - 12.0f * 32 * kFrame, 1e-4f);
}

TEST_F(EnemyBulletTest, AnAimedBulletFliesTheStraightLineToWhereThePlaneWas) {
    EnemyBullet& bullet = LoadBullet(false, Vector3{4.0f, -7.0f, 0.0f});
    Arm(bullet, {0.0f, 8.0f, 0.0f});
    h().RunFrames(1);
    // The target has the bullet's own depth, so the flight has no z part and the speed in the
    // plane is the full 12.
    EXPECT_EQ(bullet.targetPosition, (Vector3{4.0f, -7.0f, -15.0f}));

    h().RunFrames(40);
    const Vector3 at = bullet.transform().position();
    const Vector3 start{0.0f, 8.0f, -15.0f};
    const Vector3 line = (bullet.targetPosition - start).normalized();
    const Vector3 travelled = at - start;
    // The pool parks far to the side, so the bullet's place is a sum of large
    // and small floats: millimetres of rounding over the flight.
    EXPECT_NEAR(travelled.magnitude(), 12.0f * 40 * kFrame, 5e-3f);
    // The line has length 1, so the size of this cross product is the bullet's distance from the
    // line.
    EXPECT_NEAR(Vector3::Cross(travelled, line).magnitude(), 0.0f, 5e-3f);
    EXPECT_NEAR(at.z, -15.0f, 1e-5f);
}

TEST_F(EnemyBulletTest, AnAimThatCannotBeTakenFliesStraightDown) {
    // The plane's aim point and the bullet's start on one ray from the origin.
    EnemyBullet& bullet = LoadBullet(false, Vector3{0.0f, 16.0f, -15.0f});
    // The bullet keeps its own depth, so it starts at (0, 8, -15), a point on the same ray from
    // the origin as (0, 16, -30), the pair refused in the AimedDirection test.
    Arm(bullet, {0.0f, 8.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_EQ(bullet.distance, 0.0f);
    h().RunFrames(16);
    const Vector3 at = bullet.transform().position();
    // Checked first, because a division by the zero distance would leave infinities or NaN in the
    // position.
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_NEAR(at.y, 8.0f - 12.0f * 16 * kFrame, 1e-4f);
}

TEST_F(EnemyBulletTest, WithoutAPlaneToAimAtItFliesStraightDown) {
    EnemyBullet& bullet = LoadBullet(false);
    Arm(bullet, {1.0f, 5.0f, 0.0f});
    // One frame to launch and 16 to fall: a quarter second at 12 units per second is 3 units,
    // ending at y 2.
    h().RunFrames(17);
    EXPECT_FLOAT_EQ(bullet.transform().position().x, 1.0f);
    EXPECT_NEAR(bullet.transform().position().y, 5.0f - 12.0f * 16 * kFrame, 1e-4f);
}

TEST_F(EnemyBulletTest, ItReturnsToItsPoolOnceItHasLeftTheView) {
    EnemyBullet& bullet = LoadBullet(true);
    Arm(bullet, {0.0f, -10.0f, 0.0f});
    h().RunFrames(2);
    ASSERT_FALSE(bullet.available);
    ASSERT_TRUE(h().RunUntil([&] { return bullet.available; }, 1.0f));
    // A local position of zero puts the bullet back at its parent's place, ready for the next
    // shot.
    EXPECT_EQ(bullet.transform().localPosition(), Vector3::zero());
    // Back in the pool it can be fired again.
    Arm(bullet, {0.0f, 0.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_FALSE(bullet.available);
}

TEST_F(EnemyBulletTest, ALaunchedBulletNeverSeenStillReturnsOnceFarOutsideTheView) {
    EnemyBullet& bullet = LoadBullet(true);
    // Just beside the right edge of the view, falling past it unseen.
    Arm(bullet, {7.6f, 10.0f, 0.0f});
    h().RunFrames(2);
    ASSERT_FALSE(bullet.available);
    // From y 10 to 24.8 below the middle, the limit in the FarOutsideView test, is 34.8 units, or
    // 2.9 s of falling. The wait of 4 s leaves room for that.
    ASSERT_TRUE(h().RunUntil([&] { return bullet.available; }, 4.0f));
    EXPECT_EQ(bullet.transform().localPosition(), Vector3::zero());
}

TEST_F(EnemyBulletTest, ResetBulletChangesNothingUnlessItIsFlying) {
    EnemyBullet& bullet = LoadBullet(true);
    bullet.gameObject().SendMessage(EnemyBullet::kResetBullet);
    EXPECT_TRUE(bullet.available);
    EXPECT_FALSE(bullet.initialized);

    Arm(bullet, {0.0f, 5.0f, 0.0f});
    // Armed but not yet launched counts as not flying, so the message must not cancel the waiting
    // shot.
    bullet.gameObject().SendMessage(EnemyBullet::kResetBullet);
    EXPECT_TRUE(bullet.available);
    EXPECT_TRUE(bullet.initialized);  // still armed

    h().RunFrames(3);
    ASSERT_FALSE(bullet.available);
    // No frame runs between the message and the checks: the bullet must be back in its pool as
    // soon as SendMessage returns.
    bullet.gameObject().SendMessage(EnemyBullet::kResetBullet);
    EXPECT_TRUE(bullet.available);
    EXPECT_EQ(bullet.transform().localPosition(), Vector3::zero());
}

// ---------------------------------------------------------------- damage by name

TEST_F(EnemyBulletTest, TheCarriedDamageIsRaisedOnceByTheProjectilesName) {
    // The stage is static state, so it is set before the scene loads and the sums below hold for
    // stage 3.
    gw::LevelGenerator::currentStage = 3;
    Ref<gw::EnemyDamage> rocket, jetPack, longBullet, plain;
    scene.Load([&](World& w) {
        auto add = [&w](const char* name) {
            auto& carried = w.Create(name).AddComponent<gw::EnemyDamage>();
            carried.damage = 10;
            return &carried;
        };
        // The first two names also contain LongBullet, yet they expect 140 and 36, not 45. A more
        // specific name has to win over the plain one.
        rocket = add("HommingRocketLongBullet");
        jetPack = add("LongBulletJepPack");
        longBullet = add("LongBullet");
        plain = add("EnemyBullet");
    });
    // Several frames show that the raise happens once: repeated on each of the three, the rocket
    // would carry 430 instead of 150.
    h().RunFrames(3);
    EXPECT_EQ(rocket->damage, 10 + 140);
    EXPECT_EQ(jetPack->damage, 10 + 36);
    EXPECT_EQ(longBullet->damage, 10 + 45);
    EXPECT_EQ(plain->damage, 10);
}

// ---------------------------------------------------------------- long bullets

class LongBulletsTest : public EnemyBulletTest {
protected:
    // carrier → [shooter, branch → mid → row → three bullets → their launch clips]
    void LoadRow() {
        scene.Load([&](World& w) {
            GameObject& carrier = w.Create("Carrier");
            // Nothing hands the row its shooter, so LongBullets depends on this tree: the shooter
            // is a child of the carrier, beside the branch that holds the row.
            shooter = &w.Create("Shooter", &carrier.transform());
            GameObject& branch = w.Create("Branch", &carrier.transform());
            GameObject& mid = w.Create("Mid", &branch.transform());
            row = &w.Create("Row", &mid.transform());
            row->transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
            auto clip = std::make_shared<platform::AnimationClip>("Launch", 1.0f);
            clip->Animate("", platform::AnimatedProperty::PositionY, platform::AnimationCurve::Line(0, 0, 1, -5));
            for (int i = 0; i < 3; ++i) {
                GameObject& bullet = w.Create("LongBullet" + std::to_string(i), &row->transform());
                GameObject& look = w.Create("Look", &bullet.transform());
                auto& animation = look.AddComponent<platform::Animation>();
                // Off, so that a playing animation means the row has launched that bullet.
                animation.playAutomatically = false;
                animation.SetClip(clip);
                launches[i] = &animation;
            }
            // Added last, when the three bullets and their animations are already under the row.
            row->AddComponent<gw::LongBullets>();
        });
    }

    int Launched() const {
        int count = 0;
        // Counts clips playing now, not launches so far. The two agree in these tests because a
        // clip lasts 1 s and the counts end after about 0.72 s.
        for (const Ref<platform::Animation>& launch : launches) count += launch->isPlaying() ? 1 : 0;
        return count;
    }

    Ref<GameObject> shooter;
    Ref<GameObject> row;
    std::array<Ref<platform::Animation>, 3> launches;
};

TEST_F(LongBulletsTest, LaunchesOneBulletAfterAnotherThenLeavesTheShooterAndGoes) {
    LoadRow();
    h().RunFrames(1);
    EXPECT_EQ(Launched(), 1);
    // Each wait of 0.36 s is long enough for one more step of the row: the second launch, the
    // third, then the parting from its parent.
    h().Run(0.36f);
    EXPECT_EQ(Launched(), 2);
    h().Run(0.36f);
    EXPECT_EQ(Launched(), 3);
    EXPECT_NE(row->transform().parent(), nullptr);
    h().Run(0.36f);
    EXPECT_EQ(row->transform().parent(), nullptr);
    EXPECT_EQ(row->transform().position().x, 1.0f);  // stays where it was
    // The first clip's length and half a second more.
    h().Run(1.4f);
    // The clip's 1 s and the half second make 1.5 s. After 1.4 s the row must still exist; another
    // 0.2 s passes the mark, and the Ref turns false once its object is destroyed.
    EXPECT_TRUE(row);
    h().Run(0.2f);
    EXPECT_FALSE(row);
}

TEST_F(LongBulletsTest, ADeadShooterLaunchesNoMoreButTheRowKeepsItsTime) {
    LoadRow();
    h().RunFrames(1);
    h().Run(0.36f);
    EXPECT_EQ(Launched(), 2);
    shooter->SetActive(false);
    h().Run(0.36f);
    // Still 2 because both launched clips are within their 1 s; the third bullet stays where it
    // is.
    EXPECT_EQ(Launched(), 2);
    h().Run(0.36f);
    // The row parts from the carrier after the same three waits as with a living shooter, so the
    // skipped launch does not shorten its time.
    EXPECT_EQ(row->transform().parent(), nullptr);
    h().Run(1.6f);
    EXPECT_FALSE(row);
}

}  // namespace
