#include "content/Content.h"

#include "content/demo/DemoScenes.h"
#include "content/main/MainScene.h"
#include "content/stage/StageScene.h"

namespace content {

void RegisterAll(platform::Engine& engine) {
    RegisterDemoScenes(engine);
    RegisterStageScenes(engine);
    RegisterMainScene(engine);
}

}  // namespace content
