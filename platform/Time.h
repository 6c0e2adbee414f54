#pragma once

#include <cstdint>

namespace platform {

// The clock of the frame loop. Scaled values follow the time scale (1 play,
// 0.1 slow time, 0 pause, or any other value); unscaled ones follow the device.
struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::uint64_t frameCount = 0;
};

// Read access for game code, through the running engine.
class Time {
public:
    static float timeScale();
    static void SetTimeScale(float scale);
    static float deltaTime();
    // Game seconds of one physics step.
    static float fixedDeltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static std::uint64_t frameCount();
};

}  // namespace platform
