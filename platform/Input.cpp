/*
 * Turns queued touch and back events into one frame's input state, and answers game code from the
 * running engine's state. Sample clears the one-frame flags, applies the events in order and
 * empties the queue; held and position carry over between frames. With no engine, queries report
 * no touch, a zero position and multi-touch on.
 */
#include "platform/Input.h"

#include "platform/Engine.h"

namespace platform {

void InputState::Sample() {
    down_ = up_ = back_ = false;
    // The lift goes before this frame's events, so a new press queued behind it still counts as
    // down; the frame then reports both up and down.
    if (liftPending_) {
        liftPending_ = false;
        if (held_) up_ = true;
        held_ = false;
    }
    for (const Event& event : queue_) {
        switch (event.kind) {
            case Kind::Press:
            case Kind::Tap:
                // A press while held is no new down, but it keeps a down already set in this
                // frame.
                down_ = !held_ || down_;
                held_ = true;
                position_ = event.position;
                liftPending_ = event.kind == Kind::Tap;
                break;
            case Kind::Move: position_ = event.position; break;
            case Kind::Release:
                if (held_) up_ = true;
                held_ = false;
                break;
            case Kind::Back: back_ = true; break;
        }
    }
    queue_.clear();
}

namespace {

InputState* State() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? &engine->input() : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && State() != nullptr && State()->pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && State() != nullptr && State()->pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State() != nullptr && State()->pointerUp(); }
Vector3 Input::mousePosition() { return State() != nullptr ? State()->pointerPosition() : Vector3{}; }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && State() != nullptr && State()->backPressed(); }
bool Input::multiTouchEnabled() { return State() == nullptr || State()->multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) {
    if (State() != nullptr) State()->multiTouchEnabled = enabled;
}

}  // namespace platform
