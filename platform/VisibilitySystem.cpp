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
    Entry entry;
    entry.renderer = &renderer;
    entry.transform = &renderer.transform();
    entry.size = renderer.localSize();
    entry.center = renderer.localCenter();
    entry.live = renderer.enabled() && renderer.gameObject().activeInHierarchy();
    entry.seen = renderer.visible_;
    entries_.push_back(entry);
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

void VisibilitySystem::Reshaped(Renderer& renderer) {
    if (renderer.visibilitySlot < 0) return;
    Entry& entry = entries_[static_cast<std::size_t>(renderer.visibilitySlot)];
    entry.size = renderer.localSize();
    entry.center = renderer.localCenter();
    entry.boundsKept = false;
}

void VisibilitySystem::Update() {
    Camera* camera = Camera::main();
    Vector2 viewMin{};
    Vector2 viewMax{};
    if (camera != nullptr) camera->ViewRect(viewMin, viewMax);
    // The transforms lie apart in memory: asking for the one a few entries on
    // hides most of the wait for its pose version.
    constexpr std::size_t kAhead = 8;
    // By index, and no reference to an entry held across a callback: a
    // callback may add or remove renderers.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i + kAhead < entries_.size() && entries_[i + kAhead].live) {
            __builtin_prefetch(entries_[i + kAhead].transform);
        }
        Entry& entry = entries_[i];
        // Switched off (so disabled or on an inactive object) and unseen: stays unseen.
        if (!entry.live && !entry.seen) continue;
        // Live is kept by the renderer's OnEnable and OnDisable, so it says
        // "enabled, on an active object" without asking either.
        bool visible = false;
        if (camera != nullptr && entry.live) {
            if (!entry.boundsKept || entry.poseVersion != entry.transform->poseVersion()) {
                Renderer::BoundsAt(*entry.transform, entry.size, entry.center, entry.boundsMin, entry.boundsMax);
                // After the read: working the pose out leaves the version.
                entry.poseVersion = entry.transform->poseVersion();
                entry.boundsKept = true;
            }
            visible = entry.boundsMin.x <= viewMax.x && viewMin.x <= entry.boundsMax.x &&
                      entry.boundsMin.y <= viewMax.y && viewMin.y <= entry.boundsMax.y;
        }
        if (visible == entry.seen) continue;
        entry.seen = visible;
        Renderer& renderer = *entry.renderer;
        renderer.visible_ = visible;
        // An inactive object hears nothing; it simply counts as unseen.
        GameObject& object = renderer.gameObject();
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
