#pragma once

namespace platform {
class GameObject;
class Material;
}  // namespace platform

namespace gw::effects {

// The material of the object's renderer, sprite or line; null without one.
platform::Material* RendererMaterial(platform::GameObject& object);

}  // namespace gw::effects
