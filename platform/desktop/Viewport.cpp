/*
 * Fits the game's screen into a target and converts points both ways, turning the y axis over
 * between the two.
 */
#include "platform/desktop/Viewport.h"

#include <algorithm>

namespace platform::desktop {

Viewport Viewport::Fit(int targetWidth, int targetHeight, int screenWidth, int screenHeight) {
    Viewport fit;
    fit.screenWidth = screenWidth;
    fit.screenHeight = screenHeight;
    // Width and height stay 0 here, which ToScreen checks before it divides.
    if (targetWidth <= 0 || targetHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return fit;
    const float tw = static_cast<float>(targetWidth);
    const float th = static_cast<float>(targetHeight);
    // The tighter side decides: a 1080x1920 screen in a 1920x1080 target gets min(1.78, 0.5625),
    // so it is 607.5 wide with bars of 656.25.
    const float scale = std::min(tw / static_cast<float>(screenWidth), th / static_cast<float>(screenHeight));
    fit.width = static_cast<float>(screenWidth) * scale;
    fit.height = static_cast<float>(screenHeight) * scale;
    fit.x = (tw - fit.width) * 0.5f;
    fit.y = (th - fit.height) * 0.5f;
    return fit;
}

Vector2 Viewport::ToScreen(float targetX, float targetY) const {
    if (width <= 0.0f || height <= 0.0f) return {};
    const float u = std::clamp((targetX - x) / width, 0.0f, 1.0f);
    const float v = std::clamp((targetY - y) / height, 0.0f, 1.0f);
    return {u * static_cast<float>(screenWidth), (1.0f - v) * static_cast<float>(screenHeight)};
}

Vector2 Viewport::ToTarget(Vector2 screen) const {
    const float s = scale();
    // Not clamped, unlike ToScreen: a point off the screen lands outside the rectangle.
    return {x + screen.x * s, y + height - screen.y * s};
}

}  // namespace platform::desktop
