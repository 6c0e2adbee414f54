#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Rigidbody;
}  // namespace platform

namespace gw {

// A homing missile on a rigid body: each physics step it turns its velocity
// toward the target by at most `rotationRate` degrees a second, keeping its
// speed and staying in the screen plane, and it is removed once it has flown
// its range.
class Missile : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> target;
    float range = 0.0f;         // world units left to fly
    float rotationRate = 0.0f;  // degrees per second

    void Start() override;
    void FixedUpdate() override;

private:
    platform::Ref<platform::Rigidbody> body_;
};

}  // namespace gw
