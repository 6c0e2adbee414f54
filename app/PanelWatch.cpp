/*
 * Notes a menu, with its scene and time, when it differs from the menu noted last.
 */
#include "app/PanelWatch.h"

#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace app {

void PanelWatch::Observe(platform::Engine& engine) {
    // Looked up again in every new scene, never once a frame.
    if (engine.sceneLoads().size() != sceneLoads_ || !menus_) {
        sceneLoads_ = engine.sceneLoads().size();
        menus_ = engine.world().FindObjectOfType<gw::MenuManager>();
    }
    const gw::MenuManager* menus = menus_.Get();
    // A scene without a manager and a manager without a current menu both come out as null here,
    // and nothing is recorded.
    gw::Menu* open = menus != nullptr ? menus->CurrentMenu.Get() : nullptr;
    if (open == nullptr || !open->IsOpen()) return;
    if (platform::Ref<gw::Menu>(open) == current_) return;
    current_ = open;
    shown_.push_back({open->gameObject().name, engine.activeSceneName(), engine.time().unscaledTime});
}

}  // namespace app
