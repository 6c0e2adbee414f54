#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

// The common part of everything drawn in the world. Its bounds, tested
// against the main camera's view after LateUpdate, decide OnBecameVisible and
// OnBecameInvisible. `localSize` is the drawn size before the object's scale,
// `localCenter` the drawing's centre in the object's own space; they sit
// behind setters because the visibility list keeps the bounds worked out from
// them and has to hear when they change.
class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    Vector2 localSize() const { return localSize_; }
    void SetLocalSize(Vector2 size);
    Vector2 localCenter() const { return localCenter_; }
    void SetLocalCenter(Vector2 center);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isVisible() const { return visible_; }
    // World-space rectangle of the drawing.
    void Bounds(Vector2& min, Vector2& max) const;
    // The same rectangle for a drawing of `size` around `center` on `t`.
    static void BoundsAt(const Transform& t, Vector2 size, Vector2 center, Vector2& min, Vector2& max);

    std::int32_t visibilitySlot = -1;  // the visibility list's entry

protected:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Behaviour(other), sortingOrder(other.sortingOrder), localSize_(other.localSize_), localCenter_(other.localCenter_) {}

private:
    friend class VisibilitySystem;
    // The bounds the visibility list keeps no longer hold.
    void Reshaped();

    Vector2 localSize_{1, 1};
    Vector2 localCenter_{};
    bool visible_ = false;
};

}  // namespace platform
