#pragma once

#include "platform/Color.h"
#include "platform/SpriteLook.h"
#include "platform/Vector2.h"
#include "platform/desktop/DrawList.h"

namespace platform::desktop {

// A drawing's box in target pixels: the point (u, v) of the box, u and v from
// -1 to 1, is center + u * axisX + v * axisY. The axes carry the drawing's
// rotation, scale and mirroring.
struct DrawBox {
    Vector2 center;
    Vector2 axisX;
    Vector2 axisY;

    Vector2 At(float u, float v) const {
        return {center.x + u * axisX.x + v * axisY.x, center.y + u * axisX.y + v * axisY.y};
    }
    // Too small to show a pixel: nothing is drawn.
    bool degenerate() const;
};

// The look's shape filling `box` in `color` (its rim in `outline` when that
// is not clear), filled from the left edge to `fill` of its width (an
// interface bar's fill amount).
void AddShape(DrawList& list, const SpriteLook& look, const DrawBox& box, Color color, Color outline,
              float fill = 1.0f);

// A flat four-cornered piece: a line's segment, a particle's point.
void AddQuad(DrawList& list, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color ca, Color cb, Color cc, Color cd);

}  // namespace platform::desktop
