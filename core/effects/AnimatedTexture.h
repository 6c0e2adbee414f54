#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Scrolls its renderer's main texture upward with the game clock.
class AnimatedTexture : public platform::Behaviour {
public:
    float scrollSpeed = 0.5f;  // texture heights per second of game time

    void Update() override;
};

}  // namespace gw
