#pragma once

#include <vector>

namespace platform {

class Renderer;

// Tells renderers when they come into and leave the main camera's view.
class VisibilitySystem {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    // After LateUpdate: a renderer is visible when it is enabled, its object is
    // active and its bounds overlap the view in x and y.
    void Update();
    std::size_t size() const { return renderers_.size(); }

private:
    std::vector<Renderer*> renderers_;
};

}  // namespace platform
