#include "core/LevelGenerator.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/StageRules.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;
using platform::Log;
using platform::Transform;

namespace {

GameObject* SnapObjectOf(MoveBg& piece) {
    Transform* snap = piece.SnapPoint();
    return snap != nullptr ? &snap->gameObject() : nullptr;
}

}  // namespace

void LevelGenerator::ResetStatics() {
    currentStage = 1;
    checkpoint = false;
    terrainsPassed = 0;
    currentBossPlaneLevel = 1;
    currentBossShipLevel = 1;
    currentBossTankLevel = 1;
    levels = StageBag{};
    instance_.Reset();
}

void LevelGenerator::Methods(platform::MethodTable<LevelGenerator>& table) {
    table.Add("SummoningBoss", &LevelGenerator::SummoningBoss)
        .Add("SummonBoss", &LevelGenerator::SummonBoss)
        .Add("RepositionSingleTerrainForBoss", &LevelGenerator::RepositionSingleTerrainForBoss)
        .Add("DestroyTerrains", &LevelGenerator::DestroyTerrains);
}

void LevelGenerator::Awake() { instance_.Set(this); }

void LevelGenerator::Start() {
    BuildInitialChain();
    SummoningBoss();
}

// ---------------------------------------------------------------- the strip

MoveBg* LevelGenerator::PieceAt(int childIndex) const {
    return transform().GetChild(childIndex).gameObject().GetComponent<MoveBg>();
}

void LevelGenerator::CollectChainCandidates(bool requireFree) {
    availableTerrainIndexes.clear();
    const MoveBg* last = activeTerrainProperties.Get();
    if (last == nullptr) return;
    for (int i = 0; i < transform().childCount(); ++i) {
        MoveBg* piece = PieceAt(i);
        if (piece == nullptr) continue;
        newTerrainProperties = piece;
        if (currentStage < piece->minimumStage || piece->notAvailableUntilBoss) continue;
        if (requireFree && !piece->isAvailable) continue;
        if (last->Accepts(piece->TerrainType)) availableTerrainIndexes.push_back(i);
    }
}

void LevelGenerator::CollectBossCandidates() {
    availableTerrainIndexes.clear();
    const MoveBg* last = activeTerrainProperties.Get();
    for (int i = 0; i < transform().childCount(); ++i) {
        MoveBg* piece = PieceAt(i);
        if (piece == nullptr) continue;
        newTerrainProperties = piece;
        if (currentStage < piece->minimumStage || !piece->isAvailable) continue;
        const bool fits = currentBossAvailableTerrainType == kAnyTerrainType
                              ? last != nullptr && last->Accepts(piece->TerrainType)
                              : piece->TerrainType == currentBossAvailableTerrainType;
        if (fits) availableTerrainIndexes.push_back(i);
    }
}

MoveBg* LevelGenerator::PickCandidate() {
    if (availableTerrainIndexes.empty()) return nullptr;
    const int count = static_cast<int>(availableTerrainIndexes.size());
    return PieceAt(availableTerrainIndexes[static_cast<std::size_t>(platform::Random::Range(0, count))]);
}

void LevelGenerator::Append(MoveBg& piece) {
    if (GameObject* end = snapObject.Get()) piece.transform().SetPosition(end->transform().position());
    snapObject = SnapObjectOf(piece);
    activeTerrain = piece.gameObject();
    activeTerrainProperties = piece;
    piece.isAvailable = false;
}

