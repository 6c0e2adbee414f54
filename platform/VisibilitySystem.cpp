#include "platform/VisibilitySystem.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace platform {

void VisibilitySystem::Add(Renderer& renderer) {
    if (renderer.visibilitySlot >= 0) return;
    renderer.visibilitySlot = static_cast<std::int32_t>(renderers_.size());
    renderers_.push_back(&renderer);
}

void VisibilitySystem::Remove(Renderer& renderer) {
    if (renderer.visibilitySlot < 0) return;
    const auto slot = static_cast<std::size_t>(renderer.visibilitySlot);
    renderers_[slot] = renderers_.back();
    renderers_[slot]->visibilitySlot = static_cast<std::int32_t>(slot);
    renderers_.pop_back();
    renderer.visibilitySlot = -1;
}

void VisibilitySystem::Update() {
    Camera* camera = Camera::main();
    Vector2 viewMin{};
    Vector2 viewMax{};
    if (camera != nullptr) camera->ViewRect(viewMin, viewMax);
    // By index: a callback may add or remove renderers.
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer& renderer = *renderers_[i];
        GameObject& object = renderer.gameObject();
        bool visible = false;
        if (camera != nullptr && renderer.enabled() && object.activeInHierarchy()) {
            Vector2 min{};
            Vector2 max{};
            renderer.KeptBounds(min, max);
            visible = min.x <= viewMax.x && viewMin.x <= max.x && min.y <= viewMax.y && viewMin.y <= max.y;
        }
        if (visible == renderer.visible_) continue;
        renderer.visible_ = visible;
        // An inactive object hears nothing; it simply counts as unseen.
        for (std::size_t c = 0; c < object.componentCount() && object.activeInHierarchy(); ++c) {
            Behaviour& component = object.componentAt(c);
            if (!component.type().hasVisibility) continue;
            if (visible) {
                component.OnBecameVisible();
            } else {
                component.OnBecameInvisible();
            }
        }
    }
}

}  // namespace platform
