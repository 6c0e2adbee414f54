#pragma once

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

struct PickupTemplate;

// Registers the star and the five power-up templates of kPickupTemplates.
void RegisterPickups(platform::Engine& engine);

// Builds one pick-up below a template root (also for tests that make their own).
void BuildPickup(platform::GameObject& root, const PickupTemplate& pickup);

}  // namespace content
