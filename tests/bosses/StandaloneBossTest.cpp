/*
 * Plays the single-body boss through its summons, its hits and its death. The fixture registers
 * and loads a small scene, and the cases drive the boss by a message or by laying tagged trigger
 * boxes over it. What happened is read from the boss's health, the scale of its bar, renderers
 * under the boss and the camera, and the state of GameManager and LevelGenerator. Contacts and
 * timers take effect only as frames pass, so a shot is placed first, then frames are run, then the
 * result is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "bosses/Boss.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/Bosses.h"
#include "core/effects/OffsetTexture.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "tests/bosses/BossArena.h"

// The single-body boss in a scene of its own, since no stage uses it: the
// arena's rig, banners and strip, and the boss with its notices and warp zone.

namespace {

using platform::GameObject;

constexpr const char* kScene = "StandaloneBossArena";
constexpr int kSceneIndex = 41;

class StandaloneBossTest : public boss_arena::BossArenaTest {
protected:
    void SetUp() override {
        BossArenaTest::SetUp();
        // The scene has to be registered before LoadScene can find it by name. The lambda captures
        // this because the level generator is built from the fixture's own strip.
        h.engine().scenes().Add(kScene, kSceneIndex, [this](platform::World& w) {
            content::BuildSoundService(w);
            content::BuildCameraRig(w);
            content::BuildBossBanners(w, content::BuildGuiCamera(w).transform());
            content::BuildLevelGenerator(w, gw::MoveBg::stage::woods, strip);
            content::BuildStandaloneBoss(w);
        });
        // currentStage is static and outlives a test, so it is set before each load; the death
        // case relies on it when it expects stage 2 afterwards.
        gw::LevelGenerator::currentStage = 1;
        ASSERT_TRUE(h.LoadScene(kScene));
        h.RunFrames(1);
    }

    static gw::Boss& standalone() { return *GameObject::Find("Boss")->GetComponent<gw::Boss>(); }
    static bool RendererOn(const std::string& path) {
        return GameObject::Find(path)->GetComponent<platform::Renderer>()->enabled();
    }
    // A shot of `tag` laid over the boss; it touches on the next frame.
    GameObject& Shot(const char* tag) {
        GameObject& shot = h.world().Create(std::string(tag) + "Shot");
        shot.tag = platform::Name{tag};
        // Shots share one layer and one size, so the tag alone decides whether the boss takes a
        // hit.
        shot.layer = content::LayerIndex(content::kLayerPlayerShot);
        shot.transform().SetPosition(GameObject::Find("Boss")->transform().position());
        content::AddBoxTrigger(shot, {0.4f, 0.4f});
        return shot;
    }
    static float BarScale() { return GameObject::Find("Boss/HealthBar")->transform().localScale().x; }
};

TEST_F(StandaloneBossTest, ItIsSummonedWithTheBannerThenShowsItselfAndEasesTheScroll) {
    // Starting above 3 gives the easing a way to go: from 4.0 at 0.2 a frame it takes five frames.
    gw::GameManager::Instance()->speed = 4.0f;
    GameObject::Find("Boss")->SendMessage(gw::Boss::kSummonBoss);
    EXPECT_TRUE(RendererOn("BossTime"));
    h.Run(1.55f);
    EXPECT_FALSE(RendererOn("BossTime"));
    platform::Transform& camera = platform::Camera::main()->transform();
    EXPECT_FALSE(camera.Find("BossMolvar")->gameObject().activeSelf());
    // This makes 2.25 seconds since the summons, so the boss's notice has to appear between 1.55
    // and 2.25 seconds.
    h.Run(0.7f);
    EXPECT_TRUE(camera.Find("BossMolvar")->gameObject().activeSelf());
    // 0.2 a frame down to its 3, landing on it exactly.
    ASSERT_TRUE(h.RunUntil([] { return gw::GameManager::Instance()->speed == 3.0f; }, 1.0f));
    // An easing that did not stop at its target would be at 2.4 after three more frames.
    h.RunFrames(3);
    EXPECT_EQ(gw::GameManager::Instance()->speed, 3.0f);
}

TEST_F(StandaloneBossTest, OnlyMainGunShotsHurtItAndItDiesOnTheEightyFirst) {
    gw::GameManager::Instance()->EnterBossTime();
    for (const char* tag : {"WingBullet", "SideBullet", "Blades", "Bomb", "Shield", "Laser"}) {
        GameObject& shot = Shot(tag);
        // The contact comes on the frame after the shot is placed, so two frames leave time for
        // its effect. A shot still active was not used up by the boss.
        h.RunFrames(2);
        EXPECT_TRUE(shot.activeSelf()) << tag;
        // Removed so that it does not lie over the boss while the next tag is tried.
        platform::Destroy(shot);
    }
    EXPECT_EQ(standalone().health, 400);
    // Each hit takes 5, so 80 of them use up exactly the 400, and each shot is switched off as it
    // lands.
    for (int hit = 1; hit <= 80; ++hit) {
        GameObject& shot = Shot("PlayerBullet");
        h.RunFrames(2);
        ASSERT_FALSE(shot.activeSelf()) << "hit " << hit;
    }
    // Reaching zero does not bring the boss down; it falls to the next hit taken with nothing
    // left.
    EXPECT_EQ(standalone().health, 0);
    EXPECT_NEAR(BarScale(), 0.0f, 1e-5f);
    EXPECT_TRUE(GameObject::Find("Boss")->activeSelf()) << "it survives the 80th";

    GameObject& last = Shot("PlayerBullet");
    h.RunFrames(2);
    EXPECT_TRUE(last.activeSelf()) << "the finishing shot flies on";
    GameObject* boss = nullptr;
    // Walks the roots by name because the boss is expected to be inactive by now, and it must
    // still be found to check that.
    for (GameObject* root : h.world().roots()) boss = root->name == "Boss" ? root : boss;
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->activeSelf());
    platform::Transform& camera = platform::Camera::main()->transform();
    EXPECT_TRUE(camera.Find("Splendid")->gameObject().GetComponent<platform::Renderer>()->enabled());
    platform::Transform* warp = camera.Find("WarpZone");
    ASSERT_NE(warp, nullptr) << "the warp zone hangs from the camera";
    EXPECT_TRUE(warp->gameObject().GetComponent<platform::Renderer>()->enabled());
    EXPECT_TRUE(warp->gameObject().GetComponent<gw::OffsetTexture>()->enabled());
    EXPECT_FALSE(gw::GameManager::Instance()->bossTime);

    // A second later the notice goes and the stage change begins, with no stage clear.
    h.Run(1.05f);
    EXPECT_FALSE(camera.Find("Splendid")->gameObject().GetComponent<platform::Renderer>()->enabled());
    // Counted before the wait, so that only a load made after this point ends it.
    const std::size_t loads = h.engine().sceneLoads().size();
    ASSERT_TRUE(h.RunUntil([this, loads] { return h.engine().sceneLoads().size() > loads; }, 10.0f));
    EXPECT_EQ(gw::LevelGenerator::currentStage, 2);
    EXPECT_FALSE(h.prefs().HasKey(gw::kMaxStageKey));
}

TEST_F(StandaloneBossTest, EveryHitTakesItsShareOffTheBar) {
    for (int hit = 1; hit <= 39; ++hit) {
        Shot("PlayerBullet");
        h.RunFrames(2);
    }
    // After 39 hits the health is 205. The pause lets their flash go out, so the BossHit seen
    // below belongs to the 40th hit, which leaves 200 of 400 and half a bar.
    h.Run(0.2f);
    Shot("PlayerBullet");
    h.RunFrames(2);
    EXPECT_EQ(standalone().health, 200);
    EXPECT_NEAR(BarScale(), 0.5f, 1e-5f);
    EXPECT_TRUE(GameObject::Find("Boss/BossHit")->GetComponent<platform::Renderer>()->enabled());
    h.Run(0.2f);
    EXPECT_FALSE(GameObject::Find("Boss/BossHit")->GetComponent<platform::Renderer>()->enabled());
}

}  // namespace
