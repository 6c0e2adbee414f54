#pragma once

#include <vector>

#include "core/ProcessState.h"
#include "core/stage/MoveBg.h"
#include "core/stage/StageBag.h"
#include "core/stage/StageRules.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSingleton.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace gw {

// Boss time, from the summons to the next stage, as one sequence (who calls
// whom, in order):
//
//  1. MoveBg counts each piece of the strip as it leaves the view. The last
//     piece of the initial chain starts boss time: RepositionTerrainForBoss
//     attaches the bridge the boss's terrain kind calls for, and
//     GameManager::EnterBossTime. From then on every counted piece appends
//     one more (RepositionSingleTerrainForBoss).
//  2. The bridge passing (or, on a stage without one, the count) calls
//     SummonBoss: the gameplay music stops, the "BossTime" banner plays,
//     slow time ends (PlaneManager::BackToNormalTimeAfter) and
//     PlaneManager::EnterBossDialog sends the player's touches to the dialog,
//     whose pace PopUpHandler::SpeedUpDialog and NormalDialog set.
//  3. The banner's clip event reaches SummonBossAnimEvent::SummonBoss, which
//     calls CallBoss: the boss, made inactive at scene start (SummoningBoss,
//     which also asked it for its terrain kind), is activated and sent
//     "AdjustSpeed".
//  4. The boss eases the scroll to its fighting speed and sends
//     "PositionBoss": PositionBoss puts it above the camera and sends it
//     "SetCameraOffsetY"; from then on it rides there.
//  5. The boss calls GiveControlBack: PlaneManager::LeaveBossDialog and
//     PopUpHandler::NormalDialog. The fight.
//  6. The boss is destroyed: PopUpHandler::bossDestroyed is set,
//     PlaneManager::EndSlowTimeForThisStage, and after its death
//     GameManager::EndBossTime and StageClear (bonus, highest stage, purse
//     saved, banner).
//  7. The boss calls DestroyTerrains: StageChange waits, closes the curtain,
//     asks for an interstitial, waits again, draws the next stage scene from
//     the bag and loads it.

class LevelGenerator;

// The run's stage state, which outlives every scene.
struct LevelGeneratorStatics {
    int currentStage = 1;
    bool checkpoint = false;  // the run was just started from a menu
    int terrainsPassed = 0;
    int currentBossPlaneLevel = 1;
    int currentBossShipLevel = 1;
    int currentBossTankLevel = 1;
    // The stage scenes still to be drawn; restarts and run starts leave it alone.
    StageBag levels{};
    platform::SceneSingleton<LevelGenerator> instance{};
};

// Where a new run starts: stage 1, or a later stage of the stage map with
// the boss levels that go with it.
struct RunStart {
    int stage = 1;
    int bossPlaneLevel = kLowestBossLevel;
    int bossShipLevel = kLowestBossLevel;
    int bossTankLevel = kLowestBossLevel;
};

// The stage builder: chains the terrain pieces (its direct children) into a
// strip, appends pieces in boss time, attaches the boss bridge, and moves the
// run on to the next stage scene. It also owns the run's stage state, which
// outlives every scene: the menus and the restart write it before a stage
// scene is loaded.
class LevelGenerator : public platform::Behaviour {
    inline static ProcessStatics<LevelGeneratorStatics> statics_{"LevelGenerator"};

public:
    static constexpr const char* kFirstPieceName = "TerrainPreset3";
    static constexpr const char* kLoadingHolderName = "LoadingHolder 1";
    static constexpr const char* kCurtainClip = "LoadingArrival2New";
    static constexpr float kCurtainWait = 2.0f;  // game seconds before the curtain, and again before the load
    // Where the boss waits, out of sight, until it is called in.
    static constexpr float kBossWaitX = 0.0f;
    static constexpr float kBossWaitY = -50.0f;
    static constexpr float kBossWaitZ = -30.0f;
    // The boss-time banner: its first child plays the default clip.
    static constexpr const char* kBossTimeBanner = "BossTime";
    // The stage-clear banner.
    static constexpr const char* kStageClearAnimation = "StageClearHolder/AnimationHolder";
    static constexpr const char* kStageText = "StageText";
    static constexpr const char* kStageTextPrefix = "STAGE ";
    static constexpr const char* kCheckpointHolder = "CheckpointHolder";  // shown only on a new highest stage
    // A slow-time screen that is up at the summons closes this much game time later.
    static constexpr float kNormalTimeDelay = 0.02f;
    // The boss hand-shake: what the stage flow asks of the boss, and what the
    // boss sends back. Every boss registers the first three.
    static constexpr const char* kGetAvailableTerrainType = "GetAvailableTerrainType";
    static constexpr const char* kAdjustSpeed = "AdjustSpeed";
    static constexpr const char* kSetCameraOffsetY = "SetCameraOffsetY";
    static constexpr const char* kPositionBoss = "PositionBoss";

