#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace platform {
class Engine;
}

namespace gw {
class Menu;
class MenuManager;
}  // namespace gw

namespace app {

// A panel the screen switch brought up: its object's name, the scene and the
// device time of the frame it came up in.
struct PanelShown {
    std::string name;
    std::string scene;
    double time = 0.0;
};

// Follows which panel each scene's screen switch has up, frame by frame: a
// panel counts once each time it becomes the open one.
class PanelWatch {
public:
    // After each frame.
    void Observe(platform::Engine& engine);
    const std::vector<PanelShown>& shown() const { return shown_; }

private:
    platform::Ref<gw::MenuManager> menus_;
    platform::Ref<gw::Menu> current_;
    std::size_t sceneLoads_ = 0;
    std::vector<PanelShown> shown_;
};

}  // namespace app
