#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class Renderer;

// Tells renderers when they come into and leave the main camera's view.
class VisibilitySystem {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    // A renderer was switched on (OnEnable) or off (OnDisable).
    void SetLive(Renderer& renderer, bool live);
    // After LateUpdate: a renderer is visible when it is enabled, its object is
    // active and its bounds overlap the view in x and y.
    void Update();
    std::size_t size() const { return entries_.size(); }

private:
    // The list keeps, beside each renderer, whether it is switched on and
    // whether it is seen: one that is neither cannot change, and the pass goes
    // by without reaching into the renderer (pooled objects lie in the list
    // switched off for most of their time).
    struct Entry {
        Renderer* renderer = nullptr;
        bool live = false;  // switched on: enabled, on an active object
        bool seen = false;  // the renderer's visible flag, as last set here
    };

    std::vector<Entry> entries_;
};

}  // namespace platform
