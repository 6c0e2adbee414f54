#pragma once

#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {

enum class KeyCode { Escape };  // the phone's back key

// What the device reported, sampled once at the start of each frame. Events
// queued between frames are applied in order.
class InputState {
public:
    InputState() { queue_.reserve(32); }

    void QueuePress(Vector2 screen) { queue_.push_back({Kind::Press, screen}); }
    void QueueMove(Vector2 screen) { queue_.push_back({Kind::Move, screen}); }
    void QueueRelease() { queue_.push_back({Kind::Release, {}}); }
    void QueueBack() { queue_.push_back({Kind::Back, {}}); }
    // A tap: the press is sampled with the next frame, the lift with the one after.
    void QueueTap(Vector2 screen) { queue_.push_back({Kind::Tap, screen}); }

    void Sample();

    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vector3 pointerPosition() const { return {position_.x, position_.y, 0.0f}; }
    bool backPressed() const { return back_; }
    bool multiTouchEnabled = true;

private:
    enum class Kind { Press, Move, Release, Back, Tap };
    struct Event {
        Kind kind;
        Vector2 position;
    };
    std::vector<Event> queue_;
    Vector2 position_{};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool back_ = false;
    bool liftPending_ = false;  // a tap's lift, for the next frame
};

// The one-finger input of the game, read through the running engine. Button 0
// is the finger; the position is in screen pixels, origin at the bottom left.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace platform
