/*
 * Exercises the blades, the bomb and shield, and the laser in small scenes built in code. A
 * builder creates the objects and hands back a struct of references, Load registers and loads the
 * scene, and the test runs a frame or two before it looks at contacts or sends messages by name.
 * Timed behaviour is sampled shortly before and shortly after the moment it should change. Enemy
 * shots are replaced by a probe that counts reset messages, and the last test calls the laser's
 * damage arithmetic directly, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/weapons/Blades.h"
#include "core/weapons/Bomb.h"
#include "core/weapons/Laser2D.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/ParamNames.h"

namespace {

using gw::Blades;
using gw::Bomb;
using gw::Laser2D;
using platform::GameObject;
using platform::Harness;
using platform::Ref;
using platform::Vector3;
using platform::World;

// A power of two is exact in binary, so 64 frames add up to exactly one second with no rounding
// drift.
constexpr float kFrame = 1.0f / 64.0f;

// Stands in for an enemy shot: counts the "ResetBullet" it is sent.
class ShotProbe : public platform::Behaviour {
public:
    int resets = 0;
    static void Methods(platform::MethodTable<ShotProbe>& table) {
        // The probe answers to the same message name as a real enemy bullet, so a weapon that
        // sends the reset by name reaches it without knowing its type.
        table.Add(gw::EnemyBullet::kResetBullet, &ShotProbe::ResetBullet);
    }
    void ResetBullet() { ++resets; }
};

class SuperWeaponsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        platform::Log::SetEcho(false);
        h.SetFrameTime(kFrame);
        // Layers must be registered before a scene is built, since the builders look up layer
        // indices by name.
        content::RegisterLayers(h.engine());
    }
    void TearDown() override { platform::Log::SetEcho(true); }

    // An empty scene; `build` fills it.
    void Load(std::function<void(World&)> build) {
        // The builders capture locals of the test by reference. That works because the scene is
        // loaded right here, while those locals are still alive.
        h.engine().scenes().Add("Weapons", 1, std::move(build));
        ASSERT_TRUE(h.LoadScene("Weapons"));
    }

    static GameObject& Shot(World& w, const char* name, const char* tag, const char* layer, Vector3 at) {
        GameObject& shot = w.Create(name, nullptr);
        shot.tag = tag;
        shot.layer = content::LayerIndex(layer);
        shot.transform().SetLocalPosition(at);
        // At a distance of 1 from a clearing weapon of radius 3, a shot of radius 0.3 overlaps it
        // from the start, so no movement is needed to bring about the contact.
        shot.AddComponent<platform::CircleCollider2D>().SetRadius(0.3f);
        shot.AddComponent<ShotProbe>();
        return shot;
    }

    Harness h;
};

// ---------------------------------------------------------------- blades

constexpr float kSpread = 2.0f;

struct BladesScene {
    Ref<Blades> blades;
    std::vector<Ref<GameObject>> children;
};

BladesScene BuildBlades(World& w, int childCount) {
    BladesScene scene;
    GameObject& weapon = w.Create("BladesWeapon", nullptr);
    // The children exist before the Blades component is added, and their order decides which place
    // each one takes in kSpreadOut.
    for (int i = 0; i < childCount; ++i) {
        GameObject& blade = w.Create("Blade" + std::to_string(i + 1), &weapon.transform());
        scene.children.emplace_back(&blade);
    }
    auto& blades = weapon.AddComponent<Blades>();
    blades.speedOfRotation = 90.0f;
    // Despite the field's name, the value acts as the distance from the centre: with 2 the first
    // blade ends at x = -2, not at -1.
    blades.diameterOfRotation = kSpread;
    scene.blades = &blades;
    return scene;
}

// Places in child order: left, top, right, bottom. A weapon with fewer blades fills them from the
// front, so two blades take left and top.
const std::vector<Vector3> kSpreadOut{{-kSpread, 0, 0}, {0, kSpread, 0}, {kSpread, 0, 0}, {0, -kSpread, 0}};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

float ZAngle(const GameObject& object) { return object.transform().localEulerAngles().z; }

TEST_F(SuperWeaponsTest, BladesSpreadOrbitAndRetract) {
    BladesScene scene;
    Load([&](World& w) { scene = BuildBlades(w, 4); });
    h.RunFrames(1);
    Blades& blades = *scene.blades;
    GameObject& weapon = blades.gameObject();
    weapon.SendMessage(Blades::kActivate, {}, platform::SendMessageOptions::RequireReceiver);

    h.Run(0.5f);
    // Turning begins only once the spread is done, which these two samples place between 0.5 s and
    // 1.1 s after activation.
    EXPECT_FALSE(blades.rotationActive) << "still spreading";
    EXPECT_FLOAT_EQ(ZAngle(weapon), 0.0f);

    h.Run(0.6f);
    EXPECT_TRUE(blades.rotationActive);
    EXPECT_EQ(blades.NumberOfChildren, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(scene.children[i]->transform().localPosition(), kSpreadOut[i], 0.01f, "blade " + std::to_string(i));
    }

    // 90 degrees a second about the weapon's own centre.
    const float before = ZAngle(weapon);
    h.Run(1.0f);
    const float turned = ZAngle(weapon) - before;
    // The angle wraps at 360, so a turn from 300 to 30 reads as -270, and adding 360 gives the 90
    // degrees really turned.
    EXPECT_NEAR(turned < 0 ? turned + 360.0f : turned, 90.0f, 1.0f);

    // The orbit lasts the blades' running time, then they come back in.
    h.Run(gw::TovikPlane::bladesDuration - 1.0f - 0.3f);
    EXPECT_TRUE(blades.rotationActive);
    h.Run(0.5f);
    EXPECT_FALSE(blades.rotationActive);
    h.Run(1.1f);
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(scene.children[i]->transform().localPosition(), {}, 0.02f, "blade " + std::to_string(i));
    }
}

TEST_F(SuperWeaponsTest, BladesActivateAgainRestartsTheOrbit) {
    BladesScene scene;
    Load([&](World& w) { scene = BuildBlades(w, 4); });
    h.RunFrames(1);
    Blades& blades = *scene.blades;
    GameObject& weapon = blades.gameObject();
    weapon.SendMessage(Blades::kActivate);
    h.Run(4.0f);
    ASSERT_TRUE(blades.rotationActive);
    ASSERT_NE(ZAngle(weapon), 0.0f);

    // Cut short mid-orbit (as when the plane goes down), then used again.
    weapon.SetActive(false);
    h.RunFrames(1);
    weapon.SetActive(true);
    weapon.SendMessage(Blades::kActivate);
    // Checked with no frame in between: the activation itself has to clear the flag and the angle
    // that the interrupted orbit left behind.
    EXPECT_FALSE(blades.rotationActive);
    EXPECT_FLOAT_EQ(ZAngle(weapon), 0.0f);
    h.Run(0.5f);
    EXPECT_FALSE(blades.rotationActive) << "a new spread does not turn";
    EXPECT_FLOAT_EQ(ZAngle(weapon), 0.0f);

    // Used again while still turning: the first use's retract is dropped,
    // the orbit runs its full time from the new spread.
    h.Run(2.0f);
    ASSERT_TRUE(blades.rotationActive);
    weapon.SendMessage(Blades::kActivate);
    // The earlier use began 2.5 s before this one, so its retract would fall well inside this run.
    // The sample is taken at the duration plus 0.6 s from the new activation, when the blades
    // still turn only if that retract was dropped. One second later the new orbit is over as well.
    h.Run(1.1f + gw::TovikPlane::bladesDuration - 0.5f);
    EXPECT_TRUE(blades.rotationActive);
    h.Run(1.0f);
    EXPECT_FALSE(blades.rotationActive);
}

TEST_F(SuperWeaponsTest, BladesWithTwoChildrenSpreadThoseTwo) {
    BladesScene scene;
    Load([&](World& w) { scene = BuildBlades(w, 2); });
    h.RunFrames(1);
    scene.blades->gameObject().SendMessage(Blades::kActivate);
    h.Run(1.1f);
    EXPECT_EQ(scene.blades->NumberOfChildren, 2);
    EXPECT_TRUE(scene.blades->rotationActive);
    for (std::size_t i = 0; i < 2; ++i) {
        ExpectNear(scene.children[i]->transform().localPosition(), kSpreadOut[i], 0.01f, "blade " + std::to_string(i));
    }
}

TEST_F(SuperWeaponsTest, BladesPlayTheirClipsWhileSpreadingAndStopThemOnRetract) {
    BladesScene scene;
    Load([&](World& w) {
        scene = BuildBlades(w, 1);
        auto clip = std::make_shared<platform::AnimationClip>("BladeSpin", 0.25f, platform::WrapMode::Loop);
        auto& animation = scene.children[0]->AddComponent<platform::Animation>();
        // With automatic play off, the clip can only be running because the activation started it.
        // It lasts 0.25 s, so it is still playing at 0.5 s because it loops.
        animation.playAutomatically = false;
        animation.SetClip(clip);
    });
    h.RunFrames(1);
    auto* animation = scene.children[0]->GetComponent<platform::Animation>();
    EXPECT_FALSE(animation->isPlaying());
    scene.blades->gameObject().SendMessage(Blades::kActivate);
    h.Run(0.5f);
    EXPECT_TRUE(animation->isPlaying());
    // This ends 1.2 s plus the duration after activation, when the retract has just begun, so the
    // clip must stop as the blades start back and not once they have arrived.
    h.Run(0.6f + gw::TovikPlane::bladesDuration + 0.1f);
    EXPECT_FALSE(animation->isPlaying());
}

// ---------------------------------------------------------------- bomb and shield

struct BombScene {
    // The hit look stays empty when the weapon is built without one, so HitLookOn may be called
    // only for scenes built with it.
    Ref<GameObject> weapon;
    Ref<GameObject> hitLook;
};

BombScene BuildClearer(World& w, const char* tag, const char* layer, bool withHitLook) {
    BombScene scene;
    // The same Bomb component serves as bomb and as shield here. What differs between the two is
    // the tag and the layer, and a shield also flashes its hit look.
    GameObject& weapon = w.Create(tag, nullptr);
    weapon.tag = tag;
    weapon.layer = content::LayerIndex(layer);
    weapon.AddComponent<platform::CircleCollider2D>().SetRadius(3.0f);
    if (withHitLook) {
        GameObject& look = w.Create(Bomb::kShieldHitChild, &weapon.transform());
        // The renderer starts disabled, so finding it on later proves that a hit switched it on.
        look.AddComponent<platform::SpriteRenderer>().SetEnabled(false);
        scene.hitLook = &look;
    }
    weapon.AddComponent<Bomb>();
    scene.weapon = &weapon;
    return scene;
}

bool HitLookOn(const BombScene& scene) { return scene.hitLook->GetComponent<platform::SpriteRenderer>()->enabled(); }

struct ClearerCase {
    const char* tag;
    const char* layer;
    // Whether clearing a shot is expected to switch the hit look on.
    bool flashes;
};

// The printed tag becomes the name of the test case through FromPrinted.
void PrintTo(const ClearerCase& c, std::ostream* os) { *os << c.tag; }

class ShotClearing : public SuperWeaponsTest, public ::testing::WithParamInterface<ClearerCase> {};

TEST_P(ShotClearing, ClearsTheEnemyShotsItTouchesOnly) {
    const ClearerCase c = GetParam();
    BombScene scene;
    Ref<ShotProbe> bullet, rammer;
    Load([&](World& w) {
        scene = BuildClearer(w, c.tag, c.layer, true);
        bullet = Shot(w, "EnemyBullet", "Untagged", content::kLayerEnemyBullet, {1, 0, 0}).GetComponent<ShotProbe>();
        rammer = Shot(w, "Goblin", "Enemy", content::kLayerEnemyPlane, {-1, 0, 0}).GetComponent<ShotProbe>();
    });
    h.RunFrames(2);
    // Two frames in contact still give a single reset: the message goes out when the touch begins
    // and is not repeated while it lasts.
    EXPECT_EQ(bullet->resets, 1);
    EXPECT_EQ(rammer->resets, 0) << "enemy bodies are the enemies' business";
    EXPECT_EQ(HitLookOn(scene), c.flashes);
    h.Run(0.2f);
    EXPECT_FALSE(HitLookOn(scene)) << "the flash is one frame and a tenth of a second";
}

INSTANTIATE_TEST_SUITE_P(BombAndShield, ShotClearing,
                         ::testing::Values(ClearerCase{gw::kTagBomb, content::kLayerPlayerShot, false},
                                           ClearerCase{gw::kTagShield, content::kLayerPlayer, true}),
                         test_names::FromPrinted{});

TEST_F(SuperWeaponsTest, MineExplosionLosesItsColliderForGood) {
    Ref<GameObject> mine;
    Load([&](World& w) {
        BuildClearer(w, gw::kTagBomb, content::kLayerPlayerShot, false);
        mine = &Shot(w, "Mine", gw::kTagMineExplosion, content::kLayerEnemyBullet, {1, 0, 0});
    });
    h.RunFrames(2);
    EXPECT_FALSE(mine->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_EQ(mine->GetComponent<ShotProbe>()->resets, 0);
    // Two seconds is twice the time after which a mace gets its collider back, so a mine explosion
    // treated like a mace would be caught here.
    h.Run(2.0f);
    EXPECT_FALSE(mine->GetComponent<platform::Collider2D>()->enabled());
}

// How the clearing weapon leaves right after it touched the mace.
enum class Leaves { Stays, SwitchedOff, Destroyed };

void PrintTo(Leaves leaves, std::ostream* os) {
    switch (leaves) {
        case Leaves::Stays: *os << "Stays"; return;
        case Leaves::SwitchedOff: *os << "SwitchedOff"; return;
        case Leaves::Destroyed: *os << "Destroyed"; return;
    }
}

// Runs the same check for three fates of the weapon, because the collider's return must not depend
// on the weapon that switched it off.
class MaceCollider : public SuperWeaponsTest, public ::testing::WithParamInterface<Leaves> {};

TEST_P(MaceCollider, ComesBackAfterOneSecond) {
    BombScene scene;
    Ref<GameObject> mace;
    Load([&](World& w) {
        scene = BuildClearer(w, gw::kTagShield, content::kLayerPlayer, true);
        mace = &Shot(w, "Mace", gw::kTagMace, content::kLayerEnemyBullet, {1, 0, 0});
    });
    h.RunFrames(2);
    auto* collider = mace->GetComponent<platform::Collider2D>();
    ASSERT_FALSE(collider->enabled());
    // The mace swings on, out of reach.
    mace->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    switch (GetParam()) {
        case Leaves::Stays: break;
        case Leaves::SwitchedOff: scene.weapon->SetActive(false); break;
        case Leaves::Destroyed: platform::Destroy(*scene.weapon); break;
    }
    // The samples at about 0.9 s and 1.1 s bracket the one second that the collider stays off.
    h.Run(0.9f);
    EXPECT_FALSE(collider->enabled());
    h.Run(0.2f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(mace->GetComponent<ShotProbe>()->resets, 0);
}

INSTANTIATE_TEST_SUITE_P(Weapon, MaceCollider, ::testing::Values(Leaves::Stays, Leaves::SwitchedOff, Leaves::Destroyed),
                         test_names::FromPrinted{});

TEST_F(SuperWeaponsTest, MaceGoneBeforeItsColliderComesBack) {
    Ref<GameObject> mace;
    Load([&](World& w) {
        BuildClearer(w, gw::kTagBomb, content::kLayerPlayerShot, false);
        mace = &Shot(w, "Mace", gw::kTagMace, content::kLayerEnemyBullet, {1, 0, 0});
    });
    h.RunFrames(2);
    // The mace goes while the return of its collider is still pending. The 1.5 s run passes that
    // moment, which has to cope with an object that no longer exists.
    platform::Destroy(*mace);
    h.Run(1.5f);
    EXPECT_FALSE(mace);
}

TEST_F(SuperWeaponsTest, ShieldHitLookIsOffWheneverTheShieldComesUp) {
    BombScene scene;
    Load([&](World& w) { scene = BuildClearer(w, gw::kTagShield, content::kLayerPlayer, true); });
    h.RunFrames(1);
    // An enemy touching the shield asks for the flash by name.
    scene.weapon->SendMessage(Bomb::kShieldHit);
    ASSERT_TRUE(HitLookOn(scene));
    // The power-up ends in the middle of the flash.
    scene.weapon->SetActive(false);
    h.Run(0.5f);
    scene.weapon->SetActive(true);
    // No frame runs after the shield is switched on, so the look must already be off when
    // SetActive returns, or a stale flash would show for a frame.
    EXPECT_FALSE(HitLookOn(scene));
}

// ---------------------------------------------------------------- laser ray

struct LaserScene {
    Ref<Laser2D> laser;
    // Empty when the target is built without an Enemy component, whereas the target object itself
    // is always held in the next field.
    Ref<gw::Enemy> enemy;
    Ref<GameObject> other;
};

// Far more than the 6000 points a second of beam can take, so the target survives and the loss can
// be read off its health.
constexpr int kEnemyHealth = 1'000'000;

// The beam at the origin with its own collider along it, a part of the plane
// in front of it, and above them a goblin (tagged "Enemy") or, with
// `enemyTagged` false, an untagged object with the same component.
LaserScene BuildLaser(World& w, bool enemyTagged, bool withEnemyComponent = true) {
    LaserScene scene;
    GameObject& plane = w.Create("Plane", nullptr);
    plane.layer = content::LayerIndex(content::kLayerPlayer);
    GameObject& beam = w.Create("Beam", &plane.transform());
    beam.tag = gw::kTagLaser;
    beam.layer = content::LayerIndex(content::kLayerPlayerShot);
    auto& own = beam.AddComponent<platform::BoxCollider2D>();
    own.SetSize({0.8f, 30.0f});
    // The offset is half the length, so the collider runs from the beam's origin up to 30 and the
    // ray starts on its edge. The ray has to pass over it to find anything.
    own.SetOffset({0.0f, 15.0f});
    beam.AddComponent<platform::LineRenderer>();
    auto& laser = beam.AddComponent<Laser2D>();
    laser.startWidth = 0.8f;
    laser.endWidth = 0.5f;
    scene.laser = &laser;
    // Part of the plane in the beam's way (the shield, say).
    GameObject& part = w.Create("PlanePart", &plane.transform());
    part.layer = content::LayerIndex(content::kLayerPlayer);
    // The part covers heights 1.5 to 2.5 and the goblin's lower edge is at 3, so a ray that
    // stopped at the first collider would report the part.
    part.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    part.AddComponent<platform::BoxCollider2D>().SetSize({2.0f, 1.0f});
    plane.AddComponent<gw::PlaneManager>();

    GameObject& target = w.Create("Goblin", nullptr);
    target.tag = enemyTagged ? gw::kTagEnemy : "Untagged";
    target.layer = content::LayerIndex(content::kLayerEnemyPlane);
    // Within reach: without a play area the ray ends 5 above the beam.
    target.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    target.AddComponent<platform::BoxCollider2D>().SetSize({2.0f, 2.0f});
    if (withEnemyComponent) scene.enemy = &target.AddComponent<gw::Enemy>();
    scene.other = &target;
    return scene;
}

TEST_F(SuperWeaponsTest, LaserDrawsItsLineAtStart) {
    LaserScene scene;
    Load([&](World& w) { scene = BuildLaser(w, true); });
    h.RunFrames(1);
    const platform::LineRenderer* line = scene.laser->lr.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth, 0.8f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.5f);
    ASSERT_EQ(line->positionCount(), 2);
    ExpectNear(line->GetPosition(0), {0, 0, -1}, 1e-6f, "start");
    // The drawn line is 40 long whatever the ray meets, even though the ray itself reaches only 5
    // in this scene.
    ExpectNear(line->GetPosition(1), {0, 40, -1}, 1e-6f, "end");
}

struct LaserTimeCase {
    const char* name;
    float timeScale;
    // Points lost in one second of harness time. At a time scale of 0.1 only a tenth of a second
    // of game time passes, so 6000 becomes 600.
    int damagePerRealSecond;
};

void PrintTo(const LaserTimeCase& c, std::ostream* os) { *os << c.name; }

class LaserRayDamage : public SuperWeaponsTest, public ::testing::WithParamInterface<LaserTimeCase> {};

TEST_P(LaserRayDamage, CountsGameTime) {
    const LaserTimeCase c = GetParam();
    LaserScene scene;
    Load([&](World& w) { scene = BuildLaser(w, true); });
    h.RunFrames(1);
    // Health is set after the first frame, so damage dealt before the measured second does not
    // count.
    scene.enemy->health = kEnemyHealth;
    ASSERT_EQ(scene.laser->touching(), &scene.enemy->gameObject())
        << "the beam passes its own collider and the plane's part";
    platform::Time::SetTimeScale(c.timeScale);
    h.Run(1.0f);
    // The tolerance of one point allows for a fraction still owed when the second ends.
    EXPECT_NEAR(kEnemyHealth - scene.enemy->health, c.damagePerRealSecond, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Play, LaserRayDamage,
                         ::testing::Values(LaserTimeCase{"Play", 1.0f, 6000}, LaserTimeCase{"SlowTime", 0.1f, 600},
                                           LaserTimeCase{"Pause", 0.0f, 0}),
                         [](const ::testing::TestParamInfo<LaserTimeCase>& param) { return std::string(param.param.name); });

TEST_F(SuperWeaponsTest, LaserBurnsOnlyATaggedEnemy) {
    LaserScene untagged;
    Load([&](World& w) { untagged = BuildLaser(w, false); });
    h.RunFrames(1);
    untagged.enemy->health = kEnemyHealth;
    h.Run(0.5f);
    // The ray still reports what it touches. It is the missing tag that spares the object, since
    // it does carry an Enemy component.
    EXPECT_EQ(untagged.laser->touching(), untagged.other.Get());
    EXPECT_EQ(untagged.enemy->health, kEnemyHealth);
}

TEST_F(SuperWeaponsTest, LaserOnATaggedObjectWithoutEnemyDoesNothing) {
    LaserScene scene;
    Load([&](World& w) { scene = BuildLaser(w, true, false); });
    // A tag is no proof that the component is there, so half a second of contact must pass without
    // the beam relying on one.
    h.Run(0.5f);
    EXPECT_EQ(scene.laser->touching(), scene.other.Get());
}

TEST(LaserDamageDue, CarriesTheFractionFromFrameToFrame) {
    float owed = 0.0f;
    int total = 0;
    // One frame is worth 93.75 points. Paid in whole points with the rest carried over, four
    // frames give 93, 94, 94 and 94, which is 375, and sixteen such groups make 6000. Dropping the
    // fraction each frame would give only 64 times 93, or 5952.
    for (int i = 0; i < 64; ++i) total += gw::LaserDamageDue(1.0f / 64.0f, owed);
    EXPECT_EQ(total, 6000);
    // Nothing is owed after the 64 frames, so a paused frame pays nothing, and a negative frame
    // time must not turn into healing.
    EXPECT_EQ(gw::LaserDamageDue(0.0f, owed), 0);
    EXPECT_EQ(gw::LaserDamageDue(-1.0f, owed), 0);
}

}  // namespace
