#include "platform/VisibilitySystem.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace platform {

void VisibilitySystem::Add(Renderer& renderer) {
    if (renderer.visibilitySlot >= 0) return;
    renderer.visibilitySlot = static_cast<std::int32_t>(entries_.size());
    // Switched on until told otherwise: it is woken on an active object, and
    // its OnEnable (or none, when disabled) follows at once.
    entries_.push_back({&renderer, renderer.enabled() && renderer.gameObject().activeInHierarchy(), renderer.visible_});
}

void VisibilitySystem::Remove(Renderer& renderer) {
    if (renderer.visibilitySlot < 0) return;
    const auto slot = static_cast<std::size_t>(renderer.visibilitySlot);
    entries_[slot] = entries_.back();
    entries_[slot].renderer->visibilitySlot = static_cast<std::int32_t>(slot);
    entries_.pop_back();
    renderer.visibilitySlot = -1;
}

void VisibilitySystem::SetLive(Renderer& renderer, bool live) {
    if (renderer.visibilitySlot < 0) return;
    entries_[static_cast<std::size_t>(renderer.visibilitySlot)].live = live;
}

void VisibilitySystem::Update() {
    Camera* camera = Camera::main();
    Vector2 viewMin{};
    Vector2 viewMax{};
    if (camera != nullptr) camera->ViewRect(viewMin, viewMax);
    // Renderers and their objects lie apart in memory and the pass does little
    // with each: asking for the renderer a few entries on, and for the object
    // of the one half as far on (asked for earlier), hides most of the waiting.
    constexpr std::size_t kRendererAhead = 8;
    constexpr std::size_t kObjectAhead = 4;
    auto wanted = [this](std::size_t at) { return at < entries_.size() && (entries_[at].live || entries_[at].seen); };
    // By index: a callback may add or remove renderers.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (wanted(i + kRendererAhead)) __builtin_prefetch(entries_[i + kRendererAhead].renderer);
        if (wanted(i + kObjectAhead)) __builtin_prefetch(&entries_[i + kObjectAhead].renderer->gameObject());
        // Switched off (so disabled or on an inactive object) and unseen: stays unseen.
        if (!entries_[i].live && !entries_[i].seen) continue;
        Renderer& renderer = *entries_[i].renderer;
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
        entries_[i].seen = visible;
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
