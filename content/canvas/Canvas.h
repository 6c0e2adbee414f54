#pragma once

#include <string_view>

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace content {

// The panels of a stage scene's canvas. The in-run display is the first one;
// the in-run pop-ups add theirs beside them.
inline constexpr std::string_view kInRunDisplayPanel = "InRunDisplay";

// The interface canvas of a scene ("Canvas"), with the panels the screen
// switch shows. Every scene builder calls it.
//
// A stage scene's canvas: its screen switch opens the in-run display first,
// clears the screen with "EmptyMenu" on a later stage of a run, and checks on
// "SlowTimeScreen" once it is asked to show it.
platform::GameObject& BuildCanvas(platform::World& world);

}  // namespace content
