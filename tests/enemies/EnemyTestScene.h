#pragma once

#include <functional>
#include <string>
#include <utility>

#include "content/Layers.h"
#include "content/pickups/Pickups.h"
#include "content/sound/SoundService.h"
#include "core/ProcessState.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDamage.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace enemy_test {

// The stage scenes' view: 12.8 units each way up and down, 7.2 sideways.
inline constexpr float kCameraDepth = -50.0f;
inline constexpr float kViewHalfHeight = 12.8f;
inline constexpr const char* kSceneName = "EnemyTestScene";

// A harness with the game's layers and pick-up templates, 1/64 s frames (sums
// of frame times are exact) and one scene whose content each test gives.
class EnemyHarness {
public:
    EnemyHarness() {
        gw::ResetProcessState();
        content::RegisterLayers(h.engine());
        content::RegisterPickups(h.engine());
        h.SetFrameTime(1.0f / 64.0f);
        h.engine().scenes().Add(kSceneName, 1, [this](platform::World& w) {
            BuildCamera(w);
            if (build) build(w);
        });
    }

    void Load(std::function<void(platform::World&)> content) {
        build = std::move(content);
        h.LoadScene(kSceneName);
    }

    static platform::GameObject& BuildCamera(platform::World& w) {
        platform::GameObject& camera = w.Create("Main Camera");
        camera.tag = platform::Name("MainCamera");
        camera.transform().SetLocalPosition({0.0f, 0.0f, kCameraDepth});
        camera.AddComponent<platform::Camera>().orthographicSize = kViewHalfHeight;
        return camera;
    }

    // A shared pool of `size` straight bullets, parked out of view.
    static platform::GameObject& BuildPool(platform::World& w, int size, bool straight = true) {
        platform::GameObject& pool = w.Create("EnemyBulletPool");
        pool.transform().SetLocalPosition({-700.0f, 0.0f, -15.0f});
        for (int i = 0; i < size; ++i) {
            platform::GameObject& bullet = w.Create("EnemyBullet", &pool.transform());
            bullet.layer = content::LayerIndex(content::kLayerEnemyBullet);
            bullet.AddComponent<platform::SpriteRenderer>().SetLocalSize({0.5f, 0.5f});
            bullet.AddComponent<platform::BoxCollider2D>().SetSize({0.5f, 0.5f});
            auto& shot = bullet.AddComponent<gw::EnemyBullet>();
            shot.speed = 12;
            shot.FireStraight = straight;
            bullet.AddComponent<gw::EnemyDamage>();
        }
        return pool;
    }

    platform::Harness h;
    std::function<void(platform::World&)> build;
};

}  // namespace enemy_test
