/*
 * Passes one engine through the registration of each content area, in the order written, so that a
 * single call makes the game's scenes and templates known to it. The layers are set up first,
 * ahead of the scenes and templates.
 */
#include "content/Content.h"

#include "content/Layers.h"
#include "content/adkit/AdKitScene.h"
#include "content/bosses/Bosses.h"
#include "content/demo/DemoScenes.h"
#include "content/enemies/Enemies.h"
#include "content/main/MainScene.h"
#include "content/pickups/Pickups.h"
#include "content/plane/ShotPools.h"
#include "content/stage/StageScene.h"
#include "content/start/StartScenes.h"
#include "content/waves/Waves.h"

namespace content {

void RegisterAll(platform::Engine& engine) {
    RegisterLayers(engine);
    RegisterShotPools(engine);
    RegisterEnemies(engine);
    RegisterPickups(engine);
    RegisterBosses(engine);
    RegisterWaves(engine);
    RegisterDemoScenes(engine);
    RegisterAdKitScene(engine);
    RegisterStageScenes(engine);
    RegisterMainScene(engine);
    RegisterStartScenes(engine);
}

}  // namespace content
