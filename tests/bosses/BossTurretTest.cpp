#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/plane/SmallWingTurret.h"
#include "bosses/plane/WingLaserGun.h"
#include "bosses/plane/WingTurret.h"
#include "bosses/tank/TopTurretTank.h"
#include "bosses/weapons/ShipTurretBullet.h"
#include "bosses/weapons/SmallWingTurretBullet.h"
#include "core/pickups/StarDestroyer.h"
#include "core/sound/SoundManager.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/Renderer.h"
#include "tests/bosses/BossGunArena.h"

namespace {

using boss_arena::BossGunArenaTest;
using gw::BossPlane;
using gw::SmallWingTurret;
using gw::SmallWingTurretBullet;
using platform::GameObject;
using platform::Vector3;

constexpr float kDegrees = 57.29578f;

// How far, in degrees, the gun's down axis is off the way to `target`.
float AimError(const GameObject& gun, Vector3 target) {
    // The barrel points along the negative up axis. Depth is ignored: both angles are taken in the
    // x-y plane.
    const Vector3 down = gun.transform().up() * -1.0f;
    const Vector3 way = target - gun.transform().position();
    const float a = std::atan2(down.y, down.x);
    const float b = std::atan2(way.y, way.x);
    float d = std::fabs(a - b) * kDegrees;
    // Takes the short way round: headings of 170 and -170 degrees differ by 340, which is really
    // 20.
    if (d > 180.0f) d = 360.0f - d;
    return d;
}

// True if the object still exists, is active along with its parents, and has at least one enabled
// renderer on itself or below it. An active object whose renderers are switched off counts as not
// drawn.
bool Drawn(const platform::Ref<GameObject>& look) {
    const GameObject* object = look.Get();
    if (object == nullptr || !object->activeInHierarchy()) return false;
    std::vector<platform::Renderer*> renderers;
    object->GetComponentsInChildren(renderers);
    for (const platform::Renderer* renderer : renderers) {
        if (renderer->enabled()) return true;
    }
    return false;
}

class BossTurretTest : public BossGunArenaTest {
protected:
    // Stage `stage`, the plane boss of `level` in its first wave, the
    // plane's stand-in below it and the scroll held still.
    void Fight(int stage, int level, Vector3 plane = {0.0f, -8.0f, 0.0f}) {
        Load(stage, level);
        gw::GameManager::canMove = false;
        planeObject_ = &AddPlane(plane);
        OpenFire();
    }
    // Looked up on each call, so it follows a newly loaded fight; a reference kept from before
    // does not.
    static SmallWingTurret& turret(std::size_t index = 0) { return PartAt<BossPlane, SmallWingTurret>(index); }
    static int pool() { return boss<BossPlane>().health; }

    // The copies in flight.
    std::vector<SmallWingTurretBullet*> Flying() {
        // Holds plain pointers that are good until a bullet is destroyed, so collect them again
        // after running frames.
        std::vector<SmallWingTurretBullet*> flying;
        for (SmallWingTurretBullet* bullet : All<SmallWingTurretBullet>()) {
            if (bullet->flying()) flying.push_back(bullet);
        }
        return flying;
    }

