#pragma once

#include <string_view>
#include <vector>

#include "content/enemies/EnemyTable.h"
#include "platform/AnimationClip.h"

namespace platform {
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace gw {
class Enemy;
}

namespace content {

// One enemy under `holder`, the object whose animation flies it (a wave
// member's first child, or a ground group's member). The enemy object carries
// the Enemy, its body sprite, its trigger collider on the enemy-body layer
// and the tag the laser ray looks for; below it, "BulletPool" (removed at
// set-up when it has no gun) and then "EnemyHIT", the hit flash, in that
// order: a wave recolours the body and its second child. The holder's
// animation gets the clip "Death" (an animation is added if it has none, so
// build the enemy before or after giving the holder its flight clips, but
// never add a second animation).
gw::Enemy& BuildEnemy(platform::World& world, platform::Transform& holder, const EnemyTemplate& entry);

// The same, for the special enemies' layouts: the object may take the name
// its layout looks it up by, and the holder's "Death" may fire clip events of
// the layout (its receivers sit on the holder).
struct EnemyBuild {
    std::string_view objectName{};  // empty: the sub-kind's own name
    std::vector<platform::AnimationClip::Event> deathEvents{};
};
gw::Enemy& BuildEnemy(platform::World& world, platform::Transform& holder, const EnemyTemplate& entry,
                      const EnemyBuild& build);
// The same by kind and sub-kind; null when the table does not know the pair.
gw::Enemy* BuildEnemy(platform::World& world, platform::Transform& holder, EnemyType type, int subKind);

// The scene's "EnemyBulletPool": every enemy of the scene fires from it.
platform::GameObject& BuildEnemyBulletPool(platform::World& world);

// The twelve sprite carriers the wave points take their goblin colours from.
platform::GameObject& BuildEnemySpriteCarriers(platform::World& world);

// What a stage scene needs of the enemy side: the pool and the carriers.
void BuildEnemySceneParts(platform::World& world);

// Every enemy of the table as a template "Enemies/<name>": a holder with the
// enemy below it, for waves and tests that copy enemies whole.
void RegisterEnemies(platform::Engine& engine);

}  // namespace content
