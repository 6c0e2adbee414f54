#pragma once

#include <string_view>

namespace platform {
class Engine;
class World;
}  // namespace platform

namespace content {

inline constexpr std::string_view kMainSceneName = "MainScene";
// Loaded by name only; it has no place among the stage scenes' indices.
inline constexpr int kMainSceneBuildIndex = -1;

// The main scene's interface: the "Canvas" with the main menu, the hangar
// ("ShopMenu") and the free-stars menu ("FreeCoinsMenu"), their header
// counters, the best score, the hangar button's badge and the instructor's
// hangar hint. The menus step fills in the rest.
void BuildMainScene(platform::World& world);

void RegisterMainScene(platform::Engine& engine);

}  // namespace content