    // Null until the first fight, then set again by each one.
    GameObject* planeObject_ = nullptr;
};

TEST_F(BossTurretTest, TheGunTurnsOntoThePlaneAtMost20000DegreesASecondAlsoInSlowTime) {
    Fight(1, 1, {-9.0f, 2.0f, 0.0f});
    GameObject& gun = *turret().turretGun;
    // At full speed a frame of 1/64 s allows 312.5 degrees, more than the half turn that is the
    // most a gun can need.
    EXPECT_LT(AimError(gun, planeObject_->transform().position()), 0.5f) << "on target within a normal frame";

    // Slow time: 1/640 s a frame, so at most 31.25 degrees.
    planeObject_->transform().SetLocalPosition({9.0f, 2.0f, 0.0f});
    platform::Time::SetTimeScale(0.1f);
    float before = AimError(gun, planeObject_->transform().position());
    // Ensures the turn is large enough to be spread out: 90 degrees at 31.25 a frame already takes
    // three frames.
    ASSERT_GT(before, 90.0f);
    int frames = 0;
    // The cap of 20 ends the loop if the gun does not reach its target.
    while (AimError(gun, planeObject_->transform().position()) > 0.5f && frames < 20) {
        h.RunFrames(1);
        const float now = AimError(gun, planeObject_->transform().position());
        // Half a degree of slack covers rounding in the measured angles.
        EXPECT_LE(before - now, 31.25f + 0.5f) << "frame " << frames;
        before = now;
        ++frames;
    }
    EXPECT_GE(frames, 3) << "it needs several frames";
    EXPECT_LT(frames, 20);
}

TEST_F(BossTurretTest, BurstsFollowTheBossLevel) {
    struct BurstCase {
        int level;
        // Bullets fired by these times after the wave opened.
        std::vector<std::pair<float, int>> fired;
        float fireRate;
        float burstDelay;
        int burstLimit;
    };
    // At level 1 the shots come near 1.0, 1.4, 1.8, 2.2 and 2.6 s, so five are out by 2.7 s. The
    // next burst starts after one more fire interval plus the burst delay, 2.6 + 0.4 + 3.5 = 6.5
    // s, and whole frames push it slightly later. The times listed stand a little to either side
    // of each shot to leave room for that.
    const std::vector<BurstCase> cases{
        {1, {{0.95f, 0}, {1.05f, 1}, {2.7f, 5}, {6.55f, 5}, {6.75f, 6}}, 0.4f, 3.5f, 5},
        {2, {{0.95f, 0}, {1.9f, 5}, {4.55f, 5}, {4.7f, 6}}, 0.2f, 2.5f, 5},
        {3, {{0.95f, 0}, {2.9f, 10}, {5.55f, 10}, {5.7f, 11}}, 0.2f, 2.5f, 10},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE("boss level " + std::to_string(c.level));
        Fight(1, c.level);
        SmallWingTurret& gun = turret();
        EXPECT_FLOAT_EQ(gun.fireRate, c.fireRate);
        EXPECT_FLOAT_EQ(gun.burstDelay, c.burstDelay);
        EXPECT_EQ(gun.burstLimit, c.burstLimit);
        // The clock runs on across fights, so times are measured from this opening.
        const float opened = platform::Time::time();
        int fired = 0;
        int last = 0;
        for (const auto& [at, expected] : c.fired) {
            // Runs just the time still missing up to this row, so the rounding to whole frames
            // does not add up from row to row.
            RunWatching(opened + at - platform::Time::time(), [&] {
                // The gun's counter starts over with a new burst. If it is lower than last time,
                // its value is itself the number of new shots: going from 5 to 1 adds 1, not -4.
                // This relies on looking often enough not to miss a restart.
                fired += gun.burstCount >= last ? gun.burstCount - last : gun.burstCount;
                last = gun.burstCount;
            });
            EXPECT_EQ(fired, expected) << "by " << at << " s";
        }
    }
}

TEST_F(BossTurretTest, EveryShotIsANewCopyWithTheTurretsDamageWhileTheTemplateStaysOff) {
    Fight(4, 2);  // stage 4: 10 x 4 + 10
    // The first shot comes about 1 s after opening, so 1.2 s is enough to catch it.
    ASSERT_TRUE(h.RunUntil([this] { return !Flying().empty(); }, 1.2f));
    EXPECT_EQ(turret().damage, 50);
    // A static member, shared by the bullets of this class; the speed a copy really flies at is in
    // its own field.
    EXPECT_FLOAT_EQ(SmallWingTurretBullet::speed, 10.0f);
    for (SmallWingTurretBullet* copy : Flying()) {
        // Copies live at the root of the world, not under the pool that holds the template.
        EXPECT_EQ(copy->transform().parent(), nullptr);
        EXPECT_TRUE(copy->gameObject().activeInHierarchy());
        // The turret's damage must be handed to the copy's damage component.
        EXPECT_EQ(copy->GetComponent<gw::EnemyDamage>()->damage, 50);
        EXPECT_FLOAT_EQ(copy->actualSpeed, 10.0f) << "the plane is below it";
    }
    // The template never flies and ignores a reset.
    GameObject& original = turret().bulletPool->transform().GetChild(0).gameObject();
    EXPECT_FALSE(original.activeSelf());
    // The same message destroys a flying copy, but the template must survive it, since later shots
    // are made from it.
    original.SendMessage("ResetBullet");
    h.RunFrames(1);
    EXPECT_TRUE(original.GetComponent<SmallWingTurretBullet>()->available);
    // Spent copies are not kept for reuse: the pool still holds just the template.
    EXPECT_EQ(turret().bulletPool->transform().childCount(), 1);
}

TEST_F(BossTurretTest, ABulletFliesStraightAndIsGoneOnceResetOrOutOfSightOnAnySide) {
    Fight(1, 1);
    ASSERT_TRUE(h.RunUntil([this] { return !Flying().empty(); }, 1.2f));
    SmallWingTurretBullet& first = *Flying().front();
    const Vector3 start = first.transform().position();
    // Two equal stretches of time: twice the distance after both means that speed and direction
    // did not change.
    h.RunFrames(8);
    const Vector3 moved = first.transform().position() - start;
    h.RunFrames(8);
    const Vector3 again = first.transform().position() - start;
    EXPECT_NEAR(again.x, 2.0f * moved.x, 1e-3f);
    EXPECT_NEAR(again.y, 2.0f * moved.y, 1e-3f);
    // Eight frames at speed 5 cover 0.625. Depth is part of the distance, because the bullet also
    // moves in z towards its aim point.
    EXPECT_NEAR(std::hypot(moved.x, moved.y, moved.z), 5.0f * 8.0f / 64.0f, 1e-3f) << "speed 5 at level 1";

    // The plane, its shield or bomb reset it: it is gone.
    platform::Ref<GameObject> reset = first.gameObject();
    first.gameObject().SendMessage("ResetBullet");
    h.RunFrames(1);
    EXPECT_FALSE(reset);

    // The plane far up and to the side: the bullets leave the view above or
    // beside it and are gone, not flying on for ever.
    planeObject_->transform().SetLocalPosition({30.0f, 30.0f, 0.0f});
    h.Run(3.0f);
    std::vector<platform::Ref<GameObject>> upward;
    for (SmallWingTurretBullet* bullet : Flying()) {
        // Keeps the bullets whose aim point lies above them, which are the ones that leave through
        // the top or the side.
        if (bullet->targetPosition.y > bullet->transform().position().y) upward.emplace_back(bullet->gameObject());
    }
    // Without this the loop below could pass with nothing to check.
    ASSERT_FALSE(upward.empty());
    h.Run(8.0f);
    for (const auto& bullet : upward) EXPECT_FALSE(bullet) << "left the view upward and was destroyed";
    // Below the view as well: with the plane low, every copy is gone soon after the burst.
    planeObject_->transform().SetLocalPosition({0.0f, -10.0f, 0.0f});
    h.Run(12.0f);
    const std::size_t flying = Flying().size();
    // Two turrets with bursts of 5 at level 1.
    EXPECT_LE(flying, 10u) << "no more than the last burst of the two turrets";
}

TEST_F(BossTurretTest, ABulletThatCannotTakeItsAimFliesStraightDown) {
    Fight(1, 1);
    // A copy of the template at the plane's own aim point: no way to aim.
    GameObject& original = turret().bulletPool->transform().GetChild(0).gameObject();
    GameObject& copy = platform::Instantiate(original);
    // A bullet aims at the plane's x and y at a depth 15 in front of it. Starting exactly there
    // leaves a way of length 0, which has no direction and would give NaN if it were normalised.
    const Vector3 aim = planeObject_->transform().position() + Vector3{0.0f, 0.0f, -15.0f};
    copy.transform().SetPosition(aim);
    auto& bullet = *copy.GetComponent<SmallWingTurretBullet>();
    // Done by hand here in place of the turret: place the copy, mark it as in use, switch it on,
    // then fire. The position has to be set before firing, because the aim is worked out from it.
    bullet.available = false;
    copy.SetActive(true);
    bullet.FireBullet();
    h.RunFrames(4);
    const Vector3 at = copy.transform().position();
    EXPECT_FLOAT_EQ(at.x, aim.x);
    EXPECT_LT(at.y, aim.y);
    EXPECT_TRUE(std::isfinite(at.y));
}

TEST_F(BossTurretTest, TheShipBulletKeepsItsOwnSpeedWhateverItAimsAt) {
    Fight(4, 2);  // the turrets have set the shared speed to 10
    planeObject_->transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    GameObject& copy = h.world().Create("ShipTurretBullet");
    // Built from a bare object, so its speed comes from the class and not from a template.
    auto& bullet = copy.AddComponent<gw::ShipTurretBullet>();
    copy.transform().SetPosition(turret().transform().position());
    bullet.available = false;
    bullet.FireBullet();
    const Vector3 start = copy.transform().position();
    h.RunFrames(16);
    const Vector3 moved = copy.transform().position() - start;
    EXPECT_GT(moved.y, 0.0f) << "toward the plane above it";
    // 16 frames at speed 5 cover 1.25; had it picked up the turrets' shared speed of 10, it would
    // be 2.5.
    EXPECT_NEAR(std::hypot(moved.x, moved.y, moved.z), 5.0f * 16.0f / 64.0f, 1e-3f);
}

TEST_F(BossTurretTest, ASecondFireAwayFiresNoMoreAndATurretWithoutItsBulletFiresNothing) {
    Fight(1, 1);
    SmallWingTurret& first = turret(0);
    SmallWingTurret& second = turret(1);
    // Opening the wave has already given this order once, so this is the repeat.
    first.gameObject().SendMessage("FireAway");
    // Takes away the second turret's template before its first shot, so each bullet seen later
    // comes from the first turret.
    platform::Destroy(second.bulletPool->transform().GetChild(0).gameObject());
    int fired = 0;
    int last = 0;
    RunWatching(2.7f, [&] {
        fired += first.burstCount >= last ? first.burstCount - last : first.burstCount;
        last = first.burstCount;
    });
    // Matches the level 1 burst: five shots by 2.7 s. A second firing loop would have pushed the
    // count higher.
    EXPECT_EQ(fired, 5) << "one burst, not two";
    EXPECT_EQ(Flying().size(), 5u) << "the second turret had nothing to fire";
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "no template bullet"));
}

