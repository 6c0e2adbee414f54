/*
 * Enters the canvas in the interface system while it is enabled, and works out its scale.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

float Canvas::ScaleFactor(Vector2 reference, Vector2 screen) {
    // The negated test also sends NaN sizes to 1.
    if (!(reference.x > 0.0f && reference.y > 0.0f && screen.x > 0.0f && screen.y > 0.0f)) return 1.0f;
    // A 1080 by 2400 screen gives ratios 1 and 1.25, so 1 is used.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Canvas::OnEnable() { Engine::Current().interfaceSystem().Add(*this); }

void Canvas::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->interfaceSystem().Remove(*this);
}

}  // namespace platform
