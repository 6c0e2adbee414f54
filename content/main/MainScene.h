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
// ("ShopMenu", content/main/Hangar.h), the free-stars menu ("FreeCoinsMenu"),
// their header counters, the best score, the hangar button's badge, the
// instructor's hangar hint and the stage map (content/main/StageMap.h).
void BuildMainScene(platform::World& world);

void RegisterMainScene(platform::Engine& engine);

}  // namespace content
