#pragma once

#include <vector>

#include "core/MoveBg.h"
#include "core/StageBag.h"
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

// The stage builder: chains the terrain pieces (its direct children) into a
// strip, appends pieces in boss time, attaches the boss bridge, and moves the
// run on to the next stage scene. It also owns the run's stage state, which
// outlives every scene: the menus and the restart write it before a stage
// scene is loaded.
class LevelGenerator : public platform::Behaviour {
public:
    static constexpr const char* kFirstPieceName = "TerrainPreset3";
    static constexpr const char* kLoadingHolderName = "LoadingHolder 1";
    static constexpr const char* kCurtainClip = "LoadingArrival2New";
    // The boss needs no particular terrain kind.
    static constexpr int kAnyTerrainType = -1;
    static constexpr float kCurtainWait = 2.0f;  // game seconds before the curtain, and again before the load

    // Run state: process lifetime, no scene load resets it.
    inline static int currentStage = 1;
    inline static bool checkpoint = false;  // the run was just started from a menu
    inline static int terrainsPassed = 0;
    inline static int currentBossPlaneLevel = 1;
    inline static int currentBossShipLevel = 1;
    inline static int currentBossTankLevel = 1;
    // The stage scenes still to be drawn; restarts and run starts leave it alone.
    inline static StageBag levels{};
    // Lowest index put into the bag at its last filling.
    static int minimalLevel() { return levels.minimalLevel(); }
    static void ResetStatics();

    static LevelGenerator* Instance() { return instance_.Get(); }

    // Scene values.
    int terenaUPocetku = 8;  // pieces in the initial chain

    // The strip: its last piece and where the next one goes.
    platform::Ref<platform::GameObject> activeTerrain;
    platform::Ref<MoveBg> activeTerrainProperties;
    platform::Ref<platform::GameObject> snapObject;
    std::vector<int> availableTerrainIndexes;    // scratch: candidate child indices
    platform::Ref<MoveBg> newTerrainProperties;  // scratch: the candidate being tested

    // Boss side. The boss writes its terrain kind here when asked
    // "GetAvailableTerrainType"; 0 until a boss answers.
    platform::Ref<platform::GameObject> currentBoss;
    int currentBossAvailableTerrainType = 0;
    int currentBossCameraOffsetY = 0;
    bool stageCleared = false;

    static void Methods(platform::MethodTable<LevelGenerator>& table);

    void Awake() override;
    void Start() override;

    // Appends one piece in boss time.
    void RepositionSingleTerrainForBoss();
    // Appends the bridge piece when the look and the kinds call for one; `look`
    // is that of the piece just counted.
    void RepositionTerrainForBoss(MoveBg::stage look);
    // Scene start, after the initial chain: prepares the stage's boss.
    void SummoningBoss();
    // The strip says the boss is due; once per stage.
    void SummonBoss();
    // The boss is gone: closes the curtain and loads the next stage scene.
    // Once per stage.
    void DestroyTerrains();

    bool bossPrepared() const { return bossPrepared_; }
    bool bossSummoned() const { return bossSummoned_; }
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

    inline static platform::SceneSingleton<LevelGenerator> instance_{};

    bool bossPrepared_ = false;
    bool bossSummoned_ = false;
    bool stageChangeStarted_ = false;
};

}  // namespace gw
