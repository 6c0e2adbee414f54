#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "bosses/DialogBoss.h"
#include "bosses/DialogRules.h"
#include "bosses/DialogTovik.h"
#include "bosses/weapons/MainGunFireEvent.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "tests/content/BossFight.h"
#include "tests/core/PlaneStage.h"

// A whole run on the real stage scenes through the first three stages: the
// plane, the ship and the tank by the stage modulo 3, each taunting the hero
// and hearing his answer, each fought part by part until its main gun has
// fired its unique weapon and falls, and each handing the run on to the next
// stage with the highest stage saved.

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
    // The goblins' and the boss's fire wears the plane down but never brings
    // it down; a health pick-up caps it at its level's health, so it is kept
    // tough every frame.
    static void KeepTough() { TovikPlane::health = TovikPlane::healthStart = kToughPlane; }
    static std::string Typed(const char* object) { return platform::GameObject::Find(object)->GetComponent<platform::Text>()->text; }
    bool RunUntil(const std::function<bool()>& done, float limit) {
        return h.RunUntil(
            [&done] {
                KeepTough();
                return done();
            },
            limit);
    }
    // The main gun's weapon driver: the last part of the grade's list.
    static gw::MainGunFireEvent* MainGunDriver() {
        for (platform::GameObject* part : boss_fight::HittableParts(*LevelGenerator::Instance()->currentBoss)) {
            if (auto* driver = part->GetComponent<gw::MainGunFireEvent>()) return driver;
        }
        return nullptr;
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
        KeepTough();
        GameManager::Instance()->speed = kFastScroll;

        // The taunts: the stage's boss by name, then the hero's answer of the same version.
        EXPECT_EQ(Typed("BossNameText"), gw::BossNameOf(s.stage));
        const std::string taunt = gw::BossLine(s.stage, gw::DialogBoss::versionDialog, 1);
        const std::string answer(gw::TovikLine(s.stage, gw::DialogBoss::versionDialog));
        ASSERT_TRUE(RunUntil([&taunt] { return Typed("BossMessageText") == taunt; }, 120.0f));
        EXPECT_FALSE(Boss()->setUp) << "the boss talks before it is called in";
        ASSERT_TRUE(RunUntil([&answer] { return Typed("TovikMessageText") == answer; }, 10.0f));
        ASSERT_TRUE(RunUntil([] { return Boss()->setUp; }, 10.0f));
        ASSERT_TRUE(RunUntil([] { return Boss()->arrived; }, 30.0f));
        EXPECT_FLOAT_EQ(GameManager::Instance()->speed, Boss()->bgMovingSpeed);

        // The fight: the two waves of parts, hit from the test as they open;
        // then the main gun fires its waves until it is hit down too.
        ASSERT_TRUE(RunUntil(
            [&builder] {
                if (Boss()->openWave < 3) boss_fight::KillHittableParts(*builder.currentBoss);
                return Boss()->openWave == 3;
            },
            30.0f));
        gw::MainGunFireEvent* driver = MainGunDriver();
        ASSERT_NE(driver, nullptr);
        ASSERT_TRUE(RunUntil([driver] { return static_cast<bool>(driver->gun); }, 3.0f)) << "its unique weapon";
        EXPECT_EQ(driver->gun->name, "PlaneUniqueWeapon1_Waves(Clone)");
        ASSERT_TRUE(RunUntil(
            [&builder] {
                boss_fight::KillHittableParts(*builder.currentBoss);
                return Boss()->dying;
            },
            5.0f));
        EXPECT_EQ(Boss()->health, 0);
        EXPECT_TRUE(TovikPlane::Instance()->invincible);
        // The back key is ignored from now on; after the plane it stays at the
        // quit confirmation into the next stage.
        EXPECT_TRUE(gw::PopUpHandler::Instance()->bossDestroyed);
        EXPECT_EQ(gw::PopUpHandler::popupType,
                  s.kind == BossKind::Plane ? gw::PopupType::QuitConfirmation : gw::PopupType::Play);
        EXPECT_EQ(gw::PlaneManager::Instance()->dontSlowTime, gw::SlowTime::NotThisStage);
        ASSERT_TRUE(RunUntil([&builder] { return builder.stageCleared; }, 15.0f));
        // The highest stage with its shadow keys (stage 1 is where every record starts).
        EXPECT_EQ(gw::RecordedHighestStage(h.prefs()), s.stage);
        EXPECT_EQ(h.prefs().HasKey(gw::kMaxStageKey), s.stage > 1);
        const std::size_t loads = h.engine().sceneLoads().size();
        ASSERT_TRUE(RunUntil([this, loads] { return h.engine().sceneLoads().size() > loads; }, 10.0f));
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
