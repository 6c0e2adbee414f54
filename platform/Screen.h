#pragma once

namespace platform {

// The device's screen in pixels; portrait 1080 × 1920 headless.
struct ScreenState {
    int width = 1080;
    int height = 1920;
};

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace platform
