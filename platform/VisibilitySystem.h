#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Vector2.h"

namespace platform {

class Renderer;
class Transform;

// Tells renderers when they come into and leave the main camera's view.
class VisibilitySystem {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    // A renderer was switched on (OnEnable) or off (OnDisable).
    void SetLive(Renderer& renderer, bool live);
    // A renderer's size or centre changed: its kept bounds no longer hold.
    void Reshaped(Renderer& renderer);
    // After LateUpdate: a renderer is visible when it is enabled, its object is
    // active and its bounds overlap the view in x and y.
    void Update();
    std::size_t size() const { return entries_.size(); }

private:
    // The list keeps, beside each renderer, whether it is switched on, whether
    // it is seen, its size and centre, and its bounds in the world with the
    // pose version they were worked out at. A renderer that is neither
    // switched on nor seen cannot change; one whose object did not move and
    // whose shape did not change keeps its bounds; so the pass over a still
    // frame reads the list and the transforms' versions, a moved one's bounds
    // come from the list and its transform, and the pass reaches into a
    // renderer only when its visibility changes.
    struct Entry {
        Renderer* renderer = nullptr;
        const Transform* transform = nullptr;
        Vector2 boundsMin{};
        Vector2 boundsMax{};
        Vector2 size{};    // the renderer's local size and centre, as last heard
        Vector2 center{};
        std::uint32_t poseVersion = 0;  // the transform's, when the bounds were worked out
        bool boundsKept = false;
        bool live = false;  // switched on: enabled, on an active object
        bool seen = false;  // the renderer's visible flag, as last set here
    };

    std::vector<Entry> entries_;
};

}  // namespace platform
