#pragma once

// A small stage for one boss: the sound service, the camera rig, the
// interface camera with the banners and the boss display, the star bursts'
// object and a stage builder with a short strip, which makes the stage's boss
// from its real template when the scene comes up. No plane and no waves: the
// test calls the boss in and hits its parts itself.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "bosses/plane/BossPlane.h"
#include "bosses/ship/BossShip.h"
#include "bosses/tank/BossTank.h"
#include "content/Content.h"
#include "content/bosses/Bosses.h"
#include "content/sound/SoundService.h"
#include "content/stage/StageScene.h"
#include "content/stage/TerrainPiece.h"
#include "core/ProcessState.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/content/BossFight.h"
#include "tests/content/StageSceneFixture.h"

namespace boss_arena {

using stage_scene::kFrame;
inline constexpr const char* kArena = "BossArena";
inline constexpr int kArenaIndex = 40;

inline std::vector<content::TerrainPiece> ArenaStrip() {
    return {
        {.name = gw::LevelGenerator::kFirstPieceName, .kind = 0, .follows = {0, 2}, .storedTaken = true},
        {.name = "Arena1", .kind = 0, .follows = {0, 2}},
        {.name = "Arena2", .kind = 2, .follows = {0, 2}},
        {.name = "Arena3", .kind = 0, .follows = {0, 2}},
    };
}

class BossArenaTest : public stage_scene::StageSceneFixture {
public:
    static gw::LevelGenerator& builder() { return *gw::LevelGenerator::Instance(); }
    static platform::GameObject& bossObject() { return *builder().currentBoss; }
    template <class Boss>
    static Boss& boss() {
        return *bossObject().GetComponent<Boss>();
    }
    static boss_fight::BossView view() { return *boss_fight::View(builder().currentBoss.Get()); }
    static gw::GameManager& rig() { return *gw::GameManager::Instance(); }
    static float cameraY() { return platform::Camera::main()->transform().position().y; }

protected:
    void SetUp() override {
        StageSceneFixture::SetUp();
        h.engine().scenes().Add(kArena, kArenaIndex, [this](platform::World& w) {
            content::BuildSoundService(w);
            content::BuildCameraRig(w);
            content::BuildBossBanners(w, content::BuildGuiCamera(w).transform());
            content::BuildBossStars(w);
            content::BuildLevelGenerator(w, gw::MoveBg::stage::woods, strip);
        });
    }
    // The arena at `stage`, its boss made from the template of `level`.
    gw::LevelGenerator& Load(int stage = 1, int level = 1) {
        gw::LevelGenerator::currentStage = stage;
        gw::LevelGenerator::currentBossPlaneLevel = level;
        gw::LevelGenerator::currentBossShipLevel = level;
        gw::LevelGenerator::currentBossTankLevel = level;
        EXPECT_TRUE(h.LoadScene(kArena));
        h.RunFrames(1);
        // Play is on: the rig climbs at its speed.
        gw::GameManager::canMove = true;
        return *gw::LevelGenerator::Instance();
    }

    // Called in, the scroll at the boss's speed, placed and riding.
    void Arrive() {
        rig().speed = view().bgMovingSpeed;
        builder().CallBoss();
        ASSERT_TRUE(h.RunUntil([] { return view().arrived; }, 3.0f));
    }

    // Arrived, and its arrival clip has opened fire.
    void OpenFire() {
        Arrive();
        ASSERT_TRUE(h.RunUntil([] { return view().openWave == 1; }, 10.0f));
    }

    // Kills every part that can be hit now, all in one frame.
    static int KillOpenParts() { return boss_fight::KillHittableParts(bossObject()); }

    // Kills the waves one after the other until the boss goes down.
    bool BeatTheBoss() { return boss_fight::BeatTheBoss(h, builder(), 20.0f); }

    std::vector<content::TerrainPiece> strip = ArenaStrip();
};

}  // namespace boss_arena
