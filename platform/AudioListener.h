#pragma once

#include "platform/Behaviour.h"

namespace platform {

// The ears of the scene, usually on the camera. Its volume is one for the
// whole process, over every source, and outlives scene loads.
class AudioListener final : public Behaviour {
public:
    static float volume();
    // Kept within [0, 1].
    static void SetVolume(float volume);
};

}  // namespace platform
