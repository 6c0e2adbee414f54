#pragma once

#include <array>

#include "platform/Behaviour.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {

// The rectangle of an interface element relative to its parent's, as the
// scenes describe it: anchors (shares of the parent's rectangle), the pivot
// (a share of its own), the offset of the pivot from the anchors and the size
// beyond the anchors' span.
//
// Layout: the parent is the nearest ancestor with a RectTransform (objects
// without one in between are passed through). An element with none above it,
// or with a Canvas of its own, is a canvas and fills the screen, in reference
// units (see Canvas). The object's Transform adds to this what a clip moves
// or scales: its local x and y shift the element from where the anchors put
// it, and its local x and y scale scale it about its pivot, children included.
// Rotation is not part of the layout.
//
// The result is kept and worked out again whenever anything it depends on
// changed (its own values, its parents' or the screen's size).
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

    // The rectangle in its own reference units, relative to its pivot.
    Rect rect() const;
    // Where it lies on the screen, in pixels, origin at the lower left.
    Rect screenRect() const;
    // Its corners on the screen (a screen-space canvas's world is the screen,
    // z is 0): lower left, upper left, upper right, lower right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

private:
    // Screen = origin + scale × a point of the element's own space (pivot at 0).
    struct Frame {
        Rect local;
        Vector2 scale{1.0f, 1.0f};
        Vector2 origin{};
        friend bool operator==(const Frame&, const Frame&) = default;
    };
    struct Inputs {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, position, scale;
        const RectTransform* parent = nullptr;
        Frame parentFrame;  // for a canvas: the screen in pixels and the reference size
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    const Frame& Resolve() const;
    const RectTransform* LayoutParent() const;

    mutable Inputs inputs_{};
    mutable Frame frame_{};
    mutable bool resolved_ = false;
};

}  // namespace platform
