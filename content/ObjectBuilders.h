#pragma once

#include <string>
#include <string_view>

#include "platform/Vector2.h"

namespace platform {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace content {

// The few steps every scene part repeats when it puts an object together.
// Each returns what it added, so a caller can go on setting it up.

// A new object named `name` under `parent`, in the parent's world.
platform::GameObject& AddChild(platform::Transform& parent, std::string name);

// A sprite drawn `size` wide and high; the float form draws it square.
platform::SpriteRenderer& AddSprite(platform::GameObject& object, std::string_view sprite, platform::Vector2 size);
platform::SpriteRenderer& AddSprite(platform::GameObject& object, std::string_view sprite, float size);

// Colliders that only report contacts: every shot, field, pick-up and wave bar
// is a trigger, nothing in the game pushes back. Layer and tag stay the caller's.
platform::CircleCollider2D& AddCircleTrigger(platform::GameObject& object, float radius);
platform::BoxCollider2D& AddBoxTrigger(platform::GameObject& object, platform::Vector2 size);

}  // namespace content
