#pragma once

#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderer.h"

namespace platform {

// A sprite drawn in the world, by name, tinted and optionally mirrored. The
// content sets its local size to the sprite's size in world units, which is
// what the visibility test sees.
class SpriteRenderer final : public Renderer {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

private:
    Material material_;
};

}  // namespace platform
