#pragma once

#include <span>

#include "content/stage/TerrainPiece.h"
#include "core/stage/MoveBg.h"

namespace platform {
class Engine;
class GameObject;
class World;
}  // namespace platform

namespace gw {
class GameManager;
class LevelGenerator;
}  // namespace gw

namespace content {

inline constexpr const char* kCameraRigObject = "GameManager";
inline constexpr const char* kMainCameraObject = "Main Camera";
inline constexpr const char* kMainCameraTag = "MainCamera";
inline constexpr const char* kGuiCameraObject = "GUICamera";
inline constexpr const char* kCurtainObject = "LoadingArrival";
inline constexpr const char* kLevelGeneratorObject = "LevelGenerator";

// Registers the stage scenes of build indices 1 to 7.
void RegisterStageScenes(platform::Engine& engine);

// One stage scene of the given look: the services, the camera rig with the
// main camera, the interface camera with the loading curtain, the stage
// builder with its terrain pieces, and the canvas.
void BuildStageScene(platform::World& world, gw::MoveBg::stage look);

// The parts of a stage scene, also for tests that lay out a strip of their own.
gw::GameManager& BuildCameraRig(platform::World& world);
platform::GameObject& BuildGuiCamera(platform::World& world);
// The first piece starts at the bottom of the view; the others wait aside.
gw::LevelGenerator& BuildLevelGenerator(platform::World& world, gw::MoveBg::stage look,
                                        std::span<const TerrainPiece> pieces);

}  // namespace content
