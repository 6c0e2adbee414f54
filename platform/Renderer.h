#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace platform {

// The common part of everything drawn in the world. Its bounds, tested
// against the main camera's view after LateUpdate, decide OnBecameVisible and
// OnBecameInvisible. `localSize` is the drawn size before the object's scale.
class Renderer : public Behaviour {
public:
    Vector2 localSize{1, 1};
    Vector2 localCenter{};
    int sortingOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isVisible() const { return visible_; }
    // World-space rectangle of the drawing.
    void Bounds(Vector2& min, Vector2& max) const;

    std::int32_t visibilitySlot = -1;  // the visibility list's entry

protected:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Behaviour(other), localSize(other.localSize), localCenter(other.localCenter), sortingOrder(other.sortingOrder) {}

private:
    friend class VisibilitySystem;
    // The bounds as last worked out, and what they were worked out from: a
    // renderer that did not move or change size keeps them.
    void KeptBounds(Vector2& min, Vector2& max);

    bool visible_ = false;
    bool boundsKept_ = false;
    std::uint32_t boundsPoseVersion_ = 0;
    Vector2 boundsSize_{};
    Vector2 boundsCenter_{};
    Vector2 boundsMin_{};
    Vector2 boundsMax_{};
};

}  // namespace platform
