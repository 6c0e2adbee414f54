#pragma once

#include "platform/Behaviour.h"

namespace gw {

// Scrolls its renderer's main texture by frame time, wrapping after each full
// turn. Each speed is the seconds one full scroll along that axis takes; 0
// holds that axis still.
class OffsetTexture : public platform::Behaviour {
public:
    float offsetSpeedX = 0.0f;
    float offsetSpeedY = 25.0f;

    void Update() override;
};

}  // namespace gw
