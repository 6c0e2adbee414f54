#include "platform/RectTransform.h"

namespace platform {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + Scale(sizeDelta, Vector2::one() - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Scale(shift, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Scale(shift, pivot);
}

}  // namespace platform
