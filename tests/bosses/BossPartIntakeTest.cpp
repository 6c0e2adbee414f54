/*
 * Lays player weapons over one open turret and checks that its health and the boss's shared pool
 * fall by the right amount. SetUp fixes the damage values, loads the arena, stops all movement and
 * opens fire, so that the turret can be hit and stays where it is. A weapon works by contact,
 * which is only noticed when a frame runs, so the tests create it, run frames and then read the
 * health.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bosses/plane/SmallWingTurret.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "core/plane/TovikPlane.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "tests/bosses/BossArena.h"

namespace {

using boss_arena::BossArenaTest;
using gw::BossPlane;
using gw::TovikPlane;
using platform::GameObject;
using Part = gw::SmallWingTurret;

class BossPartIntakeTest : public BossArenaTest {
protected:
    void SetUp() override {
        BossArenaTest::SetUp();
        // All seven values differ, so the loss of health tells which weapon hit. They are statics
        // and are set again for every test, which matters because one test raises the bomb's
        // damage.
        TovikPlane::mainGunDamage = 40;
        TovikPlane::wingGunDamage = 25;
        TovikPlane::sideGunDamage = 15;
        TovikPlane::bladesDamage = 30;
        TovikPlane::bombDamage = 100;
        TovikPlane::laserDamage = 7;
        TovikPlane::teslaDamage = 5;
        Load(1, 1);
        gw::GameManager::canMove = false;  // the boss and the weapons stand still
        OpenFire();
    }

    // The first small wing turret, open since the first wave.
    static Part& part() { return *boss<BossPlane>().TurretsLevel1[0]->GetComponent<Part>(); }
    // The health of the boss as a whole, from which each hit on a part is taken as well.
    static int pool() { return boss<BossPlane>().health; }

    // A player weapon's collider laid over the part; it touches from the next frame.
    GameObject& Weapon(const char* tag) {
        GameObject& weapon = h.world().Create(std::string(tag) + "Weapon");
        weapon.tag = platform::Name{tag};
        weapon.layer = content::LayerIndex(content::kLayerPlayerShot);
        weapon.transform().SetPosition(part().transform().position());
        content::AddBoxTrigger(weapon, {0.4f, 0.4f});
        return weapon;
    }
};

TEST_F(BossPartIntakeTest, EachWeaponTagHitsOnceWithItsDamageAndTheShotsAreSwitchedOff) {
    struct TagCase {
        const char* tag;
        int damage;
        bool switchedOff;
    };
    const std::array cases{
        TagCase{"PlayerBullet", 40, true}, TagCase{"WingBullet", 25, true}, TagCase{"SideBullet", 15, true},
        TagCase{"Blades", 30, false},      TagCase{"Bomb", 100, false},     TagCase{"Shield", 0, false},
        TagCase{"Untagged", 0, false},
    };
    // Health and pool are read anew for each case, since the damage of the earlier cases stays on
    // the part.
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.tag);
        const int health = part().health;
        const int before = pool();
        GameObject& weapon = Weapon(c.tag);
        // Three frames instead of one, so that a weapon that stays switched on, such as the
        // blades, would show a second hit if its contact counted twice.
        h.RunFrames(3);
        EXPECT_EQ(part().health, health - c.damage);
        EXPECT_EQ(pool(), before - c.damage);
        EXPECT_EQ(weapon.activeSelf(), !c.switchedOff);
        // Removed, with a frame to follow, so that the next case meets the part without this
        // collider on it.
        platform::Destroy(weapon);
        h.RunFrames(1);
    }
}

TEST_F(BossPartIntakeTest, TheLaserAndTheTeslaRepeatPerSourceWhileEachTouches) {
    const int health = part().health;
    GameObject& laser = Weapon("Laser");
    h.RunFrames(1);
    EXPECT_EQ(part().health, health - 7) << "at once on contact";
    GameObject& tesla = Weapon("Tesla");
    h.RunFrames(1);
    EXPECT_EQ(part().health, health - 7 - 5);
    // A shot that hits and is switched off ends only its own contact.
    Weapon("PlayerBullet");
    h.RunFrames(2);
    EXPECT_EQ(part().health, health - 7 - 5 - 40);

    // Every 0.1 s of game time (7 frames of 1/64 s) each source hurts again.
    h.RunFrames(4);
    EXPECT_EQ(part().health, health - 2 * 7 - 5 - 40);
    h.RunFrames(1);
    EXPECT_EQ(part().health, health - 2 * 7 - 2 * 5 - 40);

    // The laser is switched off: the tesla goes on alone.
    laser.SetActive(false);
    const int afterLaser = part().health;
    // 14 frames are about 0.22 s, room for two repeats of the tesla but not three.
    h.RunFrames(14);
    EXPECT_EQ(part().health, afterLaser - 2 * 5);
    tesla.SetActive(false);
    const int afterTesla = part().health;
    h.RunFrames(14);
    EXPECT_EQ(part().health, afterTesla);
}

TEST_F(BossPartIntakeTest, APartDiesOnceAndTheDeadPartNeverFeedsThePool) {
    const int health = part().health;
    const int before = pool();
    TovikPlane::bombDamage = health + 500;
    // Two bombs touch in the same frame, and each alone would kill. The second must find the part
    // dead and take nothing more from the pool.
    Weapon("Bomb");
    Weapon("Bomb");
    h.RunFrames(2);
    EXPECT_TRUE(part().dead());
    EXPECT_EQ(pool(), before - health) << "only what was left of it, once";
    EXPECT_EQ(view().currentWave, 1);
    EXPECT_FALSE(part().gameObject().activeInHierarchy());
    // Called directly, because the dead part is inactive and could not be reached by contact.
    // Neither the pool nor the wave may change.
    part().TakeDamage(1000);
    EXPECT_EQ(pool(), before - health);
    EXPECT_EQ(view().currentWave, 1);
}

}  // namespace
