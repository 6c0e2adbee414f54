#include <gtest/gtest.h>

#include <string>

#include "content/Layers.h"
#include "content/enemies/Enemies.h"
#include "content/enemies/EnemyTable.h"
#include "content/pickups/PickupTable.h"
#include "content/pickups/Pickups.h"
#include "content/stage/StageScene.h"
#include "content/waves/WaveTable.h"
#include "content/waves/Waves.h"
#include "core/plane/PlaneManager.h"
#include "core/weapons/Laser2D.h"
#include "enemies/Enemy.h"
#include "enemies/SetEnemyWave.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/World.h"
#include "tests/core/PlaneStage.h"

// The laser burns the first thing straight above the plane: what the scenes
// put in its way that is never a target (stars, power-ups, the wave points,
// the ground groups' activators, the rig's bars) does not stop it.

namespace {

using gw::PlaneManager;
using platform::GameObject;
using platform::Transform;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

class LaserTargetsTest : public PlaneStageTest {
protected:
    void SetUp() override {
        PlaneStageTest::SetUp();
        StageSetup setup;
        setup.levels.laserLvl = 1;
        Load(setup);
        StartPlay();
        beam_ = plane().weaponLaser->GetComponentInChildren<gw::Laser2D>(true);
        ASSERT_NE(beam_, nullptr);
        // A column on the rig, straight above the beam, that rides with the plane.
        GameObject& rig = Find(content::kCameraRigObject);
        column_ = &h.world().Create("Column", &rig.transform());
        const platform::Vector3 beam = plane().weaponLaser->transform().position();
        column_->transform().SetPosition({beam.x, rig.transform().position().y, 0.0f});
    }

    GameObject& At(const std::string& name, float y) {
        GameObject& object = h.world().Create(name, &column_->transform());
        object.transform().SetLocalPosition({0.0f, y, 0.0f});
        return object;
    }

    // The guns stop for the laser; their last shots fly off first.
    void FireLaser() {
        plane().StartLaser();
        h.Run(1.0f);
        ASSERT_TRUE(beam_->isActiveAndEnabled());
    }

    gw::Laser2D* beam_ = nullptr;
    GameObject* column_ = nullptr;
};

TEST_F(LaserTargetsTest, TheRayPassesWhatIsNeverATargetAndBurnsTheEnemyBehindIt) {
    // From the plane up: a star, a power-up, a wave point, a ground group's
    // activator (its members switched off), then an enemy.
    content::BuildPickup(At("StarRoot", -3.0f), content::kPickupTemplates[0]);
    content::BuildPickup(At("PowerUpRoot", -1.5f), content::kPickupTemplates[1]);
    content::BuildWavePoint(h.world(), column_->transform(), 0.0f, 0.0f);
    content::BuildGroundGroup(h.world(), column_->transform(), content::GroundGroupKind::Land, 0.0f, 1.5f);
    const content::EnemyTemplate* quiet = nullptr;
    for (const content::EnemyTemplate& entry : content::kEnemyTemplates) {
        if (!entry.hasGun) {
            quiet = &entry;
            break;
        }
    }
    ASSERT_NE(quiet, nullptr);
    gw::Enemy& enemy = content::BuildEnemy(h.world(), At("EnemyHolder", 6.0f).transform(), *quiet);
    h.RunFrames(1);
    enemy.health = 1'000'000;

    // Everything in the way is on the layer rays pass through.
    std::vector<platform::Collider2D*> inTheWay;
    column_->GetComponentsInChildren(inTheWay);
    int passed = 0;
    for (const platform::Collider2D* collider : inTheWay) {
        if (&collider->gameObject() == &enemy.gameObject()) continue;
        EXPECT_EQ(collider->gameObject().layer, platform::kIgnoreRaycastLayer) << collider->gameObject().name;
        ++passed;
    }
    EXPECT_GE(passed, 4);

    FireLaser();
    EXPECT_EQ(beam_->touching(), &enemy.gameObject());
    EXPECT_LT(enemy.health, 1'000'000);
}

TEST_F(LaserTargetsTest, WithNothingAboveTheRayRestsOnNothingThoughTheSpawnBarIsInReach) {
    const GameObject* spawn = GameObject::FindWithTag(gw::kTagSpawn);
    ASSERT_NE(spawn, nullptr);
    EXPECT_LT(spawn->transform().position().y, plane().boundUp + gw::Laser2D::kReachAboveBounds);
    FireLaser();
    EXPECT_EQ(beam_->touching(), nullptr);
}

}  // namespace
