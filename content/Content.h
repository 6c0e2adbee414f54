#pragma once

namespace platform {
class Engine;
}

namespace content {

// Registers every scene and template of the game with the engine.
void RegisterAll(platform::Engine& engine);

}  // namespace content
