#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

// The rectangle of an interface element relative to its parent's, as the
// scenes describe it: anchors, pivot, offset of the pivot from the anchors and
// the size beyond the anchors' span. State only: nothing lays the interface
// out, and the object's Transform is not moved by it.
class RectTransform final : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The lower-left and upper-right corners' offsets from their anchors.
    // Setting one corner moves that corner only: the other stays in place.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
};

}  // namespace platform
