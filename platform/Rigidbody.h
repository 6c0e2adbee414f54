#pragma once

#include "platform/Behaviour.h"
#include "platform/ListSlot.h"
#include "platform/Vector3.h"

namespace platform {

// A body that the physics steps move by its velocity. Nothing pushes it: the
// game's colliders are all triggers, so a body only carries what the game
// sets on it. There is no gravity in this game's world.
class Rigidbody final : public Behaviour {
public:
    Vector3 velocity{};
    // Moved by its transform alone, never by the steps.
    bool isKinematic = false;

    ListSlot listSlot;  // the engine's list of bodies

    void Awake() override;
    void OnDestroy() override;

    // One physics step: the position moves by velocity × step.
    void Step(float step);
};

}  // namespace platform
