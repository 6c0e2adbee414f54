#pragma once

namespace platform {
class Engine;
}

namespace content {

// A small scene pair that exercises routines, calls by name and a scene
// change; the headless runner starts on it until the game's own scenes exist.
inline constexpr const char* kDemoScene = "Demo";
inline constexpr const char* kDemoEndScene = "DemoEnd";

void RegisterDemoScenes(platform::Engine& engine);

}  // namespace content
