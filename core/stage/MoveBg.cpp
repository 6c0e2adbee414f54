#include "core/stage/MoveBg.h"

#include <algorithm>

#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace gw {

using platform::Camera;
using platform::GameObject;
using platform::Transform;

namespace {

GameObject* ChildObject(const Transform& parent, const char* name) {
    Transform* child = parent.Find(name);
    return child != nullptr ? &child->gameObject() : nullptr;
}

}  // namespace

void MoveBg::Awake() {
    // In Awake rather than Start: the builder chains the pieces in its own
    // Start, which runs before theirs, and needs their strip ends by then.
    if (Camera* main = Camera::main()) {
        camera_ = main;
        cameraTransform = main->gameObject();
    }
    snapObject = ChildObject(transform(), kSnapObjectName);
    endPos = ChildObject(transform(), kEndPosName);
}

bool MoveBg::Accepts(int kind) const {
    return std::find(availableTerrainTypes.begin(), availableTerrainTypes.end(), kind) != availableTerrainTypes.end();
}

Transform* MoveBg::SnapPoint() {
    if (!snapObject) snapObject = ChildObject(transform(), kSnapObjectName);
    GameObject* snap = snapObject.Get();
    return snap != nullptr ? &snap->transform() : nullptr;
}

bool MoveBg::HasLeftView() const {
    const Camera* camera = camera_.Get();
    const GameObject* marker = endPos.Get();
    if (camera == nullptr || marker == nullptr) return false;
    return marker->transform().position().y <= camera->transform().position().y - camera->orthographicSize;
}

void MoveBg::Update() {
    // A piece is counted once per placement: only a taken piece counts, and
    // counting frees it.
    if (isAvailable || !HasLeftView()) return;
    isAvailable = true;
    ++LevelGenerator::terrainsPassed;

    LevelGenerator* builder = LevelGenerator::Instance();
    if (builder == nullptr) return;
    GameManager* rig = GameManager::Instance();
    const bool bossTime = rig != nullptr && rig->bossTime;
    // Tested before this count can start boss time, so the piece that starts
    // it appends nothing.
    if (bossTime) builder->RepositionSingleTerrainForBoss();

    const bool isBridge = gameObject().name.find(kBridgeMark) != std::string::npos;
    switch (
        CountedPieceOutcome(builder->terenaUPocetku, LevelGenerator::terrainsPassed, bossTime, isBridge, hasBridge)) {
        case CountOutcome::EnterBossTime:
            builder->RepositionTerrainForBoss(stageSelected);
            if (rig != nullptr) rig->EnterBossTime();
            break;
        case CountOutcome::SummonAtBridge:
            builder->SummonBoss();
            break;
        case CountOutcome::SummonByCount:
            builder->SummonBoss();
            hasBridge = true;
            break;
        case CountOutcome::Nothing:
            break;
    }
}

}  // namespace gw
