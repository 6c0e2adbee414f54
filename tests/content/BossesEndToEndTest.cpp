#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tests/content/BossFight.h"
#include "tests/core/PlaneStage.h"

// A whole run on the real stage scenes through the first three stages: the
// plane, the ship and the tank by the stage modulo 3, each fought part by part
// and each handing the run on to the next stage.

namespace {

using gw::BossKind;
using gw::GameManager;
using gw::LevelGenerator;
using gw::TovikPlane;
using plane_stage::PlaneStageTest;

constexpr unsigned kSeed = 20261227;
constexpr int kToughPlane = 1'000'000'000;
constexpr float kFastScroll = 16.0f;

struct StageBoss {
    int stage;
    BossKind kind;
    const char* boss;
};

class BossesEndToEndTest : public PlaneStageTest {
protected:
    static std::optional<boss_fight::BossView> Boss() {
        return boss_fight::View(LevelGenerator::Instance()->currentBoss.Get());
    }
};

TEST_F(BossesEndToEndTest, ARunMeetsThePlaneTheShipAndTheTankAndEachComesBackALevelUp) {
    h.SetSeed(kSeed);
    Load();
    StartPlay();
    h.Press(540.0f, 300.0f);  // the finger stays down: no slow time on the way

    const std::array stages{StageBoss{1, BossKind::Plane, "BossPlaneHOLDER1(Clone)"},
                            StageBoss{2, BossKind::Ship, "BossShipHOLDER1(Clone)"},
                            StageBoss{3, BossKind::Tank, "BossTankHOLDER1(Clone)"}};
    for (const StageBoss& s : stages) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        ASSERT_EQ(LevelGenerator::currentStage, s.stage);
        LevelGenerator& builder = *LevelGenerator::Instance();
        ASSERT_TRUE(builder.currentBoss);
        EXPECT_EQ(builder.currentBoss->name, s.boss);
        EXPECT_EQ(LevelGenerator::BossLevel(s.kind), 2) << "raised for its next appearance";
        TovikPlane::health = TovikPlane::healthStart = kToughPlane;
        GameManager::Instance()->speed = kFastScroll;

        ASSERT_TRUE(h.RunUntil([&builder] { return builder.bossSummoned(); }, 120.0f));
        ASSERT_TRUE(h.RunUntil([] { return Boss()->arrived; }, 30.0f));
        EXPECT_FLOAT_EQ(GameManager::Instance()->speed, Boss()->bgMovingSpeed);
        // Wave after wave, every part that can be hit is hit from the test.
        ASSERT_TRUE(h.RunUntil(
            [&builder] {
                boss_fight::KillHittableParts(*builder.currentBoss);
                return Boss()->dying;
            },
            30.0f));
        EXPECT_EQ(Boss()->health, 0);
        EXPECT_TRUE(TovikPlane::Instance()->invincible);
        // The back key is ignored from now on; after the plane it stays at the
        // quit confirmation into the next stage.
        EXPECT_TRUE(gw::PopUpHandler::Instance()->bossDestroyed);
        EXPECT_EQ(gw::PopUpHandler::popupType,
                  s.kind == BossKind::Plane ? gw::PopupType::QuitConfirmation : gw::PopupType::Play);
        EXPECT_EQ(gw::PlaneManager::Instance()->dontSlowTime, gw::SlowTime::NotThisStage);
        ASSERT_TRUE(h.RunUntil([&builder] { return builder.stageCleared; }, 15.0f));
        const std::size_t loads = h.engine().sceneLoads().size();
        ASSERT_TRUE(h.RunUntil([this, loads] { return h.engine().sceneLoads().size() > loads; }, 10.0f));
        h.RunFrames(1);
        EXPECT_EQ(LevelGenerator::currentStage, s.stage + 1);
    }

    // Stage 4 meets the plane again, a level up, and raises it to the top.
    LevelGenerator& fourth = *LevelGenerator::Instance();
    ASSERT_TRUE(fourth.currentBoss);
    EXPECT_EQ(fourth.currentBoss->name, "BossPlaneHOLDER2(Clone)");
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 3);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, 2);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 2);
    EXPECT_GT(TovikPlane::score, 200 + 400 + 600);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

}  // namespace