void LevelGenerator::BuildInitialChain() {
    Transform* first = transform().Find(kFirstPieceName);
    MoveBg* firstPiece = first != nullptr ? first->gameObject().GetComponent<MoveBg>() : nullptr;
    if (firstPiece == nullptr) return;
    // The first piece stays where the scene put it, taken or free as stored.
    activeTerrain = first->gameObject();
    activeTerrainProperties = firstPiece;
    snapObject = SnapObjectOf(*firstPiece);

    for (int placed = 1; placed < terenaUPocetku; ++placed) {
        CollectChainCandidates(true);
        if (MoveBg* next = PickCandidate()) {
            Append(*next);
            continue;
        }
        // Every fitting piece is in the strip already: a copy of one goes in.
        CollectChainCandidates(false);
        MoveBg* original = PickCandidate();
        if (original == nullptr) {
            // Nothing in the scene may follow the last piece; a shorter strip
            // beats a piece that does not fit.
            Log::Warning("initial chain: no terrain piece may follow \"" + activeTerrain->name +
                         "\"; the chain ends at " + std::to_string(placed) + " pieces");
            return;
        }
        GameObject& copy = platform::Instantiate(original->gameObject());
        if (MoveBg* copied = copy.GetComponent<MoveBg>()) Append(*copied);
    }
}

void LevelGenerator::RepositionSingleTerrainForBoss() {
    CollectBossCandidates();
    MoveBg* next = PickCandidate();
    if (next == nullptr) {
        Log::Warning("boss time: no free terrain piece of kind " + std::to_string(currentBossAvailableTerrainType) +
                     " may follow; nothing appended");
        return;
    }
    Append(*next);
}

void LevelGenerator::RepositionTerrainForBoss(MoveBg::stage look) {
    const MoveBg* last = activeTerrainProperties.Get();
    if (last == nullptr) return;
    const char* bridgeName = BridgeFor(look, last->TerrainType, currentBossAvailableTerrainType);
    if (bridgeName == nullptr) return;
    Transform* bridgeObject = transform().Find(bridgeName);
    MoveBg* bridge = bridgeObject != nullptr ? bridgeObject->gameObject().GetComponent<MoveBg>() : nullptr;
    if (bridge == nullptr) return;
    if (!bridge->isAvailable) {
        // Already in the strip ahead: moving it would tear a hole in the strip.
        // It summons the boss where it lies.
        Log::Info(std::string("boss bridge \"") + bridgeName + "\" is already placed; left where it is");
        MoveBg::hasBridge = true;
        return;
    }
    Append(*bridge);
    MoveBg::hasBridge = true;
}

// ---------------------------------------------------------------- the boss

void LevelGenerator::SummoningBoss() {
    // The boss step continues here: load the stage's boss template by kind and
    // level, ask it "GetAvailableTerrainType", hide it and raise its level.
    bossPrepared_ = true;
    Log::Info("summon: the boss of stage " + std::to_string(currentStage) + " is prepared");
}

void LevelGenerator::SummonBoss() {
    if (bossSummoned_) {
        // A later piece named like a bridge, or the count after a bridge:
        // the banner and the dialog must not start twice.
        Log::Info("summon: the boss of this stage is already summoned; ignored");
        return;
    }
    bossSummoned_ = true;
    // The boss step continues here: stop the gameplay music, play the boss-time
    // banner, end slow time and hand the player's touches to the dialog.
    Log::Info("summon: the boss of stage " + std::to_string(currentStage) + " is called");
}

// ---------------------------------------------------------------- stage change

void LevelGenerator::DestroyTerrains() {
    if (stageChangeStarted_) {
        Log::Info("stage change already under way; ignored");
        return;
    }
    stageChangeStarted_ = true;
    StartRoutine(StageChange());
}

platform::Routine LevelGenerator::StageChange() {
    co_await platform::Seconds{kCurtainWait};
    CloseCurtain();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    co_await platform::Seconds{kCurtainWait};

    ++currentStage;
    const int next =
        levels.Draw(platform::SceneManager::GetActiveSceneBuildIndex(), platform::Engine::Current().random());
    terrainsPassed = 0;
    MoveBg::hasBridge = false;
    platform::SceneManager::LoadScene(next);
}

void LevelGenerator::CloseCurtain() {
    GameObject* holder = GameObject::Find(kLoadingHolderName);
    if (holder == nullptr || holder->transform().childCount() == 0) return;
    if (auto* curtain = holder->transform().GetChild(0).gameObject().GetComponent<platform::Animation>()) {
        curtain->Play(kCurtainClip);
    }
}

}  // namespace gw
