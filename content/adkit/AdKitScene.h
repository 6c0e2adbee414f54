#pragma once

namespace platform {
class Engine;
}

namespace content {

// A scene beside "Demo" that holds one of each rewarded-video widget and the
// ad test panel, to see the ad kit work; the game's own scenes carry none.
inline constexpr const char* kAdKitScene = "AdKit";
inline constexpr const char* kAdKitPanel = "Canvas/AdKitPanel";
// The lock's preference key is its name: it must be unique in the game.
inline constexpr const char* kAdKitLock = "AdKitLock";
inline constexpr const char* kAdKitLockedButton = "Canvas/AdKitPanel/LockedButton";

void RegisterAdKitScene(platform::Engine& engine);

}  // namespace content
