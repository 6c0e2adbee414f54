#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/stage/StageScene.h"
#include "core/ProcessState.h"
#include "core/pickups/StarDestroyer.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemySpawn.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/World.h"

namespace {

using gw::Enemy;
using gw::EnemyBullet;
using gw::TovikPlane;
using platform::GameObject;
using platform::Harness;
using platform::Log;
using platform::Ref;

constexpr int kStageOne = 1;
constexpr float kFrameTime = 1.0f / 60.0f;
// Game seconds an unsteered plane lasts at most; about one minute with this seed.
constexpr float kFlightLimit = 180.0f;

// Stands in on the canvas for the keep-playing offer, which the plane asks
// for by name there.
class KeepPlayingOffer : public platform::Behaviour {
public:
    int shown = 0;

    static void Methods(platform::MethodTable<KeepPlayingOffer>& table) {
        table.Add(gw::PopUpHandler::kShowKeepPlayingScreen, &KeepPlayingOffer::Show);
    }
    void Show() { ++shown; }
};

// Everything of the run that the test watches, gathered once a frame from the
// whole scene: it learns of each wave, enemy, bullet and pick-up when it
// first appears and follows it by reference from then on.
class RunWatch {
public:
    void Sample(platform::World& world) {
        std::vector<Enemy*> enemies;
        std::vector<EnemyBullet*> bullets;
        std::vector<gw::StarDestroyer*> stars;
        std::vector<platform::Collider2D*> colliders;
        for (GameObject* root : world.roots()) {
            if (root->GetComponent<gw::EnemySpawn>() != nullptr && waveKeys_.insert(root->id().key()).second) ++waves;
            root->GetComponentsInChildren(enemies, true);
            root->GetComponentsInChildren(bullets, true);
            root->GetComponentsInChildren(stars, true);
            if (gw::PowerUpFromName(root->name) != 0 && powerUpKeys_.insert(root->id().key()).second) {
                if (auto* collider = root->GetComponent<platform::Collider2D>()) powerUps_.push_back({collider, true});
            }
        }
        for (Enemy* enemy : enemies) {
            if (!enemyKeys_.insert(enemy->gameObject().id().key()).second) continue;
            const bool inWave = WaveOf(*enemy) != nullptr;
            wavesMembers += inWave ? 1 : 0;
            enemies_.push_back({enemy, inWave, inWave ? OffsetInWave(*enemy) : platform::Vector3{}});
        }
        for (gw::StarDestroyer* star : stars) {
            if (starKeys_.insert(star->gameObject().id().key()).second) ++starsDropped;
        }
        for (EnemyBullet* bullet : bullets) {
            bool& wasFlying = bulletFlying_[bullet->gameObject().id().key()];
            if (bullet->flying() && !wasFlying) ++shotsFired;
            wasFlying = bullet->flying();
        }

        for (Watched& watched : enemies_) {
            Enemy* enemy = watched.enemy.Get();
            if (enemy == nullptr) continue;
            if (enemy->isDead() && deadKeys_.insert(enemy->gameObject().id().key()).second) ++enemiesDead;
            if (!watched.inWave) continue;
            const platform::Vector3 offset = OffsetInWave(*enemy);
            const float dx = offset.x - watched.firstOffset.x;
            const float dy = offset.y - watched.firstOffset.y;
            farthestFlight = std::max(farthestFlight, std::sqrt(dx * dx + dy * dy));
        }
        powerUpsDropped = static_cast<int>(powerUps_.size());
        for (PowerUp& powerUp : powerUps_) {
            // The plane switches a power-up's collider off as it takes it.
            if (powerUp.collider && powerUp.enabled && !powerUp.collider->enabled()) ++powerUpsCollected;
            powerUp.enabled = powerUp.collider && powerUp.collider->enabled();
        }
    }

    int waves = 0;
    int wavesMembers = 0;
    float farthestFlight = 0.0f;  // of a wave member from where it first stood in its wave
    int enemiesDead = 0;
    int shotsFired = 0;
    int starsDropped = 0;
    int powerUpsDropped = 0;
    int powerUpsCollected = 0;

private:
    struct Watched {
        Ref<Enemy> enemy;
        bool inWave = false;
        platform::Vector3 firstOffset{};
    };
    struct PowerUp {
        Ref<platform::Collider2D> collider;
        bool enabled = true;
    };
    static const platform::Transform* WaveOf(const Enemy& enemy) {
        const platform::Transform* root = &enemy.transform();
        while (root->parent() != nullptr) root = root->parent();
        return root->gameObject().GetComponent<gw::EnemySpawn>() != nullptr ? root : nullptr;
    }
    // The wave rides with the view; its members' paths are what move them in it.
    static platform::Vector3 OffsetInWave(const Enemy& enemy) {
        const platform::Transform* wave = WaveOf(enemy);
        const platform::Vector3 at = enemy.transform().position();
        if (wave == nullptr) return at;
        const platform::Vector3 origin = wave->position();
        return {at.x - origin.x, at.y - origin.y, at.z - origin.z};
    }

