/*
 * Assembles a stage scene's canvas: first the object with the screen switch, then its three base
 * panels, and last the pop-ups, which are added once the switch knows its current and its empty
 * menu.
 */
#include "content/canvas/Canvas.h"

#include <string>

#include "content/canvas/Panels.h"
#include "content/canvas/PopUpPanels.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

using gw::MenuManager;

platform::GameObject& BuildCanvas(platform::World& world) {
    MenuManager& menus = BuildCanvasObject(world);
    platform::GameObject& canvas = menus.gameObject();
    gw::Menu& inRun = AddPanel(canvas, std::string(kInRunDisplayPanel));
    AddPanel(canvas, MenuManager::kSlowTimeScreen);
    gw::Menu& empty = AddPanel(canvas, MenuManager::kEmptyMenu);
    menus.CurrentMenu = &inRun;
    menus.EmptyMenu = &empty;
    BuildPopUpPanels(menus);
    return canvas;
}

}  // namespace content
