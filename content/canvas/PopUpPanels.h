#pragma once

#include <string_view>

namespace gw {
class MenuManager;
}  // namespace gw

namespace platform {
class World;
}  // namespace platform

namespace content {

// The in-run pop-ups' panels beside the screen switch's own.
inline constexpr std::string_view kPausePanel = "PausePopUp";
inline constexpr std::string_view kKeepPlayingPanel = "KeepPlayingPopUp";
inline constexpr std::string_view kGameOverPanel = "GameOverPopUp";

// The in-run pop-ups of a stage scene on its canvas: the weapon screen's four
// weapon holders with their buy and use controls, the pause screen with its
// quit confirmation, the keep-playing offer with its video button and
// no-video message, and the game-over screen; and the handler that drives
// them, wired to its panels and buttons.
void BuildPopUpPanels(gw::MenuManager& menus);

// Once the interface is built as well: the pause control, bound to the
// interface's pause toggle, on the in-run display and on the weapon screen,
// and the weapon screen's tint as the toggle's `slowTimeScreen`.
void BuildInterfaceControls(platform::World& world);

}  // namespace content
