#include "platform/Renderer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

void Renderer::Awake() { Engine::Current().visibility().Add(*this); }

void Renderer::OnEnable() { Engine::Current().visibility().SetLive(*this, true); }

void Renderer::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) engine->visibility().SetLive(*this, false);
}

void Renderer::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) engine->visibility().Remove(*this);
}

void Renderer::Bounds(Vector2& min, Vector2& max) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 center = t.TransformPoint({localCenter.x, localCenter.y, 0.0f});
    const float hx = std::fabs(localSize.x * scale.x) * 0.5f;
    const float hy = std::fabs(localSize.y * scale.y) * 0.5f;
    min = {center.x - hx, center.y - hy};
    max = {center.x + hx, center.y + hy};
}

void Renderer::KeptBounds(Vector2& min, Vector2& max) {
    const Transform& t = transform();
    if (!boundsKept_ || boundsPoseVersion_ != t.poseVersion() || !(boundsSize_ == localSize) ||
        !(boundsCenter_ == localCenter)) {
        Bounds(boundsMin_, boundsMax_);
        boundsPoseVersion_ = t.poseVersion();  // after the read: working the pose out leaves the version
        boundsSize_ = localSize;
        boundsCenter_ = localCenter;
        boundsKept_ = true;
    }
    min = boundsMin_;
    max = boundsMax_;
}

}  // namespace platform
