#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Removes its object a while after it starts.
class DestroyObject : public platform::Behaviour {
public:
    float time = 3.0f;  // seconds of game time

    void Start() override;
};

}  // namespace gw
