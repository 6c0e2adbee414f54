#pragma once

namespace gw {
class Menu;
}

namespace content {

// The free-stars menu "Canvas/FreeCoinsMenu" with its `FreeCoins`: the star
// counter in its header, the back button, the video offer (its label, the
// "not available" overlay and the reward) and the two page buttons.
void BuildFreeCoinsMenu(gw::Menu& freeCoinsMenu, gw::Menu& mainMenu);

}  // namespace content
