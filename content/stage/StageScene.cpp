/*
 * Assembles a playable stage from the constant tables. Registration stores one builder per row of
 * the scene list, and loading a scene runs that builder on its world. The builder then works
 * through the parts in a fixed order, services first, and links some of them by handing on
 * transforms: the rig's to the wave triggers, the interface camera's to the boss banners. The look
 * is the only thing that differs between stages, and it is passed down to the terrain pieces.
 */
#include "content/stage/StageScene.h"

#include <memory>
#include <string>

#include "content/bosses/BossTable.h"
#include "content/bosses/Bosses.h"
#include "content/canvas/Canvas.h"
#include "content/canvas/PopUpPanels.h"
#include "content/enemies/Enemies.h"
#include "content/plane/Plane.h"
#include "content/sound/SoundService.h"
#include "content/stage/AdService.h"
#include "content/stage/PhoneService.h"
#include "content/stage/StageTable.h"
#include "content/waves/Waves.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace content {

using gw::GameManager;
using gw::LevelGenerator;
using gw::MoveBg;
using platform::GameObject;
using platform::World;

namespace {

std::shared_ptr<const platform::AnimationClip> CurtainClip() {
    // Shared by every stage scene, as one clip asset would be.
    static const auto clip = [] {
        auto made =
            std::make_shared<platform::AnimationClip>(LevelGenerator::kCurtainClip, kStageFamily.curtainClipLength);
        // The first key is the height at which BuildGuiCamera rests the curtain, so playing the
        // clip starts without a jump. From y 30 it comes down to 0, level with the interface
        // camera, in 1 second.
        made->Animate(
            "", platform::AnimatedProperty::PositionY,
            platform::AnimationCurve::Line(0.0f, kStageFamily.curtainOpenY, kStageFamily.curtainClipLength, 0.0f));
        // Handed out as a pointer to const, because all stage scenes hold this same clip and a
        // change by one would show in the others.
        return std::shared_ptr<const platform::AnimationClip>(std::move(made));
    }();
    return clip;
}

}  // namespace

// The camera and the trigger bars are both under the rig, so their distances hold while the rig
// moves. With the camera's half height of 12.8, a "Spawn" bar 14 units up stays 1.2 units above
// the top of the view.
GameManager& BuildCameraRig(World& world) {
    GameObject& rig = world.Create(kCameraRigObject);
    auto& manager = rig.AddComponent<GameManager>();
    manager.speed = kStageFamily.scrollSpeed;

    GameObject& cameraObject = world.Create(kMainCameraObject, &rig.transform());
    cameraObject.tag = kMainCameraTag;
    cameraObject.transform().SetLocalPosition({0.0f, 0.0f, kStageFamily.cameraDepth});
    cameraObject.AddComponent<platform::Camera>().orthographicSize = kStageFamily.orthographicSize;
    BuildWaveTriggers(world, rig.transform());
    return manager;
}

GameObject& BuildGuiCamera(World& world) {
    GameObject& guiCamera = world.Create(kGuiCameraObject);
    guiCamera.transform().SetLocalPosition({kStageFamily.guiCameraX, 0.0f, kStageFamily.cameraDepth});
    guiCamera.AddComponent<platform::Camera>().orthographicSize = kStageFamily.orthographicSize;

    GameObject& holder = world.Create(LevelGenerator::kLoadingHolderName, &guiCamera.transform());
    // Cancels the camera's own depth: -50 + 50 puts the holder at world z 0. Without it the
    // curtain would lie in the camera's own plane.
    holder.transform().SetLocalPosition({0.0f, 0.0f, -kStageFamily.cameraDepth});
    GameObject& curtain = world.Create(kCurtainObject, &holder.transform());
    curtain.transform().SetLocalPosition({0.0f, kStageFamily.curtainOpenY, 0.0f});
    auto& animation = curtain.AddComponent<platform::Animation>();
    animation.playAutomatically = false;  // closes only when a scene change asks
    animation.AddClip(CurtainClip());
    return guiCamera;
}

// The starting piece is picked out by its name, not by its place in the list, so the rows can be
// in any order. A list without that name leaves every piece parked to the side.
LevelGenerator& BuildLevelGenerator(World& world, MoveBg::stage look, std::span<const TerrainPiece> pieces) {
    GameObject& builderObject = world.Create(kLevelGeneratorObject);
    auto& builder = builderObject.AddComponent<LevelGenerator>();
    builder.terenaUPocetku = kStageFamily.piecesInChain;
    builder.warpZonePrefab = platform::Resources::Load(kWarpZone.templatePath);
    for (const TerrainPiece& piece : pieces) {
        const bool first = piece.name == LevelGenerator::kFirstPieceName;
        // The first piece's y of -12.8 is minus the camera's orthographicSize, so the two values
        // have to change together.
        const platform::Vector3 position = first ? platform::Vector3{0.0f, kStageFamily.firstPieceY, 0.0f}
                                                 : platform::Vector3{kStageFamily.parkedX, 0.0f, 0.0f};
        BuildTerrainPiece(world, builderObject.transform(), piece, look, position);
    }
    return builder;
}

void BuildStageScene(World& world, MoveBg::stage look) {
    BuildSoundService(world);
    BuildAdService(world);
    BuildPhoneService(world);
    BuildCameraRig(world);
    // The interface camera is built inside this call because the banners need its transform as
    // their parent.
    BuildBossBanners(world, BuildGuiCamera(world).transform());
    BuildEnemySceneParts(world);
    BuildBossStars(world);
    BuildLevelGenerator(world, look, kTerrainPieces);
    BuildCanvas(world);
    BuildPlane(world);
    BuildInterfaceControls(world);
}

void RegisterStageScenes(platform::Engine& engine) {
    for (const StageSceneEntry& entry : kStageScenes) {
        // Copied into the builder by value, since the builder runs at scene load, long after this
        // loop's variables are gone.
        const MoveBg::stage look = entry.look;
        engine.scenes().Add(std::string(entry.name), entry.buildIndex,
                            [look](World& world) { BuildStageScene(world, look); });
    }
}

}  // namespace content
