/*
 * Runs gw::Enemy through set-up, firing, damage, death and sound in a small scene stepped frame by
 * frame, and checks its public state after each step. A test sets the static values it needs,
 * loads a scene through the fixture, lets one frame pass for set-up, then acts by calling the
 * enemy, moving its holder or laying a tagged weapon part over it. Stage, gun damage, score, drop
 * counters and the bullet index are static, so they outlive a scene load within a test. The
 * harness built for each test calls ResetProcessState before any of them is written. Most expected
 * numbers rest on frames of 1/64 s and on 110 hit points for the default enemy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/enemies/Enemies.h"
#include "content/enemies/EnemyTable.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/enemies/EnemyTestScene.h"
#include "tests/ParamNames.h"

namespace {

using content::EnemyType;
using enemy_test::EnemyHarness;
using gw::Enemy;
using gw::EnemyBullet;
using gw::TovikPlane;
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::World;

// Must equal the frame time the harness sets. The firing and repeating damage tests also count in
// frames of this length, so a change here alone would leave their numbers behind.
constexpr float kFrame = 1.0f / 64.0f;

// The shield's own hit look stands in for the plane's shield component.
class ShieldLook : public platform::Behaviour {
public:
    // The two counters sit either side of the wait, so started 1 with finished 0 means the look is
    // still running, and finished 1 means it got to its end.
    int started = 0;
    int finished = 0;

    // Registers the routine under its name, so that code which does not know this class can start
    // it by the string "ShieldHit".
    static void Methods(platform::MethodTable<ShieldLook>& table) { table.Add("ShieldHit", &ShieldLook::ShieldHit); }

    platform::Routine ShieldHit() {
        ++started;
        co_await platform::Seconds{0.1f};
        ++finished;
    }
};

// The harness is a member, so its constructor has already reset the process state when SetUp or a
// test body runs. Static values set there therefore hold, and they must be set before the enemy is
// loaded if its set-up reads them.
class EnemyTest : public ::testing::Test {
protected:
    // One enemy under a holder at `at`; the default is a plain goblin plane
    // with a gun, in the middle of the view.
    static Enemy& AddEnemy(World& w, Vector3 at = {0.0f, 5.0f, 0.0f}, EnemyType type = EnemyType::AirBasic,
                           int subKind = 0, const char* holderName = "Holder") {
        // The position goes on the holder and the enemy hangs below it. Tests move an enemy
        // through transform().parent(), and the death clip is looked up on the holder as well.
        GameObject& holder = w.Create(holderName);
        holder.transform().SetLocalPosition(at);
        return *content::BuildEnemy(w, holder.transform(), type, subKind);
    }

    // A weapon part with `tag` over `at`, on the layer of the plane's shots
    // unless told otherwise. It touches from the next frame on.
    GameObject& Weapon(const char* tag, Vector3 at, const char* layer = content::kLayerPlayerShot) {
        // The scope lasts until the return, so name, tag, layer, position and box are all set
        // inside it. A caller may still add a component afterwards, as long as it does so before
        // the next frame brings the contact.
        World::BuildScope scope(h().world());
        GameObject& part = h().world().Create(std::string("Weapon") + tag);
        part.tag = platform::Name(tag);
        part.layer = content::LayerIndex(layer);
        part.transform().SetLocalPosition(at);
        part.AddComponent<platform::BoxCollider2D>().SetSize({1.0f, 1.0f});
        return part;
    }

    // Builds a pool of ten bullets and one enemy, then runs a frame, so the caller gets an enemy
    // whose hit points, damage and permission to shoot are already worked out. The reference holds
    // until another scene is loaded.
    Enemy& LoadOne(Vector3 at = {0.0f, 5.0f, 0.0f}, EnemyType type = EnemyType::AirBasic, int subKind = 0) {
        Ref<Enemy> made;
        scene.Load([&](World& w) {
            EnemyHarness::BuildPool(w, 10);
            made = &AddEnemy(w, at, type, subKind);
        });
        h().RunFrames(1);  // set up
        return *made;
    }

    // Counts root objects by exact name, so it gives the total in the scene. Tests that want the
    // stars of one kill take the difference between a count before and a count after.
    static int StarsInScene(World& w) {
        int count = 0;
        for (const GameObject* root : w.roots()) count += root->name == "StarHolder(Clone)" ? 1 : 0;
        return count;
    }

    platform::Harness& h() { return scene.h; }

    EnemyHarness scene;
};

// ---------------------------------------------------------------- set-up

TEST_F(EnemyTest, NewPlayerOnStageOneGetsTheTablesHitPointsAndShotsOf22) {
    // Four kinds side by side at stage 1 with no stored record: hit points differ by kind (110,
    // 370, 220), while damage, fire rate and pool are the same for all four.
    Ref<Enemy> basic, advanced, tank, gunless;
    scene.Load([&](World& w) {
        EnemyHarness::BuildPool(w, 4);
        basic = &AddEnemy(w, {-3, 5, 0}, EnemyType::AirBasic, 0, "Basic");
        advanced = &AddEnemy(w, {-1, 5, 0}, EnemyType::AirAdvanced,
                             static_cast<int>(Enemy::AirAdvanced::AirAdvanced3WithDestructableObjectShield),
                             "Advanced");
        tank = &AddEnemy(w, {1, 5, 0}, EnemyType::GroundAndWaterStatic, 0, "Tank");
        gunless = &AddEnemy(w, {3, 5, 0}, EnemyType::AirBasic,
                            static_cast<int>(Enemy::AirBasic::AirBasic18AirMines), "Mine");
    });
    h().RunFrames(1);

    EXPECT_EQ(basic->health, 110);
    EXPECT_EQ(advanced->health, 370);
    EXPECT_EQ(tank->health, 220);
    EXPECT_EQ(gunless->health, 110);  // no bonus before a stage is cleared
    for (const Enemy* enemy : {basic.Get(), advanced.Get(), tank.Get(), gunless.Get()}) {
        EXPECT_EQ(enemy->damage, 22);
        EXPECT_EQ(enemy->currentMaxStage, 1);
        EXPECT_EQ(enemy->fireRate, 1.75f);
        // Stops the test here if no pool was found, because the next line reads through the
        // pointer.
        ASSERT_NE(enemy->enemyBulletPool.Get(), nullptr);
        EXPECT_EQ(enemy->enemyBulletPool->name, "EnemyBulletPool");
        EXPECT_EQ(enemy->thisEnemy.Get(), &enemy->gameObject());
    }
    // The gunless enemy loses its "BulletPool" child; the others keep theirs.
    h().RunFrames(1);
    EXPECT_NE(basic->transform().Find(Enemy::kGunlessPoolChild), nullptr);
    EXPECT_EQ(gunless->transform().Find(Enemy::kGunlessPoolChild), nullptr);
}

TEST_F(EnemyTest, StageThreeWithAVerifiedRecordAddsTheBonusAndStageShare) {
    // Stage and record must be in place before LoadOne, since the enemy works out its numbers
    // during set-up.
    gw::LevelGenerator::currentStage = 3;
    h().prefs().SetInt(gw::kMaxStageKey, 2);
    // Each shadow key holds the record plus its own addend, here 2 plus the addend. With both in
    // place the record of 2 is accepted; the next test writes the record alone and gets 1.
    h().prefs().SetInt(gw::kMaxStageShadowKeyA, 2 + gw::kMaxStageShadowAddendA);
    h().prefs().SetInt(gw::kMaxStageShadowKeyB, 2 + gw::kMaxStageShadowAddendB);
    Enemy& enemy = LoadOne();
    EXPECT_EQ(enemy.currentMaxStage, 2);
    // Stage 3 without an accepted record gives 150, which is 110 plus 20 for each of the two
    // stages after the first. The accepted record of 2 adds another 50, making 200.
    EXPECT_EQ(enemy.health, 200);
    // Damage grows by 20 a stage: 22 on stage 1, 42 on stage 2 and 62 here.
    EXPECT_EQ(enemy.damage, 62);
}

TEST_F(EnemyTest, ATamperedRecordCountsAsStageOne) {
    gw::LevelGenerator::currentStage = 3;
    // The shadow keys are left unset, so the 9 has nothing to confirm it and must not raise the
    // hit points. What remains is the stage's own share, 110 + 40 = 150.
    h().prefs().SetInt(gw::kMaxStageKey, 9);
    Enemy& enemy = LoadOne();
    EXPECT_EQ(enemy.currentMaxStage, 1);
    EXPECT_EQ(enemy.health, 150);
}

TEST_F(EnemyTest, TheKamikazeGoblinLaughsHalfASecondAfterSetUp) {
    Enemy& enemy = LoadOne({0, 5, 0}, EnemyType::AirAdvanced,
                           static_cast<int>(Enemy::AirAdvanced::AirAdvanced10Kamikaza));
    // The laugh is a delayed call, pending right after set-up. Half a second is 32 frames, so a
    // run of 0.6 s is past it and the call is no longer pending.
    EXPECT_TRUE(enemy.IsInvoking(platform::Name(Enemy::kGoblinKamikazaLaugh)));
    h().Run(0.6f);
    EXPECT_FALSE(enemy.IsInvoking(platform::Name(Enemy::kGoblinKamikazaLaugh)));
}

// ---------------------------------------------------------------- firing

TEST_F(EnemyTest, FiresEveryFireRateOfGameTimeWhileItMayShoot) {
    Enemy& enemy = LoadOne();
    ASSERT_TRUE(enemy.canShoot);  // seen in the frame it was set up

    std::vector<double> shots;
    // A shot is noticed by the index moving on. That works because the pool has ten bullets, so a
    // step to the next one gives a different number even when it wraps.
    int lastIndex = Enemy::bulletIndex;
    for (int frame = 0; frame < 64 * 10; ++frame) {
        h().RunFrames(1);
        if (Enemy::bulletIndex != lastIndex) {
            shots.push_back(platform::Time::time());
            lastIndex = Enemy::bulletIndex;
        }
    }
    // One interval is 112 frames to reach 1.75 s plus the frame that fires, so 113 frames. Five of
    // them take 565 of the 640 frames, and a sixth would need 678.
    ASSERT_EQ(shots.size(), 5u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const double gap = shots[i] - shots[i - 1];
        // The counter reaches 1.75 and fires on the frame after.
        EXPECT_GE(gap, 1.75);
        EXPECT_LE(gap, 1.75 + 2 * kFrame);
    }
}

TEST_F(EnemyTest, SlowTimeStretchesTheFireRate) {
    LoadOne();
    // At a tenth of the speed, ten real seconds are one game second, short of the 1.75 needed.
    // Twenty make two game seconds, enough for one shot but not for the second at 3.5.
    platform::Time::SetTimeScale(0.1f);
    const int before = Enemy::bulletIndex;
    h().Run(10.0f);  // one game second
    EXPECT_EQ(Enemy::bulletIndex, before);
    h().Run(10.0f);
    EXPECT_EQ(Enemy::bulletIndex, before + 1);
}

TEST_F(EnemyTest, AnEnemyNeverSeenNeverFires) {
    // The view reaches 7.2 units to each side, so at x = 30 the enemy is well outside. Five
    // seconds would otherwise be time for two shots.
    Enemy& enemy = LoadOne({30.0f, 5.0f, 0.0f});
    EXPECT_FALSE(enemy.canShoot);
    h().Run(5.0f);
    EXPECT_EQ(Enemy::bulletIndex, 0);

    // Into the view: it may shoot from then on.
    enemy.transform().parent()->SetLocalPosition({0.0f, 5.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_TRUE(enemy.canShoot);
    h().Run(2.0f);
    // Exactly one shot in these two seconds shows that the time spent unseen was not saved up. A
    // shot at once and another about 1.77 s later would have made two.
    EXPECT_EQ(Enemy::bulletIndex, 1);
}

TEST_F(EnemyTest, LeavingFarBelowTheViewEndsThePermissionLeavingSidewaysDoesNot) {
    // The permission is granted on being seen and survives leaving at the side. Only the exit at y
    // = -30, far under the view's lower edge at -12.8, is expected to take it away.
    Enemy& enemy = LoadOne();
    Transform* holder = enemy.transform().parent();

    holder->SetLocalPosition({30.0f, 5.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_TRUE(enemy.canShoot);

    holder->SetLocalPosition({0.0f, 5.0f, 0.0f});
    // Brings the enemy back into view for a frame first, so that the next move is again a
    // departure from the view, this time downwards.
    h().RunFrames(1);
    holder->SetLocalPosition({0.0f, -30.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_FALSE(enemy.canShoot);
    const int before = Enemy::bulletIndex;
    h().Run(4.0f);
    EXPECT_EQ(Enemy::bulletIndex, before);
}

TEST_F(EnemyTest, OutOfRangeBelowTheCameraNoShotAndNoTurn) {
    Enemy& enemy = LoadOne();
    enemy.transform().parent()->SetLocalPosition({0.0f, -22.5f, 0.0f});
    // Called directly, without waiting for the timer. With the camera at y = 0 the lower limit for
    // firing lies between 21.5 and 22.5 below it; beyond that the shared index stays put, so no
    // bullet's turn is used up.
    enemy.FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 0);
    enemy.transform().parent()->SetLocalPosition({0.0f, -21.5f, 0.0f});
    enemy.FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 1);
}

// ---------------------------------------------------------------- the shared pool

TEST_F(EnemyTest, EveryEnemyTakesTheNextBulletOfTheSharedPool) {
    Ref<Enemy> first, second;
    Ref<GameObject> pool;
    // Stage 2 makes the damage 42, a value that can be told apart from the 22 of stage 1 when it
    // is read back from the bullets.
    gw::LevelGenerator::currentStage = 2;
    scene.Load([&](World& w) {
        pool = &EnemyHarness::BuildPool(w, 3);
        first = &AddEnemy(w, {-3, 5, 0}, EnemyType::AirBasic, 0, "First");
        second = &AddEnemy(w, {3, 5, 0}, EnemyType::AirBasic, 0, "Second");
    });
    h().RunFrames(1);
    auto bullet = [&](int i) { return pool->transform().GetChild(i).gameObject().GetComponent<EnemyBullet>(); };
    auto carried = [&](int i) { return pool->transform().GetChild(i).gameObject().GetComponent<gw::EnemyDamage>(); };

    first->FireBullet();
    second->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 2);
    EXPECT_TRUE(bullet(0)->initialized);
    EXPECT_EQ(bullet(0)->enemyPosition, first->transform().position());
    // Each bullet remembers the place of the enemy that fired it, which proves that two enemies
    // took neighbouring bullets from one index.
    EXPECT_EQ(bullet(1)->enemyPosition, second->transform().position());
    EXPECT_EQ(carried(1)->damage, 42);

    h().RunFrames(1);  // both in flight
    ASSERT_FALSE(bullet(0)->available);
    first->FireBullet();  // bullet 2
    // Cleared by hand so that the 42 found below can only come from the second enemy's lost shot.
    carried(0)->damage = 0;
    second->FireBullet();  // index wraps to 0, which is busy: the shot is lost, the turn is not
    EXPECT_EQ(Enemy::bulletIndex, 1);
    EXPECT_FALSE(bullet(0)->initialized);
    EXPECT_EQ(carried(0)->damage, 42);  // written all the same
    // Still the first enemy's place: a bullet in flight gets new damage but keeps its origin, so
    // the lost shot cannot move it.
    EXPECT_EQ(bullet(0)->enemyPosition, first->transform().position());
}

TEST_F(EnemyTest, AnEmptyOrMissingPoolFiresNothing) {
    Ref<Enemy> enemy;
    scene.Load([&](World& w) {
        // The pool object exists but has no children, so there is no bullet to pick and no count
        // to wrap the index by. The second half loads a scene without the object at all.
        w.Create(Enemy::kBulletPoolObject);
        enemy = &AddEnemy(w);
    });
    h().RunFrames(1);
    // An arbitrary value other than zero, so that a reset to 0 would show up just as clearly as a
    // step forward. It carries over into the second scene because it is static.
    Enemy::bulletIndex = 5;
    enemy->FireBullet();
    h().Run(4.0f);
    EXPECT_EQ(Enemy::bulletIndex, 5);

    scene.Load([&](World& w) { enemy = &AddEnemy(w); });
    h().RunFrames(1);
    EXPECT_EQ(enemy->enemyBulletPool.Get(), nullptr);
    enemy->FireBullet();
    EXPECT_EQ(Enemy::bulletIndex, 5);
}

// ---------------------------------------------------------------- damage intake

struct IntakeCase {
    const char* tag;
    // The damage the tag stands for, which may exceed the enemy's hit points; the test caps it
    // before comparing.
    int expectedLoss;
    bool shotSwitchedOff;
};

// GoogleTest finds this by argument lookup and prints a case as its tag instead of as raw bytes.
void PrintTo(const IntakeCase& c, std::ostream* os) { *os << c.tag; }

class EnemyIntake : public EnemyTest, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(EnemyIntake, TheTagChoosesTheDamage) {
    const IntakeCase& c = GetParam();
    // Every weapon gets a different number, so a tag that picked the wrong one would show in the
    // loss.
    TovikPlane::mainGunDamage = 30;
    TovikPlane::wingGunDamage = 20;
    TovikPlane::sideGunDamage = 10;
    TovikPlane::bombDamage = 45;
    TovikPlane::bladesDamage = 55;
    Enemy& enemy = LoadOne();  // 110 hit points
    const int start = enemy.health;
    GameObject& part = Weapon(c.tag, enemy.transform().position());
    // Two frames rather than one: a bomb or blades stay active and keep touching, and the second
    // frame shows that one contact costs its damage once.
    h().RunFrames(2);
    // Hit points stop at 0. The shield's 5000 against 110 therefore shows as a loss of 110, and
    // since 5000 is more than 110 the enemy must also be dead.
    EXPECT_EQ(start - enemy.health, std::min(c.expectedLoss, start)) << c.tag;
    EXPECT_EQ(enemy.isDead(), c.expectedLoss > start) << c.tag;
    EXPECT_EQ(!part.activeSelf(), c.shotSwitchedOff) << c.tag;
}

INSTANTIATE_TEST_SUITE_P(ByTag, EnemyIntake,
                         ::testing::Values(IntakeCase{"PlayerBullet", 30, true}, IntakeCase{"WingBullet", 20, true},
                                           IntakeCase{"SideBullet", 10, true}, IntakeCase{"Bomb", 45, false},
                                           IntakeCase{"Blades", 55, false}, IntakeCase{"Shield", 5000, false},
                                           IntakeCase{"Untagged", 0, false}, IntakeCase{"Star", 0, false}),
                         test_names::FromPrinted{});

TEST_F(EnemyTest, TheEnemySidesOwnLayersNeverHurtIt) {
    TovikPlane::bladesDamage = 55;
    Enemy& enemy = LoadOne();
    // Even with the matrix letting them meet, the enemy itself ignores them.
    const int bodies = platform::LayerMask::NameToLayer(content::kLayerEnemyPlane);
    const int shots = platform::LayerMask::NameToLayer(content::kLayerEnemyBullet);
    // Passing false lets the two layers collide, so a contact can really happen and the unchanged
    // 110 has to come from the enemy's own check of the layer. The tag "Blades" would otherwise
    // cost 55.
    h().engine().layers().IgnoreLayerCollision(bodies, shots, false);
    h().engine().layers().IgnoreLayerCollision(bodies, bodies, false);
    Weapon("Blades", enemy.transform().position(), content::kLayerEnemyBullet);
    Weapon("Blades", enemy.transform().position(), content::kLayerEnemyPlane);
    h().RunFrames(2);
    EXPECT_EQ(enemy.health, 110);
}

TEST_F(EnemyTest, HighAboveTheViewItIgnoresEveryContactEvenTheShield) {
    TovikPlane::mainGunDamage = 30;
    // The upper limit lies between 21.5 and 22 above the camera. At 22 neither the shield nor the
    // shot counts, though both lie right on the enemy.
    Enemy& enemy = LoadOne({0.0f, 22.0f, 0.0f});
    Weapon("Shield", enemy.transform().position());
    Weapon("PlayerBullet", enemy.transform().position());
    h().RunFrames(2);
    EXPECT_EQ(enemy.health, 110);

    enemy.transform().parent()->SetLocalPosition({0.0f, 21.5f, 0.0f});
    Weapon("PlayerBullet", enemy.transform().position());
    h().RunFrames(2);
    // 110 - 30 is one hit from the new shot. The shield is still at y = 22, half a unit away, and
    // has not killed the enemy.
    EXPECT_EQ(enemy.health, 80);
}

TEST_F(EnemyTest, TheShieldsHitLookRunsOnTheShieldAndEndsThere) {
    Enemy& enemy = LoadOne();
    GameObject& shield = Weapon("Shield", enemy.transform().position(), content::kLayerPlayer);
    // Added before the next frame, so the component is there when the contact starts the look.
    auto& look = shield.AddComponent<ShieldLook>();
    h().RunFrames(2);
    EXPECT_TRUE(enemy.isDead());
    EXPECT_EQ(look.started, 1);
    // The enemy is gone before the look is over: the look ends all the same.
    platform::Destroy(enemy.transform().parent()->gameObject());
    h().Run(0.2f);
    EXPECT_EQ(look.finished, 1);
}

// ----- repeating damage

class EnemyRepeatingDamage : public EnemyTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // One point per hit turns the lost hit points into a count of hits.
        TovikPlane::laserDamage = 1;
        TovikPlane::teslaDamage = 1;
    }
};

TEST_P(EnemyRepeatingDamage, HurtsEveryTenthOfASecondWhileTheContactLasts) {
    Enemy& enemy = LoadOne();
    GameObject& beam = Weapon(GetParam(), enemy.transform().position());
    h().RunFrames(1);  // the contact starts: the first hit at once
    EXPECT_EQ(enemy.health, 109);
    EXPECT_TRUE(enemy.continuousDamage());
    // 0.1 s is seven frames of 1/64 s.
    h().RunFrames(7 * 9);
    // The first hit came with the contact and nine more followed, one every seven frames: 110 - 1
    // - 9 = 100.
    EXPECT_EQ(enemy.health, 100);

    beam.SetActive(false);
    h().RunFrames(1);
    EXPECT_FALSE(enemy.continuousDamage());
    h().Run(1.0f);
    EXPECT_EQ(enemy.health, 100);
}

TEST_P(EnemyRepeatingDamage, AnotherContactEndingLeavesItRunning) {
    // The shot must touch and be switched off without costing anything, so that the whole loss
    // comes from the beam.
    TovikPlane::mainGunDamage = 0;
    Enemy& enemy = LoadOne();
    Weapon(GetParam(), enemy.transform().position());
    GameObject& shot = Weapon("PlayerBullet", enemy.transform().position());
    h().RunFrames(1);
    EXPECT_FALSE(shot.activeSelf());  // switched off by the hit: its contact ends
    h().RunFrames(7 * 9);
    EXPECT_EQ(enemy.health, 100);
    EXPECT_TRUE(enemy.continuousDamage());
}

TEST_P(EnemyRepeatingDamage, TwoCollidersOfOneWeaponHurtAtOneRate) {
    Enemy& enemy = LoadOne();
    GameObject& first = Weapon(GetParam(), enemy.transform().position());
    Weapon(GetParam(), enemy.transform().position());
    // One frame for the contact and nine intervals give ten hits. Two colliders hurting separately
    // would have taken 20 points instead of 10.
    h().RunFrames(1 + 7 * 9);
    EXPECT_EQ(enemy.health, 100);

    // One of the two leaves: the other still hurts, at the same rate.
    first.SetActive(false);
    // Ten more intervals bring ten more hits, so losing one of two contacts neither stops the
    // damage nor restarts or doubles its rate.
    h().RunFrames(7 * 10);
    EXPECT_EQ(enemy.health, 90);
}

INSTANTIATE_TEST_SUITE_P(LaserAndTesla, EnemyRepeatingDamage, ::testing::Values("Laser", "Tesla"),
                         test_names::FromPrinted{});

TEST_F(EnemyTest, LaserAndTeslaTogetherEachHurtAtTheirOwnRate) {
    TovikPlane::laserDamage = 1;
    TovikPlane::teslaDamage = 2;
    Enemy& enemy = LoadOne();
    Weapon("Laser", enemy.transform().position());
    GameObject& tesla = Weapon("Tesla", enemy.transform().position());
    h().RunFrames(1 + 7 * 9);
    // Ten hits each: the laser takes 10 x 1 and the tesla 10 x 2. Once the tesla is off, the laser
    // goes on alone and takes 10 more from the 80.
    EXPECT_EQ(enemy.health, 110 - 10 - 20);
    tesla.SetActive(false);
    h().RunFrames(7 * 10);
    EXPECT_EQ(enemy.health, 80 - 10);
}

// ---------------------------------------------------------------- death

TEST_F(EnemyTest, ExactlyZeroStillLivesTheNextHitKills) {
    Enemy& enemy = LoadOne();
    // Death needs the hit points to fall below zero. 110 - 110 = 0 leaves the enemy alive, a hit
    // of 0 changes nothing, and the next single point kills and scores 25.
    enemy.TakeDamage(110);
    EXPECT_EQ(enemy.health, 0);
    EXPECT_FALSE(enemy.isDead());
    EXPECT_EQ(TovikPlane::score, 0);
    enemy.TakeDamage(0);
    EXPECT_FALSE(enemy.isDead());
    enemy.TakeDamage(1);
    EXPECT_TRUE(enemy.isDead());
    EXPECT_EQ(TovikPlane::score, 25);
}

TEST_F(EnemyTest, AHitNeverHeals) {
    Enemy& enemy = LoadOne();
    // A negative amount would add 50 if it were simply subtracted; it must leave the hit points as
    // they are.
    enemy.TakeDamage(-50);
    EXPECT_EQ(enemy.health, 110);
}

TEST_F(EnemyTest, DiesOnceScoringTwentyFiveTimesTheStage) {
    gw::LevelGenerator::currentStage = 4;
    // Keeps the power-up drop out of reach. A drop would set the kill count back to 0 and hide the
    // 1 checked below.
    TovikPlane::collectableNumber = 100;
    Enemy& enemy = LoadOne();
    enemy.TakeDamage(100000);
    EXPECT_TRUE(enemy.isDead());
    EXPECT_EQ(enemy.health, 0);
    EXPECT_FALSE(enemy.canShoot);
    // 25 points times stage 4.
    EXPECT_EQ(TovikPlane::score, 100);
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 1);
    // How many stars fall is random, so the test keeps the number after the first kill and checks
    // later that it has not grown.
    const int stars = StarsInScene(h().world());

    auto* animation = enemy.transform().parent()->gameObject().GetComponent<platform::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying(platform::Name(Enemy::kDeathClip)));

    // Later hits of every kind change nothing: no second score, stars or count.
    enemy.TakeDamage(100000);
    TovikPlane::mainGunDamage = 30;
    Weapon("PlayerBullet", enemy.transform().position());
    h().RunFrames(2);
    EXPECT_EQ(TovikPlane::score, 100);
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 1);
    EXPECT_EQ(StarsInScene(h().world()), stars);
    EXPECT_EQ(enemy.health, 0);

    // The clip takes it out of the fight.
    h().Run(0.5f);
    // The object still exists but is inactive, so it can be read here.
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(EnemyTest, AKillScattersZeroToFourStarsAroundTheEnemy) {
    // More than the 60 kills to come, so no power-up drops during the test.
    TovikPlane::collectableNumber = 1000;
    std::vector<Ref<Enemy>> enemies;
    scene.Load([&](World& w) {
        for (int i = 0; i < 60; ++i) enemies.push_back(&AddEnemy(w, {0.0f, 5.0f, 0.0f}));
    });
    h().RunFrames(1);

    std::set<int> counts;
    for (const Ref<Enemy>& enemy : enemies) {
        const int before = StarsInScene(h().world());
        enemy->TakeDamage(1000);
        const int scattered = StarsInScene(h().world()) - before;
        EXPECT_GE(scattered, 0);
        EXPECT_LE(scattered, 4);
        counts.insert(scattered);
    }
    // If the five counts are equally likely, 60 kills miss a given one with a chance of 0.8 to the
    // 60th, about 1.5 in a million, so the full set can be expected.
    EXPECT_EQ(counts, (std::set<int>{0, 1, 2, 3, 4}));
    for (const GameObject* root : h().world().roots()) {
        if (root->name != "StarHolder(Clone)") continue;
        const Vector3 at = root->transform().position();
        // Stars land within two units of the enemy on each axis separately, so the area is a
        // square, and at a fixed depth.
        EXPECT_LE(std::abs(at.x), 2.0f);
        EXPECT_LE(std::abs(at.y - 5.0f), 2.0f);
        EXPECT_EQ(at.z, Enemy::kStarDepth);
    }
}

GameObject* DroppedPowerUp(World& w) {
    for (GameObject* root : w.roots()) {
        // rfind from position 0 matches at the very start or not at all, which makes this a prefix
        // test.
        if (root->name.rfind("PowerUp_", 0) == 0) return root;
    }
    return nullptr;
}

TEST_F(EnemyTest, TheKillThatCompletesTheCountDropsAPowerUpOtherThanTheLast) {
    TovikPlane::collectables = {gw::kPowerUpHealth, gw::kPowerUpDoubleStars, gw::kPowerUpMagnet, gw::kPowerUpShield};
    // The first kill brings the count to 1 and drops nothing; the second reaches 2 and drops.
    TovikPlane::collectableNumber = 2;
    Enemy& first = LoadOne();
    first.TakeDamage(1000);
    EXPECT_EQ(DroppedPowerUp(h().world()), nullptr);

    // Joins the running scene rather than loading a new one, so it needs a frame of its own for
    // set-up before it is hit.
    Enemy& second = AddEnemy(h().world());
    h().RunFrames(1);
    second.TakeDamage(1000);
    GameObject* dropped = DroppedPowerUp(h().world());
    ASSERT_NE(dropped, nullptr);
    // The first drop of the process is never the list's first entry.
    EXPECT_NE(TovikPlane::generatedCollectable, 0);
    EXPECT_EQ(TovikPlane::lastGeneratedCollectable, TovikPlane::generatedCollectable);
    // generatedCollectable is a position in the list, not the power-up's id, so the id has to be
    // looked up before the name can be built.
    const int id = TovikPlane::collectables[static_cast<std::size_t>(TovikPlane::generatedCollectable)];
    EXPECT_EQ(dropped->name, std::string(gw::PowerUpObjectName(id)) + "(Clone)");
    EXPECT_EQ(dropped->transform().position(), (Vector3{0.0f, 5.0f, Enemy::kPowerUpDepth}));
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    // A drop also draws the number of kills needed for the next one, from 8 to 15, and starts the
    // count again from 0.
    EXPECT_GE(TovikPlane::collectableNumber, 8);
    EXPECT_LE(TovikPlane::collectableNumber, 15);
    ASSERT_GT(dropped->transform().childCount(), 0);
    EXPECT_TRUE(dropped->transform().GetChild(0).gameObject().GetComponent<platform::Animation>()->isPlaying());
}

TEST_F(EnemyTest, InBossTimeTheTurnIsSpentButNothingDrops) {
    TovikPlane::collectables = {gw::kPowerUpHealth, gw::kPowerUpDoubleStars, gw::kPowerUpMagnet};
    TovikPlane::collectableNumber = 1;
    Ref<Enemy> enemy;
    scene.Load([&](World& w) {
        w.Create("GameManager").AddComponent<gw::GameManager>().bossTime = true;
        enemy = &AddEnemy(w);
    });
    h().RunFrames(1);
    enemy->TakeDamage(1000);
    EXPECT_EQ(DroppedPowerUp(h().world()), nullptr);
    // The count restarts and a list position is chosen as if something had dropped; boss time
    // holds back just the object itself.
    EXPECT_EQ(TovikPlane::enemiesKilledFromLastCollectable, 0);
    EXPECT_NE(TovikPlane::lastGeneratedCollectable, 0);
}

TEST_F(EnemyTest, AShortPowerUpListStillDropsAndAnEmptyOneDropsNothing) {
    // With a single entry there is nothing other than the last choice to pick, so that entry has
    // to be allowed.
    TovikPlane::collectables = {gw::kPowerUpMagnet};
    TovikPlane::collectableNumber = 1;
    Enemy& first = LoadOne();
    first.TakeDamage(1000);
    GameObject* dropped = DroppedPowerUp(h().world());
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->name, "PowerUp_Magnet(Clone)");

    // Removes the first drop, which the search below would otherwise find and take for a new one.
    platform::Destroy(*dropped);
    TovikPlane::collectables.clear();
    // The first drop drew a new target of at least 8, so it is set back to 1 to make the next kill
    // complete the count.
    TovikPlane::collectableNumber = 1;
    Enemy& second = AddEnemy(h().world());
    h().RunFrames(1);
    second.TakeDamage(1000);
    EXPECT_TRUE(second.isDead());
    EXPECT_EQ(DroppedPowerUp(h().world()), nullptr);
}

// ---------------------------------------------------------------- sound

TEST_F(EnemyTest, AHelicoptersRotorRunsWhileItIsInView) {
    Enemy& enemy = LoadOne({0, 5, 0}, EnemyType::AirIntermediate,
                           static_cast<int>(Enemy::AirIntermediate::AirIntermediate13Helicopter));
    auto* rotor = enemy.GetComponent<platform::AudioSource>();
    ASSERT_NE(rotor, nullptr);
    EXPECT_TRUE(rotor->isPlaying());  // set up in view
    enemy.transform().parent()->SetLocalPosition({30.0f, 5.0f, 0.0f});
    h().RunFrames(1);
    // The rotor follows the view in both directions, and one frame is enough for each change.
    EXPECT_FALSE(rotor->isPlaying());
    enemy.transform().parent()->SetLocalPosition({0.0f, 5.0f, 0.0f});
    h().RunFrames(1);
    EXPECT_TRUE(rotor->isPlaying());
    enemy.TakeDamage(100000);
    // No frame runs between the hit and this check, so the kill itself must stop the sound.
    EXPECT_FALSE(rotor->isPlaying());
}

}  // namespace
