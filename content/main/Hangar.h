#pragma once

namespace platform {
class GameObject;
}

namespace gw {
class Menu;
}

namespace content {

// The hangar panel "ShopMenu": its header with the star count, the plane
// model with its armor looks, gun images and particles, the scrolling list of
// the twelve upgrade rows with the scroll buttons, and the explanation pop-up;
// the hangar component and its scroll buttons' component on the panel.
void BuildHangar(platform::GameObject& canvas, gw::Menu& shopMenu, gw::Menu& mainMenu);

}  // namespace content
