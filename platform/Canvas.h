#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

// The root of a screen-space interface. Its rectangle is the whole screen, and
// everything below it is laid out in reference units: the reference area is
// scaled by the smaller of the width and height ratios, so it always fits
// whole, and the longer side of the screen gets the extra room (the anchors
// decide where it goes). On a 1080 × 1920 screen one unit is one pixel.
//
// Canvases take touches and are drawn in `sortingOrder`, higher over lower;
// canvases of the same order in the order they came into the scene.
class Canvas final : public Behaviour {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    Vector2 referenceResolution = kReferenceResolution;
    int sortingOrder = 0;

    // Screen pixels per reference unit on a screen of this size (1 for a
    // degenerate screen or reference).
    static float ScaleFactor(Vector2 reference, Vector2 screen);
    float ScaleFactor(Vector2 screen) const { return ScaleFactor(referenceResolution, screen); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
