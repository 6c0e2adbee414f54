#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace gw {

// A gun that keeps turning to face the player's plane, a few degrees a frame.
// It only turns; what it fires comes from its enemy.
class TargetPlane : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> thisGun;  // its own object, set when it starts
    float speedOfRotation = 3.0f;                 // degrees per frame

    void Start() override;
    void Update() override;
};

}  // namespace gw
