#pragma once

#include "platform/Name.h"

namespace gw {

// The tags and layers of the game's colliders, spelled as the scenes spell
// them. A component includes this to tell what touched it, without pulling in
// the classes that own the objects. content/Layers.h numbers the layers, says
// which of them meet, and puts what rays must pass through (pick-ups, the
// rig's bars and what they wake) on the engine's "Ignore Raycast" layer.

// ----- layers
inline constexpr const char* kLayerPlayer = "Player";            // the plane, its shield and magnet
inline constexpr const char* kLayerPlayerShot = "PlayerShot";    // the plane's shots and super weapons
inline constexpr const char* kLayerEnemyPlane = "EnemyPlane";    // enemy bodies: a contact is a ram
inline constexpr const char* kLayerEnemyBullet = "EnemyBullet";  // enemy and boss shots, lasers, weapon parts

// ----- the player's weapons, as their colliders carry them
inline constexpr const char* kTagPlayerBullet = "PlayerBullet";
inline constexpr const char* kTagWingBullet = "WingBullet";
inline constexpr const char* kTagSideBullet = "SideBullet";
inline constexpr const char* kTagLaser = "Laser";
inline constexpr const char* kTagTesla = "Tesla";
inline constexpr const char* kTagBlades = "Blades";
inline constexpr const char* kTagBomb = "Bomb";
inline constexpr const char* kTagShield = "Shield";
// The plane's magnet field, shown while the magnet power-up runs.
inline constexpr const char* kTagMagnet = "Magnet";

// ----- what hits the plane besides enemy bodies and shots
inline constexpr const char* kTagMeteor = "Meteor";
inline constexpr const char* kTagMace = "Mace";
inline constexpr const char* kTagMineExplosion = "MineExplosion";
inline constexpr const char* kTagLongBullet = "LongBullet";

// ----- everything else
inline constexpr const char* kTagEnemy = "Enemy";
inline constexpr const char* kTagStar = "Star";
// The rig's collider above the view, which wakes the wave points and ground
// groups ahead of it, and the one below, past which a ground group is of no
// more use.
inline constexpr const char* kTagSpawn = "Spawn";
inline constexpr const char* kTagEnemyKill = "EnemyKill";

// The same tags as names, interned once when the program starts: the contact
// paths compare them every frame.
struct TagNames {
    platform::Name playerBullet{kTagPlayerBullet};
    platform::Name wingBullet{kTagWingBullet};
    platform::Name sideBullet{kTagSideBullet};
    platform::Name laser{kTagLaser};
    platform::Name tesla{kTagTesla};
    platform::Name blades{kTagBlades};
    platform::Name bomb{kTagBomb};
    platform::Name shield{kTagShield};
    platform::Name magnet{kTagMagnet};
    platform::Name meteor{kTagMeteor};
    platform::Name mace{kTagMace};
    platform::Name mineExplosion{kTagMineExplosion};
    platform::Name longBullet{kTagLongBullet};
    platform::Name enemy{kTagEnemy};
    platform::Name star{kTagStar};
    platform::Name spawn{kTagSpawn};
    platform::Name enemyKill{kTagEnemyKill};
};
inline const TagNames kTags{};

}  // namespace gw
