#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {
class Collider2D;
class GameObject;
}  // namespace platform

namespace gw {

// The star of a star pick-up (root → holder → star). It removes the pick-up
// once it has scrolled well below the view, and pulls it toward the plane
// while the plane's magnet has it. The plane pays the star and removes it.
class StarDestroyer : public platform::Behaviour {
public:
    // The resource template of a star pick-up, which the enemies and bosses drop.
    static constexpr const char* kTemplate = "StarHolder";
    // A pick-up that leaves the view more than this below the camera is gone.
    static constexpr float kCullDistance = 12.0f;
    // World units per second of game time.
    static constexpr float kPullSpeed = 25.0f;

    platform::Ref<platform::GameObject> mainCameraPosition;  // the main camera's object
    // The magnet pulls the pick-up; cleared by the plane when it collects it.
    bool dragging = false;
    platform::Ref<platform::GameObject> parentPosition;  // the holder, which the pull moves

    void Awake() override;
    void OnBecameInvisible() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    // One step a frame toward the plane while `dragging` holds. It ends once
    // the plane has collected the star, or when the plane is gone.
    platform::Routine MagnetDrag();

    bool pulling() const { return IsRunning(pull_); }

private:
    platform::RoutineHandle pull_;
};

}  // namespace gw
