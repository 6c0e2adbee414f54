/*
 * Registers two scenes as functions that fill the world they are given: a countdown with its
 * light, then the object that records the run.
 */
#include "content/demo/DemoScenes.h"

#include "content/demo/DemoCountdown.h"
#include "content/demo/DemoFinish.h"
#include "platform/Engine.h"
#include "platform/World.h"

namespace content {

using namespace platform;

void RegisterDemoScenes(Engine& engine) {
    engine.scenes().Add(kDemoScene, -1, [](World& world) {
        GameObject& clock = world.Create("DemoClock");
        clock.AddComponent<DemoCountdown>();
        // Blink finds this child by name, so "Light" must match there.
        world.Create("Light", &clock.transform());
    });
    engine.scenes().Add(kDemoEndScene, -1, [](World& world) {
        world.Create("DemoEnd").AddComponent<DemoFinish>();
    });
}

}  // namespace content
