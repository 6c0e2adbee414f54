#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/MessageArg.h"
#include "platform/Name.h"

namespace platform {
class AnimatorController;
class GameObject;
class Image;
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
inline constexpr std::string_view kButtonSprite = "Button";
// The alpha of a tinted panel's own picture when it is open.
inline constexpr float kPanelTint = 0.45f;

// The state machine every panel of the screen switch shares: "Closed" (the
// default, faded out), "Open" (fades in) and "Close" (fades out), driven by
// the bool "IsOpen". The canvas group takes touches while the panel opens or
// is open, and none while it closes or is closed. Built once per process.
std::shared_ptr<const platform::AnimatorController> PanelController();
// The same, and the panel's own picture (a tint over the screen) fades along
// to kPanelTint.
std::shared_ptr<const platform::AnimatorController> TintedPanelController();

// The scene's "Canvas", the screen-space canvas, with its screen switch; the
// caller wires the panels.
gw::MenuManager& BuildCanvasObject(platform::World& world);

// A panel under `canvas`: its Menu, the shared panel animator (in real time),
// the canvas group that animator fades, closed, and a rectangle that fills
// the canvas.
gw::Menu& AddPanel(platform::GameObject& canvas, std::string name);

// The object at `path` below `parent`, made (active) where missing; inside
// the interface what it makes fills its parent's rectangle until placed.
platform::GameObject& AddPath(platform::Transform& parent, std::string_view path);
// A picture at `path` below `parent`.
platform::Image& AddImage(platform::Transform& parent, std::string_view path, std::string sprite);
// A label at `path` below `parent`; touches pass through it.
platform::Text& AddLabel(platform::Transform& parent, std::string_view path, std::string text = {});

// A button at `path` below `parent` that calls `component.method(argument)`
// on `target` when clicked, with a picture for the finger to touch.
platform::GameObject& AddButton(platform::Transform& parent, std::string_view path, platform::GameObject& target,
                                std::string component, platform::Name method, platform::MessageArg argument = {});

}  // namespace content
