#pragma once

#include "platform/Behaviour.h"
#include "platform/ListSlot.h"
#include "platform/Vector2.h"

namespace platform {

// A body in the screen plane that forces accelerate and the physics steps
// move. As with Rigidbody, nothing collides with it and there is no gravity.
class Rigidbody2D final : public Behaviour {
public:
    Vector2 velocity{};
    float mass = 1.0f;
    bool isKinematic = false;

    ListSlot listSlot;  // the engine's list of bodies

    void Awake() override;
    void OnDestroy() override;

    // A force for the next step, in world axes or in the body's own.
    void AddForce(Vector2 force);
    void AddRelativeForce(Vector2 force);

    // One physics step: the forces gathered since the last one change the
    // velocity (a mass of 0 or below takes none), then the velocity moves the
    // body; the forces are used up.
    void Step(float step);

    Vector2 pendingForce() const { return force_; }

private:
    Vector2 force_{};
};

}  // namespace platform
