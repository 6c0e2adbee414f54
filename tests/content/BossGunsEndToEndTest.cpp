#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/weapons/SmallWingTurretBullet.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "tests/content/BossFight.h"
#include "tests/core/PlaneStage.h"

// A fight against each boss family on the real stage scene, won with the
// plane's own guns: the finger steers the plane under one part after another
// while its shots, fired on their own, bring down the first two waves; the
// turrets' bullets and the laser guns' beams hit it back on the way.

namespace {

using gw::LevelGenerator;
using gw::TovikPlane;
using plane_stage::PlaneStageTest;

constexpr int kToughPlane = 1'000'000'000;
constexpr float kFastScroll = 16.0f;

struct FamilyFight {
    int stage;
    const char* family;
    // The intact looks of its two wings, below the boss, which the last wing
    // part of each side takes down.
    std::array<const char*, 2> wings;
};

void PrintTo(const FamilyFight& c, std::ostream* os) { *os << c.family << " at stage " << c.stage; }

class BossGunsEndToEnd : public PlaneStageTest, public ::testing::WithParamInterface<FamilyFight> {
protected:
    static std::optional<boss_fight::BossView> Boss() {
        return boss_fight::View(LevelGenerator::Instance()->currentBoss.Get());
    }

    // The finger goes low in the view under `target`: the plane flies a
    // little ahead of it, below every part.
    void SteerUnder(const platform::GameObject& target) {
        const platform::Vector3 at = target.transform().position();
        const float cameraY = platform::Camera::main()->transform().position().y;
        const platform::Vector2 screen = ScreenOfWorld({at.x, cameraY - 10.0f, at.z});
        h.Move(screen.x, screen.y);
    }
};

TEST_P(BossGunsEndToEnd, ThePlanesGunsClearTheFirstTwoWavesUnderTheBossesFire) {
    h.SetSeed(20261228);
    plane_stage::StageSetup setup;
    setup.stage = GetParam().stage;
    setup.levels.mainGunLvl = 5;
    setup.levels.wingGunLvl = 5;
    setup.levels.sideGunLvl = 5;
    // Grade 2 of each family: its laser guns fight beside its turrets.
    LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
        LevelGenerator::currentBossTankLevel = 2;
    Load(setup);
    ASSERT_TRUE(LevelGenerator::Instance()->currentBoss);
    EXPECT_EQ(LevelGenerator::Instance()->currentBoss->name, std::string("Boss") + GetParam().family + "HOLDER2(Clone)");
    StartPlay();
    h.Press(540.0f, 300.0f);  // the finger stays down: no slow time on the way
    TovikPlane::health = TovikPlane::healthStart = kToughPlane;
    gw::GameManager::Instance()->speed = kFastScroll;
    LevelGenerator& builder = *LevelGenerator::Instance();
    ASSERT_TRUE(h.RunUntil([&builder] { return builder.bossSummoned(); }, 120.0f));
    ASSERT_TRUE(h.RunUntil([] { return Boss()->openWave == 1; }, 30.0f));

    for (const char* wing : GetParam().wings) {
        ASSERT_NE(builder.currentBoss->transform().Find(wing), nullptr) << wing;
        EXPECT_TRUE(builder.currentBoss->transform().Find(wing)->gameObject().activeSelf()) << wing;
    }

    // Part after part, the one furthest to the left of those that can be hit.
    const int before = TovikPlane::health;
    bool shotAt = false;
    int last = before;
    int biggestHit = 0;  // a bullet takes 10 a stage and up to 30, a beam 100
    ASSERT_TRUE(h.RunUntil(
        [&] {
            shotAt = shotAt || TovikPlane::health < before;
            biggestHit = std::max(biggestHit, last - TovikPlane::health);
            last = TovikPlane::health;
            std::vector<platform::GameObject*> open = boss_fight::HittableParts(*builder.currentBoss);
            if (!open.empty()) {
                SteerUnder(**std::min_element(open.begin(), open.end(), [](auto* a, auto* b) {
                    return a->transform().position().x < b->transform().position().x;
                }));
            }
            return Boss()->openWave == 3;
        },
        150.0f))
        << "waves open: " << Boss()->openWave;
    EXPECT_FALSE(Boss()->dying) << "the main gun still stands";
    for (const char* wing : GetParam().wings) {
        EXPECT_FALSE(builder.currentBoss->transform().Find(wing)->gameObject().activeSelf()) << wing << " shows its damage";
    }
    EXPECT_TRUE(shotAt) << "the boss's turrets hit the plane on the way";
    EXPECT_GE(biggestHit, 100) << "and its beams";
    EXPECT_GT(TovikPlane::score, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, BossGunsEndToEnd,
                         ::testing::Values(FamilyFight{1, "Plane",
                                                       {"AnimationHolder/PlaneWingLeftHolder/PlaneWing",
                                                        "AnimationHolder/PlaneWingRightHolder/PlaneWing"}},
                                           FamilyFight{2, "Ship",
                                                       {"AnimationHolder/LeftWingHolder/Normal",
                                                        "AnimationHolder/RightWingHolder/Normal"}},
                                           FamilyFight{3, "Tank",
                                                       {"AnimationHolder/WingLefttHolder/Normal",
                                                        "AnimationHolder/WingRightHolder/Normal"}}),
                         [](const auto& test) { return std::string(test.param.family); });

}  // namespace
