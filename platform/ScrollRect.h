#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"
#include "platform/Vector2.h"

namespace platform {

// A scroll view: which content it scrolls, along which axes, and how far it is
// scrolled on each, 0 at the left or bottom end and 1 at the right or top end.
// The positions stay within [0, 1]: a scroll animated towards a far target
// stops at the end of the list.
class ScrollRect final : public Behaviour {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return position_.x; }
    float verticalNormalizedPosition() const { return position_.y; }
    Vector2 normalizedPosition() const { return position_; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void SetNormalizedPosition(Vector2 value);

private:
    Vector2 position_{0.0f, 1.0f};  // a new list shows its top
};

}  // namespace platform