TEST_F(BossTurretTest, HitsFeedThePoolWithWhatThePartHadAndTwoKillingHitsCountOnce) {
    Fight(1, 1);
    SmallWingTurret& gun = turret();
    const int health = gun.health;
    // The part's own 100 plus the stage 1 bonus of 1300 for a main gun of level 0.
    EXPECT_EQ(health, 100 + 1300);
    const int before = pool();
    gun.gameObject().SendMessage("TakeDamage", 400);
    EXPECT_EQ(gun.health, health - 400);
    EXPECT_EQ(pool(), before - 400);
    EXPECT_TRUE(Drawn(gun.turretHit)) << "the flash";
    EXPECT_TRUE(Drawn(gun.wingHit));
    // The hit flash is short: it has to be over within 0.15 s.
    h.Run(0.15f);
    EXPECT_FALSE(Drawn(gun.turretHit));

    // Two killing hits in one frame: the pool loses what was left, once.
    gun.gameObject().SendMessage("TakeDamage", INT_MAX / 2);
    gun.gameObject().SendMessage("TakeDamage", INT_MAX / 2);
    EXPECT_TRUE(gun.dead());
    // 400 from the first hit and 1000 from the killing one add up to the part's full 1400; the
    // surplus damage and the second killing hit cost the pool nothing.
    EXPECT_EQ(pool(), before - health);
    // This counts the parts still standing in the open wave: one of the two turrets is left.
    EXPECT_EQ(view().currentWave, 1);
    EXPECT_FALSE(gun.transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(gun.firing() && gun.IsInvoking("Fire"));
    // Its wreck and its own small wing's damage show; its stars come once.
    EXPECT_TRUE(Drawn(gun.damagedTurret));
    EXPECT_TRUE(Drawn(gun.damagedWing));
    EXPECT_FALSE(Drawn(gun.normalWing));
    EXPECT_TRUE(Drawn(gun.explosion));
    // A burst of up to 20 stars takes a little over 2 s to drop.
    h.Run(2.5f);
    const std::size_t stars = All<gw::StarDestroyer>().size();
    EXPECT_GE(stars, 10u);
    EXPECT_LE(stars, 20u);
}

TEST_F(BossTurretTest, TheWingsCountDownAndTheLastOfASideShowsItsDamageOnce) {
    Fight(7, 3);  // a plane of grade 3: four wing parts a side in the second wave
    KillOpenParts();
    ASSERT_TRUE(h.RunUntil([] { return view().openWave == 2; }, 2.0f));
    BossPlane& plane = boss<BossPlane>();
    std::vector<GameObject*> left;
    gw::WingTurret* large = nullptr;
    gw::WingTurret* small = nullptr;
    for (GameObject* part : boss_fight::HittableParts(bossObject())) {
        if (auto* turret = part->GetComponent<gw::WingTurret>()) {
            // The object's name tells the two sizes apart: WingTurret1 is the large one, and each
            // must have the health of its own kind.
            EXPECT_EQ(turret->health, plane.HealthOf(part->name == "WingTurret1" ? gw::PlaneFamily::Part::WingTurretLarge
                                                                                 : gw::PlaneFamily::Part::WingTurretSmall))
                << part->name;
            if (!turret->leftWing) continue;
            (part->name == "WingTurret1" ? large : small) = turret;
        }
        // Skips laser guns on the right wing; right-hand turrets were skipped above, so what gets
        // collected is the left side.
        if (auto* gun = part->GetComponent<gw::WingLaserGun>(); gun != nullptr && !gun->leftWing) continue;
        if (part->GetComponent<gw::WingLaserGun>() != nullptr || part->GetComponent<gw::WingTurret>() != nullptr) {
            left.push_back(part);
        }
    }
    // A large and a small turret and two laser guns.
    ASSERT_EQ(left.size(), 4u);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(large->HealthKind(), gw::PlaneFamily::Part::WingTurretLarge);
    EXPECT_EQ(small->HealthKind(), gw::PlaneFamily::Part::WingTurretSmall);
    // The wing turret is killed last, so it is the one that swaps the wing and its engines.
    std::stable_partition(left.begin(), left.end(), [](GameObject* p) { return !p->GetComponent<gw::WingTurret>(); });
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Checked before each kill: the wing keeps its intact look until the last of the four
        // parts falls.
        EXPECT_TRUE(Drawn(small->normalWing)) << i;
        left[i]->SendMessage("TakeDamage", INT_MAX / 2);
        // Falls through 3, 2 and 1 to 0, which is the moment the wing changes its look.
        EXPECT_EQ(plane.leftWingCount, static_cast<int>(3 - i));
    }
    EXPECT_EQ(plane.rightWingCount, 4);
    EXPECT_FALSE(Drawn(small->normalWing));
    EXPECT_TRUE(Drawn(small->damagedWing));
    EXPECT_FALSE(Drawn(small->EngineLaserGunLargeNormal));
    EXPECT_TRUE(Drawn(small->EngineLaserGunLargeDamaged));
    EXPECT_FALSE(Drawn(small->EngineLaserGunSmallNormal));
    EXPECT_TRUE(Drawn(small->EngineLaserGunSmallDamaged));
    // Parts left in the wave, not a wave number: eight in the second wave at grade 3, less the
    // four just killed.
    EXPECT_EQ(plane.currentWave, 4);
}

TEST_F(BossTurretTest, TheLastPartOfTheSecondWaveOpensTheThird) {
    Fight(1, 1);
    EXPECT_EQ(KillOpenParts(), 2);
    ASSERT_TRUE(h.RunUntil([] { return view().openWave == 2; }, 2.0f));
    // Also a count of parts, and equal to the wave's number by chance here: grade 1 has two parts
    // in its second wave.
    EXPECT_EQ(view().currentWave, 2);
    std::vector<GameObject*> second = boss_fight::HittableParts(bossObject());
    ASSERT_EQ(second.size(), 2u);
    second[0]->SendMessage("TakeDamage", INT_MAX / 2);
    // Longer than the 0.75 s that precedes the third wave, so a wave opened too early would show
    // up by now.
    h.Run(1.0f);
    EXPECT_EQ(view().openWave, 2) << "one still stands";
    second[1]->SendMessage("TakeDamage", INT_MAX / 2);
    // With the last part gone, the third wave opens after its 0.75 s, well within this limit.
    ASSERT_TRUE(h.RunUntil([] { return view().openWave == 3; }, 1.0f));
}

}  // namespace
