#pragma once

#include <string_view>

#include "platform/Behaviour.h"

namespace gw {

// The damage an enemy or boss projectile, laser or weapon part deals to the
// player's plane, read by the plane on contact. The guns that fire a
// projectile write it.
//
// The template's value is raised once, when the object starts, by what its
// name says it is: rockets and long bullets grow with the stage.
class EnemyDamage : public platform::Behaviour {
public:
    static constexpr const char* kRocketMark = "Rocket";
    static constexpr const char* kJetPackLongBulletMark = "LongBulletJepPack";
    static constexpr const char* kLongBulletMark = "LongBullet";

    int damage = 0;

    void Start() override;
};

// What a projectile of this name adds on this stage: a rocket 20 per stage and
// 80 more, a jetpack goblin's long bullet 12 per stage, any other long bullet
// 15 per stage, anything else nothing. Tested in that order, so a rocket that
// is also a long bullet counts as a rocket.
int EnemyDamageRaise(std::string_view objectName, int stage);

}  // namespace gw
