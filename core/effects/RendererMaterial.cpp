/*
 * Looks for a sprite renderer first and a line renderer second, so an object with both yields its
 * sprite's material; callers must handle null.
 */
#include "core/effects/RendererMaterial.h"

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"

namespace gw::effects {

platform::Material* RendererMaterial(platform::GameObject& object) {
    if (auto* sprite = object.GetComponent<platform::SpriteRenderer>()) return &sprite->material();
    if (auto* line = object.GetComponent<platform::LineRenderer>()) return &line->material();
    return nullptr;
}

}  // namespace gw::effects