    std::set<std::uint64_t> waveKeys_, enemyKeys_, deadKeys_, starKeys_, powerUpKeys_;
    std::vector<Watched> enemies_;
    std::vector<PowerUp> powerUps_;
    std::map<std::uint64_t, bool> bulletFlying_;
};

class EnemyWavesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::ResetProcessState();
        Log::SetEcho(false);
        Log::Clear();
        h.SetFrameTime(kFrameTime);
        h.SetSeed(12);
        content::RegisterAll(h.engine());
    }
    void TearDown() override { Log::SetEcho(true); }

    Harness h;
};

// A first flight on stage 1 with hands off after the start: the strip scrolls
// under the rig, the wave points load waves whose goblins fly their paths and
// fire, the plane's guns (always firing once play has started) shoot them
// down, their stars and a power-up fall onto the plane, and in the end the
// enemy fire brings the plane down and the keep-playing offer is asked for.
TEST_F(EnemyWavesEndToEndTest, AHandsOffFlightFightsTheWavesUntilThePlaneIsShotDown) {
    gw::LevelGenerator::checkpoint = true;  // a run from the map: the start circle is up
    ASSERT_TRUE(h.LoadScene(kStageOne));
    h.RunFrames(1);
    GameObject* canvas = GameObject::Find(gw::PopUpHandler::kCanvas);
    ASSERT_NE(canvas, nullptr);
    const KeepPlayingOffer& offer = canvas->AddComponent<KeepPlayingOffer>();
    gw::PlaneManager* controller = gw::PlaneManager::Instance();
    ASSERT_NE(controller, nullptr);
    GameObject* circle = GameObject::Find(gw::PlaneManager::kStartCircle);
    ASSERT_NE(circle, nullptr);
    const auto* gui = GameObject::Find(content::kGuiCameraObject)->GetComponent<platform::Camera>();
    const platform::Vector3 tap = gui->WorldToScreenPoint(circle->transform().position());
    h.Tap(tap.x, tap.y);
    ASSERT_TRUE(controller->playStarted());
    ASSERT_TRUE(gw::GameManager::canMove);

    const int fullHealth = TovikPlane::health;
    ASSERT_GT(fullHealth, 0);
    RunWatch watch;
    int lowestHealth = fullHealth;
    const bool shotDown = h.RunUntil(
        [&] {
            watch.Sample(h.world());
            lowestHealth = std::min(lowestHealth, TovikPlane::health);
            return offer.shown > 0;
        },
        kFlightLimit);
    ASSERT_TRUE(shotDown) << "still flying after " << kFlightLimit << " s with health " << TovikPlane::health;

    // Waves came at the wave points and their goblins left their places in them.
    EXPECT_GE(watch.waves, 5);
    EXPECT_GE(watch.wavesMembers, 10);
    EXPECT_GT(watch.farthestFlight, 4.0f) << "no goblin flew its path";
    // They fired from the pools and hit the plane.
    EXPECT_GE(watch.shotsFired, 20);
    EXPECT_LT(lowestHealth, fullHealth);
    // The plane's guns brought them down, each kill scoring 25 on stage 1.
    EXPECT_GT(controller->shotsFired(), 0);
    EXPECT_GE(watch.enemiesDead, 8);
    EXPECT_GE(TovikPlane::score, Enemy::kScorePerStage * kStageOne * watch.enemiesDead);
    // The kills scattered stars and a power-up, and the plane took some of each.
    EXPECT_GT(watch.starsDropped, 0);
    EXPECT_GT(TovikPlane::stars, 0);
    EXPECT_LE(TovikPlane::stars, 2 * watch.starsDropped);
    EXPECT_GE(watch.powerUpsDropped, 1);
    EXPECT_GE(watch.powerUpsCollected, 1);
    // Shot down once, unshielded: the first destruction makes the offer.
    const TovikPlane* plane = TovikPlane::Instance();
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(plane->shieldActive);
    EXPECT_TRUE(plane->isDown());
    EXPECT_EQ(TovikPlane::numberOfKills, 1);
    EXPECT_EQ(offer.shown, 1);
    EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0u);
}

}  // namespace
