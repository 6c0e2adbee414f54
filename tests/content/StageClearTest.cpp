#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "tests/content/BossFight.h"
#include "tests/content/StageSceneFixture.h"

namespace {

using gw::GameManager;
using gw::LevelGenerator;
using gw::PlaneManager;
using gw::TovikPlane;
using platform::GameObject;
using platform::Log;

// A plane that the waves cannot bring down, so the run reaches its boss.
constexpr int kToughPlane = 1'000'000'000;
constexpr float kFastScroll = 16.0f;

class StageClearTest : public stage_scene::StageSceneFixture {
protected:
    // Stage 1 of a run with play allowed at once, the strip scrolling fast.
    LevelGenerator& StartStageOne() {
        EXPECT_TRUE(h.LoadScene(1));
        h.RunFrames(1);
        TovikPlane::health = TovikPlane::healthStart = kToughPlane;
        GameManager::Instance()->speed = kFastScroll;
        GameManager::canMove = true;
        return *LevelGenerator::Instance();
    }

    bool ReachTheSummons(LevelGenerator& builder) {
        return h.RunUntil([&builder] { return builder.bossSummoned(); }, 60.0f);
    }

    static std::optional<boss_fight::BossView> Boss(LevelGenerator& builder) {
        return boss_fight::View(builder.currentBoss.Get());
    }
};

TEST_F(StageClearTest, ARunReachesItsBossClearsTheStageAndGoesOnToStageTwo) {
    LevelGenerator& builder = StartStageOne();
    TovikPlane::stars = 150;
    ASSERT_TRUE(Boss(builder).has_value());
    EXPECT_FALSE(builder.currentBoss->activeSelf());
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
    // The plane boss takes any terrain: no bridge, summoned at the eighth piece.
    EXPECT_EQ(builder.currentBossAvailableTerrainType, gw::kAnyTerrainType);

    ASSERT_TRUE(ReachTheSummons(builder));
    EXPECT_EQ(LevelGenerator::terrainsPassed, 8);
    PlaneManager& plane = *PlaneManager::Instance();
    EXPECT_TRUE(plane.bossTimePart);
    EXPECT_EQ(plane.dontSlowTime, gw::SlowTime::NotNow);
    GameObject* banner = GameObject::Find(LevelGenerator::kBossTimeBanner);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->transform().GetChild(0).gameObject().GetComponent<platform::Animation>()->isPlaying());

    // The banner calls the boss in; it eases the scroll and asks to be placed.
    ASSERT_TRUE(h.RunUntil([&builder] { return Boss(builder)->bossCanMove; }, 20.0f));
    EXPECT_FLOAT_EQ(GameManager::Instance()->speed, Boss(builder)->bgMovingSpeed);
    GameObject& boss = *builder.currentBoss;
    EXPECT_FALSE(plane.bossTimePart);
    EXPECT_EQ(plane.dontSlowTime, gw::SlowTime::Allowed);
    h.RunFrames(3);
    const float cameraY = platform::Camera::main()->transform().position().y;
    EXPECT_NEAR(boss.transform().position().y, cameraY + 7.0f, 0.2f);
    EXPECT_FLOAT_EQ(boss.transform().position().z, -19.5f);

