#pragma once

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace gwbench {

// A pooled effect that runs a short routine each time it is switched on, as a
// shot's fade-out or a hit flash does. Switching it off stops the routine.
class Fader : public platform::Behaviour {
public:
    int frames = 30;

    void OnEnable() override { StartRoutine(Fade()); }

private:
    platform::Routine Fade() {
        for (int i = 0; i < frames; ++i) co_await platform::NextFrame{};
    }
};

}  // namespace gwbench
