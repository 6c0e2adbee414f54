#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/weapons/FireEvent.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tests/bosses/BossArena.h"

namespace {

using boss_arena::BossArenaTest;
using gw::EnemyBullet;
using gw::FireEvent;
using platform::GameObject;
using platform::Vector3;

class FireEventTest : public BossArenaTest {
protected:
    void SetUp() override {
        BossArenaTest::SetUp();
        Load();
        gw::GameManager::canMove = false;
    }

    struct Gun {
        FireEvent* relay;
        std::vector<EnemyBullet*> pool;
    };

    // A gun with its relay under `name`, and beside it a pool of `bullets`
    // that fall straight down.
    Gun AddGun(const std::string& name, int bullets, Vector3 at) {
        GameObject& holder = h.world().Create(name);
        holder.transform().SetPosition(at);
        GameObject& gun = h.world().Create("Gun", &holder.transform());
        Gun made{&gun.AddComponent<FireEvent>(), {}};
        if (bullets < 0) return made;
        GameObject& pool = h.world().Create(FireEvent::kBulletPool, &holder.transform());
        for (int i = 0; i < bullets; ++i) {
            GameObject& bullet = h.world().Create("EnemyBullet" + std::to_string(i), &pool.transform());
            bullet.AddComponent<gw::EnemyDamage>().damage = 30;
            made.pool.push_back(&bullet.AddComponent<EnemyBullet>());
        }
        h.RunFrames(1);
        return made;
    }

    // The clip's event, then the frame on which an armed bullet leaves.
    void Event(FireEvent& relay) {
        relay.gameObject().SendMessage(FireEvent::kBossGunFireBullet);
        h.RunFrames(1);
    }
};

TEST_F(FireEventTest, EachEventArmsTheNextBulletFromWhereTheGunIsNowAndSkipsOneInFlight) {
    Gun gun = AddGun("BossGunHolder", 3, {1.0f, 4.0f, 0.0f});
    EXPECT_EQ(gun.relay->BossGun.Get(), &gun.relay->gameObject());
    Event(*gun.relay);
    EXPECT_TRUE(gun.pool[0]->flying());
    EXPECT_FLOAT_EQ(gun.pool[0]->transform().position().x, 1.0f);

    // The boss has moved the gun: the next bullet leaves from its new place.
    gun.relay->gameObject().transform().parent()->SetPosition({-3.0f, 6.0f, 0.0f});
    Event(*gun.relay);
    EXPECT_TRUE(gun.pool[1]->flying());
    EXPECT_FLOAT_EQ(gun.pool[1]->transform().position().x, -3.0f);
    EXPECT_NEAR(gun.pool[1]->transform().position().y, 6.0f, 0.2f);
    Event(*gun.relay);
    EXPECT_TRUE(gun.pool[2]->flying());

    // Round again: the first is still in flight, so nothing leaves; the turn moves on.
    const Vector3 first = gun.pool[0]->transform().position();
    Event(*gun.relay);
    EXPECT_EQ(gun.relay->bulletIndex, 1);
    EXPECT_LT(gun.pool[0]->transform().position().y, first.y) << "it flies on, not sent back to the gun";
    gun.pool[0]->ResetBullet();
    gun.pool[1]->ResetBullet();
    Event(*gun.relay);  // the second's turn: back in the pool, it leaves
    EXPECT_TRUE(gun.pool[1]->flying());
    EXPECT_FALSE(gun.pool[0]->flying());
    EXPECT_EQ(gun.relay->bulletIndex, 2);
}

TEST_F(FireEventTest, TwoRelaysCycleTheirOwnPoolsAndAnIndexPastTheEndStartsOver) {
    Gun left = AddGun("LeftGunHolder", 2, {-4.0f, 5.0f, 0.0f});
    Gun right = AddGun("RightGunHolder", 3, {4.0f, 5.0f, 0.0f});
    Event(*left.relay);
    Event(*left.relay);
    Event(*right.relay);
    EXPECT_TRUE(left.pool[0]->flying() && left.pool[1]->flying());
    EXPECT_TRUE(right.pool[0]->flying());
    EXPECT_FALSE(right.pool[1]->flying());
    EXPECT_EQ(left.relay->bulletIndex, 2);
    EXPECT_EQ(right.relay->bulletIndex, 1);

    right.relay->bulletIndex = 7;  // past the end: the turn goes back to the first
    right.pool[0]->ResetBullet();
    Event(*right.relay);
    EXPECT_TRUE(right.pool[0]->flying());
    EXPECT_EQ(right.relay->bulletIndex, 1);
}

TEST_F(FireEventTest, AGunWithoutBulletsBesideItFiresNothingAndGoesOn) {
    Gun bare = AddGun("BareGunHolder", -1, {0.0f, 5.0f, 0.0f});
    Gun empty = AddGun("EmptyGunHolder", 0, {2.0f, 5.0f, 0.0f});
    h.RunFrames(1);
    Event(*bare.relay);
    Event(*empty.relay);
    Event(*empty.relay);
    EXPECT_EQ(bare.relay->bulletIndex, 0);
    EXPECT_EQ(empty.relay->bulletIndex, 0);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "BulletPool"));
}

}  // namespace
