#pragma once

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace gw {
class Menu;
}

namespace content {

// The stage map of the main scene: the play button on the main menu, the
// checkpoint panel "CheckpointHolder" (star count, new-run button, the scroll
// list "Checkpoints" with the 25 laid-out entries) with its `PlayButton`, and
// the loading curtain "LoadingHolder".
void BuildStageMap(platform::GameObject& canvas, gw::Menu& mainMenu);

// The template "CheckpointX": a checkpoint entry that starts its own run.
void RegisterStageMap(platform::Engine& engine);

}  // namespace content