    // The test beats the boss part by part, as the plane's guns would.
    // No kill or pick-up muddles the bonus: the plane stops firing and the sky is cleared.
    plane.isShooting = false;
    h.RunFrames(2);
    ASSERT_TRUE(boss_fight::BeatTheBoss(h, builder, 30.0f));
    h.RunFrames(1);
    EXPECT_TRUE(gw::PopUpHandler::Instance()->bossDestroyed);
    EXPECT_EQ(boss_fight::RunToTheStageClear(h, builder, 10.0f), 200);
    ASSERT_TRUE(builder.stageCleared);
    EXPECT_FALSE(GameManager::Instance()->bossTime);
    EXPECT_FLOAT_EQ(GameManager::Instance()->speed, 0.0f);
    EXPECT_EQ(GameObject::Find(LevelGenerator::kStageText)->GetComponent<platform::Text>()->text, "STAGE 1");
    // Stage 1 is never a new highest stage: nothing is recorded.
    EXPECT_FALSE(h.prefs().HasKey(gw::kMaxStageKey));
    EXPECT_EQ(GameObject::Find(LevelGenerator::kCheckpointHolder), nullptr);
    const std::optional<gw::Purse> saved = gw::ReadPurseRecord(h.prefs());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->stars, TovikPlane::stars);

    const int score = TovikPlane::score;
    const int stars = TovikPlane::stars;
    // By id: the new scene's builder may well be made where the old one was freed.
    const platform::ObjectId firstBuilder = builder.id();
    ASSERT_TRUE(h.RunUntil([this] { return h.engine().sceneLoads().size() >= 2; }, 10.0f));
    h.RunFrames(1);

    // The next stage scene, with the run state carried over.
    EXPECT_EQ(LevelGenerator::currentStage, 2);
    EXPECT_GE(h.engine().activeSceneBuildIndex(), 2);
    EXPECT_EQ(TovikPlane::score, score);
    EXPECT_EQ(TovikPlane::stars, stars);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_FALSE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, 2);
    LevelGenerator& next = *LevelGenerator::Instance();
    EXPECT_NE(next.id(), firstBuilder);
    ASSERT_TRUE(next.currentBoss);
    EXPECT_EQ(next.currentBoss->name, "BossShipHOLDER1(Clone)");
    EXPECT_FALSE(next.currentBoss->activeSelf());
    EXPECT_FALSE(next.stageCleared);
    EXPECT_FALSE(next.bossSummoned());
    EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0u);
}

TEST_F(StageClearTest, ASlowTimeScreenUpAtTheSummonsClosesAMomentLater) {
    LevelGenerator& builder = StartStageOne();
    h.RunFrames(2);
    PlaneManager& plane = *PlaneManager::Instance();
    // The weapon screen is up: slow time, normal time not wanted.
    platform::Time::SetTimeScale(PlaneManager::kSlowTimeScale);
    plane.normalTime = false;
    PlaneManager::pressedAndHold = false;
    ASSERT_NE(gw::Interface::Instance(), nullptr);
    gw::Interface::Instance()->normalTime = false;

    builder.SummonBoss();
    EXPECT_TRUE(PlaneManager::pressedAndHold);
    EXPECT_TRUE(plane.bossTimePart);
    // 0.02 s of game time is 0.2 s of the device's at a tenth of the speed.
    h.Run(0.1f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), PlaneManager::kSlowTimeScale);
    h.Run(0.2f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(plane.normalTime);
    EXPECT_EQ(gw::PopUpHandler::popupType, gw::PopupType::Play);
}

TEST_F(StageClearTest, ABossGoneBeforeItsCallHandsTheControlsBack) {
    LevelGenerator& builder = StartStageOne();
    ASSERT_TRUE(ReachTheSummons(builder));
    platform::Destroy(*builder.currentBoss);
    h.RunFrames(1);

    ASSERT_TRUE(h.RunUntil([&builder] { return builder.bossCalled(); }, 20.0f));
    PlaneManager& plane = *PlaneManager::Instance();
    EXPECT_FALSE(plane.bossTimePart);
    EXPECT_TRUE(plane.gameActive);
    EXPECT_EQ(plane.dontSlowTime, gw::SlowTime::Allowed);
    EXPECT_TRUE(Log::Contains(platform::LogLevel::Warning, "no boss to call in"));
}

TEST_F(StageClearTest, ABossToldToGoDownBeforeItIsCalledInIgnoresIt) {
    LevelGenerator& builder = StartStageOne();
    builder.currentBoss->GetComponent<gw::BossPlane>()->DestroyBoss();
    h.Run(3.0f);
    EXPECT_FALSE(Boss(builder)->dying);
    EXPECT_FALSE(builder.stageCleared);
    EXPECT_FALSE(builder.stageChangeStarted());
}

}  // namespace