    // Run state: process lifetime, no scene load resets it.
    static constexpr int& currentStage = statics_.values.currentStage;
    static constexpr bool& checkpoint = statics_.values.checkpoint;
    static constexpr int& terrainsPassed = statics_.values.terrainsPassed;
    static constexpr int& currentBossPlaneLevel = statics_.values.currentBossPlaneLevel;
    static constexpr int& currentBossShipLevel = statics_.values.currentBossShipLevel;
    static constexpr int& currentBossTankLevel = statics_.values.currentBossTankLevel;
    // The level field of a boss kind.
    static int& BossLevel(BossKind kind);
    static constexpr StageBag& levels = statics_.values.levels;
    // Lowest index put into the bag at its last filling.
    static int minimalLevel() { return levels.minimalLevel(); }
    static void ResetStatics() { statics_.Reset(); }

    static LevelGenerator* Instance() { return statics_.values.instance.Get(); }

    // The run-start state every new run writes before its first stage scene
    // loads (the restart, the stage map's new run and its checkpoint runs):
    // the stage and boss levels given, no pieces passed, no bridge, a fresh
    // score and kill count, the weapon screen waiting for the start circle.
    // The stage bag is left alone.
    static void StartRun(const RunStart& start = {});
    // The player has tapped the start circle: the run is no longer fresh
    // from a menu.
    static void LeaveRunStart() { checkpoint = false; }

    // Scene values.
    int terenaUPocetku = 8;  // pieces in the initial chain

    // The strip: its last piece and where the next one goes.
    platform::Ref<platform::GameObject> activeTerrain;
    platform::Ref<MoveBg> activeTerrainProperties;
    platform::Ref<platform::GameObject> snapObject;
    std::vector<int> availableTerrainIndexes;    // scratch: candidate child indices
    platform::Ref<MoveBg> newTerrainProperties;  // scratch: the candidate being tested

    // Boss side. The stage's boss, made when the scene starts and kept
    // inactive until it is called in.
    platform::Ref<platform::GameObject> currentBoss;
    // The boss writes its terrain kind here when asked "GetAvailableTerrainType";
    // any kind until a boss answers.
    int currentBossAvailableTerrainType = kAnyTerrainType;
    // Height of the boss above the camera, set just before the boss is told to hold it.
    int currentBossCameraOffsetY = 0;
    // The warp zone the destroyed boss shows; set by the scene.
    platform::Ref<platform::GameObject> warpZonePrefab;
    bool stageCleared = false;

    static void Methods(platform::MethodTable<LevelGenerator>& table);

    void Awake() override;
    void Start() override;

    // Appends one piece in boss time.
    void RepositionSingleTerrainForBoss();
    // Appends the bridge piece when the look and the kinds call for one; `look`
    // is that of the piece just counted.
    void RepositionTerrainForBoss(MoveBg::stage look);
    // Scene start, after the initial chain: makes the stage's boss from its
    // template, asks it for its terrain kind, hides it and raises that kind's
    // level for its next appearance. A missing template is logged and the
    // stage goes on without a boss.
    void SummoningBoss();
    // The strip says the boss is due; once per stage: the boss-time banner,
    // the end of slow time, and the player's touches go to the dialog.
    void SummonBoss();
    // The banner's clip event: activates the boss and sends it "AdjustSpeed".
    // Once per stage. Without a boss the player gets the controls back.
    void CallBoss();
    // "PositionBoss" from the boss: places it above the camera and sends it
    // "SetCameraOffsetY".
    void PositionBoss();
    // The destroyed boss calls it; once per stage: stage bonus, highest
    // stage, purse record saved, stage-clear banner.
    void StageClear();
    // Offered to the scenes' clip events: switches the banner's renderer off.
    void HideBossText();
    // Ends the dialog phase of boss time: the player steers and fires again
    // and slow time is allowed. The boss does it once it stands in place; the
    // builder does it itself when the stage has no boss.
    static void GiveControlBack();
    // The boss is gone: closes the curtain and loads the next stage scene.
    // Once per stage.
    void DestroyTerrains();

    bool bossPrepared() const { return bossPrepared_; }
    bool bossSummoned() const { return bossSummoned_; }
    bool bossCalled() const { return bossCalled_; }
    bool stageChangeStarted() const { return stageChangeStarted_; }

private:
    platform::Routine StageChange();
    void BuildInitialChain();
    // Candidates among the children, into availableTerrainIndexes.
    void CollectChainCandidates(bool requireFree);
    void CollectBossCandidates();
    MoveBg* PickCandidate();
    MoveBg* PieceAt(int childIndex) const;
    void Append(MoveBg& piece);
    void CloseCurtain();
    void PlayBossTimeBanner();
    void EndSlowTimeForTheSummons();
    void ShowStageClearBanner(bool newHighestStage);

    bool bossPrepared_ = false;
    bool bossSummoned_ = false;
    bool bossCalled_ = false;
    bool stageChangeStarted_ = false;
};

}  // namespace gw
