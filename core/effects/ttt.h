#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
class Rigidbody2D;
}  // namespace platform

namespace gw {

// Steers a 2D body at its target: every frame it pushes the body by the
// difference between the velocity it wants (straight at the target at
// `MaxSpeed`) and the one it has. The push is given in the body's own axes.
class ttt : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Target;
    float MaxSpeed = 0.0f;

    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Rigidbody2D> body_;
};

}  // namespace gw
