#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace platform {

class Button;
class Canvas;
class GameObject;
class InputState;

// A click the finger made on a button: the button's object name, its path
// from the scene root and the device time of the lift.
struct ButtonClick {
    std::string name;
    std::string path;
    double time = 0.0;
};

// Touch on the screen-space interface. Each frame, once input is sampled and
// before any Update, a press goes to the topmost touch target under the
// finger, and the button on it or on its nearest parent is pressed; when the
// same finger lifts over the same button, and that button is still
// interactable, it is clicked. The touch reaches Input all the same: the
// game's own code decides what a touch over a control means to it.
//
// Touch targets are the enabled Images and Texts marked `raycastTarget` on
// active objects of an enabled canvas, unless a canvas group above them (up
// to one that ignores its parents) has `blocksRaycasts` off. Topmost follows
// the drawing order: a child over its parent, later siblings over earlier
// ones, canvases by their sorting order. A target without a button above it
// takes the touch all the same, so nothing behind it is pressed.
class InterfaceSystem {
public:
    // The running engine's, or null when none runs.
    static InterfaceSystem* Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // What a press at this screen point would reach: the topmost touch target,
    // and the button it presses (which may not be interactable). Null for none.
    GameObject* TargetAt(Vector2 screen) const;
    Button* ButtonAt(Vector2 screen) const;
    // The centre on the screen of the button at `path` (a slash path from the
    // scene root, active objects only), when a button there is active and
    // interactable; nothing otherwise. Where a finger would click it, unless
    // something is drawn over it.
    static std::optional<Vector2> ButtonCentre(std::string_view path);

    // The engine's frame step, right after the input is sampled.
    void Dispatch(const InputState& input, double time);

    // The button the finger holds down now, if any.
    Button* pressedButton() const;
    // Every click made by touch since the engine started, in order.
    const std::vector<ButtonClick>& clicks() const { return clicks_; }

private:
    std::vector<Canvas*> canvases_;  // in the order they came in
    Ref<Button> pressed_;
    std::vector<ButtonClick> clicks_;
};

}  // namespace platform
