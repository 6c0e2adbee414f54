/*
 * Checks that the enemy content has the shape the game rules expect. The first test walks the
 * template table on its own. The others share a fixture that registers layers and enemies on a
 * harness, then load templates or build a small scene and inspect the resulting objects. Names,
 * tags and layers are compared with the constants or table fields they come from, so a change on
 * one side alone makes a test fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "content/Layers.h"
#include "content/enemies/Enemies.h"
#include "content/enemies/EnemyTable.h"
#include "core/ProcessState.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "enemies/EnemyHealthTables.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace {

using content::EnemyTemplate;
using content::EnemyType;
using gw::Enemy;
using platform::GameObject;

// Takes the count from the length of the kind's bonus table, so a sub-kind added there needs a
// template as well. A kind missing from the switch gives 0, and the range check in the table test
// then fails for every entry of that kind.
std::size_t SubKindCount(EnemyType type) {
    switch (type) {
        case EnemyType::AirBasic: return gw::kAirBasicBonus.size();
        case EnemyType::AirIntermediate: return gw::kAirIntermediateBonus.size();
        case EnemyType::AirAdvanced: return gw::kAirAdvancedBonus.size();
        case EnemyType::GroundAndWaterStatic: return gw::kGroundAndWaterStaticBonus.size();
        case EnemyType::GroundAndWaterMobile: return gw::kGroundAndWaterMobileBonus.size();
    }
    return 0;
}

// Uniqueness, range and total together prove full coverage: when no pair repeats and each sub-kind
// lies below its kind's count, an equal number of pairs leaves no gap.
TEST(EnemyTable, HoldsEveryKindAndSubKindOnceUnderItsOwnName) {
    std::set<std::pair<int, int>> kinds;
    std::set<std::string_view> names;
    for (const EnemyTemplate& entry : content::kEnemyTemplates) {
        EXPECT_TRUE(kinds.insert({static_cast<int>(entry.type), entry.subKind}).second) << entry.name;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // The cast turns a negative sub-kind into a huge value, so this one comparison rejects
        // both ends of the range.
        EXPECT_LT(static_cast<std::size_t>(entry.subKind), SubKindCount(entry.type)) << entry.name;
        // Compares addresses, not contents: the lookup must return this very row, and the loop
        // variable must stay a reference.
        EXPECT_EQ(content::FindEnemyTemplate(entry.type, entry.subKind), &entry);
    }
    std::size_t all = 0;
    for (EnemyType type : {EnemyType::AirBasic, EnemyType::AirIntermediate, EnemyType::AirAdvanced,
                           EnemyType::GroundAndWaterStatic, EnemyType::GroundAndWaterMobile}) {
        all += SubKindCount(type);
    }
    EXPECT_EQ(kinds.size(), all);
    EXPECT_EQ(content::FindEnemyTemplate(EnemyType::AirAdvanced, 11), nullptr);
}

class EnemyContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State kept for the whole process outlives a test, so it is reset before anything is
        // registered. The harness is a member and is therefore already built by now.
        gw::ResetProcessState();
        content::RegisterLayers(h.engine());
        content::RegisterEnemies(h.engine());
    }

    platform::Harness h;
};

// A failed ASSERT leaves the whole test, so templates after the failing one go unchecked; the
// trace names the one it stopped at.
TEST_F(EnemyContentTest, EveryTemplateCarriesTheLayoutTheRulesReachFor) {
    for (const EnemyTemplate& entry : content::kEnemyTemplates) {
        SCOPED_TRACE(std::string(entry.name));
        const platform::Ref<GameObject> holder =
            platform::Resources::Load(std::string(content::kEnemyTemplateFolder) + std::string(entry.name));
        ASSERT_TRUE(holder);
        // The loaded object is only a holder. The enemy itself is its single child, and the count
        // is asserted first so that GetChild(0) has something to return.
        ASSERT_EQ(holder->transform().childCount(), 1);
        const GameObject& object = holder->transform().GetChild(0).gameObject();
        EXPECT_EQ(object.name, entry.name);
        EXPECT_EQ(object.tag, platform::Name(gw::kTagEnemy));
        EXPECT_EQ(object.layer, content::LayerIndex(content::kLayerEnemyPlane));

        const auto* enemy = object.GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->TypeOfEnemy, entry.type);
        EXPECT_EQ(enemy->SubKind(), entry.subKind);
        EXPECT_EQ(enemy->HasGun, entry.hasGun);
        EXPECT_NE(object.GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(object.GetComponent<platform::CircleCollider2D>(), nullptr);

        // The order a wave's recolouring relies on: the hit look is the second child.
        ASSERT_EQ(object.transform().childCount(), 2);
        EXPECT_EQ(object.transform().GetChild(0).gameObject().name, Enemy::kGunlessPoolChild);
        const GameObject& hit = object.transform().GetChild(1).gameObject();
        EXPECT_EQ(hit.name, Enemy::kHitChild);
        ASSERT_NE(hit.GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_FALSE(hit.GetComponent<platform::SpriteRenderer>()->enabled());

        // The animation sits on the holder, not on the enemy, so it is looked up one level above
        // the other components.
        const auto* animation = holder->GetComponent<platform::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_NE(animation->GetState(platform::Name(Enemy::kDeathClip)), nullptr);
    }
}

TEST_F(EnemyContentTest, TheSharedPoolHasBulletsThatCarryDamageOnTheEnemyShotLayer) {
    platform::Ref<GameObject> pool;
    // The builder writes to a local through a reference capture, so this scene may be loaded only
    // while the test body is running.
    h.engine().scenes().Add("Pool", 1, [&](platform::World& w) { pool = &content::BuildEnemyBulletPool(w); });
    h.LoadScene("Pool");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->name, Enemy::kBulletPoolObject);
    ASSERT_EQ(pool->transform().childCount(), content::kEnemyScene.bulletPoolSize);
    int aimed = 0;
    for (platform::Transform* child : pool->transform().children()) {
        const GameObject& bullet = child->gameObject();
        EXPECT_EQ(bullet.layer, content::LayerIndex(content::kLayerEnemyBullet));
        const auto* shot = bullet.GetComponent<gw::EnemyBullet>();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->available);
        aimed += shot->FireStraight ? 0 : 1;
        EXPECT_NE(bullet.GetComponent<gw::EnemyDamage>(), nullptr);
        EXPECT_NE(bullet.GetComponent<platform::CircleCollider2D>(), nullptr);
    }
    // Whole-number division: a pool of 10 with every 4th shot aimed would have to hold exactly 2
    // aimed ones.
    EXPECT_EQ(aimed, content::kEnemyScene.bulletPoolSize / content::kEnemyScene.aimedEvery);
    // Parked at the depth of the plane's aim point, so aimed shots stay flat.
    EXPECT_EQ(pool->transform().position().z, gw::EnemyBullet::kAimDepthOffset);
}

TEST_F(EnemyContentTest, TheSpriteCarriersAreFoundByTheirSceneNames) {
    h.engine().scenes().Add("Carriers", 1, [](platform::World& w) { content::BuildEnemySpriteCarriers(w); });
    h.LoadScene("Carriers");
    // The braced list compiles only while all four sets have the same type, so they must keep
    // equal lengths if they are arrays. Each name serves twice, as the object's name and as its
    // sprite's.
    for (const auto* set : {&gw::kBlueSprites, &gw::kYellowSprites, &gw::kOrangeSprites, &gw::kHitSprites}) {
        for (const char* name : *set) {
            const GameObject* carrier = GameObject::Find(name);
            ASSERT_NE(carrier, nullptr) << name;
            const auto* renderer = carrier->GetComponent<platform::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->sprite, name);
        }
    }
}

}  // namespace
