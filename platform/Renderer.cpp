/*
 * Keeps the engine's visibility list in step with a renderer's life and shape, and works out its
 * world rectangle. Awake enters it in the list, enabling and disabling switch its entry, and
 * destruction takes it out. Changes of size or centre are passed on only when the value differs.
 */
#include "platform/Renderer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

void Renderer::Awake() { Engine::Current().visibility().Add(*this); }

void Renderer::OnEnable() { Engine::Current().visibility().SetLive(*this, true); }

void Renderer::OnDisable() {
    // TryCurrent can give null, and then there is no list left to update.
    if (Engine* engine = Engine::TryCurrent()) engine->visibility().SetLive(*this, false);
}

void Renderer::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->visibility().Remove(*this);
}

void Renderer::SetLocalSize(Vector2 size) {
    // A size equal to the old one (as -0 is to 0) leaves the bounds as they are.
    const bool changed = !(size == localSize_);
    localSize_ = size;
    if (changed) Reshaped();
}

void Renderer::SetLocalCenter(Vector2 center) {
    const bool changed = !(center == localCenter_);
    localCenter_ = center;
    if (changed) Reshaped();
}

void Renderer::Reshaped() {
    if (visibilitySlot < 0) return;  // not listed yet (not woken, or a template)
    if (Engine* engine = Engine::TryCurrent()) engine->visibility().Reshaped(*this);
}

void Renderer::Bounds(Vector2& min, Vector2& max) const { BoundsAt(transform(), localSize_, localCenter_, min, max); }

void Renderer::BoundsAt(const Transform& t, Vector2 size, Vector2 localCenter, Vector2& min, Vector2& max) {
    const Vector3 scale = t.lossyScale();
    const Vector3 center = t.TransformPoint({localCenter.x, localCenter.y, 0.0f});
    // Without fabs a mirrored object would swap min and max: size 2 at scale -3 gives a half width
    // of 3.
    const float hx = std::fabs(size.x * scale.x) * 0.5f;
    const float hy = std::fabs(size.y * scale.y) * 0.5f;
    min = {center.x - hx, center.y - hy};
    max = {center.x + hx, center.y + hy};
}

}  // namespace platform
