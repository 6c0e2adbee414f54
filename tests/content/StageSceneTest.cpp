/*
 * Checks the stage scenes in two layers. The first reads the piece table and the view settings as
 * plain data, with no scene loaded. The second loads scenes through the harness, lets game time
 * run in 1/64 s frames and reads the outcome from the builder, the rig and the pieces. Much of
 * that run state is static and outlives a scene load, which the stage change tests depend on. The
 * strip stands still until a test sets canMove, so scrolling tests load first and set it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "content/Content.h"
#include "content/stage/StageScene.h"
#include "content/stage/StageTable.h"
#include "core/ProcessState.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "core/stage/StageRules.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "tests/content/StageSceneFixture.h"
#include "tests/content/StageScenePrinter.h"

namespace {

using content::kStageFamily;
using content::kStageScenes;
using content::kTerrainPieces;
using gw::AdsManager;
using gw::GameManager;
using gw::LevelGenerator;
using gw::MoveBg;
using platform::GameObject;
using platform::Log;

// ---------------------------------------------------------------- the data

TEST(StageSceneData, EveryFollowListOffersAPieceOfStageOne) {
    for (const content::TerrainPiece& piece : kTerrainPieces) {
        EXPECT_FALSE(piece.follows.kinds().empty()) << piece.name;
        for (int kind : piece.follows.kinds()) {
            // The search covers the whole table, the piece itself included, so a kind passes as
            // soon as one of its pieces has minimumStage 1 and is not held back for the boss.
            const bool offered = std::any_of(kTerrainPieces.begin(), kTerrainPieces.end(), [kind](const auto& other) {
                return other.kind == kind && other.minimumStage == 1 && !other.notAvailableUntilBoss;
            });
            EXPECT_TRUE(offered) << piece.name << " is followed by kind " << kind;
        }
    }
}

TEST(StageSceneData, BossTimeFindsAFreePieceOfEveryKind) {
    // The strip ahead of the view holds at most two pieces besides the one
    // counted; three of a kind always leave one free.
    for (int kind = 0; kind <= 5; ++kind) {
        // Pieces with a higher minimumStage are left out, so the three have to be there from the
        // first stage on.
        const auto count = std::count_if(kTerrainPieces.begin(), kTerrainPieces.end(), [kind](const auto& piece) {
            return piece.kind == kind && piece.minimumStage == 1;
        });
        EXPECT_GE(count, 3) << "kind " << kind;
    }
}

TEST(StageSceneData, BridgesAreNeverChainedAgain) {
    for (const char* bridge : {gw::kBossBridge, gw::kBossBridge2}) {
        const auto it = std::find_if(kTerrainPieces.begin(), kTerrainPieces.end(),
                                     [bridge](const auto& piece) { return piece.name == bridge; });
        // Stops the test on a missing bridge, because the lines below dereference the iterator.
        ASSERT_NE(it, kTerrainPieces.end()) << bridge;
        EXPECT_TRUE(it->notAvailableUntilBoss);
        // The match is by kind, not by name: giving an ordinary, chainable piece the same kind as
        // a bridge would fail here too.
        for (const content::TerrainPiece& piece : kTerrainPieces) EXPECT_FALSE(piece.follows.Contains(it->kind));
    }
}

TEST(StageSceneData, ViewIsPortraitAndTallerThanTheTwelveUnitRules) {
    EXPECT_GE(kStageFamily.orthographicSize, 12.0f);
    // orthographicSize is half the height of the view, so with the camera at height 0 the first
    // piece starts at the bottom edge: a size of 12 would put it at -12.
    EXPECT_FLOAT_EQ(kStageFamily.firstPieceY, -kStageFamily.orthographicSize);
}

// ---------------------------------------------------------------- the scenes

class StageSceneTest : public stage_scene::StageSceneFixture {
protected:
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. The returned builder belongs to the loaded scene, so fetch Instance() again after a
    // further load.
    LevelGenerator& LoadStage(int buildIndex) {
        EXPECT_TRUE(h.LoadScene(buildIndex));
        h.RunFrames(1);
        return *LevelGenerator::Instance();
    }

    // Looks the curtain up afresh on each call, so the result belongs to the scene that is loaded
    // at that moment.
    GameObject& Curtain() {
        GameObject* holder = GameObject::Find(LevelGenerator::kLoadingHolderName);
        EXPECT_NE(holder, nullptr);
        return holder->transform().GetChild(0).gameObject();
    }

    int InterstitialsShown() {
        // A request counts only when its result is "showing"; a show call that ended in another
        // way is left out.
        return static_cast<int>(std::count_if(h.engine().ads().calls().begin(), h.engine().ads().calls().end(),
                                              [](const platform::PlatformCall& call) {
                                                  return call.call == "Interstitial.Show" && call.result == "showing";
                                              }));
    }

    int AdServices() {
        int count = 0;
        // Looks at root objects only, which is enough to tell one surviving service from two after
        // a scene change.
        for (GameObject* root : h.world().roots()) count += root->GetComponent<AdsManager>() != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(StageSceneTest, BuildIndicesOneToSevenAreStageScenesAndOneIsWoods) {
    const platform::SceneCatalog& scenes = h.engine().scenes();
    for (int index = 1; index <= 7; ++index) EXPECT_NE(scenes.Find(index), nullptr) << index;
    ASSERT_NE(scenes.Find("Woods"), nullptr);
    // Tests load this scene both by index 1 and by the name "Woods", so the two must stay the same
    // scene.
    EXPECT_EQ(scenes.Find("Woods")->buildIndex, 1);
}

class EveryStageScene : public StageSceneTest, public ::testing::WithParamInterface<content::StageSceneEntry> {};

TEST_P(EveryStageScene, HasItsRigCamerasCurtainStripCanvasAndServices) {
    const content::StageSceneEntry& entry = GetParam();
    LevelGenerator& builder = LoadStage(entry.buildIndex);

    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_GE(camera->orthographicSize, 12.0f);
    EXPECT_LT(camera->aspect(), 1.0f);
    ASSERT_NE(camera->transform().parent(), nullptr);
    // The camera hangs below the rig, so moving the rig is what scrolls the view along the strip.
    EXPECT_EQ(camera->transform().parent()->gameObject().GetComponent<GameManager>(), GameManager::Instance());
    EXPECT_FLOAT_EQ(GameManager::Instance()->speed, 4.0f);

    GameObject* holder =
        GameObject::Find(std::string(content::kGuiCameraObject) + "/" + LevelGenerator::kLoadingHolderName);
    ASSERT_NE(holder, nullptr);
    auto* curtain = holder->transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_NE(curtain->GetState(LevelGenerator::kCurtainClip), nullptr);
    // The curtain must be idle after a load; the stage change test expects its clip to run once a
    // change has been asked for.
    EXPECT_FALSE(curtain->isPlaying());

    int pieces = 0;
    // Each direct child of the builder has to be a piece with both markers, so a helper object
    // parented here would fail the test.
    for (platform::Transform* child : builder.transform().children()) {
        auto* piece = child->gameObject().GetComponent<MoveBg>();
        ASSERT_NE(piece, nullptr) << child->gameObject().name;
        EXPECT_NE(child->Find(MoveBg::kSnapObjectName), nullptr);
        EXPECT_NE(child->Find(MoveBg::kEndPosName), nullptr);
        EXPECT_EQ(piece->stageSelected, entry.look);
        ++pieces;
    }
    EXPECT_GE(pieces, 12);
    EXPECT_NE(builder.transform().Find(LevelGenerator::kFirstPieceName), nullptr);
    EXPECT_NE(builder.transform().Find(gw::kBossBridge), nullptr);
    EXPECT_NE(builder.transform().Find(gw::kBossBridge2), nullptr);

    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
    EXPECT_NE(AdsManager::Instance(), nullptr);
    EXPECT_NE(platform::FindObjectOfType<gw::SoundManager>(), nullptr);
}

// The last argument names each case after its scene. GoogleTest accepts only unique names made of
// letters, digits and underscores, so scene names in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(BuildList, EveryStageScene, ::testing::ValuesIn(kStageScenes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StageSceneTest, StripScrollsAtTheRigsSpeedOncePlayStarts) {
    LoadStage(1);
    GameObject& rig = GameManager::Instance()->gameObject();
    h.Run(1.0f);
    // A full second with canMove still false must leave the rig where it was loaded.
    EXPECT_FLOAT_EQ(rig.transform().position().y, 0.0f);

    GameManager::canMove = true;
    h.Run(1.0f);
    // 64 frames of 4/64 units add up to exactly 4; the second at speed 6 then brings the rig to 4
    // + 6 = 10.
    EXPECT_FLOAT_EQ(rig.transform().position().y, 4.0f);
    GameManager::Instance()->speed = 6.0f;
    h.Run(1.0f);
    EXPECT_FLOAT_EQ(rig.transform().position().y, 10.0f);
}

TEST_F(StageSceneTest, PiecesAreCountedAsTheyLeaveTheView) {
    LoadStage(1);
    // The goblins' fire must not stop the strip by bringing the plane down.
    gw::TovikPlane::health = gw::TovikPlane::healthStart = 1'000'000'000;
    platform::Camera& camera = *platform::Camera::main();
    // Distance the rig covers in one frame: 4 / 64 = 0.0625 units at the loaded speed.
    const float step = GameManager::Instance()->speed / 64.0f;
    GameManager::canMove = true;
    std::set<std::string> counted;
    for (int count = 1; count <= 3; ++count) {
        ASSERT_TRUE(h.RunUntil([count] { return LevelGenerator::terrainsPassed >= count; }, 30.0f));
        // The wait above accepts an overshoot, so this equality is what catches two pieces being
        // counted in one frame.
        EXPECT_EQ(LevelGenerator::terrainsPassed, count);
        // The piece just freed has its end marker at the bottom edge of the view.
        const float bottom = camera.transform().position().y - camera.orthographicSize;
        int justLeft = 0;
        std::vector<MoveBg*> pieces;
        for (GameObject* root : h.world().roots()) root->GetComponentsInChildren(pieces, true);
        for (MoveBg* piece : pieces) {
            const float end = piece->endPos->transform().position().y;
            // Counted against the camera of the previous frame; the rig has moved once more since.
            if (piece->isAvailable && end <= bottom - step && end > bottom - 2.0f * step - 1e-3f) {
                ++justLeft;
                counted.insert(piece->gameObject().name);
            }
        }
        EXPECT_EQ(justLeft, 1) << count;
    }
    // Names go into a set, so a piece counted twice would leave fewer than three.
    EXPECT_EQ(counted.size(), 3u);
    EXPECT_TRUE(counted.contains(LevelGenerator::kFirstPieceName));
}

TEST_F(StageSceneTest, BossTimeBeginsAndTheBossIsSummonedOnce) {
    LevelGenerator& builder = LoadStage(1);
    GameManager& rig = *GameManager::Instance();
    // Four times the loaded speed of 4, so the long stretch of strip passes in a quarter of the
    // game time.
    rig.speed = 16.0f;
    GameManager::canMove = true;
    // The waves fire at the plane now; this run is about the strip, so the plane holds out.
    gw::TovikPlane::health = gw::TovikPlane::healthStart = 1'000'000'000;

    ASSERT_TRUE(h.RunUntil([] { return LevelGenerator::terrainsPassed >= 5; }, 60.0f));
    // Checked at five and again at six, which pins the start of boss time to the sixth piece and
    // not merely to some point before it.
    EXPECT_FALSE(rig.bossTime);
    ASSERT_TRUE(h.RunUntil([] { return LevelGenerator::terrainsPassed >= 6; }, 60.0f));
    EXPECT_TRUE(rig.bossTime);
    // Copied as boss time begins, so a later change to the static cannot alter the count expected
    // below.
    const bool bridged = MoveBg::hasBridge;

    ASSERT_TRUE(h.RunUntil([&builder] { return builder.bossSummoned(); }, 60.0f));
    // With the woods bridge the bridge summons (ninth), without it the eighth.
    EXPECT_EQ(LevelGenerator::terrainsPassed, bridged ? 9 : 8);
    // Runs five or six pieces past the summons, so a second one set off by a later piece would
    // show up in the log count.
    ASSERT_TRUE(h.RunUntil([] { return LevelGenerator::terrainsPassed >= 14; }, 120.0f));
    std::size_t calls = 0;
    for (const auto& entry : Log::Entries()) calls += entry.text.find("is called") != std::string::npos ? 1 : 0;
    EXPECT_EQ(calls, 1u);
    EXPECT_FALSE(Log::Contains(platform::LogLevel::Warning, "boss time"));
}

TEST_F(StageSceneTest, StageChangeClosesTheCurtainShowsAnAdAndLoadsADrawnStage) {
    LevelGenerator& builder = LoadStage(1);
    // The values set here differ from what a reset would leave: checkpoint and the plane and ship
    // levels must come through the change, while terrainsPassed and hasBridge must be cleared. The
    // tank level is left alone and must still read 1.
    LevelGenerator::checkpoint = true;
    LevelGenerator::currentBossPlaneLevel = 2;
    LevelGenerator::currentBossShipLevel = 3;
    LevelGenerator::terrainsPassed = 9;
    MoveBg::hasBridge = true;
    platform::Ref<AdsManager> service = AdsManager::Instance();
    h.Run(0.5f);  // the service has its first interstitial by now

    // The boss that falls calls it; a second caller in the same stage is ignored.
    builder.DestroyTerrains();
    builder.DestroyTerrains();
    h.Run(2.0f);
    EXPECT_TRUE(Curtain().GetComponent<platform::Animation>()->IsPlaying(LevelGenerator::kCurtainClip));
    EXPECT_EQ(InterstitialsShown(), 1);
    h.Run(1.5f);
    EXPECT_FLOAT_EQ(Curtain().transform().localPosition().y, 0.0f);  // closed
    // 3.5 s after the first call the curtain is shut but the old scene is still loaded, so builder
    // is still valid for the third call.
    EXPECT_EQ(h.engine().activeSceneBuildIndex(), 1);
    EXPECT_EQ(LevelGenerator::currentStage, 1);

    builder.DestroyTerrains();
    // The load falls between 3.5 and 4 s after the first call. Had the third call restarted the
    // sequence, the old scene would still be active here.
    h.Run(0.5f);

    const int loaded = h.engine().activeSceneBuildIndex();
    EXPECT_GE(loaded, 2);
    EXPECT_LE(loaded, 7);
    EXPECT_EQ(LevelGenerator::currentStage, 2);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_FALSE(MoveBg::hasBridge);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, 3);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 1);
    // Six stages, 2 to 7, can be drawn; taking one out leaves five, and the next line checks that
    // the missing one is the stage just loaded.
    EXPECT_EQ(LevelGenerator::levels.entries().size(), 5u);
    EXPECT_EQ(std::count(LevelGenerator::levels.entries().begin(), LevelGenerator::levels.entries().end(), loaded), 0);

    // The new stage starts afresh behind its start circle.
    EXPECT_FALSE(GameManager::canMove);
    EXPECT_FALSE(GameManager::Instance()->bossTime);
    // Read through Instance() because builder belonged to the scene that has been replaced.
    EXPECT_FALSE(LevelGenerator::Instance()->stageChangeStarted());

    h.Run(5.0f);
    // The two loads are LoadStage's own and the stage change; the extra five seconds give a load
    // queued by the ignored calls time to appear.
    EXPECT_EQ(h.engine().sceneLoads().size(), 2u);
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_TRUE(Log::Contains(platform::LogLevel::Info, "already under way"));
    // The service of the first scene goes on; the new scene's copy removed itself.
    EXPECT_EQ(AdsManager::Instance(), service.Get());
    EXPECT_EQ(AdServices(), 1);
}

TEST_F(StageSceneTest, StageBagSurvivesARestart) {
    LoadStage(1);
    LevelGenerator::Instance()->DestroyTerrains();
    // Long enough for a whole stage change, which loads the new scene within 4 s of the call.
    h.Run(4.25f);
    const int first = h.engine().activeSceneBuildIndex();
    // Without a real change here nothing has been drawn, and the comparison of the two draws below
    // would mean nothing.
    ASSERT_NE(first, 1);

    // The restart writes the run state back and loads the woods scene by name.
    LevelGenerator::currentStage = 1;
    LevelGenerator::terrainsPassed = 0;
    LevelGenerator::checkpoint = true;
    ASSERT_TRUE(h.LoadScene("Woods"));
    h.RunFrames(1);

    LevelGenerator::Instance()->DestroyTerrains();
    h.Run(4.25f);
    const int second = h.engine().activeSceneBuildIndex();
    EXPECT_NE(second, first);
    EXPECT_GE(second, 2);
    // Two draws from six leave four. A bag refilled by the restart would hold five here and could
    // offer the first stage again.
    EXPECT_EQ(LevelGenerator::levels.entries().size(), 4u);
    EXPECT_EQ(LevelGenerator::minimalLevel(), 2);
    EXPECT_EQ(LevelGenerator::currentStage, 2);
}

}  // namespace
