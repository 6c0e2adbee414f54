#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/MessageArg.h"
#include "platform/Name.h"

namespace platform {
class AnimatorController;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace platform

namespace gw {
class Menu;
class MenuManager;
}  // namespace gw

namespace content {

inline constexpr std::string_view kCanvasObject = "Canvas";

// The state machine every panel of the screen switch shares: "Closed" (the
// default, faded out), "Open" (fades in) and "Close" (fades out), driven by
// the bool "IsOpen". Built once per process.
std::shared_ptr<const platform::AnimatorController> PanelController();

// The scene's "Canvas" with its screen switch; the caller wires the panels.
gw::MenuManager& BuildCanvasObject(platform::World& world);

// A panel under `canvas`: its Menu, the shared panel animator, the canvas
// group that animator fades and a rectangle that fills the canvas.
gw::Menu& AddPanel(platform::GameObject& canvas, std::string name);

// The object at `path` below `parent`, made (active) where missing.
platform::GameObject& AddPath(platform::Transform& parent, std::string_view path);
// A label at `path` below `parent`.
platform::Text& AddLabel(platform::Transform& parent, std::string_view path, std::string text = {});

// A button at `path` below `parent` that calls `component.method(argument)`
// on `target` when clicked.
platform::GameObject& AddButton(platform::Transform& parent, std::string_view path, platform::GameObject& target,
                                std::string component, platform::Name method, platform::MessageArg argument = {});

}  // namespace content
