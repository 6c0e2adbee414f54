/*
 * Turns anchors, pivot, offsets and the object's Transform into a rectangle and a mapping to
 * screen pixels. The rectangle queries go through Resolve, which climbs to the canvas first and
 * then works back down, each element building on its parent's frame. Each element keeps its frame
 * beside the inputs it came from, so no setter has to announce a change, though every query still
 * walks the chain of ancestors.
 */
#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace platform {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Vector2 ScreenSize() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return Canvas::kReferenceResolution;
    const ScreenState& screen = engine->screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + Scale(sizeDelta, Vector2::one() - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // With size 100, pivot 0.5 and position 0, setting -30 over the old -50 gives a shift of 20:
    // size 80, position 10, and the upper offset stays 50.
    const Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Scale(shift, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Scale(shift, pivot);
}

const RectTransform* RectTransform::LayoutParent() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const auto* rect = t->gameObject().GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

const RectTransform::Frame& RectTransform::Resolve() const {
    const Transform& own = transform();
    Inputs now{.anchorMin = anchorMin,
               .anchorMax = anchorMax,
               .pivot = pivot,
               .anchoredPosition = anchoredPosition,
               .sizeDelta = sizeDelta,
               .position = {own.localPosition().x, own.localPosition().y},
               .scale = {own.localScale().x, own.localScale().y},
               .parent = nullptr,
               .parentFrame = {}};
    // A Canvas on the object cuts the climb short, so a canvas nested under other elements still
    // fills the screen.
    const Canvas* canvas = GetComponent<Canvas>();
    const RectTransform* parent = canvas != nullptr ? nullptr : LayoutParent();
    if (parent == nullptr) {
        // A canvas: the screen, whatever its own values say but the pivot.
        const Vector2 screen = ScreenSize();
        // The screen size travels inside the inputs so that the comparison below notices a resize.
        now.parentFrame.local = {0.0f, 0.0f, screen.x, screen.y};
        now.parentFrame.scale = canvas != nullptr ? canvas->referenceResolution : Canvas::kReferenceResolution;
    } else {
        now.parent = parent;
        // The parent is resolved first and its frame copied by value, so a change anywhere above
        // shows up as a difference here.
        now.parentFrame = parent->Resolve();
    }
    if (resolved_ && now == inputs_) return frame_;

    inputs_ = now;
    resolved_ = true;
    if (parent == nullptr) {
        const Vector2 screen = now.parentFrame.local.size();
        const float k = Canvas::ScaleFactor(now.parentFrame.scale, screen);
        // Dividing by k turns pixels into reference units: a screen 1920 wide at k = 2 is 960
        // units wide.
        const Vector2 size = screen / k;
        frame_.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
        frame_.scale = {k, k};
        frame_.origin = Scale(screen, pivot);
        return frame_;
    }
    const Frame& up = now.parentFrame;
    const Vector2 anchorLow = up.local.min() + Scale(anchorMin, up.local.size());
    const Vector2 anchorHigh = up.local.min() + Scale(anchorMax, up.local.size());
    const Vector2 low = anchorLow + offsetMin();
    // For a parent spanning -100 to 100, anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 0,
    // low is -90, the upper edge 90 and the size 180.
    const Vector2 size = anchorHigh + offsetMax() - low;
    const Vector2 pivotAt = low + Scale(size, pivot);
    frame_.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    frame_.scale = Scale(up.scale, now.scale);
    // The shift is in the parent's units, so the parent's scale applies to it and the element's
    // own does not.
    frame_.origin = up.origin + Scale(up.scale, pivotAt + now.position);
    return frame_;
}

Rect RectTransform::rect() const { return Resolve().local; }

Rect RectTransform::screenRect() const {
    const Frame& frame = Resolve();
    const Vector2 a = frame.origin + Scale(frame.scale, frame.local.min());
    const Vector2 b = frame.origin + Scale(frame.scale, frame.local.max());
    // A negative scale or size swaps the corners; sorting them keeps width and height from going
    // negative.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = screenRect();
    corners = {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f},
               Vector3{r.x + r.width, r.y + r.height, 0.0f}, Vector3{r.x + r.width, r.y, 0.0f}};
}

}  // namespace platform
