#pragma once

namespace gw {
class MenuManager;
}  // namespace gw

namespace content {

// The in-run pop-ups of a stage scene on its canvas: the weapon screen's four
// weapon holders with their buy and use controls, the pause screen with its
// quit confirmation, the keep-playing offer with its video button and
// no-video message, and the game-over screen; and the handler that drives
// them, wired to its panels and buttons.
void BuildPopUpPanels(gw::MenuManager& menus);

}  // namespace content
