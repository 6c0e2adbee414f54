/*
 * Clamps each axis separately to [0, 1], so (1.3, -0.2) is kept as (1, 0). The horizontal and
 * vertical flags are not consulted.
 */
#include "platform/ScrollRect.h"

#include "platform/Mathf.h"

namespace platform {

void ScrollRect::SetHorizontalNormalizedPosition(float value) { position_.x = Mathf::Clamp01(value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { position_.y = Mathf::Clamp01(value); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

}  // namespace platform
