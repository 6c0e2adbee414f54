/*
 * Small helpers that put a child object, a sprite or a trigger collider together in one call. Each
 * hands back a reference to the new part, which belongs to its world or object and not to the
 * caller.
 */
#include "content/ObjectBuilders.h"

#include <utility>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace content {

platform::GameObject& AddChild(platform::Transform& parent, std::string name) {
    // The parent supplies both the world and the place in the hierarchy, so a child cannot end up
    // in another world.
    return parent.gameObject().world().Create(std::move(name), &parent);
}

platform::SpriteRenderer& AddSprite(platform::GameObject& object, std::string_view sprite, platform::Vector2 size) {
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = std::string(sprite);
    renderer.SetLocalSize(size);
    return renderer;
}

platform::SpriteRenderer& AddSprite(platform::GameObject& object, std::string_view sprite, float size) {
    // Goes through the other form, so both share one set-up.
    return AddSprite(object, sprite, platform::Vector2{size, size});
}

platform::CircleCollider2D& AddCircleTrigger(platform::GameObject& object, float radius) {
    auto& collider = object.AddComponent<platform::CircleCollider2D>();
    // Without this flag the collider would push back on contact.
    collider.isTrigger = true;
    collider.SetRadius(radius);
    return collider;
}

platform::BoxCollider2D& AddBoxTrigger(platform::GameObject& object, platform::Vector2 size) {
    auto& collider = object.AddComponent<platform::BoxCollider2D>();
    collider.isTrigger = true;
    collider.SetSize(size);
    return collider;
}

}  // namespace content
