/*
 * Answers the stage flow's messages by name and runs two routines, one for arrival and one for
 * death. On arrival the generator is given the terrain kind, the scroll speed eases to
 * bgMovingSpeed and the generator is told to position the boss; once the camera offset is copied,
 * Update ties this object's height to the camera. Die leads to the stage clear and then destroys
 * this object. Singletons are fetched again after each wait, since they may have gone meanwhile.
 */
#include "bosses/BossStandIn.h"

#include "core/plane/PlaneManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Transform.h"

namespace gw {

void BossStandIn::Methods(platform::MethodTable<BossStandIn>& table) {
    table.Add(LevelGenerator::kGetAvailableTerrainType, &BossStandIn::GetAvailableTerrainType)
        .Add(LevelGenerator::kAdjustSpeed, &BossStandIn::AdjustSpeed)
        .Add(LevelGenerator::kSetCameraOffsetY, &BossStandIn::SetCameraOffsetY)
        .Add("Die", &BossStandIn::Die);
}

void BossStandIn::Update() {
    if (!bossCanMove) return;
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    const platform::Vector3 at = transform().position();
    // Only y follows the camera: a camera at y 10 with an offset of 20 puts the object at y 30.
    transform().SetPosition({at.x, camera->transform().position().y + static_cast<float>(cameraOffsetY), at.z});
}

void BossStandIn::GetAvailableTerrainType() {
    if (LevelGenerator* builder = LevelGenerator::Instance()) {
        builder->currentBossAvailableTerrainType = availableTerrainType;
    }
}

void BossStandIn::AdjustSpeed() { StartRoutine(AdjustCameraSpeedForBoss()); }

void BossStandIn::SetCameraOffsetY() {
    LevelGenerator* builder = LevelGenerator::Instance();
    // Without a generator bossCanMove stays as it was, so Update does not begin to follow with an
    // offset that never arrived.
    if (builder == nullptr) return;
    cameraOffsetY = builder->currentBossCameraOffsetY;
    bossCanMove = true;
}

platform::Routine BossStandIn::AdjustCameraSpeedForBoss() {
    co_await platform::Seconds{kArrivalWait};
    // The rig is looked up every frame: nothing is held across a wait.
    while (GameManager* rig = GameManager::Instance()) {
        // MoveTowards stops at its target, so the exact comparison is met: 5.0 down to 4.0 takes
        // about five steps, counted in frames and not in seconds.
        if (rig->speed == bgMovingSpeed) break;
        rig->speed = platform::Mathf::MoveTowards(rig->speed, bgMovingSpeed, kSpeedStep);
        co_await platform::NextFrame{};
    }
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->gameObject().SendMessage(LevelGenerator::kPositionBoss);
    LevelGenerator::GiveControlBack();
}

void BossStandIn::Die() {
    if (dying_) return;
    if (!gameObject().activeInHierarchy()) {
        // Not called in yet: it has nothing to fight, and its routines would not run.
        platform::Log::Warning("boss stand-in \"" + gameObject().name + "\" is told to die before it is called in");
        return;
    }
    // Set after the inactive check, so a refused call leaves a later one free to work.
    dying_ = true;
    if (PopUpHandler* popUps = PopUpHandler::Instance()) popUps->bossDestroyed = true;
    if (PlaneManager* plane = PlaneManager::Instance()) plane->EndSlowTimeForThisStage();
    StartRoutine(DeathSequence());
}

platform::Routine BossStandIn::DeathSequence() {
    co_await platform::Seconds{deathTime};
    if (GameManager* rig = GameManager::Instance()) {
        rig->EndBossTime();
        rig->speed = 0.0f;
        rig->transform().SetPosition({0.0f, 0.0f, rig->transform().position().z});
    }
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->StageClear();
    co_await platform::Seconds{kHandBackDelay};
    platform::Destroy(gameObject());
    if (LevelGenerator* builder = LevelGenerator::Instance()) builder->DestroyTerrains();
}

}  // namespace gw
