#pragma once

#include "platform/Vector2.h"

namespace platform::desktop {

// Where the game's portrait screen sits in a drawing target (a window or an
// offscreen picture): the largest rectangle of the screen's shape that fits,
// centred, with bars on the sides left over. Target pixels count from the
// top-left corner; the game's screen counts from the bottom-left.
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int screenWidth = 1080;
    int screenHeight = 1920;

    static Viewport Fit(int targetWidth, int targetHeight, int screenWidth, int screenHeight);

    // A target pixel to the game's screen, clamped to the screen's edges: a
    // finger dragged into the bars stays at the edge.
    Vector2 ToScreen(float targetX, float targetY) const;
    // A point of the game's screen to target pixels.
    Vector2 ToTarget(Vector2 screen) const;
    // Target pixels per screen pixel.
    float scale() const { return screenHeight > 0 ? height / static_cast<float>(screenHeight) : 0.0f; }
};

}  // namespace platform::desktop
